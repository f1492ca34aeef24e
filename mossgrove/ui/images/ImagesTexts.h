#pragma once
// Fixed texts of the remote picture cache, its tester and the picture views.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Remote image cache ----

// The folder under the persistent data folder that holds the cached pictures (one segment).
inline constexpr std::string_view kCacheFolderName = "picture-cache";
// The second API address and the picture host that goes with it. Otherwise pictures come from the web API
// client's default base address.
inline constexpr std::string_view kSecondApiAddress = "https://staging.ternwick.game";
inline constexpr std::string_view kSecondPictureHost = "https://media-staging.ternwick.game";
// The path between the host and the picture's name.
inline constexpr std::string_view kPicturePath = "pictures";
// The one header picture requests carry; it identifies the client and holds no secret.
inline constexpr std::string_view kPictureHeaderName = "X-Ternwick-Client";
inline constexpr std::string_view kPictureHeaderValue = "mossgrove";
// The reply header whose value a finished download logs.
inline constexpr std::string_view kLoggedReplyHeader = "Content-Type";
inline constexpr std::string_view kTestAddress = "https://api.ternwick.game/pictures/cache-test.png";
inline constexpr std::string_view kPlaceholderPath = "ui/picture-placeholder";
inline constexpr std::string_view kTestLabel = "cache test";
inline constexpr std::string_view kTestUrlLabel = "cache url test";
inline constexpr std::string_view kTesterLabel = "cache tester";
// Lines logged with the cache as context carry no label; the context-free ones start with one.
inline constexpr std::string_view kCacheFolderCreated = "Picture cache: created the folder {}";
inline constexpr std::string_view kCacheFolderFailed = "cannot use the folder {}: {}";
inline constexpr std::string_view kCacheFolderNameBad =
    "the folder name must be one plain path segment; pictures are not kept on disk";
inline constexpr std::string_view kNameRefused =
    "Picture cache: refused a picture name ({}): it is empty, too long, a dot segment or holds control "
    "characters";
inline constexpr std::string_view kAddressRefused =
    "Picture cache: refused a picture address ({}): only http or https addresses on a picture host are "
    "fetched";
inline constexpr std::string_view kHostBad = "the picture host is not an http or https address: {}";
inline constexpr std::string_view kFileMissing = "Picture cache: {} is not cached";
inline constexpr std::string_view kFileEmpty = "Picture cache: {} is empty; it is removed [{}]";
inline constexpr std::string_view kFileBad =
    "Picture cache: {} is not a readable picture; it is removed [{}]";
inline constexpr std::string_view kFileReadFailed = "Picture cache: reading {} failed: {} [{}]";
inline constexpr std::string_view kFileHit = "Picture cache: {} read from disk, {} x {} [{}]";
inline constexpr std::string_view kFileStored = "Picture cache: stored {}, {} bytes [{}]";
inline constexpr std::string_view kFileStoreFailed = "Picture cache: could not store {}: {} [{}]";
inline constexpr std::string_view kQueued = "Picture cache: queued {} ({} pending, processing {})";
inline constexpr std::string_view kQueueStarted = "Picture cache: processing {} pending downloads";
inline constexpr std::string_view kDownloadStart = "Picture cache: download starts [{}]";
inline constexpr std::string_view kDownloadEmptyAddress = "Picture cache: no address to download [{}]";
inline constexpr std::string_view kDownloadBadAddress =
    "Picture cache: not an absolute http or https address [{}]: {}";
inline constexpr std::string_view kDownloadAddress = "Picture cache: downloading {} [{}]";
inline constexpr std::string_view kDownloadRedirect = "Picture cache: {} redirects to {} [{}]";
inline constexpr std::string_view kDownloadBadRedirect =
    "Picture cache: {} gave a redirect that is not followed [{}]";
inline constexpr std::string_view kDownloadDone = "Picture cache: downloaded [{}] {} x {}, {} {}";
inline constexpr std::string_view kDownloadNoPicture =
    "Picture cache: the reply from {} is not a picture [{}]";
inline constexpr std::string_view kDownloadFailed =
    "Picture cache: download failed [{}]: {}, {}, response {}";
inline constexpr std::string_view kDownloadFinished = "Picture cache: finished {}, {} still active";
inline constexpr std::string_view kDownloadRetried =
    "Picture cache: a stopped download goes back to the queue [{}]";
inline constexpr std::string_view kQueueStopped =
    "the cache stopped; {} waiting pictures are answered without a download";
inline constexpr std::string_view kCallbackFailed = "Picture cache: a picture callback failed [{}]: {}";
inline constexpr std::string_view kFallbackNoTexture =
    "Picture cache: no picture for {}; using the placeholder";
inline constexpr std::string_view kPlaceholderLoaded = "Picture cache: placeholder {} loaded";
inline constexpr std::string_view kPlaceholderMissing = "Picture cache: the placeholder {} is missing";
inline constexpr std::string_view kCleared = "Picture cache: removed {} cached pictures from {}";
inline constexpr std::string_view kClearFailed = "clearing failed: {}";
inline constexpr std::string_view kClearNoFolder = "no usable cache folder; nothing is cleared";
// What GetStatus returns; the tester logs it under its own name, so the label says whose status it is.
inline constexpr std::string_view kStatus = "Picture cache: {} pending, {} active, processing {}";
inline constexpr std::string_view kTestDownload = "Picture cache: test download";
inline constexpr std::string_view kTestDownloadUrl = "Picture cache: test download of {}";
inline constexpr std::string_view kTestNoTexture = "Picture cache: the test download gave no picture";
inline constexpr std::string_view kTestUrlNoTexture =
    "Picture cache: the test download of {} gave no picture";
inline constexpr std::string_view kTestTexture = "Picture cache: the test download gave {} x {}";
inline constexpr std::string_view kInvalidAddress = "(not an address, {} bytes)";

// ---- Remote image cache tester ----

inline constexpr std::string_view kTesterFound = "using the cache on {}";
inline constexpr std::string_view kTesterNoCache = "no picture cache in the scene";
inline constexpr std::string_view kTesterNoImage = "no image to show the picture on";
inline constexpr std::string_view kTesterHeader = "default test";
inline constexpr std::string_view kTesterFolder = "cache folder {}";
inline constexpr std::string_view kTesterUrlTest = "test download of {}";
inline constexpr std::string_view kTesterLoading = "loading {} into the image";
inline constexpr std::string_view kTesterShown = "showing {} x {}";
inline constexpr std::string_view kTesterNoTexture = "the picture did not load";

// ---- Remote image view, ranking rows, JSON-chosen children and random pairs ----

// Level display sprites from the resources; {} is the rank, the tier or the second-frame index.
inline constexpr std::string_view kPipSpritePattern = "ui/level/pip-{}";
inline constexpr std::string_view kBadgeSpritePattern = "ui/level/badge-{}";
inline constexpr std::string_view kFrameSpritePattern = "ui/level/frame-{}";
inline constexpr std::string_view kSecondFrameSpritePattern = "ui/level/frame-extra-{}";
inline constexpr std::string_view kBadgeLevelChild = "Level";  // under the badge, with the level text
inline constexpr std::string_view kViewNoCache = "no picture cache to load '{}' from";
inline constexpr std::string_view kViewNoPicture = "no picture shown for '{}' (no texture or no image)";
inline constexpr std::string_view kViewNoPipSprite =
    "no pip sprite for rank {} or {}; the level display stays as it is";
inline constexpr std::string_view kViewNoBadgeSprite = "no badge sprite for rank {}";
inline constexpr std::string_view kViewNoBadge = "no badge object for the level";
inline constexpr std::string_view kViewNoBadgeLevel = "the badge has no level child";
inline constexpr std::string_view kViewNoFrameSprite = "no frame sprite for tier {}";
inline constexpr std::string_view kViewNoSecondFrameSprite = "no second frame sprite {}";

}  // namespace mossgrove::ui_texts

#pragma once
// Fixed texts of the core services: object names, store keys and log texts.
#include <cstddef>
#include <string_view>

namespace mossgrove::core_texts {

// ---- Main-thread dispatcher ----

inline constexpr std::string_view kDispatcherHostName = "[MainThreadDispatcher]";
inline constexpr std::string_view kDispatcherActionFailed =
    "A main-thread action failed; the rest run next frame: {}";
inline constexpr std::string_view kDispatcherUnknownFailure = "unknown exception";

// ---- Loading overlay ----

inline constexpr std::string_view kOverlayShownFormat = "Loading overlay requesters: {}";
inline constexpr std::string_view kSecondaryOverlayFormat = "Match wait overlay requesters: {}";

// ---- Player store ----

// Default texts of a profile that has not been filled yet. The picture default is shared by every record
// that carries a picture reference.
inline constexpr std::string_view kDefaultPictureRef = "avatar-default";
inline constexpr std::string_view kDefaultProfileText = "profile-default";

// PlayerPrefs keys, in the order sign-out deletes them. Keys 6, 7 and the two backups hold protected text.
inline constexpr std::string_view kKeyPlayerId = "player.id";
inline constexpr std::string_view kKeyPlayerName = "player.name";
inline constexpr std::string_view kKeyLevel = "player.level";
inline constexpr std::string_view kKeyPictureRef = "player.picture";
inline constexpr std::string_view kKeyProfileText = "player.profileText";
inline constexpr std::string_view kKeyAccessToken = "session.accessToken";
inline constexpr std::string_view kKeyRefreshToken = "session.refreshToken";
inline constexpr std::string_view kKeyExtraText1 = "player.extraText1";
inline constexpr std::string_view kKeyXp = "player.xp";
inline constexpr std::string_view kKeyNextLevelXp = "player.nextLevelXp";
inline constexpr std::string_view kKeyExtraValue1 = "player.extraValue1";
inline constexpr std::string_view kKeyExtraValue2 = "player.extraValue2";
inline constexpr std::string_view kKeyExtraValue3 = "player.extraValue3";
inline constexpr std::string_view kKeyExtraText2 = "player.extraText2";
inline constexpr std::string_view kKeyExtraValue4 = "player.extraValue4";
inline constexpr std::string_view kKeyExtraValue5 = "player.extraValue5";
inline constexpr std::string_view kKeyExtraText3 = "player.extraText3";
inline constexpr std::string_view kKeyExtraValue6 = "player.extraValue6";
inline constexpr std::string_view kKeyExtraValue7 = "player.extraValue7";
inline constexpr std::string_view kKeyExtraValue8 = "player.extraValue8";
inline constexpr std::string_view kKeyCurrentItemKind = "player.currentItemKind";
inline constexpr std::string_view kKeyCurrentItemCount = "player.currentItemCount";
inline constexpr std::string_view kKeyExtraValue9 = "player.extraValue9";
inline constexpr std::string_view kKeyAccessTokenBackup = "session.accessToken.backup";
inline constexpr std::string_view kKeyRefreshTokenBackup = "session.refreshToken.backup";

// An owned item is active when its kind and state are these (exact comparison).
inline constexpr std::string_view kActiveItemKind = "frame";
inline constexpr std::string_view kActiveItemState = "active";
// The web API client passes a status that contains this text when the service revoked the session.
inline constexpr std::string_view kTokensRevokedStatus = "session-revoked";

// Presence words: logs say whether a token is stored, never what it is.
inline constexpr std::string_view kTokenPresent = "present";
inline constexpr std::string_view kTokenMissing = "missing";
inline constexpr std::string_view kYes = "yes";
inline constexpr std::string_view kNo = "no";
inline constexpr std::string_view kOn = "on";
inline constexpr std::string_view kOff = "off";

inline constexpr std::string_view kStoreItemCount = "Player store: profile applied, items: {}";
inline constexpr std::string_view kStoreSaved = "Player store: profile saved, refresh token {}";
inline constexpr std::string_view kStoreNoRecord = "Player store: no profile record to apply";
inline constexpr std::string_view kStoreTokensRestored = "Player store: tokens restored from their backups";
inline constexpr std::string_view kStoreAccessRestored =
    "Player store: the access token was missing; restoring it from its backup";
inline constexpr std::string_view kStoreRefreshRestored =
    "Player store: the refresh token was missing; restoring it from its backup";
inline constexpr std::string_view kStoreHasAccessToken =
    "Player store: access token {}, refresh token {} -> {}";
inline constexpr std::string_view kStoreTryRestore = "Player store: signed in {}, access token {}";
inline constexpr std::string_view kStoreTokenWithoutPlayer =
    "Player store: an access token is stored but no player is signed in; loading the profile";
inline constexpr std::string_view kStoreSavedLogin = "Player store: access token {}, saved player id {}";
inline constexpr std::string_view kStoreValidating = "Player store: validating the saved session";
inline constexpr std::string_view kStoreSessionValid = "Player store: the saved session is valid";
inline constexpr std::string_view kStoreNoSession = "Player store: no access token and no saved player id";
inline constexpr std::string_view kStoreHalfSession =
    "Player store: only part of a session is stored (token or player id); not a valid session";
inline constexpr std::string_view kStoreBothTokens = "Player store: access token {}, refresh token {}";
inline constexpr std::string_view kStoreRefreshMissing =
    "Player store: an access token is stored without a refresh token";
inline constexpr std::string_view kStoreMemoryNotStored =
    "Player store: tokens are held in memory but not stored; saving the profile";
inline constexpr std::string_view kStoreStoredNotMemory =
    "Player store: tokens are stored but not held in memory; loading the profile";
inline constexpr std::string_view kStoreEnsureContext = "ensure refresh token";
inline constexpr std::string_view kStoreEnsureDetail = "stored access {}, stored refresh {}";
inline constexpr std::string_view kStoreRefreshStillMissing =
    "Player store: the refresh token is still missing after restoring from the backup";
inline constexpr std::string_view kStoreRefreshFound = "Player store: the refresh token is stored again";
inline constexpr std::string_view kStoreClearingTokens = "Player store: clearing the tokens";
inline constexpr std::string_view kStoreClearTokensStack = "Player store: tokens cleared from\n{}";
inline constexpr std::string_view kStoreTokensCleared = "Player store: tokens and their backups cleared";
inline constexpr std::string_view kStoreStatus = "Player store: session status {}";
inline constexpr std::string_view kStoreStatusKeepsTokens =
    "Player store: the status does not revoke the session; tokens kept";
inline constexpr std::string_view kStoreClearingSession = "Player store: clearing the session";
inline constexpr std::string_view kStoreBeforeClear = "before sign-out";
inline constexpr std::string_view kStoreAfterClear = "after sign-out";
inline constexpr std::string_view kStoreNoSessionClient =
    "Player store: no session client in this scene; its status line is left alone";
inline constexpr std::string_view kStoreSessionCleared = "Player store: session cleared";
inline constexpr std::string_view kStoreReloading = "Player store: signed out; reloading the scene";
inline constexpr std::string_view kStoreStoredState =
    "Player store [{}]: player {} '{}' | access token {} | refresh token {}";
// Context, access token, refresh token, detail.
inline constexpr std::string_view kStoreTrace = "Player store trace {} | {} | {} | {}";
inline constexpr std::string_view kStoreTraceLogging = "Player store: token trace {}";
inline constexpr std::string_view kStoreSetProfileContext = "set profile";
inline constexpr std::string_view kStoreSetProfileFor = "applying the profile of {}";
inline constexpr std::string_view kStoreProfileSetContext = "profile set";
inline constexpr std::string_view kStoreProfileSetDetail = "profile applied and saved";
inline constexpr std::string_view kStoreCollecting = "Player store: collecting the active items";
inline constexpr std::string_view kStoreActiveItem = "Player store: active item {}";
// Id, kind, state.
inline constexpr std::string_view kStoreInactiveItem = "Player store: item {} | {} | {}";
inline constexpr std::string_view kStoreTokenReprotected =
    "Player store: a token stored by an earlier version (plain, or sealed to no key) is now sealed to its "
    "key";
inline constexpr std::string_view kStoreTokenNotProtected =
    "Player store: a token could not be protected and was not stored";
inline constexpr std::string_view kStoreLegacyNotProtected =
    "Player store: a token stored by an earlier version could not be sealed again; it is left as it is";

// ---- Session data store ----

inline constexpr std::string_view kSessionNoRecord = "Session data: no session record to apply";
inline constexpr std::string_view kSessionBadPayload =
    "Session data: the session payload was not applied: {}";

// ---- Level progression ----

inline constexpr std::string_view kLevelNoRecord = "no signed-in profile to add experience to";
inline constexpr std::string_view kLevelBadAmount = "ignored an experience amount that is not a number";
inline constexpr std::string_view kLevelXp = "Level progression: experience {}";
inline constexpr std::string_view kLevelLevel = "Level progression: level {}";
inline constexpr std::string_view kLevelNext = "Level progression: next level at {}";
inline constexpr std::string_view kLevelBarUnwired = "no progress image or level texts to show the level on";

// ---- Theme catalog ----

// The three kind names: kind name k goes with kind number k, tier k and seat k. Lower case, because names
// are lower-cased before they are compared.
inline constexpr std::string_view kKindName1 = "ember";
inline constexpr std::string_view kKindName2 = "moss";
inline constexpr std::string_view kKindName3 = "tide";

// Names of the fifteen board cells, cell n at n - 1.
inline constexpr std::string_view kCellNames[15] = {"cell-01", "cell-02", "cell-03", "cell-04", "cell-05",
                                                    "cell-06", "cell-07", "cell-08", "cell-09", "cell-10",
                                                    "cell-11", "cell-12", "cell-13", "cell-14", "cell-15"};

// Names under which the reference registry files its ten sprites; result screens show them by a name the
// server sends.
inline constexpr std::string_view kRegistryNames[10] = {"emblem-01", "emblem-02", "emblem-03", "emblem-04",
                                                        "emblem-05", "emblem-06", "emblem-07", "emblem-08",
                                                        "emblem-09", "emblem-10"};

// Seven of the named-counter keys, key 1 to key 7 in the order the reward claim button names them; the
// online controller's counter table uses the same texts.
inline constexpr std::string_view kCounterKey1 = "sparks";
inline constexpr std::string_view kCounterKey2 = "shields";
inline constexpr std::string_view kCounterKey3 = "lanterns";
inline constexpr std::string_view kCounterKey4 = "compasses";
inline constexpr std::string_view kCounterKey5 = "seeds";
inline constexpr std::string_view kCounterKey6 = "feathers";
inline constexpr std::string_view kCounterKey7 = "acorns";
// Their display labels, label n for key n.
inline constexpr std::string_view kCounterLabels[7] = {"Sparks", "Shields",  "Lanterns", "Compasses",
                                                       "Seeds",  "Feathers", "Acorns"};

// Region keys, as the profile stores them, and the names the player sees. The sign-up form offers the
// display names and sends the key back; two regions also answer to an older display name.
struct KeyDisplayPair {
    std::string_view key;
    std::string_view display;
};
inline constexpr KeyDisplayPair kRegionPairs[22] = {{"ashvale", "Ashvale"},
                                                    {"brackenmoor", "Brackenmoor"},
                                                    {"cinderfell", "Cinderfell"},
                                                    {"dunmere", "Dunmere"},
                                                    {"elderwick", "Elderwick"},
                                                    {"fernhollow", "Fern Hollow"},
                                                    {"glimmerdeep", "Glimmerdeep"},
                                                    {"hartwood", "Hartwood"},
                                                    {"ivybridge", "Ivybridge"},
                                                    {"juniper-reach", "Juniper Reach"},
                                                    {"kestrel-point", "Kestrel Point"},
                                                    {"larkspur", "Larkspur"},
                                                    {"millbrook", "Millbrook"},
                                                    {"nettlecombe", "Nettlecombe"},
                                                    {"oakenshaw", "Oakenshaw"},
                                                    {"pebblestrand", "Pebblestrand"},
                                                    {"quillmoor", "Quillmoor"},
                                                    {"rushwater", "Rushwater"},
                                                    {"sedgefield", "Sedgefield"},
                                                    {"thornbury", "Thornbury"},
                                                    {"umberlee", "Umberlee"},
                                                    {"willowmere", "Willowmere"}};
inline constexpr KeyDisplayPair kRegionOlderNames[2] = {{"brackenmoor", "Bracken Moor"},
                                                        {"oakenshaw", "Oakenshaw Vale"}};
inline constexpr std::string_view kRegionDefault = "Somewhere";

// Labels of item kinds and tiers 1 to 7, a longer second set, and the text for any other kind.
inline constexpr std::string_view kKindLabels[7] = {"Bronze",  "Silver",  "Gold",  "Platinum",
                                                    "Emerald", "Diamond", "Legend"};
inline constexpr std::string_view kKindAltLabels[7] = {"Bronze League",   "Silver League",  "Gold League",
                                                       "Platinum League", "Emerald League", "Diamond League",
                                                       "Legend League"};
inline constexpr std::string_view kKindLabelDefault = "Unranked";

// The three choice tokens the lobby sends as a player's choice, and what a message shows for each.
inline constexpr KeyDisplayPair kChoiceTokens[3] = {
    {"choice-oak", "Oak"}, {"choice-ash", "Ash"}, {"choice-elm", "Elm"}};
// A message that is just one choice (after trimming, any case) is shown large.
inline constexpr std::string_view kChoicePattern = "(?:oak|ash|elm)";
inline constexpr std::size_t kChoicePatternMaxBytes = 256;

inline constexpr std::string_view kPlayerNamePlaceholder = "{player}";
inline constexpr std::string_view kPlayerNameDefault = "Player";

// Digit groups and the decimal point of the numbers screens print.
inline constexpr std::string_view kGroupSeparator = ",";
inline constexpr std::string_view kDecimalSeparator = ".";

// ParseFirstId reads this text as "no id".
inline constexpr std::string_view kNoIdText = "none";
// What a timed routine hands its callback when its time is up.
inline constexpr std::string_view kTimedRoutineDone = "elapsed";

inline constexpr std::string_view kCatalogMessage = "Theme catalog: {}";
inline constexpr std::string_view kCatalogNoInstanceByKey =
    "Theme catalog: no catalog in the scene; no sprite for a key";
inline constexpr std::string_view kCatalogNoInstanceById =
    "Theme catalog: no catalog in the scene; no sprite for an id";
inline constexpr std::string_view kCatalogNoMarkerA = "Theme catalog: no marker A position for cell {}";
inline constexpr std::string_view kCatalogNoMarkerB = "Theme catalog: no marker B position for cell {}";
inline constexpr std::string_view kCatalogVariant =
    "Theme catalog: variant object of number {}, kind {}, tier {}";
inline constexpr std::string_view kCatalogBadIdJson = "Theme catalog: no id read from a progress text: {}";
inline constexpr std::string_view kCatalogIdNotObject = "not an object of whole numbers";
inline constexpr std::string_view kCatalogNoParent = "Theme catalog: no parent whose children to destroy";
inline constexpr std::string_view kCatalogCannotType =
    "Theme catalog: typing needs the catalog, the UI-effects service and a text";

// ---- Sound manager ----

// PlayerPrefs integers, 1 when the group is muted.
inline constexpr std::string_view kKeyMuteGroupA = "sound.muteGroupA";
inline constexpr std::string_view kKeyMuteGroupB = "sound.muteGroupB";
// Children of a mute toggle button: shown while sound is on, and while it is off.
inline constexpr std::string_view kToggleOnChild = "On";
inline constexpr std::string_view kToggleOffChild = "Off";

inline constexpr std::string_view kSoundNoClip = "no clip is configured for cue {}";
inline constexpr std::string_view kSoundNoSource = "cue {} has no audio source";
inline constexpr std::string_view kSoundNotACue = "{} is not a sound cue (0 to 65)";
inline constexpr std::string_view kSoundEntryRepeated =
    "cue {} is configured more than once; the first entry is kept";
inline constexpr std::string_view kSoundEntryNoClip = "the entry for cue {} has no clip";
inline constexpr std::string_view kSoundNoToggle = "Sound manager: a mute toggle button is not set";
inline constexpr std::string_view kSoundNoIcon = "Sound manager: a mute icon is not set";
// Logged with the icon as its context.
inline constexpr std::string_view kSoundIconNoGraphic = "no UI graphic to tint as a mute icon";

// ---- Cue popup ----

inline constexpr std::string_view kCuePopupShown = "shown";
inline constexpr std::string_view kCuePopupNoPanel = "no panel is set";
inline constexpr std::string_view kCuePopupNoManager =
    "no sound manager in this scene; shown without its cue";

// ---- Creation values of data records ----

// Three texts that record fields start with before a reply or their creator fills them, so an absent member
// never reads as a service word. The first is kDefaultPictureRef (above): every picture reference starts with
// it. The second starts the owned-item texts and the user-id reply's status and message; the collection grid
// shows it for an item without a name and puts it into the records it makes itself.
inline constexpr std::string_view kRecordDefaultText = "-";
// The third: the owned item's second note (its fourteenth field) starts with it.
inline constexpr std::string_view kOwnedItemNoteDefault = "none";
// ---- Asset registry ----

inline constexpr std::string_view kRegistryListFailed = "Registry list failed: {}";
inline constexpr std::string_view kRegistryClaimRequested = "Registry: claiming the reward of entry {}";
inline constexpr std::string_view kRegistryClaimRefused = "Registry claim refused: {}";
inline constexpr std::string_view kRegistryClaimNoEntry =
    "Registry claim: the reply of entry {} holds no entry";
// What onError receives for a reply without an entry, and for a failed request.
inline constexpr std::string_view kRegistryNoEntryText = "The reward could not be read.";
inline constexpr std::string_view kRegistryFailedText = "The reward could not be claimed. Please try again.";
inline constexpr std::string_view kRegistryRowFound = "Registry: rows of entry {} found";
inline constexpr std::string_view kRegistryRowRefreshed = "Registry: a row of entry {} set up again";
inline constexpr std::string_view kRegistryNoBusyMarker = "no busy marker; the list is not requested";
inline constexpr std::string_view kRegistryNoRowPrefab = "no row prefab; the rows are not rebuilt";
inline constexpr std::string_view kRegistryRowWithoutView = "the row prefab has no registry item view";
inline constexpr std::string_view kRegistryNoRewardParts =
    "no reward effect, container or prefab; the reward popup is not shown";

// ---- Native handles ----

inline constexpr std::string_view kNullHandle = "The native handle has been released";
inline constexpr std::string_view kNativeTextFailed = "Native text could not be read: {}";
inline constexpr std::string_view kNativeTextBadSize = "a size outside the buffer";

// ---- Advertising identifiers ----

// The one text every ad identifier returns: the offline ad kit accepts any non-empty key and unit id.
inline constexpr std::string_view kAdIdentifier = "ternwick-offline";
// ---- Display settings ----
inline constexpr std::string_view kResolutionKey = "display.resolution";
inline constexpr std::string_view kScreenModeKey = "display.screenMode";
inline constexpr std::string_view kQualityKey = "display.quality";
inline constexpr std::string_view kQualitySet = "quality level {}";
inline constexpr std::string_view kQualityRefused = "quality level {} is not one of the engine's; kept {}";
inline constexpr std::string_view kResolutionFor = "resolution for {}";
inline constexpr std::string_view kResolutionNative = "native resolution {} x {}";
inline constexpr std::string_view kFullScreenToggled = "screen mode {}";
inline constexpr std::string_view kDisplayApplied = "display settings applied";

}  // namespace mossgrove::core_texts

#pragma once
// The one place the game gets pictures that live on the web service (avatars, item and record pictures).
//
//   RemoteImageCache::Instance()->LoadImageCached(record.PictureName, [row = Ref<Row>(this)](Texture2D* t) {
//       if (row && t) row->ShowPicture(t);
//   }, "");
//
// A picture is answered from memory or from a PNG file in the cache folder under the persistent data folder,
// or else downloaded, handed over and stored for the next run. Every load calls its callback exactly once:
// at once on a hit, later on the main thread otherwise, with the texture, the placeholder picture (loads by
// name) or null. Callers share the texture of a picture (one per picture per run) and must not destroy it.
//
// Downloads go through one FIFO queue, at most maxConcurrentDownloads at once. A download stopped with the
// cache's routines goes back to the queue; when the cache is disabled or deactivated, every waiting load is
// answered with null (the placeholder) on the next frame, and so are new downloads until it is enabled again.
//
// Remote text never reaches a path: a picture's file is named by the SHA-256 of its absolute address. Names
// become one escaped path segment of the picture address; whole addresses (players' picture addresses) are
// taken only on a picture host. The picture header goes only to the picture hosts (https, or http on a
// loopback host when headerScheme says so); redirects are followed by hand, so every hop's origin is checked
// and only hops to a picture host carry it. Downloads are capped in size and decoded before storing, and logs
// show scheme, host and path only.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace mossgrove {

class RemoteImageCache : public engine::MonoBehaviour {
public:
    // Gets the picture (shared by every load of it: never destroy it), the placeholder or null.
    using PictureCallback = std::function<void(engine::Texture2D*)>;

    static constexpr std::size_t kMaxDownloadBytes = 8u << 20;
    static constexpr std::size_t kMaxNameBytes = 512;
    static constexpr std::size_t kMaxAddressBytes = 2048;
    static constexpr int kTimeoutSeconds = 10;
    static constexpr int kMaxRedirects = 10;

    // The cache that woke last, or null once it is destroyed.
    static RemoteImageCache* Instance();
    static void SetInstance(RemoteImageCache* cache);
    static void Reflect(engine::TypeBuilder& type);

    // Serves the picture `name`: one path segment of the picture address, or a whole http or https address
    // on one of the picture hosts (any other address is refused like a bad name).
    void LoadImageCached(std::string_view name, PictureCallback onLoaded, std::string_view label);
    // Queues one download of an absolute http or https address; `label` is only for the log.
    void EnqueueDownload(std::string url, PictureCallback onLoaded, std::string label);
    // The same as a routine that ends at once.
    engine::Routine EnqueueRoutine(std::string url, PictureCallback onLoaded);
    // Deletes the cache's own picture files; the folder stays.
    void ClearCache();

    // The cache folder, made on first use; empty when it is not usable (pictures are then not kept on disk).
    const std::string& GetCacheFolder() const;
    std::string GetStatus() const;
    std::size_t PendingCount() const;
    std::size_t ActiveCount() const;
    bool IsProcessingQueue() const;

    // The address a picture name is fetched from, in its normal form; empty (with a warning) when the name is
    // refused or the host is not usable. A whole address is taken as it is when it is on a picture host.
    std::string PictureAddress(std::string_view name) const;
    // The cache file for an absolute address: the folder joined with the SHA-256 hex of its normal form
    // + ".png"; empty when the address is not absolute or there is no folder.
    std::string CacheFileFor(std::string_view url) const;

    // An address as logs show it: scheme, host, port and path, without query or fragment.
    static std::string AddressForLog(std::string_view url);

    // Callback bodies the cache hands to its loads. The size loggers log a picture's width and height (an
    // error without one, naming `name` for the second); the fallback loader puts the resource `fallbackPath`
    // in for a missing picture (a warning naming `shownName`) and then calls `onLoaded` exactly once, with
    // null when the fallback is missing too.
    static PictureCallback SizeLogger();
    static PictureCallback NamedSizeLogger(std::string name);
    static PictureCallback FallbackLoader(std::string shownName, std::string fallbackPath,
                                          PictureCallback onLoaded);

    // Debug downloads that log the size of what arrives.
    void TestDownload();
    void TestDownloadUrl(const std::string& url);

    // Settings (scene fields). Pictures come from defaultPictureHost, or from secondPictureHost while the web
    // API client's base address is secondApiAddress.
    std::string folderName;
    std::string defaultPictureHost;
    std::string secondApiAddress;
    std::string secondPictureHost;
    std::string picturePath;
    // The scheme the picture header needs: "https", or "http" for a loopback picture host (tests).
    std::string headerScheme{"https"};
    std::string placeholderPath;
    std::string testAddress;
    int maxConcurrentDownloads = 3;
    // What player rows show while they have no picture of their own.
    engine::Ref<engine::Sprite> defaultSprite;

    RemoteImageCache();
    ~RemoteImageCache() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    struct State;
    class ActiveSlot;
    class ProcessorMark;

    void StartProcessor();
    engine::Routine ProcessQueueRoutine(ProcessorMark mark);
    engine::Routine DownloadImageRoutine(ActiveSlot slot);
    // Memory, then disk; null when neither has the picture (a bad file is removed).
    engine::Texture2D* FindCached(const std::string& key, const std::string& label, bool logMissing);
    void Store(const std::string& key, const engine::Texture2D& texture, const std::string& label);
    bool CarriesHeader(std::string_view url) const;

    std::shared_ptr<State> state_;
    mutable std::string cacheFolder_;
    mutable bool folderResolved_ = false;
    bool accepting_ = false;
};

}  // namespace mossgrove

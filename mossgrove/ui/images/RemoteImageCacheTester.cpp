/*
 * Drives the picture cache by hand and reports each outcome in the log. The actions pass through
 * one check for a cache first, so a scene without one gives an error instead of a call on null.
 * The test picture goes the asynchronous way: a download is queued with a callback, and the
 * callback puts the texture on the Image if this object still exists by then.
 */
#include "ui/images/RemoteImageCacheTester.h"

#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;
using engine::Log;

RemoteImageCacheTester::RemoteImageCacheTester() : testAddress(texts::kTestAddress) {}

void RemoteImageCacheTester::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("cache", &RemoteImageCacheTester::cache)
        .Field("image", &RemoteImageCacheTester::image)
        .Field("testAddress", &RemoteImageCacheTester::testAddress)
        .Method("FindCache", &RemoteImageCacheTester::FindCache)
        .Method("LogStatus", &RemoteImageCacheTester::LogStatus)
        .Method("RunDefaultTest", &RemoteImageCacheTester::RunDefaultTest)
        .Method("RunUrlTest", &RemoteImageCacheTester::RunUrlTest)
        .Method("LoadIntoImage", &RemoteImageCacheTester::LoadIntoImage);
}

// Logs the error itself, so a caller has nothing to do but return.
bool RemoteImageCacheTester::HasCache() const {
    if (cache) return true;
    Log::Error(texts::kTesterNoCache, this);
    return false;
}

void RemoteImageCacheTester::FindCache() {
    // A cache that is already set is kept; the scene search runs only for an empty reference.
    if (!cache) cache = engine::FindObjectOfType<RemoteImageCache>();
    if (!HasCache()) return;
    Log::Info(FormatText(texts::kTesterFound, {cache->GetName()}), this);
}

void RemoteImageCacheTester::LogStatus() {
    if (!HasCache()) return;
    Log::Info(cache->GetStatus(), this);
}

void RemoteImageCacheTester::RunDefaultTest() {
    if (!HasCache()) return;
    Log::Info(texts::kTesterHeader, this);
    Log::Info(FormatText(texts::kTesterFolder, {cache->GetCacheFolder()}), this);
    Log::Info(cache->GetStatus(), this);
    cache->TestDownload();
}

void RemoteImageCacheTester::RunUrlTest() {
    if (!HasCache()) return;
    Log::Info(FormatText(texts::kTesterUrlTest, {cache->AddressForLog(testAddress)}), this);
    cache->TestDownloadUrl(testAddress);
}

void RemoteImageCacheTester::LoadIntoImage() {
    if (!HasCache()) return;
    if (!image) {
        Log::Error(texts::kTesterNoImage, this);
        return;
    }
    Log::Info(FormatText(texts::kTesterLoading, {cache->AddressForLog(testAddress)}), this);
    // The download may end after this object is destroyed; the reference is then empty and the
    // callback does nothing.
    engine::Ref<RemoteImageCacheTester> self(this);
    cache->EnqueueDownload(
        testAddress,
        [self](engine::Texture2D* texture) {
            if (self) self->OnTestTextureLoaded(texture);
        },
        std::string(texts::kTesterLabel));
}

// Checks the Image again although LoadIntoImage did, because it can be destroyed while the
// download is waiting.
void RemoteImageCacheTester::OnTestTextureLoaded(engine::Texture2D* texture) {
    if (!texture) {
        Log::Error(texts::kTesterNoTexture, this);
        return;
    }
    if (!image) {
        Log::Error(texts::kTesterNoImage, this);
        return;
    }
    // The sprite covers the whole texture, with its pivot at the centre (0.5, 0.5).
    engine::Rect whole(0, 0, float(texture->width()), float(texture->height()));
    image->SetSprite(engine::Sprite::Create(texture, whole, engine::Vector2(0.5f, 0.5f)));
    Log::Info(FormatText(texts::kTesterShown,
                         {std::to_string(texture->width()), std::to_string(texture->height())}),
              this);
}

TERNWICK_COMPONENT(RemoteImageCacheTester)

}  // namespace mossgrove

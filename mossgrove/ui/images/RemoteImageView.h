#pragma once
// A player's or record's picture, asked of the remote image cache by name, with the player's level around
// it in the full form: twenty level pips in the colours of the level's rank, a badge with the level number
// and two frame decorations chosen by a tier.
//
//   view->LoadWithOptions(player.PictureName, player.level, RemoteImageCache::Instance(), frameTier);
//   view->Load(record.PictureName, RemoteImageCache::Instance());     // the picture alone
//
// Only the answer to the latest load is shown: a reused view (pooled rows, the room rotation) never gets an
// older, slower picture over a newer one. An answer that arrives after the view is destroyed does nothing.
// Sprites and resource paths are in ui/UiTexts.h. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/Texture2D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

namespace mossgrove {

class RemoteImageCache;

class RemoteImageView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // ShowLevel, then the picture through `cache` (kept as the view's cache). Without a cache: one error and
    // no picture request; the level parts are still shown.
    void LoadWithOptions(std::string_view name, int level, RemoteImageCache* cache, int tier);
    // The picture alone.
    void Load(std::string_view name, RemoteImageCache* cache);
    // Pips: rank r = 1 for levels up to 20, 2 up to 40, ... 5 from 81 (and above 100); min(level, 20) pips
    // are lit from the end of the lists (A[9], B[9], A[8], ... B[0]), the level's place in its group of
    // twenty in the rank's pip and the rest in the previous rank's. When either pip sprite is missing the
    // whole level display stays as it is. Badge: the rank's sprite and the level. Frames: tier 8 shows as 7;
    // tier 0 hides the frame; the second frame shows index tier - 2 for tiers 4 to 7, else 1. A view with
    // none of these parts shows only its picture, without a word.
    void ShowLevel(int level, int tier);
    // The answer to a load of `name`: the picture shown over the whole texture, in white. No texture or no
    // picture Image: one warning, the picture stays as it was.
    void OnPictureLoaded(std::string_view name, engine::Texture2D* texture);

    // The name of the latest load; answers to earlier loads are dropped.
    const std::string& requestedName() const { return requestedName_; }

    std::vector<engine::Ref<engine::Image>> pipsA;  // ten pips, index 0 to 9
    std::vector<engine::Ref<engine::Image>> pipsB;
    engine::Ref<engine::GameObject> badge;  // an Image, and a child with the level text
    engine::Ref<engine::GameObject> frame;
    engine::Ref<engine::GameObject> secondFrame;
    engine::Ref<RemoteImageCache> cache;  // the cache of the last load
    engine::Ref<engine::Image> picture;

private:
    void Request(std::string_view name, RemoteImageCache* from);

    std::string requestedName_;
    std::uint64_t requestSerial_ = 0;
};

}  // namespace mossgrove

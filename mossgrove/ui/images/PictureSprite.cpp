/*
 * Looks up a texture's sprite by instance ID in a map held by a per-runtime service, and creates
 * one on a miss.
 */
#include "ui/images/PictureSprite.h"

#include <unordered_map>

#include "engine/object/Ref.h"
#include "engine/runtime/Runtime.h"

namespace mossgrove {

namespace {

// Lives with the runtime, so no handle outlives the objects it names.
class PictureSprites : public engine::RuntimeService {
public:
    engine::Sprite* For(engine::Texture2D* texture) {
        auto found = sprites_.find(texture->GetInstanceID());
        // An entry whose sprite is gone, or shows another texture, counts as a miss.
        if (found != sprites_.end() && found->second && found->second->texture() == texture)
            return found->second.Get();
        engine::Sprite* sprite = engine::Sprite::Create(
            texture, engine::Rect(0, 0, float(texture->width()), float(texture->height())), {0.5f, 0.5f});
        // Overwrites a stale entry under the same ID, so each ID keeps one sprite.
        sprites_[texture->GetInstanceID()] = sprite;
        return sprite;
    }

private:
    std::unordered_map<int, engine::Ref<engine::Sprite>> sprites_;
};

}  // namespace

engine::Sprite* PictureSprite(engine::Texture2D* texture) {
    // Must come first: For dereferences the pointer at once.
    if (!texture) return nullptr;
    return engine::Runtime::Current().Service<PictureSprites>().For(texture);
}

}  // namespace mossgrove

/*
 * Builds sprites that show a rectangle of a texture. CreateOwned checks the input and gives
 * ownership to the caller, while Create passes the same object to Adopt and returns a plain
 * pointer.
 */
#include "engine/media/Sprite.h"

#include "engine/runtime/Log.h"
#include "media/MediaTexts.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::CreateOwned(Texture2D* texture, Rect rect, Vector2 pivot,
                                            float pixelsPerUnit) {
    if (!texture || rect.x < 0 || rect.y < 0 || rect.xMax() > float(texture->width()) ||
        rect.yMax() > float(texture->height()) || rect.width <= 0 || rect.height <= 0) {
        Log::Error(media_texts::kSpriteOutside);
        return nullptr;
    }
    auto sprite = std::unique_ptr<Sprite>(new Sprite());
    sprite->texture_ = texture;
    sprite->rect_ = rect;
    // Turns a fraction of the rectangle into pixels: (0.5, 0.5) on 64 x 32 is stored as (32, 16).
    sprite->pivot_ = Vector2::Scale(pivot, rect.size());
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    return sprite;
}

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    std::unique_ptr<Sprite> sprite = CreateOwned(texture, rect, pivot, pixelsPerUnit);
    Sprite* raw = sprite.get();
    if (sprite) Adopt(std::move(sprite));
    return raw;
}

}  // namespace engine

#pragma once
// A sprite: a rectangle of a texture with a pivot, as images show it. The sprite does not own its texture;
// once the texture is destroyed, texture() reads as null.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/media/Texture2D.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

class Sprite : public Object {
public:
    // `rect` is in pixels from the texture's bottom-left corner; `pivot` is normalised (0.5, 0.5 is the
    // centre). Owned by the runtime. Null (with an error) when the rectangle is not inside the texture.
    static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f);
    // The same for an owner other than the runtime (the asset catalogue keeps the sprites of image files).
    static std::unique_ptr<Sprite> CreateOwned(Texture2D* texture, Rect rect, Vector2 pivot,
                                               float pixelsPerUnit = 100.0f);

    Texture2D* texture() const { return texture_.Get(); }
    Rect rect() const { return rect_; }
    // In pixels from the rectangle's corner, as the engine reports it.
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    Sprite() = default;
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine

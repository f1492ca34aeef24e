#pragma once
// A sprite: a rectangle of a texture with a pivot, as images show it.
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/media/Texture2D.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

class Sprite : public Object {
public:
    // `pivot` is normalised (0.5, 0.5 is the centre). Null (with an error) when the rectangle is not inside.
    static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f);

    Texture2D* texture() const { return texture_.Get(); }
    Rect rect() const { return rect_; }
    Vector2 pivot() const {
        return pivot_;
    }  // in pixels from the rectangle's corner, as the engine reports it
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    Sprite() = default;
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine

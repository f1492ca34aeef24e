/*
 * Works out how a sprite fills its rect, and answers layout and hit-test questions about it.
 * pixelsPerUnit converts sprite pixels to layout units for the preferred sizes, the native size
 * and the tile size. drawnRect gives the area left after keeping the aspect ratio, which the alpha
 * hit test and the state dump both use. Without a sprite the preferred sizes are 0 and the whole
 * rect is used.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/json/JsonFwd.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Image::Reflect(TypeBuilder& type) {
    Graphic::Reflect(type);
    type.Field("sprite", &Image::sprite_)
        .Field("imageType", &Image::type_)  // "type" names the component in a file
        .Field("preserveAspect", &Image::preserveAspect_)
        .Field("fillCenter", &Image::fillCenter_)
        .Field("fillMethod", &Image::fillMethod_)
        .Field("fillOrigin", &Image::fillOrigin_)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Field("fillClockwise", &Image::fillClockwise_)
        .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold_)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier_);
}
TERNWICK_COMPONENT(Image)

void Image::SetFillAmount(float amount) {
    // NaN compares false with every number, so it is turned into 0 here and not left to the clamp.
    fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

float Image::pixelsPerUnit() const {
    Sprite* shown = activeSprite();
    float spritePerUnit = shown ? shown->pixelsPerUnit() : 100.0f;
    Canvas* owner = canvas();
    float reference = owner ? owner->referencePixelsPerUnit() : 100.0f;
    // A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so 64 sprite pixels
    // take up 32 units. A reference of zero or less falls back to 1.
    return reference > 0 ? spritePerUnit / reference : 1.0f;
}

float Image::preferredWidth() const {
    Sprite* shown = activeSprite();
    if (!shown) return 0;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return 0;  // no borders: nothing it must keep
    return shown->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    Sprite* shown = activeSprite();
    if (!shown) return 0;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return 0;
    return shown->rect().height / pixelsPerUnit();
}

void Image::SetNativeSize() {
    Sprite* shown = activeSprite();
    RectTransform* rect = rectTransform();
    if (!shown || !rect) return;
    // The anchors are brought together first, so the size delta is the full size and not an
    // addition to a stretched one.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(shown->rect().size() / pixelsPerUnit());
}

Rect Image::drawnRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    Sprite* shown = activeSprite();
    if (!preserveAspect_ || !shown || (type_ != Type::Simple && type_ != Type::Filled)) return r;
    Vector2 size = shown->rect().size();
    // Empty sizes would divide by zero in the ratios below, so the plain rect is returned.
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = size.x / size.y;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rt->pivot();
    // A relatively wider sprite keeps the width and gives up height: 2:1 in a 100 by 100 rect
    // becomes 100 by 50, and pivot y 0.5 moves it 25 up from r.y. The other case does the same
    // with width and pivot x.
    if (spriteRatio > rectRatio) {
        float height = r.width / spriteRatio;
        return {r.x, r.y + (r.height - height) * pivot.y, r.width, height};
    }
    float width = r.height * spriteRatio;
    return {r.x + (r.width - width) * pivot.x, r.y, width, r.height};
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint) const {
    // A threshold of zero or less turns the alpha test off. Above 1 nothing can pass, since a
    // pixel's alpha reaches 1 at most.
    if (alphaHitTestMinimumThreshold_ <= 0) return true;
    if (alphaHitTestMinimumThreshold_ > 1) return false;
    Sprite* shown = activeSprite();
    Texture2D* texture = shown ? shown->texture() : nullptr;
    // With no pixels to sample, the point counts as a hit.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, nullptr,
                                                                  local))
        return false;
    Rect area = drawnRect();
    // The margins left by a preserved aspect ratio are misses. The size check also protects the
    // divisions below.
    if (!area.Contains(local) || area.width <= 0 || area.height <= 0) return false;
    Rect spriteRect = shown->rect();
    Vector2 offset = local - area.min();
    float u, v;
    if (type_ == Type::Tiled) {
        // Tiles of the sprite's native size from the drawn rect's corner.
        Vector2 tile = spriteRect.size() / pixelsPerUnit();
        // Wraps the offset into one tile: 70 with tiles 32 wide leaves 6, so u is 0.1875.
        u = tile.x > 0 ? Mathf::Repeat(offset.x, tile.x) / tile.x : 0;
        v = tile.y > 0 ? Mathf::Repeat(offset.y, tile.y) / tile.y : 0;
    } else {
        u = offset.x / area.width;
        v = offset.y / area.height;
    }
    // The sprite may be a part of the texture, so its origin is added: x 64, width 32 and u 0.5
    // read column 80. The clamp keeps the far edge from reading past the last pixel.
    int x = Mathf::Clamp(Mathf::FloorToInt(spriteRect.x + u * spriteRect.width), 0, texture->width() - 1);
    int y = Mathf::Clamp(Mathf::FloorToInt(spriteRect.y + v * spriteRect.height), 0, texture->height() - 1);
    return texture->GetPixel32(x, y).a / 255.0f >= alphaHitTestMinimumThreshold_;
}

void Image::DumpState(Json& out) const {
    Graphic::DumpState(out);
    Sprite* shown = activeSprite();
    // A missing sprite is written as null, so the key is present either way.
    out["sprite"] = shown ? Json(shown->GetName()) : Json(nullptr);
    if (type_ == Type::Filled) out["fillAmount"] = fillAmount_;
    if (preserveAspect_) {
        Rect r = drawnRect();
        out["drawnRect"] = {r.x, r.y, r.width, r.height};
    }
}

}  // namespace engine

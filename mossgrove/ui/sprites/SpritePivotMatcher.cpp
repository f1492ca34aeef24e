/*
 * Copies a sprite's pivot to the RectTransform once, in Start; a sprite assigned later is not
 * followed.
 */
#include "ui/sprites/SpritePivotMatcher.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace mossgrove {

void SpritePivotMatcher::Start() {
    auto* image = GetComponent<engine::Image>();
    engine::Sprite* sprite = image ? image->sprite() : nullptr;
    engine::RectTransform* rect = gameObject()->rectTransform();
    if (!sprite || !rect) return;
    engine::Rect area = sprite->rect();
    if (area.width <= 0 || area.height <= 0) return;  // no pivot to normalise
    engine::Vector2 pivot = sprite->pivot();
    // Turns sprite units into fractions of the size: a pivot of (32, 16) in a 64 by 64 rectangle
    // gives (0.5, 0.25).
    rect->SetPivot(engine::Vector2(pivot.x / area.width, pivot.y / area.height));
}

TERNWICK_COMPONENT(SpritePivotMatcher)

}  // namespace mossgrove

#pragma once
// Shared geometry of sliders and scrollbars: the axis of a direction and anchors along it.
#include "engine/math/Vector.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/ControlDirection.h"

namespace engine::detail {

inline int AxisOf(ControlDirection direction) {
    return direction == ControlDirection::LeftToRight || direction == ControlDirection::RightToLeft ? 0 : 1;
}
inline bool IsReversed(ControlDirection direction) {
    return direction == ControlDirection::RightToLeft || direction == ControlDirection::TopToBottom;
}
inline float& Along(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float Along(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Stretches `rect` over its parent across the axis, and from `from` to `to` (0..1) along it.
inline void AnchorAlong(RectTransform* rect, int axis, float from, float to) {
    if (!rect) return;
    Vector2 min{0, 0}, max{1, 1};
    Along(min, axis) = from;
    Along(max, axis) = to;
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
}

}  // namespace engine::detail

/*
 * Accepts a raycast when the point, converted to the rect's local space, lies within the rectangle
 * after padding.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void RectMask2D::Reflect(TypeBuilder& type) {
    Behaviour::Reflect(type);
    type.Field("padding", &RectMask2D::padding);
}
TERNWICK_COMPONENT(RectMask2D)

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint) const {
    RectTransform* rect = gameObject()->rectTransform();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, nullptr, local))
        return false;
    // Padding insets x from the left, y from the bottom, z from the right and w from the top; for
    // x from 0 to 100, padding.x 10 and padding.z 20 leave 10 to 80.
    Rect r = rect->rect();
    Rect inner =
        Rect::MinMax(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z, r.yMax() - padding.w);
    return inner.Contains(local);
}

}  // namespace engine

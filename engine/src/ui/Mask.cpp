/*
 * Accepts a raycast when the screen point lies inside the object's own rectangle; showMaskGraphic
 * is serialized but has no part in that test.
 */
#include "engine/ui/Mask.h"

#include "engine/object/GameObject.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Mask::Reflect(TypeBuilder& type) {
    Behaviour::Reflect(type);
    type.Field("showMaskGraphic", &Mask::showMaskGraphic);
}
TERNWICK_COMPONENT(Mask)

bool Mask::IsRaycastLocationValid(Vector2 screenPoint) const {
    return RectTransformUtility::RectangleContainsScreenPoint(gameObject()->rectTransform(), screenPoint);
}

}  // namespace engine

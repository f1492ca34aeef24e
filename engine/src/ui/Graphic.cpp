/*
 * Common ground for drawable UI components: stores tint, raycast flag and material for
 * serialization, and works out hit tests and alpha from the owning object's RectTransform and
 * canvas groups.
 */
#include "engine/ui/Graphic.h"

#include "engine/json/JsonFwd.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Graphic::Reflect(TypeBuilder& type) {
    Behaviour::Reflect(type);
    type.Field("color", &Graphic::color_)
        .Field("raycastTarget", &Graphic::raycastTarget_)
        .Field("material", &Graphic::material_);
}

RectTransform* Graphic::rectTransform() const {
    return gameObject()->rectTransform();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>(true);
}

bool Graphic::Raycast(Vector2 worldPoint) const {
    RectTransform* rect = rectTransform();
    // Without a RectTransform there is no area to hit, so the answer is false.
    return rect && RectTransformUtility::RectangleContainsScreenPoint(rect, worldPoint);
}

float Graphic::EffectiveAlpha() const {
    // The factors multiply: 0.5 here and 0.5 from AlphaAbove give 0.25.
    return color_.a * CanvasGroup::AlphaAbove(gameObject());
}

void Graphic::DumpState(Json& out) const {
    out["alpha"] = EffectiveAlpha();
}

}  // namespace engine

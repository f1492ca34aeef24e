#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/serial/TypeRegistry.h"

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

bool Graphic::Raycast(Vector2 worldPoint) const {
    RectTransform* rect = rectTransform();
    return rect && rect->worldRect().Contains(worldPoint);
}

void Graphic::DumpState(Json&) const {}

}  // namespace engine

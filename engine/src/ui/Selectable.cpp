#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Reflect(TypeBuilder& type) {
    Behaviour::Reflect(type);
    type.Field("interactable", &Selectable::interactable_)
        .Field("targetGraphic", &Selectable::targetGraphic_);
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled();
}

void Selectable::Select() {
    state_ = State::Selected;
}

}  // namespace engine

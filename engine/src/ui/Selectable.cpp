/*
 * Tracks whether a control is hovered, pressed or selected, and folds those three flags into one
 * visual state. The setters and OnDisable change flags and then call RefreshState, so state_
 * follows from them.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Reflect(TypeBuilder& type) {
    Behaviour::Reflect(type);
    type.Field("interactable", &Selectable::interactable_)
        .Field("targetGraphic", &Selectable::targetGraphic_);
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::current()) {
        // A request made while the event system is in the middle of a selection change is dropped
        // rather than nested.
        if (!events->alreadySelecting()) events->SetSelectedGameObject(gameObject());
        return;
    }
    SetHasSelection(true);  // no event system: only the look changes
}

void Selectable::OnDisable() {
    // Cleared so that a control enabled again does not still look pressed.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    RefreshState();
}

void Selectable::SetPointerInside(bool inside) {
    pointerInside_ = inside;
    RefreshState();
}

void Selectable::SetPointerDown(bool down) {
    pointerDown_ = down;
    RefreshState();
}

void Selectable::SetHasSelection(bool selected) {
    hasSelection_ = selected;
    RefreshState();
}

void Selectable::RefreshState() {
    // The order sets the priority: a pressed control shows Pressed even if it is also selected and
    // hovered.
    if (pointerDown_)
        state_ = State::Pressed;
    else if (hasSelection_)
        state_ = State::Selected;
    else if (pointerInside_)
        state_ = State::Highlighted;
    else
        state_ = State::Normal;
}

}  // namespace engine

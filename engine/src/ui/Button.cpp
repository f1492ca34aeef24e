/*
 * Turns a left click or a submit event into one onClick call, both through Press, which does
 * nothing while the button is not interactable.
 */
#include "engine/ui/Button.h"

#include "engine/serial/TypeRegistry.h"

namespace engine {

void Button::Reflect(TypeBuilder& type) {
    Selectable::Reflect(type);
    type.Field("onClick", &Button::onClick);
}
TERNWICK_COMPONENT(Button)

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine

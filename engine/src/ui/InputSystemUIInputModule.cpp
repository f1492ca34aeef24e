/*
 * Polls the current mouse, touchscreen and keyboard on each Update and turns their state into
 * pointer, scroll and text calls on the current EventSystem. The mouse comes first, then the
 * touches, then the keyboard, so FeedFocusedField looks up the selected object after the pointer
 * calls have had their chance to change it. A missing device is skipped, and without an
 * EventSystem no input is read at all.
 */
#include "engine/ui/InputSystemUIInputModule.h"

#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/object/Ref.h"
#include "engine/input/Touchscreen.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace engine {

void InputSystemUIInputModule::Reflect(TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
}

namespace {
using FieldKey = TMP_InputField::Key;
// The keys are handled in table order, not in the order they were struck: with Backspace and Enter
// pressed in one frame, Backspace reaches the field before Enter ends the editing.
constexpr std::pair<Key, FieldKey> kEditingKeys[] = {
    {Key::Backspace, FieldKey::Backspace}, {Key::Delete, FieldKey::Delete},
    {Key::Enter, FieldKey::Enter},         {Key::NumpadEnter, FieldKey::KeypadEnter},
    {Key::Escape, FieldKey::Escape},       {Key::LeftArrow, FieldKey::LeftArrow},
    {Key::RightArrow, FieldKey::RightArrow}, {Key::Home, FieldKey::Home},
    {Key::End, FieldKey::End},
};

// The keyboard types into the field being edited: this frame's text first, then the editing keys pressed.
void FeedFocusedField(EventSystem& events) {
    Keyboard* keyboard = Keyboard::current();
    GameObject* selected = events.currentSelectedGameObject();
    if (!keyboard || !selected) return;
    // Held weakly: a submit may destroy the field.
    Ref<TMP_InputField> field = selected->GetComponent<TMP_InputField>();
    if (!field || !field->isFocused()) return;
    if (!keyboard->textInput().empty()) field->ProcessTextInput(keyboard->textInput());
    const bool shift = (*keyboard)[Key::LeftShift].isPressed() || (*keyboard)[Key::RightShift].isPressed();
    for (auto [key, fieldKey] : kEditingKeys) {
        // Each key may end the editing (Enter, Escape) or take the field away.
        if (!field || !field->isFocused()) return;
        if ((*keyboard)[key].wasPressedThisFrame()) field->ProcessKey(fieldKey, shift);
    }
}
}  // namespace

void InputSystemUIInputModule::Update() {
    EventSystem* events = EventSystem::current();
    if (!events) return;
    if (Mouse* mouse = Mouse::current()) {
        Vector2 position = mouse->position();
        // A resting mouse sends no move, so PointerMove marks a real change of position since the
        // last one sent.
        if (!(position == lastMouse_)) {
            events->PointerMove(position);
            lastMouse_ = position;
        }
        using Button = EventSystem::Button;
        const std::pair<const ButtonControl*, Button> buttons[] = {{&mouse->leftButton(), Button::Left},
                                                                   {&mouse->rightButton(), Button::Right},
                                                                   {&mouse->middleButton(), Button::Middle}};
        // Press and release are tested separately, so a click that begins and ends within one
        // frame still gives a down followed by an up.
        for (auto [control, button] : buttons) {
            if (control->wasPressedThisFrame())
                events->PointerDown(position, EventSystem::kMousePointerId, button);
            if (control->wasReleasedThisFrame()) events->PointerUp(position);
        }
        if (!(mouse->scroll() == Vector2{})) events->Scroll(position, mouse->scroll());
    }
    if (Touchscreen* touchscreen = Touchscreen::current()) {
        for (const TouchControl& touch : touchscreen->touches()) {
            // A touch that begins this frame sends a down in place of a move. The release is
            // checked on its own, so a tap shorter than a frame gets both its down and its up.
            if (touch.press().wasPressedThisFrame())
                events->PointerDown(touch.position(), touch.touchId());
            else if (touch.isInProgress())
                events->PointerMove(touch.position(), touch.touchId());
            if (touch.press().wasReleasedThisFrame()) events->PointerUp(touch.position(), touch.touchId());
        }
    }
    FeedFocusedField(*events);
}

TERNWICK_COMPONENT(InputSystemUIInputModule)

}  // namespace engine

/*
 * Answers polling queries from the current keyboard, mouse and touchscreen and keeps no state of
 * its own. Key and button queries first look up a control, then let Shows take the held, down or
 * up reading from it. A missing device or control comes through as a null pointer and reads as
 * false, so callers need not check which devices are connected.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/runtime/Log.h"
#include "input/InputTexts.h"

namespace engine {

namespace {

// The range is checked before the cast: -1 or 3 gives null and so reads as not pressed.
const ButtonControl* MouseButtonControl(int button) {
    Mouse* mouse = Mouse::current();
    if (!mouse || button < 0 || button > 2) return nullptr;
    return &mouse->button(static_cast<MouseButton>(button));
}

// Key::None is stopped here because the keyboard's index operator returns a control for every key,
// valid or not.
const ButtonControl* KeyControlOf(Key key) {
    Keyboard* keyboard = Keyboard::current();
    return keyboard && key != Key::None ? &(*keyboard)[key] : nullptr;
}

const ButtonControl* KeyControlNamed(std::string_view name) {
    // The name is resolved before the keyboard is looked up, so an unknown name is logged on each
    // call even with no keyboard connected.
    Key key = KeyFromName(name);
    if (key == Key::None) {
        Log::Error(std::string(input_texts::kUnknownKey) + "'" + std::string(name) + "'");
        return nullptr;
    }
    return KeyControlOf(key);
}

enum Reading { Held, Down, Up };

bool Shows(const ButtonControl* control, Reading reading) {
    if (!control) return false;
    switch (reading) {
        case Held:
            return control->isPressed();
        case Down:
            return control->wasPressedThisFrame();
        case Up:
            return control->wasReleasedThisFrame();
    }
    return false;
}

}  // namespace

// Touches that ended in this frame still count; they leave the list in the next early update.
int Input::touchCount() {
    Touchscreen* screen = Touchscreen::current();
    return screen ? static_cast<int>(screen->touches().size()) : 0;
}

// The index is a place in the current touch list, not a touch id, and can shift between frames as
// ended touches leave.
Touch Input::GetTouch(int index) {
    // touchCount is 0 without a touchscreen, so passing this test also proves that the pointer
    // dereferenced below is not null.
    if (index < 0 || index >= touchCount()) {
        Log::Error(std::string(input_texts::kTouchIndex) + std::to_string(index));
        return {};
    }
    const TouchControl& touch = Touchscreen::current()->touches()[static_cast<std::size_t>(index)];
    return Touch{touch.touchId(), touch.position(), touch.delta(), touch.phase()};
}

bool Input::GetMouseButton(int button) {
    return Shows(MouseButtonControl(button), Held);
}
bool Input::GetMouseButtonDown(int button) {
    return Shows(MouseButtonControl(button), Down);
}
bool Input::GetMouseButtonUp(int button) {
    return Shows(MouseButtonControl(button), Up);
}

Vector3 Input::mousePosition() {
    Mouse* mouse = Mouse::current();
    return mouse ? Vector3(mouse->position().x, mouse->position().y, 0) : Vector3();
}

Vector2 Input::mouseScrollDelta() {
    Mouse* mouse = Mouse::current();
    return mouse ? mouse->scroll() : Vector2();
}

bool Input::GetKey(Key key) {
    return Shows(KeyControlOf(key), Held);
}
bool Input::GetKeyDown(Key key) {
    return Shows(KeyControlOf(key), Down);
}
bool Input::GetKeyUp(Key key) {
    return Shows(KeyControlOf(key), Up);
}
bool Input::GetKey(std::string_view name) {
    return Shows(KeyControlNamed(name), Held);
}
bool Input::GetKeyDown(std::string_view name) {
    return Shows(KeyControlNamed(name), Down);
}
bool Input::GetKeyUp(std::string_view name) {
    return Shows(KeyControlNamed(name), Up);
}

// True for as long as something is held, not just in the frame of the press; touches do not count.
bool Input::anyKey() {
    Keyboard* keyboard = Keyboard::current();
    Mouse* mouse = Mouse::current();
    bool button = mouse && (mouse->leftButton().isPressed() || mouse->rightButton().isPressed() ||
                            mouse->middleButton().isPressed());
    return (keyboard && keyboard->anyKeyPressed()) || button;
}

}  // namespace engine

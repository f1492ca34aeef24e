#pragma once
// Where input comes from: tests (and a player with an input source) feed device changes here. Changes are
// queued and applied, in order, at the next frame's input sampling (the first thing a frame does after time
// advances, see engine/runtime/Runtime.h), so "pressed this frame" is true in exactly the frame that sampled
// the press:
//
//   InputFeed::KeyDown(Key::F11);
//   runtime.Step(dt);   // this frame: f11Key().isPressed() and wasPressedThisFrame()
//   runtime.Step(dt);   // still isPressed(), no longer wasPressedThisFrame()
//
// Connecting and disconnecting devices takes effect at once. A new runtime has a keyboard and a mouse and no
// touchscreen. Disconnecting a device releases its controls without "released this frame" and drops its
// queued changes; references to its controls stay valid. Without a runtime, feeding does nothing.
#include <string_view>

#include "engine/input/Key.h"
#include "engine/input/Mouse.h"
#include "engine/math/Vector.h"

namespace engine {

enum class InputDevice { Keyboard, Mouse, Touchscreen };

class InputFeed {
public:
    static void Connect(InputDevice device);
    static void Disconnect(InputDevice device);

    static void KeyDown(Key key);
    static void KeyUp(Key key);
    // Characters typed (UTF-8), as a keyboard's text input: Keyboard::textInput() of the next frame, which the
    // UI input module hands to the focused input field.
    static void TextInput(std::string_view utf8);

    static void MouseMove(Vector2 position);
    static void MouseDown(MouseButton button);
    static void MouseUp(MouseButton button);
    // Adds to this frame's wheel movement.
    static void MouseScroll(Vector2 delta);

    // A finger `id` touches down, moves, lifts or is cancelled. An id already down (for TouchDown) or not
    // down (for the others) is ignored with a warning at sampling.
    static void TouchDown(int id, Vector2 position);
    static void TouchMove(int id, Vector2 position);
    static void TouchUp(int id);
    static void TouchCancel(int id);
};

}  // namespace engine

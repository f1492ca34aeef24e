/*
 * Tests the keyboard, mouse and touchscreen, and the Input facade over them, by feeding raw events
 * through InputFeed. Fed presses and moves wait for the next sampling, so a test feeds, steps one
 * frame and then reads. Controls and facade are checked side by side because both must tell the
 * same state. The fixture's log shows which misuse is reported and which passes in silence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Devices : public testing_support::EngineTest {};

// What a control shows after a frame: isPressed, wasPressedThisFrame, wasReleasedThisFrame.
struct Shown {
    // The flags are not exclusive: a tap within one frame has both edges set while `pressed` is
    // false.
    bool pressed, pressedThisFrame, releasedThisFrame;
    bool operator==(const Shown&) const = default;
};
// Lets gtest print a mismatch as three digits, such as {110} for a control that went down in this
// frame.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << "{" << s.pressed << s.pressedThisFrame << s.releasedThisFrame << "}";
}
Shown Show(const ButtonControl& control) {
    return {control.isPressed(), control.wasPressedThisFrame(), control.wasReleasedThisFrame()};
}

// What is fed before a frame; DownUp feeds both, the press first.
enum Feed { None, Down, Up, DownUp };

TEST_F(Devices, PressedAndReleasedThisFrameHoldForExactlyTheSamplingFrame) {
    struct Frame {
        Feed feed;
        Shown shown;
    };
    // The rows are one continuous sequence, each starting from the state the row before left
    // behind, so their order matters. The second Up comes when nothing is held and must show no
    // release.
    const std::vector<Frame> frames = {
        {None, {false, false, false}}, {Down, {true, true, false}},   {None, {true, false, false}},
        {None, {true, false, false}},  {Down, {true, false, false}},  // already down: no new press
        {Up, {false, false, true}},    {None, {false, false, false}}, {Up, {false, false, false}},
        {DownUp, {false, true, true}},  // a tap within one frame shows both
        {None, {false, false, false}},
    };
    Keyboard* keyboard = Keyboard::current();
    Mouse* mouse = Mouse::current();
    ASSERT_NE(keyboard, nullptr);
    ASSERT_NE(mouse, nullptr);
    int index = 0;
    Shown previous{false, false, false};
    for (const Frame& frame : frames) {
        SCOPED_TRACE("frame " + std::to_string(index++));
        // The press has to be fed ahead of the release. The other way round, the release would
        // find nothing held and the control would stay down.
        if (frame.feed == Down || frame.feed == DownUp) {
            InputFeed::KeyDown(Key::F11);
            InputFeed::MouseDown(MouseButton::Left);
        }
        if (frame.feed == Up || frame.feed == DownUp) {
            InputFeed::KeyUp(Key::F11);
            InputFeed::MouseUp(MouseButton::Left);
        }
        EXPECT_EQ(Show(keyboard->f11Key()), previous);  // fed changes wait for the next sampling
        Step();
        previous = frame.shown;
        EXPECT_EQ(Show(keyboard->f11Key()), frame.shown);
        EXPECT_EQ(Show(mouse->leftButton()), frame.shown);
        // The facade must agree with the devices, whether a key is given by value or by name;
        // mouse button 0 is the left one.
        EXPECT_EQ(Input::GetKey(Key::F11), frame.shown.pressed);
        EXPECT_EQ(Input::GetKeyDown(Key::F11), frame.shown.pressedThisFrame);
        EXPECT_EQ(Input::GetKeyUp("f11"), frame.shown.releasedThisFrame);
        EXPECT_EQ(Input::GetMouseButton(0), frame.shown.pressed);
        EXPECT_EQ(Input::GetMouseButtonDown(0), frame.shown.pressedThisFrame);
        EXPECT_EQ(Input::GetMouseButtonUp(0), frame.shown.releasedThisFrame);
        // Never fed, so a press must not spill over to other controls.
        EXPECT_FALSE(keyboard->escapeKey().isPressed());
        EXPECT_FALSE(mouse->rightButton().isPressed());
    }
}

TEST_F(Devices, KeysAreFixedControlsNamedForBindings) {
    Keyboard* keyboard = Keyboard::current();
    struct Case {
        Key key;
        const char* name;
    };
    const Case cases[] = {
        {Key::Digit0, "digit0"},
        {Key::Digit5, "digit5"},
        {Key::Numpad0, "numpad0"},
        {Key::Numpad9, "numpad9"},
        {Key::Backspace, "backspace"},
        {Key::Delete, "delete"},
        {Key::Enter, "enter"},
        {Key::NumpadEnter, "numpadEnter"},
        {Key::Escape, "escape"},
        {Key::F11, "f11"},
        {Key::A, "a"},
        {Key::LeftShift, "leftShift"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KeyControl& key = (*keyboard)[c.key];
        EXPECT_EQ(key.name(), c.name);
        EXPECT_EQ(key.keyCode(), c.key);
        // Compares addresses: the lookup by name must give the very same control as the index, not
        // an equal one.
        EXPECT_EQ(keyboard->FindKey(c.name), &key);
        EXPECT_EQ(KeyFromName(std::string(c.name)), c.key);
    }
    for (int digit = 0; digit <= 9; ++digit) {
        // Checks the last character of the name, so for 5 it is '0' + 5 = '5', as in "digit5" and
        // "numpad5".
        EXPECT_EQ(keyboard->digitKey(digit).name().back(), '0' + digit);
        EXPECT_EQ(keyboard->numpadKey(digit).name().back(), '0' + digit);
    }
    // Letter case does not matter here, and a bare digit means the key of the digit row, not the
    // numpad.
    EXPECT_EQ(KeyFromName("ESCAPE"), Key::Escape);
    EXPECT_EQ(KeyFromName("7"), Key::Digit7);
    EXPECT_EQ(keyboard->FindKey("hyperspace"), nullptr);
    EXPECT_EQ(&keyboard->enterKey(), &(*keyboard)[Key::Enter]);  // the same key, frame after frame

    EXPECT_FALSE(Input::GetKey("hyperspace"));
    // The one error comes from the facade. FindKey was given the same unknown name above and
    // returned null without logging.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(Devices, AbsentDevicesReadAsNullAndTheFacadeAsNothing) {
    EXPECT_EQ(Touchscreen::current(), nullptr);  // a new runtime has a keyboard and a mouse only
    InputFeed::KeyDown(Key::Escape);
    InputFeed::MouseMove({10, 20});
    InputFeed::MouseDown(MouseButton::Left);
    Step();
    ASSERT_TRUE(Keyboard::current()->escapeKey().isPressed());

    // Taken while the keyboard is still there, since current() gives null after the disconnect.
    const KeyControl& escape = Keyboard::current()->escapeKey();
    InputFeed::Disconnect(InputDevice::Keyboard);
    InputFeed::Disconnect(InputDevice::Mouse);
    InputFeed::KeyDown(Key::Enter);  // dropped: no keyboard
    Step();
    EXPECT_EQ(Keyboard::current(), nullptr);
    EXPECT_EQ(Mouse::current(), nullptr);
    EXPECT_FALSE(escape.isPressed());  // a held reference stays valid, released
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The position fed before, (10, 20), is gone with the mouse and reads as zero.
    EXPECT_EQ(Input::mousePosition(), Vector3());
    EXPECT_EQ(Input::touchCount(), 0);

    InputFeed::Connect(InputDevice::Keyboard);
    Step();
    ASSERT_NE(Keyboard::current(), nullptr);
    // The Enter fed while no keyboard was there is not kept for the new one.
    EXPECT_FALSE(Keyboard::current()->enterKey().isPressed());
    // Escape was held when the keyboard went away; the return must not show that as a release.
    EXPECT_FALSE(Keyboard::current()->escapeKey().wasReleasedThisFrame());
    // Neither the dropped key nor the reads without a device count as misuse, so nothing is
    // logged.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(Devices, TheMouseMovesAndScrollsPerFrame) {
    Mouse* mouse = Mouse::current();
    // Gives the next move a known start: from (100, 50) to (130, 40) the delta is (30, -10).
    InputFeed::MouseMove({100, 50});
    Step();
    InputFeed::MouseMove({130, 40});
    InputFeed::MouseScroll({0, 1});
    // Scrolls fed within one frame add up, here 1 + 2 = 3, and are not replaced by the last.
    InputFeed::MouseScroll({0, 2});
    Step();
    EXPECT_EQ(mouse->position(), Vector2(130, 40));
    EXPECT_EQ(mouse->delta(), Vector2(30, -10));
    EXPECT_EQ(mouse->scroll(), Vector2(0, 3));
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 40, 0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    // With nothing fed, delta and scroll fall back to zero, while a position would stay.
    Step();
    EXPECT_EQ(mouse->delta(), Vector2());
    EXPECT_EQ(mouse->scroll(), Vector2());
}

TEST_F(Devices, TouchesListInOrderWithPhasesPressAndDelta) {
    InputFeed::Connect(InputDevice::Touchscreen);
    // The screen is there right after Connect, without a step, and its primary touch can be read
    // before any finger is down.
    Touchscreen* screen = Touchscreen::current();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->primaryTouch().phase(), TouchPhase::None);

    // Finger 7 comes down one frame before finger 3, so the checks below tell order of arrival
    // from order of id.
    InputFeed::TouchDown(7, {10, 10});
    Step();
    InputFeed::TouchDown(3, {200, 100});
    InputFeed::TouchMove(7, {14, 13});
    Step();
    ASSERT_EQ(screen->touches().size(), 2u);
    const TouchControl& first = screen->touches()[0];
    const TouchControl& second = screen->touches()[1];
    EXPECT_EQ(first.touchId(), 7);
    EXPECT_EQ(first.phase(), TouchPhase::Moved);
    // From (10, 10) to (14, 13) within this frame.
    EXPECT_EQ(first.delta(), Vector2(4, 3));
    EXPECT_FALSE(first.press().wasPressedThisFrame());
    EXPECT_EQ(second.touchId(), 3);
    EXPECT_EQ(second.phase(), TouchPhase::Began);
    EXPECT_TRUE(second.press().wasPressedThisFrame());
    EXPECT_EQ(&screen->primaryTouch(), &first);
    EXPECT_EQ(Input::touchCount(), 2);
    // The argument is a place in the list, not a finger id: index 1 is finger 3.
    Touch legacy = Input::GetTouch(1);
    EXPECT_EQ(legacy.fingerId, 3);
    EXPECT_EQ(legacy.position, Vector2(200, 100));

    InputFeed::TouchUp(7);
    Step();
    ASSERT_EQ(screen->touches().size(), 2u);  // an ended touch shows for its last frame
    EXPECT_EQ(screen->touches()[0].phase(), TouchPhase::Ended);
    EXPECT_TRUE(screen->touches()[0].press().wasReleasedThisFrame());
    // Finger 3 was fed nothing in this frame, so it turns from Began to Stationary with no delta.
    EXPECT_EQ(screen->touches()[1].phase(), TouchPhase::Stationary);
    EXPECT_EQ(screen->touches()[1].delta(), Vector2());
    Step();
    ASSERT_EQ(screen->touches().size(), 1u);
    // With finger 7 gone, the next oldest touch becomes the primary one.
    EXPECT_EQ(screen->primaryTouch().touchId(), 3);

    InputFeed::TouchMove(99, {0, 0});  // no such finger
    InputFeed::TouchDown(3, {0, 0});   // already down
    Step();
    // One warning for each of the two feeds above that fit no state.
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 2u);
    // An index past the end gives a touch with phase None and logs an error, which is the one
    // counted next.
    EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::None);
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace

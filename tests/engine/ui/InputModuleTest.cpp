/*
 * Feeds mouse, touch and keyboard input to InputFeed and checks that it arrives at a button or an
 * input field by way of the event system and its input module. Fed input takes effect when Step
 * runs a frame, so a press and its release get a Step each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputSystemUIInputModule.h"

using namespace engine;

namespace {

class InputModule : public ui_test::WidgetTest {
protected:
    InputModule() {
        events->gameObject()->AddComponent<InputSystemUIInputModule>();
        button = Panel("Button", Rect(100, 100, 200, 80))->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        Step();
    }
    Button* button;
    int clicks = 0;
};

TEST_F(InputModule, MouseClicksReachButtonsThroughTheEventSystem) {
    // The button covers x 100 to 300 and y 100 to 180, so this point is inside it and (900, 900)
    // below is not.
    InputFeed::MouseMove({150, 130});
    Step();
    InputFeed::MouseDown(MouseButton::Left);
    Step();
    InputFeed::MouseUp(MouseButton::Left);
    Step();
    EXPECT_EQ(clicks, 1);

    // Pressed on the button, released elsewhere: no click.
    InputFeed::MouseDown(MouseButton::Left);
    Step();
    InputFeed::MouseMove({900, 900});
    InputFeed::MouseUp(MouseButton::Left);
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputModule, TouchTapsReachButtons) {
    InputFeed::Connect(InputDevice::Touchscreen);
    // The 3 identifies the touch, so the release has to carry the same number.
    InputFeed::TouchDown(3, {120, 120});
    Step();
    InputFeed::TouchUp(3);
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputModule, TheKeyboardTypesIntoTheFieldBeingEditedOnly) {
    auto* field = Panel("Field", Rect(400, 400, 300, 60))->AddComponent<TMP_InputField>();
    std::vector<std::string> submitted;
    field->onSubmit.AddListener([&](const std::string& text) { submitted.push_back(text); });
    Step();

    // Not selected: neither text nor keys reach it.
    InputFeed::TextInput("lost");
    InputFeed::KeyDown(Key::Enter);
    Step();
    // Released so that the Enter further down counts as a new press.
    InputFeed::KeyUp(Key::Enter);
    EXPECT_EQ(field->text(), "");

    // Clicked: focused; text, then editing keys (one backspace per press, shift-free), then Enter submits.
    InputFeed::MouseMove({550, 430});
    InputFeed::MouseDown(MouseButton::Left);
    Step();
    InputFeed::MouseUp(MouseButton::Left);
    Step();
    ASSERT_TRUE(field->isFocused());
    InputFeed::TextInput("mossy");
    Step();
    EXPECT_EQ(field->text(), "mossy");
    EXPECT_EQ(Keyboard::current()->textInput(), "mossy");
    Step();
    EXPECT_EQ(Keyboard::current()->textInput(), "") << "text input lasts one frame";
    InputFeed::KeyDown(Key::Backspace);
    Step();
    Step();  // held, not pressed again
    // Backspace was down for two frames but removes one character, so Enter submits "moss". Its
    // own release and the press of Enter are handled in the same frame.
    InputFeed::KeyUp(Key::Backspace);
    InputFeed::KeyDown(Key::Enter);
    Step();
    EXPECT_EQ(field->text(), "moss");
    EXPECT_EQ(submitted, std::vector<std::string>{"moss"});

    // Editing ended with Enter: further text does not reach the field.
    InputFeed::KeyUp(Key::Enter);
    InputFeed::TextInput("x");
    Step();
    EXPECT_EQ(field->text(), "moss");
}

}  // namespace

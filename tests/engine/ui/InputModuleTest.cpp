#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Button.h"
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
    InputFeed::TouchDown(3, {120, 120});
    Step();
    InputFeed::TouchUp(3);
    Step();
    EXPECT_EQ(clicks, 1);
}

}  // namespace

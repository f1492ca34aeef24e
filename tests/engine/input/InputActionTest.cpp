/*
 * Drives input actions through a simulated device feed and checks their state, callbacks and
 * logged warnings. Feed calls change keys, buttons and touches between frames; the next step then
 * samples the enabled actions, fires their listeners and runs each behaviour's Update. Several
 * tests share one call log filled by listeners, which they attach before enabling the action so
 * that no callback goes unrecorded. The last test uses no fixture and builds its own runtime,
 * because it needs an action that lives longer than the runtime.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Keyboard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Actions : public testing_support::EngineTest {
protected:
    std::vector<std::string> calls;
    // All three events write to one vector, so a single comparison checks both which callbacks ran
    // and their order. The lambdas capture the fixture, which outlives the actions because these
    // are locals of the test bodies.
    void Watch(InputAction& action) {
        action.started.AddListener([this](const auto& c) { calls.push_back("started " + c.action.name()); });
        action.performed.AddListener(
            [this](const auto& c) { calls.push_back("performed " + c.action.name()); });
        action.canceled.AddListener(
            [this](const auto& c) { calls.push_back("canceled " + c.action.name()); });
    }
};

// Reads input in Update, as game code does.
struct Reader : MonoBehaviour {
    // Not owned, and may stay null, in which case Update looks at the keyboard alone.
    InputAction* action = nullptr;
    std::vector<std::string> seen;
    // The key is checked before the action, so a frame that sees both adds "key" and then
    // "action".
    void Update() override {
        if (Keyboard::current()->escapeKey().wasPressedThisFrame()) seen.push_back("key");
        if (action && action->triggered()) seen.push_back("action");
    }
};

TEST_F(Actions, AnActionFollowsAnyOfItsBindingsAndCallsBack) {
    InputAction back("Back", "<Keyboard>/escape");
    // Control names match without regard to case: this path is accepted and answers to the right
    // mouse button.
    EXPECT_TRUE(back.AddBinding("<Mouse>/RIGHTBUTTON"));
    Watch(back);
    back.Enable();
    struct Frame {
        std::vector<int> feed;  // +1/-1 escape down/up, +2/-2 right button down/up
        // pressed is the state at the end of the frame, while the other two mark changes within
        // it. Both changes can be true at once, as when {+2, -2} presses and releases the button
        // between two steps.
        bool pressed, pressedThisFrame, releasedThisFrame;
        std::vector<std::string> calls;
    };
    // The rows run in order on one action, and each starts from the state the row before left
    // behind. Escape goes down in the first row and the right button joins in the third; letting
    // go of escape changes nothing, and the action cancels only when the button is released too.
    const std::vector<Frame> frames = {
        {{+1}, true, true, false, {"started Back", "performed Back"}},
        {{}, true, false, false, {}},
        {{+2}, true, false, false, {}},  // a second control while held: no new press
        {{-1}, true, false, false, {}},
        {{-2}, false, false, true, {"canceled Back"}},
        {{+2, -2}, false, true, true, {"started Back", "performed Back", "canceled Back"}},
        {{}, false, false, false, {}},
    };
    int index = 0;
    for (const Frame& frame : frames) {
        SCOPED_TRACE("frame " + std::to_string(index++));
        // All of a row's changes are fed before the single step, so a press and its release can
        // fall into one frame.
        for (int change : frame.feed) {
            if (change == 1 || change == -1)
                (change > 0 ? InputFeed::KeyDown : InputFeed::KeyUp)(Key::Escape);
            if (change == 2 || change == -2)
                (change > 0 ? InputFeed::MouseDown : InputFeed::MouseUp)(MouseButton::Right);
        }
        // Emptied for each row, so the comparison below sees this frame's callbacks alone.
        calls.clear();
        Step();
        EXPECT_EQ(back.IsPressed(), frame.pressed);
        EXPECT_EQ(back.WasPressedThisFrame(), frame.pressedThisFrame);
        EXPECT_EQ(back.triggered(), frame.pressedThisFrame);
        EXPECT_EQ(back.WasReleasedThisFrame(), frame.releasedThisFrame);
        EXPECT_EQ(calls, frame.calls);
    }
}

TEST_F(Actions, InputIsSampledBeforeUpdateInTheSameFrame) {
    InputAction back("Back", "<Keyboard>/escape");
    back.Enable();
    auto* reader = GameObject::Create("Reader")->AddComponent<Reader>();
    reader->action = &back;
    // A frame without input comes first. The exact comparison below also proves that nothing was
    // recorded in it.
    Step();
    InputFeed::KeyDown(Key::Escape);
    Step();
    // Key and action both show up in the very step that follows the key press. If sampling ran
    // after Update, the list would still be empty here.
    EXPECT_EQ(reader->seen, (std::vector<std::string>{"key", "action"}));
    // The key is still held but is no longer new, so neither check adds an entry.
    Step();
    EXPECT_EQ(reader->seen.size(), 2u);
}

TEST_F(Actions, DisabledActionsStayQuietAndDisablingCancels) {
    InputAction jump("Jump", "<Keyboard>/space");
    Watch(jump);
    InputFeed::KeyDown(Key::Space);
    Step();
    EXPECT_FALSE(jump.triggered());  // not enabled
    jump.Enable();                   // the held key is not a press
    Step();
    EXPECT_TRUE(jump.IsPressed());
    EXPECT_FALSE(jump.triggered());
    // The action takes over the held key silently: its phase is Performed, yet no started or
    // performed callback ran, as the call list below confirms.
    EXPECT_EQ(jump.phase(), InputActionPhase::Performed);
    // The canceled callback runs inside Disable itself; no step is needed before the list is
    // checked.
    jump.Disable();
    EXPECT_EQ(calls, (std::vector<std::string>{"canceled Jump"}));
    EXPECT_EQ(jump.phase(), InputActionPhase::Disabled);
    // Releasing and pressing again makes a fresh press that an enabled action would report. The
    // disabled one must ignore it, so the call count stays at 1.
    InputFeed::KeyUp(Key::Space);
    InputFeed::KeyDown(Key::Space);
    Step();
    EXPECT_FALSE(jump.IsPressed());
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Actions, ListenersMayChangeActionsWhileTheyAreCalled) {
    // Held by pointer so that a listener can destroy it in the middle of a step.
    auto doomed = std::make_unique<InputAction>("Doomed", "<Keyboard>/enter");
    InputAction confirm("Confirm", "<Keyboard>/numpadEnter");
    InputAction other("Other", "<Keyboard>/numpadEnter");
    int otherPerformed = 0;
    // Destroys one action, disables another and then throws, all while the step is still working
    // through the enabled actions.
    confirm.performed.AddListener([&](const auto&) {
        doomed.reset();
        other.Disable();
        throw std::runtime_error("listener failure");
    });
    std::uint64_t second = confirm.performed.AddListener([&](const auto&) { calls.push_back("second"); });
    other.performed.AddListener([&](const auto&) { ++otherPerformed; });
    confirm.Enable();  // sampled first, so its listener removes actions still to be sampled
    doomed->Enable();
    other.Enable();
    InputFeed::KeyDown(Key::NumpadEnter);
    // Both keys go down before the same step, so all three actions are due in it. A count of zero
    // for the third therefore comes from the listener having disabled it, not from missing input.
    InputFeed::KeyDown(Key::Enter);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));  // the others still run after a throw
    EXPECT_EQ(otherPerformed, 0);
    // The exception does not escape the step; it ends up as one log entry.
    EXPECT_EQ(log.Entries(LogLevel::Exception).size(), 1u);
    confirm.performed.RemoveListener(second);
    EXPECT_EQ(confirm.performed.listenerCount(), 1u);
}

TEST_F(Actions, MapsAndAssetsFindActionsByName) {
    InputActionAsset asset;
    InputActionMap& ui = asset.AddActionMap("UI");
    InputAction& cancel = ui.AddAction("Cancel", "<Keyboard>/escape");
    // Names are compared without case, so this adds no second action: it returns the existing one
    // and appends the new path to its bindings.
    EXPECT_EQ(&ui.AddAction("cancel", "<Keyboard>/backspace"), &cancel);
    EXPECT_EQ(cancel.bindings(), (std::vector<std::string>{"<Keyboard>/escape", "<Keyboard>/backspace"}));
    asset.AddActionMap("Game").AddAction("Tap", "<Touchscreen>/press");
    EXPECT_EQ(asset.FindAction("ui/CANCEL"), &cancel);
    // Without a slash the name is looked up across the maps. With one, the search stays in the
    // named map, which is why "Game/Cancel" finds nothing although "UI" has a Cancel.
    EXPECT_EQ(asset.FindAction("Tap"), asset.FindActionMap("Game")->FindAction("Tap"));
    EXPECT_EQ(asset.FindAction("Game/Cancel"), nullptr);
    EXPECT_EQ(asset.FindActionMap("Menu"), nullptr);

    asset.Enable();
    EXPECT_TRUE(cancel.enabled());
    InputAction& late = ui.AddAction("Late", "<Keyboard>/f1");
    EXPECT_TRUE(late.enabled());  // an action added to an enabled map starts enabled

    InputFeed::Connect(InputDevice::Touchscreen);
    InputFeed::TouchDown(1, {5, 5});
    // Backspace reached this action through the second AddAction call, so the trigger below shows
    // that the appended binding works.
    InputFeed::KeyDown(Key::Backspace);
    Step();
    EXPECT_TRUE(cancel.triggered());
    EXPECT_TRUE(asset.FindAction("Tap")->triggered());
    asset.Disable();
    EXPECT_FALSE(cancel.enabled());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(Actions, UnknownBindingPathsAreReported) {
    InputAction action("Fire");
    // Three paths name a device and a control that cannot be bound; "escape" lacks the device part
    // altogether.
    for (const char* path : {"<Keyboard>/hyperspace", "<Gamepad>/buttonSouth", "escape", "<Mouse>/wheel"}) {
        SCOPED_TRACE(path);
        // Cleared for each path, so the single warning belongs to that path.
        log.Clear();
        EXPECT_FALSE(action.AddBinding(path));
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    }
    EXPECT_TRUE(action.bindings().empty());
}

TEST(ActionsWithoutRuntime, OutliveTheRuntimeSafely) {
    auto action = std::make_unique<InputAction>("Back", "<Keyboard>/escape");
    {
        // The runtime ends with this block while the action lives on. Its end must leave the
        // action disabled, which is checked right after the block.
        Runtime runtime(std::make_unique<ManualClock>());
        action->Enable();
        EXPECT_TRUE(action->enabled());
    }
    EXPECT_FALSE(action->enabled());
    LogCapture log;
    action->Enable();  // no runtime: stays disabled, with a warning
    EXPECT_FALSE(action->enabled());
    EXPECT_EQ(log.Entries().size(), 1u);
    // Destroying an action must also work with no runtime left.
    action.reset();
}

}  // namespace

/*
 * Runs the entry scene and checks that the utility components placed in it are wired to the right
 * objects, buttons and sounds. Tests look a component up by type, switch its object on where
 * needed, press buttons by their path below it and read the result from the component, the log or
 * the audio log. Animated changes are checked only after the runtime has been run for long enough.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/AudioPlayLog.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LineRenderer.h"
#include "screens/TabScreenController.h"
#include "support/EntrySceneFixture.h"
#include "ui/scene/CoroutineHost.h"
#include "ui/room/LayoutSnapshot.h"
#include "ui/popups/ProfileResetPanel.h"
#include "ui/scene/ScreenAwakeKeeper.h"
#include "ui/helpers/TextFitHelper.h"

using namespace engine;
using namespace mossgrove;

namespace {

class SceneUtilitiesInEntryScene : public testing_support::EntrySceneFixture {
protected:
    template <typename T>
    static T* Find() {
        // Takes the first match and gives null when there is none, so tests assert on the result
        // before using it.
        auto all = FindObjectsOfTypeAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    // The path is relative to `near`, and the object found must carry a Button. A failed ASSERT
    // returns from this helper only; the calling test carries on.
    static void Press(Component* near, std::string_view path) {
        Transform* found = near->transform()->FindPath(path);
        ASSERT_NE(found, nullptr) << path;
        found->gameObject()->GetComponent<Button>()->onClick.Invoke();
    }
};

TEST_F(SceneUtilitiesInEntryScene, TheServicesAreUpAndTheSceneLoadsQuietly) {
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_NE(CoroutineHost::Instance(), nullptr);
    EXPECT_NE(TextFitHelper::Instance(), nullptr);
}

TEST_F(SceneUtilitiesInEntryScene, TheRoomSeatsGoOutAndComeHome) {
    auto* snapshot = Find<LayoutSnapshot>();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_TRUE(snapshot->audio);
    std::vector<Ref<RectTransform>> seats;
    // The scene names its seats from 1 to 3, while the position lists checked below start at 0.
    for (int i = 1; i <= 3; ++i)
        seats.emplace_back(
            static_cast<RectTransform*>(snapshot->transform()->FindPath("Seats/Seat" + std::to_string(i))));
    // The line between the seats is drawn, and drawn visible.
    auto* line = snapshot->transform()->FindPath("Links")->gameObject()->GetComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->startColor.a, 1.0f);

    // Has to come before the move, because it hands over the seats that the routine arranges and
    // that Restore sends home.
    snapshot->Capture(seats);
    snapshot->StartCoroutine(snapshot->CreateTargetRoutine(false));
    // No step is run in between, so with `false` the routine places the seats as soon as it is
    // started.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(seats[i]->anchoredPosition(), snapshot->arrangedPositions[i]);
    snapshot->Restore();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(seats[i]->anchoredPosition(), snapshot->homePositions[i]);
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

TEST_F(SceneUtilitiesInEntryScene, ATabButtonCrossFadesToItsTabWithATap) {
    auto* tabs = Find<TabScreenController>();
    ASSERT_NE(tabs, nullptr);
    tabs->gameObject()->SetActive(true);
    // One step after activation, the first tab is the one shown, which the cross-fade below starts
    // from.
    Step();
    ASSERT_EQ(tabs->shownPanel(), tabs->tabPanels[0].Get());
    // Cleared after the screen has opened, so the summary holds just the sound of the press.
    AudioPlayLog::Clear();
    Press(tabs, "Tabs/TabButton3");
    EXPECT_EQ(AudioPlayLog::Summary(), std::vector<std::string>{"Play tap"});
    // 0.6 seconds at 60 frames a second is 36 frames, enough for the fade to end with full alpha
    // on the third tab and the first one switched off.
    runtime->RunFor(0.6, 1.0 / 60);
    CanvasGroup* third = tabs->tabPanels[2].Get();
    EXPECT_TRUE(third->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(third->alpha(), 1.0f);
    EXPECT_FALSE(tabs->tabPanels[0]->gameObject()->activeSelf());

    Press(tabs, "SideToggle");
    // The flag flips with the press itself, while the drawer reaches its open position only after
    // the frames below.
    EXPECT_TRUE(tabs->drawerOpen);
    runtime->RunFor(0.6, 1.0 / 60);
    EXPECT_FLOAT_EQ(tabs->drawer->anchoredPosition().x, tabs->drawerOpenX);
    EXPECT_TRUE(tabs->drawerBackdrop->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SceneUtilitiesInEntryScene, TheAwakeNoticeAndTheResetPanelAnswerTheirButtons) {
    auto* keeper = Find<ScreenAwakeKeeper>();
    ASSERT_NE(keeper, nullptr);
    keeper->gameObject()->SetActive(true);
    // Starts from the reset state, so the sleep setting checked below can only come from the
    // button.
    Screen::Reset();
    Press(keeper, "KeepAwake");
    EXPECT_EQ(Screen::sleepTimeout, Screen::NeverSleep);
    EXPECT_TRUE(keeper->transform()->Find("Notice")->gameObject()->activeSelf());
    // Screen settings are static and outlive the scene objects, so they are put back for whatever
    // runs next.
    Screen::Reset();

    auto* reset = Find<ProfileResetPanel>();
    ASSERT_NE(reset, nullptr);
    reset->gameObject()->SetActive(true);
    Press(reset, "Close");
    EXPECT_FALSE(reset->gameObject()->activeSelf());
}

}  // namespace

// The shipped entry scene holds the turn timers, the upgrade slots with their claim button and attention
// animators, and the state icon row, wired as the game uses them.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/tween/DOTween.h"
#include "online/controller/OnlineGameController.h"
#include "screens/UpgradeSlotsView.h"
#include "support/EntrySceneFixture.h"
#include "ui/timers/AnimatedPanel.h"
#include "ui/animators/BlinkingGroup.h"
#include "ui/timers/CountdownFill.h"
#include "ui/animators/FloatBob.h"
#include "ui/animators/PulseScale.h"
#include "ui/rewards/RewardClaimButton.h"
#include "ui/rows/StateIconRow.h"
#include "ui/timers/TimedRevealWidget.h"
#include "ui/timers/TimedToggle.h"
#include "ui/animators/WaveBouncer.h"

using namespace engine;
using namespace mossgrove;

namespace {

using ClaimAndTimersInEntryScene = testing_support::EntrySceneFixture;

TEST_F(ClaimAndTimersInEntryScene, TheTimersAreWiredAndRunWithoutComplaint) {
    // Read before the test drives anything, so these would be warnings from bringing up the scene
    // itself.
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    auto* panel = FindObjectOfType<AnimatedPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->fillImage && panel->warningImage && panel->swingRoot);
    int elapsed = 0;
    panel->onElapsed = [&] { ++elapsed; };
    // Shortened before the restart, so the timer runs out within the 1.1 s below, with two steps
    // of 0.05 s to spare.
    panel->duration = 1;
    panel->RestartTimer();
    runtime->RunFor(1.1, 0.05);
    EXPECT_EQ(elapsed, 1);
    // The warning goes on pulsing after the time is up, until ResetAnimations ends it.
    EXPECT_TRUE(panel->IsWarningPulsing());
    panel->ResetAnimations();

    auto* toggle = FindObjectOfType<TimedToggle>();
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->fillImage);
    auto* countdown = FindObjectOfType<CountdownFill>();
    ASSERT_NE(countdown, nullptr);
    ASSERT_TRUE(countdown->fillImage);
    countdown->AnimateFill();
    runtime->RunFor(1, 0.05);
    EXPECT_NEAR(countdown->fillImage->fillAmount(), 0.75f, 0.01f);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ClaimAndTimersInEntryScene, TheClaimButtonAndItsHintSitOnTheUpgradeSlots) {
    UpgradeSlotsView* view = UpgradeSlotsView::GetInstance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->lockObjects.size(), 7u);
    ASSERT_EQ(view->slotItems.size(), 7u);
    // Each item must still exist and hang under a parent, which an unplaced item would not.
    for (const auto& item : view->slotItems) EXPECT_TRUE(item && item->parent());

    auto* claim = FindObjectOfType<RewardClaimButton>();
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(claim->flyer && claim->target && claim->counterLabel && claim->hint);
    // The scene hands the placed slots' button its controller, so that a granted claim is credited.
    EXPECT_EQ(claim->controller.Get(), FindObjectOfType<OnlineGameController>());
    // The comparison above would also hold if both sides were null.
    EXPECT_NE(claim->controller.Get(), nullptr);
    // With rich text off, markup in the counter's text is shown as plain characters.
    EXPECT_FALSE(claim->counterLabel->richText());
    claim->hint->Begin();
    EXPECT_TRUE(claim->hint->IsPulsing());
    claim->hint->ResetState();

    auto* pulse = FindObjectOfType<PulseScale>();
    ASSERT_NE(pulse, nullptr);
    // The test starts none of these four animators; they must already be running from the scene's
    // own start.
    EXPECT_TRUE(pulse->IsPulsing());
    EXPECT_TRUE(FindObjectOfType<FloatBob>()->IsBobbing());
    EXPECT_TRUE(FindObjectOfType<BlinkingGroup>()->IsBlinking());
    EXPECT_TRUE(FindObjectOfType<WaveBouncer>()->IsWaving());
}

TEST_F(ClaimAndTimersInEntryScene, TheStateIconRowTakesTheSignInStates) {
    StateIconRow* row = StateIconRow::Instance();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->icons.size(), 4u);
    // A state is not a direct sprite index: 3 shows stateSprites[2], while 0 shows
    // stateSprites[1]. Two states for four icons leave the third without one, and it gets the
    // default sprite.
    row->SetStates({3, 0});
    EXPECT_EQ(row->icons[0]->sprite(), row->stateSprites[2].Get());
    EXPECT_EQ(row->icons[1]->sprite(), row->stateSprites[1].Get());
    EXPECT_EQ(row->icons[2]->sprite(), row->defaultSprite.Get());
    // Without this, an icon and a default that were both empty would pass the check before it.
    EXPECT_NE(row->defaultSprite.Get(), nullptr);
}

}  // namespace

// The economy screens as the entry scene ships them: the upgrade slots, the action board with its entries and
// bundle buttons, the reward sequence's buttons, the stats panel, the kind toggle and the record cache.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/PlayerStore.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "api/ApiService.h"
#include "match/ActionBoardView.h"
#include "online/controller/OnlineGameController.h"
#include "match/BoardKinds.h"
#include "screens/BundleBuyButton.h"
#include "screens/KindTogglePanel.h"
#include "screens/PlayerStatsPanel.h"
#include "screens/RecordCache.h"
#include "screens/UpgradeSlotsView.h"
#include "support/EntrySceneFixture.h"
#include "ui/rewards/RewardClaimButton.h"
#include "ui/rewards/RewardSequence.h"

using namespace engine;
using namespace mossgrove;

namespace {

using EconomyScene = testing_support::EntrySceneFixture;

// Guards the references stored in the scene, which code can't check at build time. Arrays count
// from 0 and slots from 1, so index 7 is slot 8 and index 9 is slot 10. Slot 8 has no intro, hence
// nine intros for ten slots.
TEST_F(EconomyScene, TheUpgradeSlotsHoldTenSlotsAndTheirIntros) {
    UpgradeSlotsView* view = UpgradeSlotsView::Instance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->slotImages.size(), 10u);
    EXPECT_EQ(view->SpriteSets.size(), 10u);
    EXPECT_EQ(view->SpriteSets[0].sprites.size(), 5u);
    EXPECT_NE(view->SpriteSets[0].sprites[0].Get(), nullptr);
    EXPECT_EQ(view->intros.size(), 9u);
    EXPECT_NE(view->gameController.Get(), nullptr);
    EXPECT_EQ(view->upgradeButtons[7].Get(), nullptr);  // slot 8 is never upgraded here
    EXPECT_NE(view->upgradeButtons[9].Get(), nullptr);
    for (int number : {1, 2, 3, 4, 5, 6, 7, 9, 10}) EXPECT_NE(view->FindIntro(number), nullptr) << number;
}

TEST_F(EconomyScene, ALockedSlotOfTheShippedBoardPlaysItsIntroAndItsButtonsGoOn) {
    // The counters are static and would outlive this test, so they are set here and released at
    // the end.
    PlayerStore::prices = std::make_shared<PlayerCounters>();
    ActionBoardView* board = ActionBoardView::Instance();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->entries.size(), static_cast<std::size_t>(kBoardKindCount));
    // Entries are matched to kinds by position alone: entry k must hold the object named by kind
    // k, so reordering either list breaks the board.
    for (int k = 0; k < kBoardKindCount; ++k) {
        const RewardEntryView& entry = board->entries[static_cast<std::size_t>(k)];
        EXPECT_EQ(entry.kindObject->GetName(), kBoardKinds[static_cast<std::size_t>(k)]);
        ASSERT_NE(entry.claimButton.Get(), nullptr);
        EXPECT_NE(entry.claimButton->GetComponent<RewardClaimButton>(), nullptr);
    }
    EXPECT_NE(board->api.Get(), nullptr);
    // The argument includes inactive objects, so buttons on closed panels are counted too.
    EXPECT_EQ(FindObjectsOfType<BundleBuyButton>(true).size(), 27u);

    UpgradeSlotsView* view = UpgradeSlotsView::Instance();
    UpgradeSlotData data;
    // The data holds slot 4 alone, marked as locked. Opening it must therefore start the reward
    // sequence with kind 4.
    data.slots.push_back({});
    data.slots.back().number = 4;
    data.slots.back().unlocked = 0;
    view->slotData = data;
    board->OpenSlot4();
    RewardSequence* sequence = RewardSequence::Instance();
    EXPECT_EQ(sequence->currentReward.kind, 4);
    Steps(600);  // the steps type out
    ASSERT_NE(sequence->continueButton.Get(), nullptr);
    EXPECT_TRUE(sequence->continueButton->interactable());
    // The button becomes usable once the text has been typed out; clicking it then moves the
    // sequence to step 1.
    sequence->continueButton->onClick.Invoke();
    EXPECT_EQ(sequence->step, 1);
    PlayerStore::prices.reset();
}

TEST_F(EconomyScene, TheSmallPanelsAreInTheScene) {
    PlayerStatsPanel* stats = PlayerStatsPanel::Instance();
    ASSERT_NE(stats, nullptr);
    EXPECT_NE(stats->claimButton.Get(), nullptr);
    EXPECT_NE(stats->onlineController.Get(), nullptr);
    KindTogglePanel* toggle = KindTogglePanel::Instance();
    ASSERT_NE(toggle, nullptr);
    // Selecting an item must leave the panel open, which also exercises the toggle's references in
    // the scene.
    toggle->SelectItem("kind-a", true);
    EXPECT_TRUE(toggle->panel->activeSelf());
    EXPECT_NE(RecordCache::Instance(), nullptr);
}

}  // namespace

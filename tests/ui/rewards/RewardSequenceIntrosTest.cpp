// The intros of locked upgrade slots against the HTTP test peer: steps, the claim after the last step or a
// skip, and the unlock that only a granted claim gives.
#include <gtest/gtest.h>

#include <string>

#include "api/ApiTexts.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match/ActionBoardView.h"
#include "screens/UpgradeSlotsView.h"
#include "support/ApiPeerTest.h"
#include "support/EconomyParts.h"
#include "ui/rewards/RewardSequence.h"

using namespace engine;
using namespace mossgrove;

namespace {

const std::string kClaimPath(api_texts::kRewardPath);
const std::string kGranted = R"({"success":true,"message":"ok"})";

// Puts a slots view, a reward sequence and an action board in one scene and sets no reference
// between them. The tests drive the sequence and read the results of a claim from the other two.
class Intros : public testing_support::ApiPeerTest {
protected:
    Intros() {
        GameObject* slotsHost = GameObject::CreateUI("slots");
        slots = slotsHost->AddComponent<UpgradeSlotsView>();
        locked = testing_support::MakeTestSprite("locked");
        slots->lockedMaterial = locked;
        // Gives each slot the locked look: ready marker off, lock overlay on, locked material on
        // both image and frame. The lists are indexed by slot number minus one, so slot 2 is index
        // 1 and slot 8 is index 7.
        for (int i = 0; i < UpgradeSlotsView::kSlotCount; ++i) {
            slots->readyMarkers.emplace_back(GameObject::CreateUI("ready", slotsHost->transform()));
            slots->readyMarkers.back()->SetActive(false);
            slots->lockOverlays.emplace_back(GameObject::CreateUI("lock", slotsHost->transform()));
            for (auto* images : {&slots->slotImages, &slots->slotFrames}) {
                images->emplace_back(GameObject::CreateUI("image", slotsHost->transform())->AddComponent<Image>());
                images->back()->SetMaterial(locked);
            }
        }
        UpgradeSlotData data;
        // Only slots 2 and 8 get a record, so these are the numbers the tests can pass to Slot().
        for (int number : {2, 8}) data.slots.push_back(testing_support::SlotRecord(number, 0, 1, 0));
        slots->slotData = data;

        GameObject* root = GameObject::CreateUI("sequence");
        sequence = root->AddComponent<RewardSequence>();
        sequence->revealRoot = GameObject::CreateUI("reveal", root->transform())->transform();

        board = GameObject::CreateUI("board")->AddComponent<ActionBoardView>();
        board->panel = GameObject::CreateUI("panel");
        board->panel->SetActive(false);
        board->slotButton2 = GameObject::CreateUI("slot 2")->AddComponent<Button>();
        // Counts clicks on the button of slot 2, which is how the tests see whether a grant opened
        // that slot on the board.
        board->slotButton2->onClick.AddListener([this] { ++slot2Clicks; });
        Step();
    }

    // Dereferences the result of FindSlot, so the number must have a record in slotData.
    UpgradeSlotRecord& Slot(int number) { return *slots->FindSlot(number); }
    void WaitForTheClaim() {
        // Both conditions are needed: the peer may have received the request while the sequence is
        // still waiting for its answer. The count must be exactly one, so a second claim would
        // make the wait time out.
        ASSERT_TRUE(PumpUntil([&] { return Received(kClaimPath).size() == 1 && !sequence->IsClaiming(); }));
    }
    // Reads the value of the first member of the request's JSON body, whatever its key. Call it
    // after WaitForTheClaim, because it indexes the first received request.
    int ClaimedSlot() {
        return test::PeerJson::parse(Received(kClaimPath)[0]["body"].get<std::string>()).begin().value().get<int>();
    }

    UpgradeSlotsView* slots = nullptr;
    RewardSequence* sequence = nullptr;
    ActionBoardView* board = nullptr;
    Sprite* locked = nullptr;
    int slot2Clicks = 0;
};

TEST_F(Intros, TheLastStepClaimsAndAGrantUnlocksTheSlotAndOpensItOnTheBoard) {
    Script(kClaimPath, 200, kGranted);
    // With two entries the sequence starts at step 0. The first NextStep moves to step 1, and the
    // second runs past the end, which hides the reveal and sends the claim.
    sequence->Play(RewardRecord{2, {{"one", "a"}, {"two", "b"}}});
    sequence->NextStep();
    EXPECT_EQ(sequence->step, 1);
    EXPECT_TRUE(sequence->revealRoot->gameObject()->activeSelf());
    sequence->NextStep();  // past the last step
    EXPECT_FALSE(sequence->revealRoot->gameObject()->activeSelf());
    // Checked before the test pumps for the answer, so an unlock made when the claim is sent would
    // be caught here.
    EXPECT_EQ(Slot(2).unlocked, 0);  // not before the service grants it
    WaitForTheClaim();

    EXPECT_EQ(ClaimedSlot(), 2);
    EXPECT_EQ(Slot(2).unlocked, 1);
    EXPECT_EQ(Slot(2).state, 1);
    EXPECT_TRUE(slots->readyMarkers[1]->activeSelf());
    EXPECT_FALSE(slots->lockOverlays[1]->activeSelf());
    EXPECT_EQ(slots->slotImages[1]->material(), nullptr);
    EXPECT_EQ(slots->slotFrames[1]->material(), nullptr);
    EXPECT_EQ(slot2Clicks, 1);
    EXPECT_TRUE(board->panel->activeSelf());
}

TEST_F(Intros, ASkippedIntroIsUnlockedByItsGrantButOpensNothing) {
    Script(kClaimPath, 200, kGranted);
    sequence->Play(RewardRecord{2, {{"one", "a"}}});
    // Skipping sends the same claim as finishing does, but the grant must then neither click the
    // slot's button nor open the panel.
    sequence->Skip();
    WaitForTheClaim();
    EXPECT_EQ(Slot(2).unlocked, 1);
    EXPECT_EQ(slot2Clicks, 0);
    EXPECT_FALSE(board->panel->activeSelf());
}

TEST_F(Intros, AClaimThatIsNotGrantedLeavesTheSlotLockedSoTheIntroComesAgain) {
    // Two ways to be refused: an HTTP error, and a 200 answer whose body says success is false.
    // The status alone must not unlock the slot.
    for (auto [status, body] : {std::pair{500, std::string("{}")},
                                std::pair{200, std::string(R"({"success":false,"message":"claimed"})")}}) {
        // Clears the peer's record of the first pass; otherwise the second claim would bring the
        // count to two and WaitForTheClaim would never see exactly one.
        peer->Post("/http/reset");
        Script(kClaimPath, status, body);
        sequence->Play(RewardRecord{2, {{"one", "a"}}});
        sequence->NextStep();
        WaitForTheClaim();
        EXPECT_EQ(Slot(2).unlocked, 0) << status;
        EXPECT_TRUE(slots->lockOverlays[1]->activeSelf()) << status;
        EXPECT_EQ(slot2Clicks, 0) << status;
        EXPECT_FALSE(slots->IsSlotUnlocked(2));
    }
}

TEST_F(Intros, SlotEightsIntroUnlocksItAndOpensNothingOnTheBoard) {
    Script(kClaimPath, 200, kGranted);
    sequence->Play(RewardRecord{8, {{"one", "a"}}});
    sequence->NextStep();
    WaitForTheClaim();
    EXPECT_EQ(Slot(8).unlocked, 1);
    // Slot 8 gets the same unlock and ready marker as slot 2, while the board's panel stays off.
    EXPECT_TRUE(slots->readyMarkers[7]->activeSelf());
    EXPECT_FALSE(board->panel->activeSelf());
}

TEST_F(Intros, TheSlotsViewPlaysAnIntroOnlyForALockedSlot) {
    slots->intros = {RewardRecord{2, {{"one", "a"}}}, RewardRecord{8, {{"eight", "b"}}}};
    Slot(8).unlocked = 1;
    // Slot 8 is asked for first, while nothing has played yet: a kind still at 0 shows that Play
    // was not reached. After slot 2's intro the field would hold 2 and prove less.
    slots->PlayIntroIfLocked(8);
    EXPECT_EQ(sequence->currentReward.kind, 0);
    slots->PlayIntroIfLocked(2);
    EXPECT_EQ(sequence->currentReward.kind, 2);
    EXPECT_EQ(sequence->step, 0);
}

}  // namespace

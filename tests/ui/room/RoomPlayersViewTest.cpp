// The room's player rotation, on the manual clock: each rotating slot flips its row out and the next
// player's in, and the order moves on by one after each pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerStore.h"
#include "engine/object/GameObject.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EngineTest.h"
#include "ui/room/RoomPlayersView.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Runs the room's rotation on a clock the tests advance themselves, so results depend on simulated
// seconds and not on machine speed. The fixture fills the view's fields by hand: an inactive row
// template, three slots, the room's list with the local player, and the list of the others. Tests
// start the rotation, let the runtime run for a set time or until rotationOffset changes, and read
// the names back from the slots' children. The local player's id is static state, so it is set for
// each test and put back to 0 afterwards.
PlayerRow Player(int id, std::string name) {
    return PlayerRow{id, std::move(name), 5, "pic-" + std::to_string(id), 1, 0};
}

class RoomPlayersViewTest : public testing_support::EngineTest {
protected:
    RoomPlayersViewTest() {
        PlayerStore::playerId = 7;
        GameObject* row = GameObject::CreateUI("PlayerRow");
        GameObject::CreateUI(std::string(texts::kUserRowNameChild), row->transform())
            ->AddComponent<TextMeshProUGUI>();
        // The template stays inactive so that it is not a live row of its own in the scene.
        row->SetActive(false);

        root = GameObject::CreateUI("RoomPlayers");
        view = root->AddComponent<RoomPlayersView>();
        view->rowPrefab = row;
        for (int i = 0; i < 3; ++i)
            view->slots.emplace_back(
                GameObject::CreateUI("Slot" + std::to_string(i), root->transform())->transform());
        view->roomPlayers = {Player(3, "A"), Player(7, "Me"), Player(4, "B"), Player(5, "C")};
        // Id 7 is left out here: the rotating slots draw from this list, while the first slot
        // finds the local player in roomPlayers.
        view->otherPlayers = {Player(3, "A"), Player(4, "B"), Player(5, "C")};
    }
    ~RoomPlayersViewTest() override { PlayerStore::playerId = 0; }

    // What each slot shows: the name text of its first row, the object's name for a row without one, or ""
    // for an empty slot.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& slot : view->slots) {
            // A slot in mid-flip holds two rows. Child 0 is the older one, so a read at that
            // moment gives the outgoing name.
            Transform* row = slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
            Transform* name = row ? row->Find(texts::kUserRowNameChild) : nullptr;
            names.push_back(name  ? name->gameObject()->GetComponent<TextMeshProUGUI>()->text()
                            : row ? row->GetName()
                                  : "");
        }
        return names;
    }
    // Runs until the running pass ends (the order moves on as the last slot settles) and returns what the
    // slots show then.
    std::vector<std::string> AfterPass() {
        // Waiting for any change, not for a higher number, still works when the offset wraps back
        // to the start of the list.
        const int before = view->rotationOffset;
        EXPECT_TRUE(runtime->RunUntil([&] { return view->rotationOffset != before; }, 5.0));
        return Shown();
    }

    GameObject* root = nullptr;
    RoomPlayersView* view = nullptr;
};

TEST_F(RoomPlayersViewTest, OtherPlayersRotateThroughTheSlotsOnePlacePerPass) {
    view->StartRotation();
    EXPECT_TRUE(view->running);
    // From offset 0 the two rotating slots take places 0 and 1 of A, B, C, then 1 and 2, then 2
    // and 0, where the list wraps round.
    EXPECT_EQ(AfterPass(), (std::vector<std::string>{"Me", "A", "B"}));
    EXPECT_EQ(AfterPass(), (std::vector<std::string>{"Me", "B", "C"}));
    EXPECT_EQ(AfterPass(), (std::vector<std::string>{"Me", "C", "A"}));
    // The replaced rows are gone: one row per slot.
    for (const auto& slot : view->slots) EXPECT_EQ(slot->childCount(), 1);
}

TEST_F(RoomPlayersViewTest, ANewRowFlipsInWhileTheOldOneFlipsOut) {
    view->StartRotation();
    runtime->RunFor(2.2);  // the second pass is flipping slot 2
    Transform* slot = view->slots[1].Get();
    // The slot must have settled from the first pass, or child 0 would not be the row about to be
    // replaced.
    ASSERT_EQ(slot->childCount(), 1);
    Transform* old = slot->GetChild(0);
    runtime->RunUntil([&] { return slot->childCount() == 2; }, 5.0);
    Transform* fresh = slot->GetChild(1);
    EXPECT_LT(fresh->localScale().y, 0.01f);
    // The extra 0.02 s carries the clock just past the end of the flip-out. The old row is then
    // flat but still a child; it goes once the flip-in is over.
    runtime->RunFor(RoomPlayersView::kFlipOutSeconds + 0.02);
    EXPECT_NEAR(old->localScale().y, 0.0f, 1e-3f);
    runtime->RunFor(RoomPlayersView::kFlipInSeconds);
    EXPECT_EQ(slot->childCount(), 1);
    EXPECT_FLOAT_EQ(slot->GetChild(0)->localScale().y, 1.0f);
}

TEST_F(RoomPlayersViewTest, OneOtherPlayerIsShownInTheFirstRotatingSlotOnly) {
    view->otherPlayers = {Player(3, "A")};
    // This child marks the second rotating slot: if the view cleared or filled that slot, the
    // count or the name checked at the end would differ.
    GameObject::CreateUI("Kept", view->slots[2].Get());
    view->StartRotation();
    runtime->RunFor(0.6);
    EXPECT_EQ(Shown()[1], "A");
    // Both passes show "A", so the text cannot tell them apart; comparing the row objects can.
    Transform* first = view->slots[1]->GetChild(0);
    runtime->RunFor(1.0);
    EXPECT_EQ(Shown()[1], "A");
    EXPECT_NE(view->slots[1]->GetChild(0), first);  // re-created every pass
    ASSERT_EQ(view->slots[2]->childCount(), 1);
    EXPECT_EQ(view->slots[2]->GetChild(0)->GetName(), "Kept");
}

TEST_F(RoomPlayersViewTest, WithoutTheLocalPlayerTheFirstSlotStaysEmpty) {
    // No room player has id 99, so the first slot finds no row, while the others still start at
    // the second slot.
    PlayerStore::playerId = 99;
    view->StartRotation();
    EXPECT_EQ(AfterPass(), (std::vector<std::string>{"", "A", "B"}));
}

TEST_F(RoomPlayersViewTest, ASecondStartWhileRunningEndsAtOnceAndStopLetsALaterStartRun) {
    view->StartRotation();
    view->StartRotation();
    runtime->RunFor(1.1);
    EXPECT_EQ(view->slots[1]->childCount(), 1);  // one routine: no doubled rows

    view->StopRotation();
    EXPECT_FALSE(view->running);
    const std::vector<std::string> stopped = Shown();
    runtime->RunFor(3.0);
    EXPECT_EQ(Shown(), stopped);

    view->StartRotation();
    EXPECT_TRUE(view->running);
    runtime->RunFor(3.0);
    // The order repeats after three passes, so this run must not end on a whole number of cycles,
    // or the names would match the stopped ones.
    EXPECT_NE(Shown(), stopped);
}

TEST_F(RoomPlayersViewTest, ARotationStoppedMidFlipLeavesNoStrayRowAfterTheNextPass) {
    view->StartRotation();
    runtime->RunFor(0.2);  // slot 1 flipping in
    view->StopRotation();
    view->StartRotation();
    AfterPass();
    // The half-flipped row left by the stop must not stay beside the row of the restarted
    // rotation.
    for (const auto& slot : view->slots) EXPECT_EQ(slot->childCount(), 1);
}

TEST_F(RoomPlayersViewTest, TheFlagClearsWhenTheViewIsDeactivated) {
    view->StartRotation();
    root->SetActive(false);
    // If the flag stayed set after deactivation, the later start would count as a second start and
    // end at once.
    EXPECT_FALSE(view->running);
    root->SetActive(true);
    view->StartRotation();
    EXPECT_TRUE(view->running);
}

TEST_F(RoomPlayersViewTest, NothingRunsWithoutRoomPlayersOrRowPrefab) {
    view->roomPlayers.clear();
    view->StartRotation();
    EXPECT_FALSE(view->running);

    view->roomPlayers = {Player(7, "Me")};
    view->rowPrefab = nullptr;
    view->StartRotation();
    EXPECT_FALSE(view->running);
    // One error in total also shows that the empty player list above ended the start without
    // logging anything.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Errors()[0].text.ends_with(texts::kRotationNoPrefab));
}

TEST_F(RoomPlayersViewTest, NamesArePlainText) {
    view->otherPlayers = {Player(3, "<b>A</b>")};
    view->StartRotation();
    runtime->RunFor(1.0);
    auto* name = view->slots[1]
                     ->GetChild(0)
                     ->Find(texts::kUserRowNameChild)
                     ->gameObject()
                     ->GetComponent<TextMeshProUGUI>();
    // With rich text off, the tags in a player's name appear as typed and cannot style the label.
    EXPECT_FALSE(name->richText());
    EXPECT_EQ(name->text(), "<b>A</b>");
}

}  // namespace

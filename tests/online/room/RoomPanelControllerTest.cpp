// The room panel as the entry scene wires it: the room refreshes of the online controller as owner, member and
// guest, the member dialogs over their three slots, every button's emit reaching the Socket.IO peer, and the
// session record's continuation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "core/PlayerStore.h"
#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/PlayerSlotView.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "online/room/RoomPanelController.h"
#include "support/EntrySceneFixture.h"
#include "support/SocketManagerFixture.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::online_texts;

namespace {

// Rooms hold ids as text and PlayerStore holds the local id as a number, so the tests switch
// between 42 and std::to_string(kLocal). Room("42") makes the local player the owner; Room("7")
// does not.
constexpr int kLocal = 42;
// The default status in Member. A record with another status, such as "invited" in the first test,
// is not given a dialog.
const std::string kAccepted(texts::kRoomMemberType);

// One entry of a room's member list. The id goes in as a number while the dialogs are looked up by
// its text, so Member(7, "Ada", true) ends up under "7", with the picture "Ada.png" and its flag
// set.
Json Member(int id, const std::string& name, bool flag = false, const std::string& status = kAccepted) {
    return Json{{"id", id}, {"name", name}, {"status", status}, {"flag", flag}, {"picture", name + ".png"}};
}

// A room record whose other owner fields follow from the owner's id: "42" gives the room id
// "room-42" and the owner name "Owner 42", the texts the first test compares with. Rows and
// toggles are empty unless a test passes them.
Json Room(const std::string& owner, Json members, Json rows = Json::array(), Json toggles = Json::object()) {
    return Json{{"roomId", "room-" + owner}, {"ownerId", owner},       {"ownerName", "Owner " + owner},
                {"members", std::move(members)}, {"rows", std::move(rows)}, {"toggles", std::move(toggles)}};
}

// Looks a path up below the parent and gives null both for a null parent and for a path that is
// not found, so lookups can be chained and checked once at the end.
GameObject* Child(GameObject* parent, std::string_view path) {
    Transform* found = parent ? parent->transform()->FindPath(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// Reads the child's own active flag, not its state in the hierarchy, because the room panel stays
// hidden in several tests while its parts are switched. A child that is not found reads as not
// shown.
bool Shown(GameObject* parent, std::string_view path) {
    GameObject* child = Child(parent, path);
    return child && child->activeSelf();
}

// The name a dialog displays. A missing text object or label gives an empty string, so a
// comparison with an expected name fails instead of crashing.
std::string DialogName(GameObject* dialog) {
    GameObject* name = Child(dialog, texts::kDialogNameText);
    auto* label = name ? name->GetComponent<TextMeshProUGUI>() : nullptr;
    return label ? label->text() : std::string();
}

// The entry scene past its start-up, with the test's socket manager connected to the peer and the scene's
// controller and room panel sending through it; the local player is kLocal.
class RoomPanelInScene : public testing_support::SocketManagerTest {
protected:
    // The order matters: the scene is loaded and run past its start-up before the fixture's socket
    // is put in place, and the log is cleared last so that start-up lines cannot satisfy a later
    // check. If the panel is not found, the constructor returns early with it null; a fatal gtest
    // assertion cannot be used in a constructor, so the tests assert their pointers first.
    RoomPanelInScene() {
        testing_support::LoadEntryScene();
        // Past the session's start-up: without a saved sign-in it resets the session, which drops the socket.
        runtime->RunFor(3.0);
        controller = FindObjectOfType<OnlineGameController>();
        panel = controller ? controller->RoomView() : nullptr;
        if (!panel) return;
        roomPanel = controller->roomPanel.Get();
        // The controller and the panel each keep their own socket pointer. Both must be replaced,
        // or the emits of one of them would bypass the connection the test observes.
        controller->socket = socket;
        panel->socketManager = socket;
        PlayerStore::playerId = kLocal;
        log.Clear();
    }
    // The player id is static and outlives the fixture, so it is put back to 0 for the tests that
    // follow.
    ~RoomPanelInScene() override { PlayerStore::playerId = 0; }

    // The member id whose dialog sits under slot parent `slot` (1 to 3), empty when none does.
    std::string InSlot(int slot) const {
        // Any number other than 1 or 2 selects the third parent, so callers must pass 1 to 3.
        const Transform* parent = slot == 1 ? panel->slotParent1.Get()
                                  : slot == 2 ? panel->slotParent2.Get() : panel->slotParent3.Get();
        // The dialog must sit under the slot's parent and also be recorded with that slot number.
        // If the hierarchy and the record disagree, the result is empty and the comparison fails.
        for (const auto& [id, open] : panel->openDialogs)
            if (open.dialog && open.dialog->transform()->parent() == parent && open.slot == slot) return id;
        return {};
    }
    // Invokes the button's handlers directly, without a pointer event, so it also works while the
    // room panel is hidden. The path starts at the room panel. A failed assertion here leaves this
    // helper but not the calling test, which goes on to its next line.
    void Click(std::string_view path) {
        GameObject* object = Child(roomPanel, path);
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->GetComponent<Button>();
        ASSERT_NE(button, nullptr) << path;
        button->onClick.Invoke();
    }

    OnlineGameController* controller = nullptr;
    RoomPanelController* panel = nullptr;
    GameObject* roomPanel = nullptr;
};

// The owner takes slot 1, which leaves two slots for members. Of the four members one is not
// accepted, so Ada and Bo fill slots 2 and 3 and Di is the one too many.
TEST_F(RoomPanelInScene, TheOwnersRoomFillsThreeSlotsAndTheFourthAcceptedMemberGetsNoDialog) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->openSlots, std::vector<int>{0});  // before the first ClearDialogs
    const Json members{Member(7, "Ada", true), Member(8, "Bo", true), Member(9, "Cy", false, "invited"),
                       Member(10, "Di")};
    controller->ApplyRoomJoin(Room(std::to_string(kLocal), members, Json::array(), Json{{"private", true}}));

    EXPECT_TRUE(panel->isOwner);
    EXPECT_EQ(OnlineGameController::currentRoomId, "room-42");
    // The room panel is hidden (the lobby shows the room): its slots are only hidden with it, not off.
    ASSERT_FALSE(roomPanel->activeInHierarchy());
    const std::string slotName = panel->slotParent1->gameObject()->GetName();
    EXPECT_FALSE(log.Contains(FormatText(texts::kDialogParentActivated, {"1", slotName})));
    EXPECT_EQ(InSlot(1), "42");  // the owner's dialog at once, the members' on the next frame
    EXPECT_EQ(panel->openDialogs.size(), 1u);
    GameObject* own = panel->openDialogs.at("42").dialog.Get();
    EXPECT_EQ(DialogName(own), "Owner 42");
    EXPECT_FALSE(Shown(own, texts::kDialogButton));  // no remove button on the local player's own dialog
    // Runs one frame, which the deferred member dialogs need before they can be checked.
    Step();
    EXPECT_EQ(InSlot(2), "7");
    EXPECT_EQ(InSlot(3), "8");
    EXPECT_FALSE(panel->openDialogs.contains("9"));   // not accepted
    EXPECT_FALSE(panel->openDialogs.contains("10"));  // no slot left
    EXPECT_TRUE(log.Contains(texts::kSlotsTaken));
    EXPECT_EQ(DialogName(panel->openDialogs.at("7").dialog.Get()), "Ada");
    EXPECT_TRUE(Shown(panel->openDialogs.at("7").dialog.Get(), texts::kDialogFlagMark));
    EXPECT_TRUE(Shown(panel->openDialogs.at("7").dialog.Get(), texts::kDialogButton));
    // The list holds the slots in use, not the free ones: the owner in 1, Ada in 2 and Bo in 3.
    EXPECT_EQ(panel->openSlots, (std::vector<int>{1, 2, 3}));

    // The owner's views: the owner area, the first tool panel, the member controls, the third tool.
    EXPECT_TRUE(panel->ownerButton->transform()->parent()->gameObject()->activeSelf());
    // Kept across the second refresh below, so the same group is seen going from enabled to
    // dimmed.
    auto* group = panel->ownerButton->GetComponent<CanvasGroup>();
    EXPECT_TRUE(group->interactable());  // two flagged members
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(Shown(panel->controlGroup.Get(), texts::kMemberControlA));
    EXPECT_FALSE(Shown(panel->controlGroup.Get(), texts::kOutsiderControlA));
    EXPECT_TRUE(Shown(panel->toolArea.Get(), texts::kFirstToolPanel));
    EXPECT_TRUE(Shown(panel->toolArea.Get(), texts::kThirdTool));
    EXPECT_TRUE(Shown(controller->toggleContainer.Get(), std::string(texts::kToggleListA) + "/Private/" +
                                                             std::string(texts::kToggleMarker)));

    // A second refresh replaces the dialogs instead of adding to them.
    controller->ApplyRoomUpdate(Room(std::to_string(kLocal), Json::array({Member(7, "Ada", true)})));
    Step();
    // The owner and Ada. Had the refresh added to the old dialogs, Bo's would still be there and
    // slot 3 still listed.
    EXPECT_EQ(panel->openDialogs.size(), 2u);
    EXPECT_EQ(panel->openSlots, (std::vector<int>{1, 2}));
    EXPECT_FALSE(group->interactable());  // one flagged member dims the owner's button
    EXPECT_EQ(group->alpha(), 0.5f);
}

// Two rooms of owner 7: in the first the local player is a listed member, in the second only
// member 8 is listed, which makes the local player a guest. The second join reuses the same panel,
// so it must also undo the member's views.
TEST_F(RoomPanelInScene, AMemberAndAGuestSeeTheirOwnViews) {
    ASSERT_NE(panel, nullptr);
    controller->ApplyRoomJoin(Room("7", Json::array({Member(kLocal, "Me")})));
    Step();
    EXPECT_FALSE(panel->isOwner);
    EXPECT_FALSE(panel->ownerButton->transform()->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(panel->controlGroup.Get(), texts::kMemberControlB));
    EXPECT_FALSE(Shown(panel->controlGroup.Get(), texts::kOutsiderControlB));
    EXPECT_FALSE(Shown(panel->toolArea.Get(), texts::kThirdTool));
    EXPECT_EQ(InSlot(1), "7");
    // The local player gets no special place when not the owner: the owner comes first in slot 1
    // and the listed member follows in slot 2.
    EXPECT_EQ(InSlot(2), std::to_string(kLocal));

    const Json rows = Json::array({Json{{"id", "r1"}, {"title", "First row"}}, Json{{"id", "r2"}, {"title", "Second"}}});
    controller->ApplyRoomJoin(Room("7", Json::array({Member(8, "Bo")}), rows));
    Step();
    EXPECT_FALSE(panel->isOwner);
    EXPECT_TRUE(Shown(panel->controlGroup.Get(), texts::kOutsiderControlA));
    EXPECT_FALSE(Shown(panel->controlGroup.Get(), texts::kMemberControlA));
    EXPECT_TRUE(Shown(panel->toolArea.Get(), texts::kSecondToolPanel));
    EXPECT_FALSE(Shown(panel->toolArea.Get(), texts::kFirstToolPanel));
    EXPECT_FALSE(panel->sideArea->activeSelf());
    EXPECT_EQ(panel->openDialogs.size(), 2u);
    ASSERT_EQ(controller->RowsById().size(), 2u);
    EXPECT_EQ(controller->RowsById().at("r1").row->transform()->parent(), controller->rowParentDefault.Get());

    // Switches from the second tool panel back to the first. The two checks on the side area read
    // the flags of its children, whatever the area's own state is.
    panel->ToggleToolPanels();
    EXPECT_TRUE(Shown(panel->toolArea.Get(), texts::kFirstToolPanel));
    EXPECT_TRUE(Shown(panel->sideArea.Get(), texts::kHighlightChild));
    EXPECT_FALSE(Shown(panel->sideArea.Get(), texts::kSideChild));
}

// Sets the list of used slots by hand to reach states that a room refresh would not easily
// produce, then checks the choice of slot, the refusal and the release.
TEST_F(RoomPanelInScene, ADialogTakesTheLowestFreeSlotAndAClosedOneFreesItsSlot) {
    ASSERT_NE(panel, nullptr);
    panel->ClearDialogs();
    // With 1 and 3 in use the lowest free slot is 2, so a choice based on the length of the list
    // or on its highest entry would show up here.
    panel->openSlots = {1, 3};
    panel->OpenDialogDeferred("5", "Eve", 1, "eve.png", false, 2);
    EXPECT_TRUE(panel->openDialogs.empty());  // one frame later
    Step();
    EXPECT_EQ(InSlot(2), "5");

    // Four entries, the 0 included, make the list full. This refusal logs its own message,
    // different from the one in the first test, where slots 1 to 3 were taken.
    panel->openSlots = {0, 1, 2, 3};
    panel->OpenDialogDeferred("6", "Fay", 1, "fay.png", false, 2);
    Step();
    EXPECT_FALSE(panel->openDialogs.contains("6"));
    EXPECT_TRUE(log.Contains(FormatText(texts::kSlotListFull, {"4", "4"})));

    // Cleared so that the single warning counted below can come only from closing the unknown id.
    // Such a close must leave the list of slots as it was.
    log.Clear();
    panel->CloseDialog("never-opened");
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    EXPECT_EQ(panel->openSlots, (std::vector<int>{0, 1, 2, 3}));

    // Drops the 0 again but keeps 2, the slot of dialog 5, so the close has exactly that number to
    // remove and leaves 1 and 3.
    panel->openSlots = {1, 2, 3};
    // Fetched before the close, while the entry can still be looked up by its id. The check on it
    // follows in the same frame, with no step in between.
    GameObject* dialog = panel->openDialogs.at("5").dialog.Get();
    panel->CloseDialog("5");
    EXPECT_TRUE(dialog->IsDestroying());
    EXPECT_EQ(panel->openSlots, (std::vector<int>{1, 3}));
    EXPECT_FALSE(panel->ownerButton->GetComponent<CanvasGroup>()->interactable());
    panel->OpenDialogDeferred("6", "Fay", 1, "fay.png", true, 2);
    Step();
    EXPECT_EQ(InSlot(2), "6");

    panel->SetDialogMarker("6", false);
    EXPECT_FALSE(Shown(panel->openDialogs.at("6").dialog.Get(), texts::kDialogFlagMark));
}

// Here the dialogs open and close through events sent by the peer rather than through direct
// calls, so each check waits with PumpUntil for the event to arrive and take effect.
TEST_F(RoomPanelInScene, TheServersMemberEventsOpenAndCloseADialog) {
    ASSERT_NE(panel, nullptr);
    ConnectSocket();
    controller->RegisterSocketEvents();
    panel->ClearDialogs();
    // Asks the peer to emit the event to the connected client. The record's keys come from the
    // shared texts, the same names the client reads.
    peer->Post("/emit", {{"event", std::string(texts::kEvtRoomPanelState)},
                         {"args", PeerJson::array({PeerJson{{std::string(texts::kMemberJoinedId), "9"},
                                                            {std::string(texts::kMemberJoinedName), "Nia"},
                                                            {std::string(texts::kMemberJoinedFirst), 3},
                                                            {std::string(texts::kMemberJoinedPicture), "nia.png"}}})}});
    ASSERT_TRUE(PumpUntil([&] { return panel->openDialogs.contains("9"); }));
    // ClearDialogs left no slot in use, so the new member gets slot 1 even though no owner's
    // dialog is there.
    EXPECT_EQ(InSlot(1), "9");
    EXPECT_EQ(DialogName(panel->openDialogs.at("9").dialog.Get()), "Nia");
    EXPECT_FALSE(Shown(panel->openDialogs.at("9").dialog.Get(), texts::kDialogFlagMark));

    // Whatever the constant's name suggests, this event carries the id of a member who left, and
    // it closes that member's dialog.
    peer->Post("/emit", {{"event", std::string(texts::kEvtRoomPanelText)},
                         {"args", PeerJson::array({PeerJson{{std::string(texts::kMemberLeftId), "9"}}})}});
    ASSERT_TRUE(PumpUntil([&] { return !panel->openDialogs.contains("9"); }));
    EXPECT_TRUE(panel->openSlots.empty());
}

// Presses the buttons first as a non-owner and then as the owner, and compares what the peer
// received at the end. One count per event thus covers both rounds: an emit from the first round
// would raise a count above one.
TEST_F(RoomPanelInScene, EachButtonsEmitReachesThePeer) {
    ASSERT_NE(panel, nullptr);
    ConnectSocket();
    // Click looks paths up from the room panel, so the names of the control group and of the
    // toggle container are put in front.
    const std::string controls = panel->controlGroup->GetName() + "/";
    const std::string privateToggle = controller->toggleContainer->GetName() + "/" + std::string(texts::kToggleListA) + "/Private";

    // Not the owner and no room chosen: the owner's buttons and the room-id buttons send nothing.
    controller->ApplyRoomJoin(Room("7", Json::array({Member(8, "Bo")})));
    Step();
    Click(controls + std::string(texts::kOutsiderControlA));
    EXPECT_TRUE(log.Contains(texts::kNoRoomId));
    Click("OwnerArea/ResetButton");
    Click(privateToggle);

    // The owner's room: member 8 has a dialog whose button asks to remove it.
    controller->ApplyRoomJoin(Room(std::to_string(kLocal), Json::array({Member(8, "Bo")})));
    Step();
    // Set directly on the panel. This is the id the two outsider controls send, and it differs
    // from the joined room's "room-42", so the test can tell which of the two was used.
    panel->roomId = "r9";
    Click(controls + std::string(texts::kOutsiderControlA));
    Click(controls + std::string(texts::kOutsiderControlB));
    // The blanks at both ends must be trimmed before sending: the peer is expected to get "hello
    // there", and the field is emptied afterwards.
    panel->textInput->SetText("  hello there  ");
    Click(controls + std::string(texts::kMemberControlB) + "/SendButton");
    EXPECT_EQ(panel->textInput->text(), "");
    // The dialog is created at run time, so its button is reached through the open dialog of
    // member 8 instead of a fixed path. The press sends a leave event that names the member and
    // marks it as removed.
    panel->openDialogs.at("8").dialog->transform()->Find(texts::kDialogButton)->GetComponent<Button>()->onClick.Invoke();
    // The room came without toggles, so "private" is off and this press asks for it to be on.
    Click(privateToggle);
    // Pressed twice on purpose: the first press sends the option's on event, the second its off
    // event, and the caption ends in the off state checked below.
    Click("Tools/ToolC/OptionButton");
    Click("Tools/ToolC/OptionButton");
    Click("OwnerArea/ResetButton");
    Click("Tools/ToolC/QueryButton");
    // The player's own leave comes last because it returns to the home panel. It is also the
    // second leave event after the removal of member 8, and the checks by index below rely on that
    // order.
    Click(controls + std::string(texts::kMemberControlA));

    struct Case {
        std::string_view event;
        PeerJson args;
    };
    // The arguments are compared exactly, as the list the event was sent with. The option and
    // reset events carry one empty object, while the query carries no argument at all, hence the
    // empty array.
    const std::vector<Case> cases{
        {texts::kEvtRoomId, PeerJson::array({"r9"})},
        {texts::kEvtRoomIdReturn, PeerJson::array({"r9"})},
        {texts::kEvtRoomText, PeerJson::array({"hello there"})},
        {texts::kEvtRoomToggle, PeerJson::array({PeerJson{{"key", "private"}, {"on", true}}})},
        {texts::kEvtRoomOptionOn, PeerJson::array({PeerJson::object()})},
        {texts::kEvtRoomOptionOff, PeerJson::array({PeerJson::object()})},
        {texts::kEvtOwnerReset, PeerJson::array({PeerJson::object()})},
        {texts::kEvtRoomQuery, PeerJson::array()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event));
        // Waits for the first arrival before the exact count is taken, since the emits reach the
        // peer some time after the presses.
        ASSERT_TRUE(WaitReceived(std::string(c.event), 1));
        const auto received = Received(std::string(c.event));
        ASSERT_EQ(received.size(), 1u);  // the non-owner's presses sent nothing
        EXPECT_EQ(received[0], c.args);
    }
    // Left out of the table because this event is sent twice with different arguments: first the
    // removal of member 8, then the player's own leave with an empty object.
    ASSERT_TRUE(WaitReceived(std::string(texts::kEvtRoomLeave), 2));
    EXPECT_EQ(Received(std::string(texts::kEvtRoomLeave))[0],
              PeerJson::array({PeerJson{{"memberId", "8"}, {"removed", true}}}));
    EXPECT_EQ(Received(std::string(texts::kEvtRoomLeave))[1], PeerJson::array({PeerJson::object()}));
    EXPECT_EQ(controller->currentPanel.Get(), controller->homePanel.Get());  // leaving returns home

    // What the presses changed here: the option's caption, the header after the reset.
    EXPECT_EQ(Child(roomPanel, "Tools/ToolC/OptionButton/Label")->GetComponent<TextMeshProUGUI>()->text(),
              texts::kOptionOffCaption);
    GameObject* header = Child(roomPanel, texts::kRoomHeaderChild);
    EXPECT_TRUE(Shown(header, texts::kHeaderPictureChild));
    EXPECT_FALSE(Shown(header, texts::kOwnerMarkChild));

    // The query's reply is only logged.
    peer->Post("/emit", {{"event", std::string(texts::kEvtRoomQueryReply)}, {"args", PeerJson::array({"all well"})}});
    EXPECT_TRUE(PumpUntil([&] { return log.Contains(FormatText(texts::kQueryReply, {"all well"})); }));
}

// Runs both continuations of a session record in one test, so the second starts from the rows and
// the announcement that the first left behind.
TEST_F(RoomPanelInScene, TheSessionContinuationRebuildsTheRoomOrAnnouncesThePlayer) {
    ASSERT_NE(panel, nullptr);
    ConnectSocket();
    SessionDataStore* store = SessionDataStore::Instance();
    ASSERT_NE(store, nullptr);
    // Builds a session entry with its id as text; the name follows from the id, as in "player 11".
    auto entry = [](std::string id, int seat) {
        SessionEntry made;
        made.id = std::move(id);
        made.name = "player " + made.id;
        made.seat = seat;
        return made;
    };

    // With a rebuild: the dialogs go, each entry gets a row of its number and fills the board's panel of its
    // seat, and the waiting panel announces the local player.
    controller->ApplyRoomJoin(Room(std::to_string(kLocal), Json::array({Member(8, "Bo")})));
    Step();
    ASSERT_EQ(panel->openDialogs.size(), 2u);
    // The local player sits in seat 2 here, so the checks can tell its own entry from the first
    // one in the list.
    store->entries = {entry("11", 1), entry(std::to_string(kLocal), 2)};
    // The 2 leads to the rebuild, while the 0 passed further down takes the path without one.
    controller->ApplySessionRecord(2);
    Step();
    EXPECT_TRUE(panel->openDialogs.empty());
    EXPECT_TRUE(panel->openSlots.empty());
    // Looks at the slot parents as well as the panel's records, so a dialog object left behind
    // under a slot would be noticed.
    EXPECT_EQ(panel->slotParent1->childCount() + panel->slotParent2->childCount(), 0);
    ASSERT_EQ(controller->RowsById().size(), 2u);
    EXPECT_EQ(controller->RowsById().at("11").listType, 1);
    EXPECT_EQ(controller->RowsById().at(std::to_string(kLocal)).listType, 2);
    // The board's panel is found by the seat, and its record id is the number 42 although the
    // entry holds the text "42".
    RecordDetailsPanel* second = controller->playerSlots->FindRow(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->recordId, kLocal);
    EXPECT_EQ(store->entryIdText, std::to_string(kLocal));
    EXPECT_FALSE(Shown(roomPanel, std::string(texts::kRoomHeaderChild) + "/" + std::string(texts::kHeaderPictureChild)));
    ASSERT_TRUE(WaitReceived(std::string(texts::kEvtPlayerAnnounce), 1));
    EXPECT_EQ(controller->currentPanel.Get(), controller->waitingPanel.Get());

    // Without one (the reply to the player's own request): the room panel is entered, its record rows cleared.
    controller->ApplySessionRecord(0);
    Step();
    EXPECT_TRUE(log.Contains(texts::kSessionSecondSequence));
    ASSERT_TRUE(PumpUntil([&] { return controller->currentPanel.Get() == roomPanel; }));
    EXPECT_TRUE(controller->RowsById().empty());
    // Still the one announcement of the rebuild: this path must not send another.
    EXPECT_EQ(Received(std::string(texts::kEvtPlayerAnnounce)).size(), 1u);
}

// The peer's three timed events are sent in turn. A and B lead to the same request, guarded by the
// controller's busy state, and C leads to the search time-out, which is tried once cancelled and
// once left to run out.
TEST_F(RoomPanelInScene, TheTimedSequenceEventsStartTheRequestAndTheSearchTimeOut) {
    ASSERT_NE(controller, nullptr);
    ConnectSocket();
    controller->RegisterSocketEvents();
    const std::string request(texts::kEvtRequest);
    auto emit = [&](std::string_view event) {
        peer->Post("/emit", {{"event", std::string(event)}, {"args", PeerJson::array({PeerJson{{"probe", 1}}})}});
    };
    // The first two start the emit-and-wait request; a second while it waits sends nothing more.
    emit(texts::kEvtTimedSequenceA);
    ASSERT_TRUE(WaitReceived(request, 1));
    EXPECT_TRUE(controller->boardEffectRunning);
    EXPECT_TRUE(controller->requestBusy);
    emit(texts::kEvtTimedSequenceB);
    // Waits for the log line that says the second event was applied. Counting the requests earlier
    // would prove nothing, as the event might not have arrived yet.
    ASSERT_TRUE(PumpUntil([&] { return log.Contains(FormatText(texts::kEventApplied, {texts::kEvtTimedSequenceB, ""})); }));
    EXPECT_EQ(Received(request).size(), 1u);

    // The third keeps the search time-out as the pending routine: a cancel stops it before it fires.
    emit(texts::kEvtTimedSequenceC);
    // The event arrives asynchronously, so the routine must be seen running before the cancel;
    // otherwise the cancel would find nothing to stop.
    ASSERT_TRUE(PumpUntil([&] { return controller->pendingRoutine.IsRunning(); }));
    controller->CancelPendingRoutine();
    // Runs one second past the full time-out, long enough for a routine that was not cancelled to
    // have fired.
    runtime->RunFor(controller->searchTimeout + 1.0);
    EXPECT_FALSE(log.Contains(texts::kSearchTimedOut));
    // The same event after a cancel must start a fresh routine. This one runs out, logs the
    // time-out and tells the server to cancel the search.
    emit(texts::kEvtTimedSequenceC);
    ASSERT_TRUE(PumpUntil([&] { return controller->pendingRoutine.IsRunning(); }));
    runtime->RunFor(controller->searchTimeout + 1.0);
    EXPECT_TRUE(WaitReceived(std::string(texts::kEvtCancelSearch), 1));
    EXPECT_TRUE(log.Contains(texts::kSearchTimedOut));
}

}  // namespace

namespace {

TEST(RoomRecords, AMemberIdReadsAsTextFromATextOrAWholeNumberOnly) {
    struct Case {
        Json id;
        std::string text;
    };
    // The numbers mark the border of what counts as whole: 8.0 is stored as a floating-point value
    // but reads as "8", 8.5 has a fraction, and 1e300 has none but is far beyond the range of a
    // 64-bit integer. A default Json is null and gives an empty text like the other types.
    for (const Case& c : std::vector<Case>{{Json("m7"), "m7"},
                                           {Json(42), "42"},
                                           {Json(-3), "-3"},
                                           {Json(8.0), "8"},
                                           {Json(8.5), ""},
                                           {Json(1e300), ""},
                                           {Json(true), ""},
                                           {Json(), ""},
                                           {Json::object(), ""}}) {
        EXPECT_EQ(MemberIdText(c.id), c.text) << c.id.dump();
    }
}

// The address is the fixed prefix followed by the escaped picture. In "a b&c.png" the space
// becomes "+" and the ampersand "%26", which keeps it from splitting a query, while the dot stays.
TEST(RoomRecords, APictureAddressEscapesThePictureAndStaysEmptyWithoutOne) {
    DialogRequest request("Ada", 1, "a b&c.png", false, 2);
    request.BuildPictureAddress();
    EXPECT_EQ(request.pictureAddress, std::string(texts::kDialogPictureAddressPrefix) + "a+b%26c.png");
    // Built a second time on the same request, so the address from the first build must be emptied
    // and not merely left alone.
    request.picture.clear();
    request.BuildPictureAddress();
    EXPECT_TRUE(request.pictureAddress.empty());
    // A request made without arguments starts with the default picture, so an empty one arises
    // here only because the test clears it.
    EXPECT_EQ(DialogRequest().picture, core_texts::kDefaultPictureRef);
}

}  // namespace

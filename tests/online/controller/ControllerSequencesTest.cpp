/*
 * Plays the controller's longer flows frame by frame against a test peer: the request that waits
 * for a reply, the search with its time-out, and the way into the room. Simulated time drives the
 * waits, while messages really travel to the peer and back. A reply comes from ServerReplies,
 * passes through the subscription made by RouteReplies, and reaches ApplySessionPayload on the
 * main thread. Tests that expect a reply therefore connect, route and only then start the request.
 * Flush comes before checks that nothing, or nothing more, was sent.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CoreTexts.h"
#include "core/MainThreadDispatcher.h"
#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "support/SocketManagerFixture.h"
#include "ui/effects/UiEffects.h"
#include "ui/room/RoomPlayersView.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = online_texts;

namespace {

// Length of one simulated frame in seconds. The margins of 0.2 seconds around the time limits
// below are four such frames.
constexpr double kFrame = 0.05;
const std::string kRequest(texts::kEvtRequest);
const std::string kReady(texts::kEvtPlayerReady);
const std::string kCancel(texts::kEvtCancelSearch);
// The server's reply to the request. The event table routes it to ApplySessionPayload; here the test's own
// subscription stands in for that row.
const std::string kReply = "test:reply";

// The starting state is explicit, so a panel that later differs from it was switched by the code
// under test.
GameObject* Panel(const std::string& name, bool active) {
    GameObject* panel = GameObject::CreateUI(name);
    panel->SetActive(active);
    return panel;
}

// A controller on a socket manager connected to the Socket.IO peer, with the toasts of the UI-effects
// service, its busy popup, its search indicator and the home, room and waiting panels.
class ControllerFlows : public testing_support::SocketManagerTest {
protected:
    // Both toasts and the busy popup start hidden, and home is the current panel as well as the
    // active one, because the transitions start from currentPanel.
    ControllerFlows() {
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        effects->infoPanel = Panel("info toast", false);
        effects->infoText = GameObject::CreateUI("text", effects->infoPanel->transform())
                                ->AddComponent<TextMeshProUGUI>();
        effects->errorPanel = Panel("error toast", false);
        effects->errorText = GameObject::CreateUI("text", effects->errorPanel->transform())
                                 ->AddComponent<TextMeshProUGUI>();

        controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        controller->socket = socket;
        controller->searchIndicator = Panel("indicator", false);
        controller->busyPopup = Panel("busy", false);
        controller->homePanel = Panel("home", true);
        controller->roomPanel = Panel("room", false);
        controller->currentPanel = controller->homePanel;
    }

    // Routes the server's reply to the controller on the main thread, as the event table does.
    void RouteReplies() {
        socket->On(kReply, [self = Ref<OnlineGameController>(controller)](const std::string& text) {
            // The reply is handed to the main thread, and the text is copied since the callback
            // has returned by then. The reference is tested again there because the controller may
            // be destroyed in between. Parsing with exceptions off turns malformed text into a
            // discarded value instead of a throw.
            MainThreadDispatcher::Enqueue([self, text] {
                if (self) self->ApplySessionPayload(Json::parse(text, nullptr, false));
            });
        });
    }
    void ServerReplies(const PeerJson& payload) {
        peer->Post("/emit", {{"event", kReply}, {"args", PeerJson::array({payload})}});
    }
    // Sends a probe and waits for it: everything the controller emitted before has reached the peer.
    void Flush() {
        // Counts across all tests, which makes each probe name new: a wait can't be satisfied by
        // an earlier probe.
        static int probes = 0;
        const std::string probe = "probe " + std::to_string(++probes);
        socket->Emit(probe, 1);
        // A fatal failure here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(WaitReceived(probe, 1));
    }
    bool ToastShows(std::string_view text) const {
        return effects->infoPanel->activeSelf() && effects->infoText->text() == text;
    }
    // True while either the flag or the popup is on, so a false result proves that both are off.
    // The popup may go later than the flag, which is why tests run some time before expecting
    // false.
    bool Busy() const { return controller->requestBusy || controller->busyPopup->activeSelf(); }

    UiEffects* effects = nullptr;
    OnlineGameController* controller = nullptr;
};

// ---- The emit-and-wait request ----

TEST_F(ControllerFlows, AnAnsweredRequestSendsTheFollowUpAndChecksTheRoomPanel) {
    ConnectSocket();
    RouteReplies();
    controller->StartSearch();
    controller->StartSearch();  // pressed twice: one request
    EXPECT_TRUE(controller->requestBusy);
    EXPECT_TRUE(controller->busyPopup->activeSelf());
    ASSERT_TRUE(WaitReceived(kRequest, 1));
    EXPECT_EQ(Received(kRequest)[0], PeerJson::array({PeerJson::object()}));

    ServerReplies(PeerJson::object());
    // Switched on before the wait, so it is already active when the controller looks for it after
    // the settle time. Without it this request would end in the failure toast.
    controller->roomPanel->SetActive(true);  // the room join that comes with the reply
    ASSERT_TRUE(WaitReceived(kReady, 1));
    EXPECT_EQ(Received(kReady)[0], PeerJson::parse(R"([{"ready":true}])"));
    // Goes one second past the settle time, enough for the room check and for the popup to close.
    runtime->RunFor(OnlineGameController::kReplySettleSeconds + 1.0, kFrame);
    EXPECT_FALSE(Busy());
    EXPECT_FALSE(effects->infoPanel->activeSelf());
    Flush();
    EXPECT_EQ(Received(kRequest).size(), 1u);
}

// Two ways to fail after a reply. An accepted reply sends the follow-up but finds no active room
// panel; a refused one stops before the follow-up. Both show the same toast, so the log text tells
// them apart.
TEST_F(ControllerFlows, AReplyWithoutTheRoomPanelOrARefusedOneEndsInTheFailureToast) {
    ConnectSocket();
    RouteReplies();
    controller->StartSearch();
    ASSERT_TRUE(WaitReceived(kRequest, 1));
    ServerReplies(PeerJson::object());
    ASSERT_TRUE(WaitReceived(kReady, 1));
    runtime->RunFor(OnlineGameController::kReplySettleSeconds + 0.5, kFrame);
    EXPECT_TRUE(log.Contains(texts::kRequestNoRoom));
    EXPECT_TRUE(ToastShows(texts::kRequestFailedToast));
    EXPECT_FALSE(Busy());

    // Lets the first toast expire. Both failures use the same text, so a toast still on screen
    // would make the second check pass by itself.
    runtime->RunFor(UiEffects::kToastSeconds + 1, kFrame);
    log.Clear();
    controller->StartSearch();
    ASSERT_TRUE(WaitReceived(kRequest, 2));
    ServerReplies("not a session record");
    ASSERT_TRUE(PumpUntil([&] { return !controller->requestBusy; }, std::chrono::seconds(10), 0.0));
    // The busy flag drops first; one more frame runs before the log and toast are read.
    Step(kFrame);
    EXPECT_TRUE(log.Contains(FormatText(texts::kRequestRefused, {controller->responseError})));
    EXPECT_TRUE(ToastShows(texts::kRequestFailedToast));
    Flush();
    EXPECT_EQ(Received(kReady).size(), 1u);  // a refused reply sends no follow-up
}

TEST_F(ControllerFlows, NoReplyWithinTenSecondsTimesOutAndALateReplyDoesNotCarryOver) {
    ConnectSocket();
    RouteReplies();
    controller->StartSearch();
    ASSERT_TRUE(WaitReceived(kRequest, 1));
    // Stops 0.2 seconds short of the limit, and the next run ends 0.2 seconds past it: with ten
    // seconds that is about 9.8 and then 10.2.
    runtime->RunFor(OnlineGameController::kRequestSeconds - 0.2, kFrame);
    EXPECT_TRUE(Busy());
    EXPECT_FALSE(effects->infoPanel->activeSelf());
    runtime->RunFor(0.4, kFrame);
    EXPECT_TRUE(ToastShows(texts::kRequestFailedToast));
    EXPECT_TRUE(log.Contains(FormatText(texts::kRequestTimedOut, {"10"})));
    runtime->RunFor(1.0, kFrame);
    EXPECT_FALSE(Busy());

    // The reply after the time-out finds the request ended; the next request clears what it set and waits
    // for its own reply.
    ServerReplies(PeerJson::object());
    // A late reply still sets the received flag although no request is waiting for it.
    ASSERT_TRUE(PumpUntil([&] { return controller->responseReceived; }, std::chrono::seconds(10), 0.0));
    controller->StartSearch();
    // The flag has to be cleared at the start of the new request. If it were left set, the old
    // reply would count as the answer and the follow-up would go out at once.
    EXPECT_FALSE(controller->responseReceived);
    ASSERT_TRUE(WaitReceived(kRequest, 2));
    Flush();
    EXPECT_TRUE(Received(kReady).empty());
    EXPECT_TRUE(controller->requestBusy);
}

TEST_F(ControllerFlows, WithoutAConnectionTheRequestFailsAtOnce) {
    controller->StartSearch();
    // Read without running a frame: the failure happens inside the call, not after the time limit.
    EXPECT_FALSE(controller->requestBusy);
    EXPECT_TRUE(ToastShows(texts::kRequestFailedToast));
    EXPECT_EQ(log.Entries(LogLevel::Error).size(), 1u);
    runtime->RunFor(1.0, kFrame);
    EXPECT_FALSE(Busy());
    // Connecting afterwards shows that the failed request was dropped and not queued for later.
    ConnectSocket();
    Flush();
    EXPECT_TRUE(Received(kRequest).empty());
}

TEST_F(ControllerFlows, StoppingTheRequestMidWaitStillLetsTheNextOneStart) {
    ConnectSocket();
    controller->StartSearch();
    ASSERT_TRUE(WaitReceived(kRequest, 1));
    controller->gameObject()->SetActive(false);  // the scene drops the controller's routines
    // Deactivating stops the waiting routine midway, so its normal ending never runs. The flag
    // must be reset all the same, otherwise the next StartSearch would be ignored as a repeated
    // press.
    EXPECT_FALSE(controller->requestBusy);
    runtime->RunFor(1.0, kFrame);
    EXPECT_FALSE(Busy());
    controller->gameObject()->SetActive(true);
    controller->StartSearch();
    ASSERT_TRUE(WaitReceived(kRequest, 2));
}

// ---- The search and its time-out ----

TEST_F(ControllerFlows, ASearchWithNoMatchIsCancelledAfterThirtySeconds) {
    ConnectSocket();
    OnlineGameController::currentRoomId = "room 7";
    controller->searchRecord = Json{{"room", "room 7"}};
    controller->BeginSearch();
    // Keeps the handle of the time-out routine; the same handle after the second call shows that
    // the running one was kept.
    const Coroutine first = controller->pendingRoutine;
    controller->BeginSearch();  // searching already: the time-out is not restarted
    EXPECT_EQ(controller->pendingRoutine, first);
    EXPECT_TRUE(controller->searching);
    EXPECT_TRUE(controller->searchIndicator->activeSelf());

    runtime->RunFor(controller->searchTimeout - 0.2, kFrame);
    // Any cancel sent too early would reach the peer before the probe, so the empty list below can
    // be relied on.
    Flush();
    EXPECT_TRUE(Received(kCancel).empty());
    runtime->RunFor(0.4, kFrame);
    ASSERT_TRUE(WaitReceived(kCancel, 1));
    EXPECT_EQ(Received(kCancel)[0], PeerJson::array({PeerJson::object()}));
    EXPECT_FALSE(controller->searching);
    EXPECT_FALSE(controller->searchIndicator->activeSelf());
    // The routine that performs the cancel is the pending one itself, and it must have ended by
    // now.
    EXPECT_FALSE(controller->pendingRoutine.IsRunning());
    EXPECT_TRUE(OnlineGameController::currentRoomId.empty());
    EXPECT_TRUE(controller->searchRecord.is_null());
    EXPECT_TRUE(ToastShows(texts::kNoMatchToast));
}

TEST_F(ControllerFlows, ACancelledSearchEndsItsTimeOut) {
    ConnectSocket();
    controller->BeginSearch();
    controller->CancelSearch();
    // Runs past the moment the time-out would have fired. The single cancel is the one from
    // CancelSearch; a surviving routine would add a second one and show the no-match toast.
    runtime->RunFor(controller->searchTimeout + 1, kFrame);
    Flush();
    EXPECT_EQ(Received(kCancel).size(), 1u);
    EXPECT_FALSE(effects->infoPanel->activeSelf());
}

// ---- Into the room ----

TEST_F(ControllerFlows, TheRoomPanelOpensOnceAndAnnouncesTheStoredPlayerNumber) {
    ConnectSocket();
    // Must be stored before the panel opens, as the announcement takes its number from there: 42
    // here becomes {"number":42}.
    PlayerPrefs::SetInt(core_texts::kKeyPlayerId, 42);
    controller->OpenRoomPanel(true);
    EXPECT_EQ(controller->currentPanel, controller->roomPanel);
    controller->OpenRoomPanel(true);  // current already: nothing sent, no transition
    const std::string number(texts::kEvtPlayerNumber);
    ASSERT_TRUE(WaitReceived(number, 1));
    runtime->RunFor(0.5, kFrame);
    EXPECT_TRUE(controller->roomPanel->activeSelf());
    EXPECT_FALSE(controller->homePanel->activeSelf());
    Flush();
    // Compares the whole list, so a second announcement from the repeated call would fail here
    // too.
    EXPECT_EQ(Received(number), (std::vector<PeerJson>{PeerJson::parse(R"([{"number":42}])")}));
}

TEST_F(ControllerFlows, TheRoomEntryAndTheWaitingPanelAnnounceComeAfterTheirTransitions) {
    ConnectSocket();
    GameObject* playersHost = Panel("players", true);
    controller->roomPlayersView = playersHost->AddComponent<RoomPlayersView>();
    // Two placeholder players give the room entry something to clear.
    controller->roomPlayersView->roomPlayers.resize(2);
    controller->roomListPanel = Panel("room list", false);
    MatchSequence entry = controller->CreateListRoutine();
    // Start runs the first part at once, so the list panel is visible before a frame has passed,
    // while currentPanel waits for the transition.
    entry.Start(*controller);
    EXPECT_TRUE(controller->roomListPanel->activeSelf());
    EXPECT_EQ(controller->currentPanel, controller->homePanel);  // current once the transition ends
    runtime->RunFor(0.5, kFrame);
    EXPECT_EQ(controller->currentPanel, controller->roomPanel);
    EXPECT_TRUE(controller->roomPanel->activeSelf());
    EXPECT_TRUE(controller->roomPlayersView->roomPlayers.empty());

    controller->waitingPanel = Panel("waiting", false);
    GameObject* phrases = Panel("phrases", true);
    controller->phraseLabel = phrases->AddComponent<TextMeshProUGUI>();
    GameObject* store = GameObject::Create("session");
    // Supplies the name that the announcement carries, so the store has to exist before the
    // routine reads it.
    store->AddComponent<SessionDataStore>()->value1 = "player 5";
    // The returned sequence is a temporary that is gone after this statement, yet the routine
    // keeps running on the controller.
    controller->CreateOwnerRoutine().Start(*controller);
    runtime->RunFor(1.0, kFrame);
    const std::string announce(texts::kEvtPlayerAnnounce);
    Flush();
    // After one second the waiting panel is already current but nothing has been announced; the
    // message follows within the next half second. This pins the order: first the transition, then
    // the announcement.
    EXPECT_TRUE(Received(announce).empty());
    EXPECT_EQ(controller->currentPanel, controller->waitingPanel);
    runtime->RunFor(0.5, kFrame);
    ASSERT_TRUE(WaitReceived(announce, 1));
    EXPECT_EQ(Received(announce)[0], PeerJson::parse(R"([{"player":"player 5"}])"));
    EXPECT_FALSE(controller->phraseLabel->text().empty());  // one of the picker's phrases
}

}  // namespace

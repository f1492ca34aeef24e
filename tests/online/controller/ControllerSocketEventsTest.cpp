// The controller's server events against the Socket.IO test peer, in the shipped entry scene: each event's
// continuation runs on the main thread in the dispatcher's next drain, never on the network thread; a payload
// that does not read is one error line and reaches no target; the catch-all leaves out the frequent events;
// registering twice applies nothing twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/MainThreadDispatcher.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/OnlineTexts.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "support/EntrySceneFixture.h"
#include "support/Peer.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::online_texts;
using Payload = OnlineGameController::EventPayload;

namespace {

class ControllerSocketEvents : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { peer.Start(); }
    static void TearDownTestSuite() { peer.Stop(); }

    ControllerSocketEvents() {
        peer->Post("/reset");
        testing_support::LoadEntryScene();
        // Past the session's start-up: without a saved sign-in it resets the session, which drops the socket.
        runtime->RunFor(3.0);
        controller = FindObjectOfType<OnlineGameController>();
        socket = SocketManager::Instance();
        numberLabel = GameObject::CreateUI("NumberLabel")->AddComponent<TextMeshProUGUI>();
        if (controller) controller->numberLabel = numberLabel;
    }
    ~ControllerSocketEvents() override {
        if (SocketManager* live = SocketManager::Instance()) live->Disconnect();
    }

    void Connect() {
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(socket, nullptr);
        socket->serverAddress = peer->SocketUrl();
        auto connected = socket->Connect();
        ASSERT_TRUE(PumpUntil([&] { return connected.IsCompleted(); })) << "no connection to the test peer";
        ASSERT_TRUE(socket->IsConnected());
    }

    // Has the peer emit `event` with `args`, then waits, without running a frame, until its handlers have
    // queued `queued` actions.
    void EmitAndWaitQueued(std::string_view event, const PeerJson& args, std::size_t queued) {
        const std::size_t before = MainThreadDispatcher::PendingCount();
        peer->Post("/emit", {{"event", std::string(event)}, {"args", args}});
        ASSERT_TRUE(engine::test::WaitFor([&] { return MainThreadDispatcher::PendingCount() >= before + queued; }))
            << event;
    }

    // Entries whose text holds `fragment`.
    std::size_t Lines(std::string_view fragment) const {
        const auto entries = log.Entries();
        return static_cast<std::size_t>(std::ranges::count_if(
            entries, [&](const LogEntry& entry) { return entry.text.find(fragment) != std::string::npos; }));
    }
    // Lines of the continuation of `event`, and of the catch-all for it (any payload).
    std::size_t AppliedLines(std::string_view event) const {
        return Lines(FormatText(texts::kEventApplied, {event, ""}));
    }
    std::size_t AnyLines(std::string_view event) const { return Lines(FormatText(texts::kAnyEvent, {event, ""})); }

    static inline engine::test::SuitePeer peer;
    OnlineGameController* controller = nullptr;
    SocketManager* socket = nullptr;
    TextMeshProUGUI* numberLabel = nullptr;
};

// A well-formed and a malformed payload for each kind of payload (none for a kind that reads anything), the
// error line the malformed one gives, and whether the payload reaches the catch-all's command forwarding too.
struct PayloadCase {
    PeerJson good;
    PeerJson bad;  // null: every payload of the kind reads
    std::string_view badLine;
};

PayloadCase CaseFor(Payload payload) {
    switch (payload) {
        case Payload::Object:
            return {PeerJson::array({PeerJson{{"probe", 1}}}), PeerJson::array({"not an object"}),
                    texts::kEventNotObject};
        case Payload::Array:
            return {PeerJson::array({PeerJson::array({1, 2})}), PeerJson::array({PeerJson{{"probe", 1}}}),
                    texts::kEventNotArray};
        case Payload::Integer:
            return {PeerJson::array({7}), PeerJson::array({"seven"}), texts::kEventNotInteger};
        case Payload::Text:
            return {PeerJson::array({"probe"}), nullptr, {}};
        case Payload::Ignored:
            return {PeerJson::array(), nullptr, {}};
    }
    return {};
}

std::size_t QueuedBy(const PeerJson& args) { return 1 + (!args.empty() && args[0].is_object() ? 1 : 0); }

TEST_F(ControllerSocketEvents, TheTableNamesEightyDistinctEventsWithTheLatencyReply) {
    std::vector<std::string_view> names{texts::kEvtPong};
    for (const auto& event : OnlineGameController::SocketEvents()) names.push_back(event.name);
    EXPECT_EQ(names.size(), 80u);
    std::ranges::sort(names);
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end());
}

TEST_F(ControllerSocketEvents, EachEventIsAppliedInTheNextDrainAndAMalformedPayloadLogsOneErrorOnly) {
    Connect();
    controller->RegisterSocketEvents();
    // A request under way: the events that start the emit-and-wait request end it at once, so that no time-out
    // of theirs reaches a later event's lines.
    controller->requestBusy = true;
    // The session's end resets the session, which closes the connection: it goes last.
    std::vector<OnlineGameController::SocketEvent> events(OnlineGameController::SocketEvents().begin(),
                                                          OnlineGameController::SocketEvents().end());
    std::ranges::stable_partition(events, [](const auto& event) { return event.name != texts::kEvtSessionEnded; });
    for (const auto& event : events) {
        SCOPED_TRACE(std::string(event.name));
        const PayloadCase payloads = CaseFor(event.payload);

        log.Clear();
        numberLabel->SetText("");
        EmitAndWaitQueued(event.name, payloads.good, QueuedBy(payloads.good));
        if (event.logged) {
            EXPECT_EQ(AppliedLines(event.name), 0u) << "applied before the drain";
        }
        EXPECT_EQ(numberLabel->text(), "");
        Step();
        if (event.logged) {
            EXPECT_EQ(AppliedLines(event.name), 1u);
        } else {
            EXPECT_EQ(numberLabel->text(), "7");  // the one quiet event shows its number
        }

        if (payloads.bad.is_null()) continue;
        log.Clear();
        EmitAndWaitQueued(event.name, payloads.bad, QueuedBy(payloads.bad));
        Step();
        const auto errors = log.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].text.ends_with(FormatText(payloads.badLine, {event.name}))) << errors[0].text;
        EXPECT_EQ(AppliedLines(event.name), 0u);
    }
}

TEST_F(ControllerSocketEvents, TheCatchAllLogsEveryEventButTheLatencyReplyAndTheNumberLabel) {
    Connect();
    controller->RegisterSocketEvents();
    for (std::string_view quiet : {texts::kEvtPong, texts::kEvtNumberLabel})
        peer->Post("/emit", {{"event", std::string(quiet)}, {"args", PeerJson::array({3})}});
    peer->Post("/emit", {{"event", std::string(texts::kEvtMatchEnd)}, {"args", PeerJson::array({PeerJson::object()})}});
    // Events of one connection arrive in order: once the last is logged, the earlier ones were seen.
    ASSERT_TRUE(engine::test::WaitFor([&] { return AnyLines(texts::kEvtMatchEnd) == 1; }));
    EXPECT_EQ(AnyLines(texts::kEvtPong), 0u);
    EXPECT_EQ(AnyLines(texts::kEvtNumberLabel), 0u);
}

TEST_F(ControllerSocketEvents, RegisteringTwiceAppliesAndForwardsEachEventOnce) {
    Connect();
    controller->RegisterSocketEvents();
    controller->RegisterSocketEvents();
    const std::size_t commands = controller->QueuedCommands();
    EmitAndWaitQueued(texts::kEvtMatchEnd, PeerJson::array({PeerJson{{"round", 2}}}), 2);
    Step();
    EXPECT_EQ(AppliedLines(texts::kEvtMatchEnd), 1u);
    EXPECT_EQ(AnyLines(texts::kEvtMatchEnd), 1u);
    EXPECT_EQ(controller->QueuedCommands(), commands + 1);
}

TEST_F(ControllerSocketEvents, RegisteringBeforeConnectingSubscribesNothingAndSaysSoPerEvent) {
    ASSERT_NE(controller, nullptr);
    log.Clear();
    controller->RegisterSocketEvents();
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), OnlineGameController::SocketEvents().size() + 1);
    EXPECT_EQ(Lines(texts::kSocketNoClientForAny), 1u);
}

}  // namespace

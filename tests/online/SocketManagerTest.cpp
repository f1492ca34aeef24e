// The socket manager against the Socket.IO test peer on loopback, with the API service on the same peer's
// HTTP side for the token refresh.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "api/session/SessionManager.h"
#include "api/session/SessionTexts.h"
#include "core/MainThreadDispatcher.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/net/SocketIOTexts.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/controller/OnlineGameController.h"
#include "online/OnlineTexts.h"
#include "online/SocketManager.h"
#include "support/ApiPeerTest.h"
#include "support/PatternLead.h"
#include "support/SocketManagerFixture.h"
#include "ui/effects/EffectsTexts.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::online_texts;

namespace {

// Drives a SocketManager over real connections and compares what the peer recorded (handshakes,
// events, HTTP requests) with what the manager logged and how its tasks ended. Work queued for the
// main thread and pauses in game time advance while a test runs frames, so tests wait with
// PumpUntil, WaitReceived or RunFor. The refresh tests follow one path: a rejected handshake, a
// request to the refresh path, a pause, then a second handshake with the stored token. The log is
// part of the checked behaviour, so changing when or how often the manager logs can break these
// tests.
constexpr const char* kOldAccess = "socket-old-access-5f1c";
constexpr const char* kNewAccess = "socket-new-access-93ab";
constexpr const char* kRefresh = "socket-refresh-77d0";
const std::string kRefreshPath(api_texts::kRefreshPath);

class SocketManagerPeer : public testing_support::SocketManagerTest {
protected:
    // The peer is shared between tests, so its HTTP side is reset first. The service's timeouts
    // and base address are static and would carry over from an earlier test, so both are set again
    // here. The room panel starts hidden; a test that needs a shown room activates it before
    // connecting.
    SocketManagerPeer() {
        peer->Post("/http/reset");
        ApiService::SetTimeouts({});
        api = GameObject::Create("api")->AddComponent<ApiService>();
        ApiService::SetBaseAddress(peer->HttpUrl());
        session = GameObject::Create("session")->AddComponent<SessionManager>();
        controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        controller->roomPanel = GameObject::Create("room panel");
        controller->roomPanel->SetActive(false);
        socket->controller = controller;
    }
    ~SocketManagerPeer() override {
        // Runs after each test and looks for the three token values in the log. It sees what was
        // logged since the last log.Clear(). The manager may log a token's length, as the
        // connecting line does, but not its text.
        for (const LogEntry& entry : log.Entries())
            for (const char* token : {kOldAccess, kNewAccess, kRefresh})
                EXPECT_EQ(entry.text.find(token), std::string::npos) << entry.text;
    }

    // Call this before Connect, since the handshake carries the token that is stored by then.
    static void StoreTokens(const std::string& access, const std::string& refresh) {
        PlayerStore::WriteStoredToken(PlayerStore::Token::Access, access);
        PlayerStore::WriteStoredToken(PlayerStore::Token::Refresh, refresh);
        PlayerPrefs::Save();
    }
    // Status 200 answers with the new access token; other statuses answer with an empty object, so
    // no token can be read from them. delayMs holds the answer back, which keeps a refresh under
    // way while the test does something else.
    static void ScriptRefresh(int status, int delayMs = 0) {
        const std::string body =
            status == 200 ? std::string(R"({"accessToken":")") + kNewAccess + R"(","expiry":1893456000})"
                          : "{}";
        testing_support::ScriptHttpReply(*peer, kRefreshPath, status, body, delayMs);
    }
    // Counts what the peer has recorded on the refresh path since its HTTP side was last reset,
    // whoever sent it: the socket manager or the API service.
    static std::size_t RefreshRequests() {
        return testing_support::HttpRequestsTo(*peer, kRefreshPath).size();
    }
    // The peer accepts only the refreshed token from now on.
    static void AcceptOnlyTheNewToken() { peer->Post("/auth", {{"token", kNewAccess}}); }
    static PeerJson Handshakes() { return peer->Get("/connections"); }

    // Log lines that contain `text`, and those that the manager logged starting with it.
    int Lines(std::string_view text) const {
        int count = 0;
        for (const LogEntry& entry : log.Entries())
            count += entry.text.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    int ManagerLines(std::string_view text) const {
        // Builds the object's name, a colon and the text. With an object named "sock" and the text
        // "closed", a line counts if it starts with "sock: closed", whatever follows. Lines from
        // other objects do not count, even if they contain the same text.
        const std::string start = socket->gameObject()->GetName() + ": " + std::string(text);
        int count = 0;
        for (const LogEntry& entry : log.Entries()) count += entry.text.starts_with(start) ? 1 : 0;
        return count;
    }
    int ConnectAttempts() const {
        // The full connecting line also holds the token's length. Only the address is filled in
        // here, and the lead of that pattern is matched, so the count does not depend on which
        // token was sent.
        const std::string line = FormatText(texts::kSocketConnecting, {peer->SocketUrl()});
        return ManagerLines(testing_support::PatternLead(line));
    }
    // Frames of no game time until the manager has answered the refresh it started.
    void HoldUntilRefreshAnswered() {
        // The last argument gives each frame zero game time. Real time passes and the answer can
        // arrive, but the manager's pause before reconnecting does not run down, so a caller can
        // measure it from its start. Any of the three outcomes ends the wait: refreshed by the
        // manager, refreshed meanwhile by someone else, or failed.
        ASSERT_TRUE(PumpUntil(
            [&] {
                return ManagerLines(texts::kSocketTokenRefreshed) +
                           ManagerLines(texts::kSocketTokenRefreshedMeanwhile) +
                           ManagerLines(texts::kSocketRefreshFailed) >
                       0;
            },
            std::chrono::seconds(10), 0.0));
    }

    ApiService* api = nullptr;
    SessionManager* session = nullptr;
    OnlineGameController* controller = nullptr;
};

// ---- Connecting ----

TEST_F(SocketManagerPeer, TheHandshakeCarriesTheStoredTokenAndEachConnectionReportsTheRoomPanel) {
    StoreTokens(kOldAccess, kRefresh);
    // The panel is shown before connecting so that the reported state is true; the fixture's
    // default would report false.
    controller->roomPanel->SetActive(true);
    std::vector<std::string> calls;
    // AddConnected returns an id that RemoveConnected takes. If removal failed, "removed" would
    // appear in the list of calls.
    int removed = socket->AddConnected([&] { calls.push_back("removed"); });
    // Another thread may subscribe; the callback still runs on the main thread.
    const std::thread::id mainThread = std::this_thread::get_id();
    // The thread is joined before Connect, so the subscription is certain to be in place when the
    // connection comes up.
    std::thread([&] {
        socket->AddConnected(
            [&] { calls.push_back(std::this_thread::get_id() == mainThread ? "main" : "other"); });
    }).join();
    socket->RemoveConnected(removed);

    Task<bool> connected = socket->Connect();
    ASSERT_TRUE(PumpUntil([&] { return connected.IsCompleted(); }));
    EXPECT_TRUE(connected.Result());
    EXPECT_TRUE(socket->IsConnected());
    EXPECT_EQ(calls, (std::vector<std::string>{"main"}));
    EXPECT_EQ(Handshakes().at(0)["auth"][std::string(texts::kSocketAuthKey)], kOldAccess);
    EXPECT_TRUE(log.Contains(FormatText(
        texts::kSocketConnecting, {peer->SocketUrl(), std::to_string(std::string(kOldAccess).size())})));
    // The report is sent by the manager itself once connected, without a call from the test. Its
    // single argument is an object with the shown flag.
    ASSERT_TRUE(WaitReceived(std::string(texts::kEvtRoomState), 1));
    PeerJson state = PeerJson::object();
    state[std::string(texts::kRoomStateShownKey)] = true;
    EXPECT_EQ(Received(std::string(texts::kEvtRoomState)).at(0), PeerJson::array({state}));
}

TEST_F(SocketManagerPeer, ConnectDropsTheClientItHoldsSoOneClientIsLive) {
    Task<bool> first = socket->Connect();
    // Connecting again ends the first attempt inside this call: its task is already completed with
    // false before a frame has run. A caller waiting on an old task is therefore released and not
    // left pending.
    Task<bool> second = socket->Connect();  // before the first connected
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.Result());
    ASSERT_TRUE(PumpUntil([&] { return second.IsCompleted(); }));
    EXPECT_TRUE(second.Result());

    Task<bool> third = socket->Connect();  // while connected
    ASSERT_TRUE(PumpUntil([&] { return third.IsCompleted(); }));
    // Counts open connections instead of all handshakes, because the first client may be dropped
    // before it reaches the peer. The peer learns of a close with a delay, so the count is polled
    // until it falls to 1.
    auto open = [] {
        int count = 0;
        for (const PeerJson& handshake : Handshakes()) count += handshake["open"] == true ? 1 : 0;
        return count;
    };
    ASSERT_TRUE(PumpUntil([&] { return open() == 1; }));
    EXPECT_EQ(Handshakes().back()["open"], true);
    // Two closes for three calls: the second Connect closes the first client, the third closes the
    // second, and the third client stays open.
    EXPECT_EQ(ManagerLines(texts::kSocketClosed), 2);
}

TEST_F(SocketManagerPeer, AnAddressOtherThanWssOrHttpsOutsideLoopbackIsRefusedWithOneLine) {
    struct Case {
        std::string address;
        LogLevel level;
    };
    // An empty address is a warning and the others are errors. The ftp case points at loopback, so
    // being local does not excuse a wrong scheme. Refusal needs no frames: the task is completed
    // with false when Connect returns.
    for (const Case& c : std::vector<Case>{{"", LogLevel::Warning},
                                           {"http://play.example.com", LogLevel::Error},
                                           {"ws://play.example.com:4100", LogLevel::Error},
                                           {"ftp://127.0.0.1", LogLevel::Error},
                                           {"no address", LogLevel::Error}}) {
        log.Clear();
        socket->serverAddress = c.address;
        Task<bool> connected = socket->Connect();
        EXPECT_TRUE(connected.IsCompleted()) << c.address;
        EXPECT_FALSE(connected.Result()) << c.address;
        ASSERT_EQ(log.Entries().size(), 1u) << c.address;
        EXPECT_EQ(log.Entries().at(0).level, c.level) << c.address;
        // A refused address leaves the manager without a client, so subscribing adds one more line
        // and brings the count from 1 to 2.
        socket->On("anything", {});  // no client to subscribe on
        EXPECT_EQ(log.Entries().size(), 2u) << c.address;
    }
    // The refusals happened before any network traffic: the peer has seen no handshake.
    EXPECT_TRUE(Handshakes().empty());
}

// ---- Sending ----

TEST_F(SocketManagerPeer, AnEmitWithoutAConnectionFaultsWithOneWarningAndSendsNothing) {
    // The three emits cover the states without a connection: before there is a client, with a
    // client still connecting, and after Disconnect. Each one faults its task and is not kept for
    // later, so a caller that needs delivery has to wait for the connection.
    Task<void> before = socket->Emit("early", Json{{"a", 1}});
    Task<bool> connected = socket->Connect();
    Task<void> connecting = socket->Emit("connecting", 2);  // a client, not connected yet
    ASSERT_TRUE(PumpUntil([&] { return connected.IsCompleted(); }));
    socket->Disconnect();
    Task<void> after = socket->Emit("late", 5);

    for (const Task<void>* task : {&before, &connecting, &after}) {
        EXPECT_TRUE(task->IsFaulted());
        EXPECT_EQ(task->Error(), texts::kSocketNotConnected);
    }
    // The warning names the event, which lets the test count exactly one for each emit.
    for (const char* name : {"early", "connecting", "late"})
        EXPECT_EQ(ManagerLines(FormatText(texts::kSocketEmitNotConnected, {name})), 1) << name;
    // The connection in between sends its room-state report, so the peer's list need not be empty.
    // It must hold nothing but that event.
    for (const PeerJson& entry : peer->Get("/received"))
        EXPECT_EQ(entry["event"], std::string(texts::kEvtRoomState));
}

TEST_F(SocketManagerPeer, ASentEventCarriesThePayloadAsItsOneArgumentOnceWritten) {
    ConnectSocket();
    Task<void> pick = socket->Emit("pick", Json{{"cell", 4}, {"kind", "b"}});
    socket->Emit("plain", "abc");
    // Subscribes to "answer" and then sends "ask" with no argument at all, which the peer sees as
    // an empty array and not as an array holding null or an empty string.
    Task<void> empty = socket->OnAndEmitEmpty("answer", {}, "ask");
    // "ask" is sent last on the same connection, so once it has arrived the earlier events have
    // been written too and their tasks can be checked without another wait.
    ASSERT_TRUE(WaitReceived("ask", 1));
    EXPECT_TRUE(pick.IsCompletedSuccessfully());
    EXPECT_TRUE(empty.IsCompletedSuccessfully());
    EXPECT_EQ(Received("pick").at(0), PeerJson::parse(R"([{"cell":4,"kind":"b"}])"));
    EXPECT_EQ(Received("plain").at(0), PeerJson::parse(R"(["abc"])"));
    EXPECT_EQ(Received("ask").at(0), PeerJson::array());
}

// ---- Receiving ----

TEST_F(SocketManagerPeer, HandlersGetTheFirstValueAsTextAndOnlyFromTheClientTheyWereSubscribedOn) {
    // There is no client yet, so the handler is dropped with one log line and not saved for the
    // next Connect. If it were saved, the first "text" event below would run it and fail the test.
    socket->On("text",
               [](const std::string&) { ADD_FAILURE() << "a handler subscribed before Connect ran"; });
    EXPECT_EQ(ManagerLines(FormatText(texts::kSocketNoClientForOn, {"text"})), 1);

    std::vector<std::string> got;
    bool sentinel = false;
    auto onSentinel = [&sentinel](const std::string&) {
        MainThreadDispatcher::Enqueue([&] { sentinel = true; });
    };
    ConnectSocket();
    // The handler passes its text on through the dispatcher, so the list is changed on the main
    // thread, where the test reads it. The text is captured by copy because the queued call runs
    // after the handler has returned.
    socket->On("text", [&got](const std::string& text) {
        MainThreadDispatcher::Enqueue([&got, text] { got.push_back(text); });
    });
    // Strings arrive without quotes, objects and arrays as compact JSON, and booleans with a
    // capital letter. Null and a missing value both give an empty string, so a handler cannot tell
    // them apart. Values after the first are ignored.
    const std::vector<std::pair<PeerJson, std::string>> cases{
        {PeerJson::array({"abc"}), "abc"},
        {PeerJson::parse(R"([{"a":1,"b":[true,null]}])"), R"({"a":1,"b":[true,null]})"},
        {PeerJson::parse("[[1,2]]"), "[1,2]"},
        {PeerJson::array({42}), "42"},
        {PeerJson::array({true}), "True"},
        {PeerJson::array({false}), "False"},
        {PeerJson::array({nullptr}), ""},
        {PeerJson::array(), ""},  // no value at all
        {PeerJson::array({"first", "second"}), "first"},
    };
    std::vector<std::string> expected;
    for (const auto& [args, text] : cases) {
        peer->Post("/emit", {{"event", "text"}, {"args", args}});
        expected.push_back(text);
    }
    ASSERT_TRUE(PumpUntil([&] { return got.size() == expected.size(); }));
    EXPECT_EQ(got, expected);

    // A new Connect starts without the old handlers: the later event reaches only its own handler.
    got.clear();
    ConnectSocket();
    socket->OnAndEmit("sentinel", onSentinel, "ask", "x");
    ASSERT_TRUE(WaitReceived("ask", 1));
    EXPECT_EQ(Received("ask").at(0), PeerJson::array({"x"}));
    peer->Post("/emit", {{"event", "text"}, {"args", PeerJson::array({"late"})}});
    // The sentinel is emitted after "late" on the same connection. When it has arrived, "late" has
    // passed as well, so an empty list proves that no old handler ran; without the sentinel, the
    // event might just be slow.
    peer->Post("/emit", {{"event", "sentinel"}});
    ASSERT_TRUE(PumpUntil([&] { return sentinel; }));
    EXPECT_TRUE(got.empty());
}

TEST_F(SocketManagerPeer, TheCatchAllHandsObjectCommandsToTheControllerOnTheMainThread) {
    // Without a client, the catch-all subscription only leaves a log line, like On.
    socket->OnAny({});
    EXPECT_EQ(ManagerLines(texts::kSocketNoClientForAny), 1);
    ConnectSocket();
    std::vector<std::string> seen;
    socket->OnAny([&](const std::string& name, const Json& value) {
        MainThreadDispatcher::Enqueue([&seen, line = name + " " + Dump(value)] { seen.push_back(line); });
    });
    // The manager writes the event's name into an object payload: {"x":1} from "first" gains the
    // command key with the value "first". In the third event the payload already has that key as
    // "other", and the real event name "second" replaces it. The string payload is passed to the
    // handler unchanged.
    peer->Post("/emit", {{"event", "first"}, {"args", PeerJson::parse(R"([{"x":1}])")}});
    peer->Post("/emit", {{"event", "words"}, {"args", PeerJson::array({"abc"})}});
    peer->Post("/emit", {{"event", "second"}, {"args", PeerJson::parse(R"([{"event":"other","y":2}])")}});
    ASSERT_TRUE(PumpUntil([&] { return seen.size() == 3; }));

    const std::string key(texts::kCommandNameKey);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"first " + Dump(Json{{"x", 1}, {key, "first"}}), R"(words "abc")",
                                        "second " + Dump(Json{{key, "second"}, {"y", 2}})}));
    // Three events were seen but two are queued: "words" carries a string, and the controller gets
    // object payloads only. The queue keeps the order of arrival.
    ASSERT_EQ(controller->QueuedCommands(), 2u);
    EXPECT_EQ(controller->queuedCommands()[0], (Json{{"x", 1}, {key, "first"}}));
    EXPECT_EQ(controller->queuedCommands()[1], (Json{{key, "second"}, {"y", 2}}));
}

// ---- Connection changes ----

TEST_F(SocketManagerPeer, AServerSideDisconnectShowsTheNoticeOverlayAndResetsTheShownRoom) {
    // The effects object and its overlay exist before connecting, because connecting already acts
    // on the overlay by hiding it. That gives the drop below a visible change from hidden to
    // shown.
    auto* effects = GameObject::Create("effects")->AddComponent<UiEffects>();
    effects->overlayObject = GameObject::Create("overlay");
    socket->disconnectNotice = GameObject::Create("notice");
    controller->roomPanel->SetActive(true);

    ConnectSocket();  // a connection hides the overlay
    EXPECT_FALSE(effects->overlayObject->activeSelf());
    peer->Post("/drop");
    // The drop comes from the server, so the test waits for the manager's line with that reason
    // before looking at the overlay. Exactly one such line and one room reset are expected for one
    // drop.
    ASSERT_TRUE(PumpUntil([&] {
        return ManagerLines(FormatText(texts::kSocketDisconnected, {socketio_texts::kServerDisconnect})) == 1;
    }));
    EXPECT_TRUE(effects->overlayObject->activeSelf());
    EXPECT_EQ(Lines(FormatText(texts::kRoomReset, {"on"})), 1);
}

TEST_F(SocketManagerPeer, AConnectionInASceneWithoutAnOverlaySaysNothingAboutIt) {
    // This effects component has no overlay assigned. Connecting still asks to hide it, and that
    // must pass without the log line about a missing overlay, since scenes without one are valid.
    GameObject::Create("effects")->AddComponent<UiEffects>();
    ConnectSocket();
    EXPECT_FALSE(log.Contains(ui_texts::kNoOverlayObject));
}

// ---- Token refresh ----

// The rejected handshake starts one refresh; 0.5 s of game time after the new token the manager connects
// again with it, and the subscriptions and the pending Connect task carry over.
TEST_F(SocketManagerPeer, ARejectedTokenIsRefreshedOnceAndTheNewOneConnectsHalfASecondLater) {
    StoreTokens(kOldAccess, kRefresh);
    AcceptOnlyTheNewToken();
    ScriptRefresh(200);
    Task<bool> connected = socket->Connect();
    std::vector<std::string> got;
    // Subscribed once, while the first handshake is still to be rejected. The handler is not added
    // again after the refresh, so receiving "again" later shows that the manager kept it for the
    // second connection.
    socket->On("hello", [&got](const std::string& text) {
        MainThreadDispatcher::Enqueue([&got, text] { got.push_back(text); });
    });
    HoldUntilRefreshAnswered();
    EXPECT_EQ(ManagerLines(texts::kSocketTokenRefreshed), 1);
    EXPECT_EQ(RefreshRequests(), 1u);
    // The rejection alone does not settle the task. A caller of Connect waits through the refresh
    // and sees the result of the second attempt.
    EXPECT_FALSE(connected.IsCompleted());

    // The pause starts at zero here because the wait before it used no game time. At 0.45 s there
    // is still one attempt; 0.1 s more makes 0.55 s, past the 0.5 s pause, and the second attempt
    // is made.
    runtime->RunFor(0.45);
    EXPECT_EQ(ConnectAttempts(), 1);
    runtime->RunFor(0.1);
    EXPECT_EQ(ConnectAttempts(), 2);
    ASSERT_TRUE(PumpUntil([&] { return connected.IsCompleted(); }));
    EXPECT_TRUE(connected.Result());
    PeerJson handshakes = Handshakes();
    ASSERT_EQ(handshakes.size(), 2u);
    EXPECT_EQ(handshakes[0]["auth"][std::string(texts::kSocketAuthKey)], kOldAccess);
    EXPECT_EQ(handshakes[1]["auth"][std::string(texts::kSocketAuthKey)], kNewAccess);
    ASSERT_TRUE(WaitReceived(std::string(texts::kEvtRoomState), 1));

    peer->Post("/emit", {{"event", "hello"}, {"args", PeerJson::array({"again"})}});
    ASSERT_TRUE(PumpUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got, (std::vector<std::string>{"again"}));
    // The count is checked again after the event, to show that the successful reconnect did not
    // start another refresh.
    EXPECT_EQ(RefreshRequests(), 1u);
    EXPECT_FALSE(log.Contains(session_texts::kResetting));
}

TEST_F(SocketManagerPeer, ADisconnectDuringThePauseCancelsTheReconnect) {
    StoreTokens(kOldAccess, kRefresh);
    AcceptOnlyTheNewToken();
    ScriptRefresh(200);
    Task<bool> connected = socket->Connect();
    HoldUntilRefreshAnswered();
    // The refresh has been answered and the reconnect is waiting. Running 1.0 s, twice the pause,
    // shows that the waiting reconnect is gone, and the pending task ends with false.
    socket->Disconnect();
    runtime->RunFor(1.0);
    EXPECT_EQ(ConnectAttempts(), 1);
    EXPECT_TRUE(connected.IsCompleted());
    EXPECT_FALSE(connected.Result());
}

// A refused refresh (the session ends) or a failed one (the login stays saved): either way the client is
// dropped, so nothing retries the rejected token, and the session is reset.
TEST_F(SocketManagerPeer, AFailedRefreshStopsTheClientAndResetsTheSession) {
    // Both statuses run in one test, so each round clears the log and resets both sides of the
    // peer; the counts of 1 below hold per round. Tokens, the accepted token and the scripted
    // answer are then set up again before Connect.
    for (int status : {401, 500}) {
        log.Clear();
        peer->Post("/reset");
        peer->Post("/http/reset");
        StoreTokens(kOldAccess, kRefresh);
        AcceptOnlyTheNewToken();
        ScriptRefresh(status);
        Task<bool> connected = socket->Connect();
        HoldUntilRefreshAnswered();
        EXPECT_EQ(ManagerLines(texts::kSocketRefreshFailed), 1) << status;
        EXPECT_TRUE(log.Contains(session_texts::kResetting)) << status;
        // A refused refresh ends the saved login; a failed one keeps it.
        EXPECT_EQ(Lines(session_texts::kResetKeepsLogin), status == 401 ? 0 : 1) << status;
        EXPECT_TRUE(connected.IsCompleted()) << status;
        EXPECT_FALSE(connected.Result()) << status;
        EXPECT_EQ(ManagerLines(texts::kSocketClosed), 1) << status;
        // Subscribing serves as a probe: the no-client line shows that the rejected client is
        // gone, not merely disconnected.
        socket->On("after", {});
        EXPECT_EQ(ManagerLines(FormatText(texts::kSocketNoClientForOn, {"after"})), 1) << status;
        // A full second is longer than the pause after a successful refresh, so a reconnect
        // started by mistake would show up as a second attempt.
        runtime->RunFor(1.0);
        EXPECT_EQ(ConnectAttempts(), 1) << status;
        EXPECT_EQ(RefreshRequests(), 1u) << status;
    }
}

// The HTTP side's refresh is still under way when the handshake is rejected: the manager waits for it and
// connects with the token it stored, without a refresh of its own and without a session reset.
TEST_F(SocketManagerPeer, ARejectionDuringARefreshUnderWayUsesTheTokenThatRefreshStores) {
    StoreTokens(kOldAccess, kRefresh);
    AcceptOnlyTheNewToken();
    // The 1500 ms delay keeps the API service's refresh open long enough for the socket handshake
    // to be rejected while it runs.
    ScriptRefresh(200, 1500);
    bool httpRefreshed = false;
    // Starts the API service's own handling of an unauthorized reply by hand, so no failing HTTP
    // call is needed. The assertion after it makes sure the refresh is under way before the socket
    // connects; otherwise the manager would start its own and the test would cover another case.
    api->StartCoroutine(api->UnauthorizedRoutine([&](bool refreshed) { httpRefreshed = refreshed; }));
    ASSERT_TRUE(api->refreshInProgress());
    Task<bool> connected = socket->Connect();
    HoldUntilRefreshAnswered();
    EXPECT_TRUE(httpRefreshed);
    EXPECT_EQ(ManagerLines(texts::kSocketTokenRefreshedMeanwhile), 1);
    runtime->RunFor(0.55);
    ASSERT_TRUE(PumpUntil([&] { return connected.IsCompleted(); }));
    EXPECT_TRUE(connected.Result());
    EXPECT_EQ(Handshakes().back()["auth"][std::string(texts::kSocketAuthKey)], kNewAccess);
    // The one request is the API service's. A second would mean that the manager had also used the
    // refresh token while the first refresh was open.
    EXPECT_EQ(RefreshRequests(), 1u);
    EXPECT_FALSE(log.Contains(session_texts::kResetting));
}

TEST_F(SocketManagerPeer, ASecondManagerRemovesItself) {
    auto* second = GameObject::Create("socket 2")->AddComponent<SocketManager>();
    // A Ref turns false when its object is destroyed, which a plain pointer cannot show. It is
    // taken before the frame that removes the second manager; the first one stays the instance.
    Ref<GameObject> secondObject(second->gameObject());
    Step();
    EXPECT_EQ(SocketManager::Instance(), socket);
    EXPECT_FALSE(secondObject);
}

}  // namespace

// The Socket.IO client's connection life against the real socket.io server: drops, restarts, back-off, manual
// disconnect, heartbeat, emits from many threads while the connection comes and goes, and destruction in any
// state.
#include <atomic>
#include <thread>

#include "SocketIOFixture.h"
#include "engine/net/SocketIOTexts.h"
#include "engine/runtime/Log.h"

namespace engine::test {
namespace {

namespace texts = socketio_texts;
using std::chrono::milliseconds;

// Rounds toward zero, so a gap of 149.9 ms reads as 149 ms. A lower bound that passes was
// therefore met in full.
milliseconds Between(SteadyTime from, SteadyTime to) {
    return std::chrono::duration_cast<milliseconds>(to - from);
}

using SocketIOReconnectTest = SocketIOTest;

// The mode is what the peer is told to do, and the reason is the text the client must report for
// it.
struct DropCase {
    const char* mode;
    std::string_view reason;
};

TEST_F(SocketIOReconnectTest, AServerSideDropIsFollowedByAReconnectionAfterTheDelay) {
    for (DropCase drop :
         {DropCase{"disconnect", texts::kServerDisconnect}, DropCase{"close", texts::kTransportClose}}) {
        SCOPED_TRACE(drop.mode);
        // A new recorder for each case starts the counts at zero. It is declared before the client
        // so that it outlives the handlers that write to it.
        ClientRecorder recorder;
        auto options = QuickOptions();
        options.reconnectionDelay = 150ms;
        SocketIOClient client(peer_.SocketUrl(), options);
        recorder.Attach(client);
        client.Connect();
        ASSERT_TRUE(recorder.WaitConnects(1));

        peer_.Post("/drop", {{"mode", drop.mode}});
        ASSERT_TRUE(recorder.WaitDisconnects(1));
        EXPECT_EQ(recorder.Disconnects()[0].text, drop.reason);
        ASSERT_TRUE(recorder.WaitConnects(2));
        // The gap covers the wait and the new handshake, whose length varies, so only the lower
        // bound is checked.
        EXPECT_GE(Between(recorder.Disconnects()[0].at, recorder.Connects()[1].at), 150ms);
        EXPECT_TRUE(client.Connected());
        // A drop is reported as a disconnect only; an error here would mean that a reconnection
        // attempt had failed.
        EXPECT_TRUE(recorder.Errors().empty());
    }
}

TEST_F(SocketIOReconnectTest, AServerRestartIsRiddenOutWithAGrowingCappedDelay) {
    auto options = QuickOptions();
    options.reconnectionDelay = 100ms;
    options.reconnectionDelayMax = 400ms;
    auto client = ConnectedClient(options);

    peer_.Post("/stop");
    ASSERT_TRUE(recorder_.WaitDisconnects(1));
    EXPECT_EQ(recorder_.Disconnects()[0].text, texts::kTransportClose);
    EXPECT_FALSE(client->Connected());
    ASSERT_TRUE(recorder_.WaitErrors(5));
    // One snapshot, since the client keeps retrying and adding errors while the loop runs.
    auto errors = recorder_.Errors();
    // Attempt n waits 100 ms * 2^n, at most 400 ms; each refused attempt reports an error at once.
    const milliseconds expected[] = {100ms, 200ms, 400ms, 400ms, 400ms};
    // The first gap starts at the disconnect and each later one at the previous error, so a gap is
    // one wait plus one refused attempt.
    SteadyTime previous = recorder_.Disconnects()[0].at;
    for (std::size_t i = 0; i < 5; ++i) {
        milliseconds gap = Between(previous, errors[i].at);
        EXPECT_GE(gap, expected[i]) << i;
        // Without the cap, attempts 3 and 4 would wait 100 * 8 = 800 ms and 100 * 16 = 1600 ms, so
        // a gap under 800 ms can only come from a capped delay.
        if (i >= 3) {
            EXPECT_LT(gap, 800ms) << i;  // capped, not doubled again
        }
        EXPECT_NE(errors[i].text.find("websocket error"), std::string::npos) << errors[i].text;
        previous = errors[i].at;
    }

    peer_.Post("/start");
    ASSERT_TRUE(recorder_.WaitConnects(2));
    // Shows that the new connection carries events, not just that it was reported.
    ServerEmit("back", Json::array({1}));
    EXPECT_TRUE(recorder_.WaitEvents("back", 1));
}

TEST_F(SocketIOReconnectTest, RandomisedDelaysStayWithinTheFactor) {
    auto options = QuickOptions();
    options.reconnectionDelay = 200ms;
    options.reconnectionDelayMax = 200ms;
    options.randomizationFactor = 0.5;
    auto client = ConnectedClient(options);
    peer_.Post("/stop");
    ASSERT_TRUE(recorder_.WaitErrors(4));
    auto errors = recorder_.Errors();
    // The shortest wait the factor allows is 200 ms * (1 - 0.5) = 100 ms. Starting at the second
    // error keeps the first wait, which begins at the disconnect, out of the measurement.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_GE(Between(errors[i - 1].at, errors[i].at), 100ms) << i;
}

TEST_F(SocketIOReconnectTest, AttemptsAreLimitedWhenAsked) {
    auto options = QuickOptions();
    options.reconnectionAttempts = 2;
    auto client = ConnectedClient(options);
    peer_.Post("/stop");
    // Two refused attempts give the first two errors; the third is the client's report that it has
    // given up.
    ASSERT_TRUE(recorder_.WaitErrors(3));
    EXPECT_EQ(recorder_.Errors()[2].text, texts::kReconnectFailed);
    peer_.Post("/start");
    // The server is back, so a further attempt could succeed. Delays are capped at 200 ms here, so
    // a quiet second is long enough to show that none is made.
    EXPECT_FALSE(WaitFor([&] { return recorder_.Connects().size() > 1; }, 1s));
}

TEST_F(SocketIOReconnectTest, WithoutReconnectionADropIsFinal) {
    auto options = QuickOptions();
    options.reconnection = false;
    auto client = ConnectedClient(options);
    peer_.Post("/drop", {{"mode", "close"}});
    ASSERT_TRUE(recorder_.WaitDisconnects(1));
    // Asks the server rather than the recorder, so a connection the client failed to report would
    // still be counted.
    EXPECT_FALSE(WaitFor([&] { return Connections().size() > 1; }, 1s));
    // Only the automatic reconnection is off; an explicit Connect still works on the same client.
    client->Connect();
    EXPECT_TRUE(recorder_.WaitConnects(2));
}

TEST_F(SocketIOReconnectTest, ManualDisconnectClosesCleanlyAndDoesNotReconnect) {
    auto client = ConnectedClient();
    // Emitted right before the disconnect, so it may still be queued when Disconnect is called.
    // Its task must then succeed, not fault.
    auto pending = client->Emit("before", Json::array({1}));
    client->Disconnect();
    ASSERT_TRUE(recorder_.WaitDisconnects(1));
    EXPECT_EQ(recorder_.Disconnects()[0].text, texts::kClientDisconnect);
    EXPECT_FALSE(client->Connected());
    ASSERT_TRUE(pending.Wait(10s));
    EXPECT_TRUE(pending.IsCompletedSuccessfully());
    // The server can learn of the disconnect later than the client reports it, so its reason is
    // polled until it is no longer null.
    ASSERT_TRUE(WaitFor([&] { return !Connections()[0]["reason"].is_null(); }));
    EXPECT_EQ(Connections()[0]["reason"], "client namespace disconnect");  // our DISCONNECT packet arrived
    EXPECT_EQ(Received()[0]["event"], "before");  // and the emit queued before it went out first
    EXPECT_FALSE(WaitFor([&] { return Connections().size() > 1; }, 1s));

    client->Connect();
    EXPECT_TRUE(recorder_.WaitConnects(2));
}

TEST_F(SocketIOReconnectTest, DisconnectDuringTheReconnectionWaitStopsIt) {
    auto options = QuickOptions();
    // Long enough for Disconnect to land inside the wait, yet shorter than the second watched at
    // the end, so a timer left running would show itself.
    options.reconnectionDelay = 300ms;
    auto client = ConnectedClient(options);
    peer_.Post("/drop", {{"mode", "close"}});
    ASSERT_TRUE(recorder_.WaitDisconnects(1));
    client->Disconnect();
    EXPECT_FALSE(WaitFor([&] { return Connections().size() > 1; }, 1s));
}

// The case that other C++ clients are known to crash on: many threads emitting while the connection drops.
TEST_F(SocketIOReconnectTest, EmitsFromEightThreadsWhileTheConnectionDropsAndReturns) {
    auto client = ConnectedClient();
    constexpr int kThreads = 8;
    constexpr int kPerThread = 400;
    // One list per thread, sized before any thread starts, so each thread appends to its own list
    // without a lock.
    std::vector<std::vector<Task<void>>> tasks(kThreads);
    // Holds the threads back until all of them exist, so that they emit together.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kPerThread; ++i) {
                tasks[t].push_back(client->Emit("burst", Json::array({t, i})));
                if (i % 50 == 0) std::this_thread::sleep_for(1ms);  // spread the emits over the drops
            }
        });
    }
    go = true;
    for (int drop = 0; drop < 3; ++drop) {
        peer_.Post("/drop", {{"mode", drop % 2 ? "disconnect" : "close"}});
        // Drop 0 waits for connect 2 and drop 2 for connect 4. Each drop thus hits a client that
        // has come back from the one before.
        ASSERT_TRUE(recorder_.WaitConnects(static_cast<std::size_t>(drop) + 2));
    }
    // The task lists have no lock, so they are read only after the threads that fill them have
    // ended.
    for (auto& thread : threads) thread.join();

    std::size_t completed = 0;
    for (auto& list : tasks) {
        for (auto& task : list) {
            ASSERT_TRUE(task.Wait(10s));
            // An emit caught by a drop may fault, but none may stay pending.
            EXPECT_TRUE(task.IsCompletedSuccessfully() || task.IsFaulted());
            completed += task.IsCompletedSuccessfully();
        }
    }
    EXPECT_GT(completed, 0u);
    // Written events may be lost with a dropped connection, never reordered or duplicated within a thread.
    Sync();
    auto received = Received();
    // Completion does not prove arrival, so the server may hold fewer events than completed, but
    // not more.
    EXPECT_LE(received.size(), completed);
    // Starting at -1 lets index 0 count as an increase.
    std::vector<int> last(kThreads, -1);
    for (auto& event : received) {
        int t = event["args"][0].get<int>();
        int i = event["args"][1].get<int>();
        // Strictly greater, so a gap left by a lost event passes while a repeat or a step back
        // fails: after 5, a 9 is fine, but a 5 or a 4 is not.
        EXPECT_GT(i, last[t]);
        last[t] = i;
    }
}

// The function brings a fresh client into the state that the name describes; the test then
// destroys the client from outside.
struct DestroyCase {
    const char* name;
    std::function<void(Peer&, SocketIOClient&, ClientRecorder&)> reach;
};

TEST_F(SocketIOReconnectTest, DestroyingTheClientInAnyStateReturnsPromptly) {
    const DestroyCase cases[] = {
        {"right after Connect", [](Peer&, SocketIOClient& client, ClientRecorder&) { client.Connect(); }},
        {"while waiting to reconnect",
         [](Peer& peer, SocketIOClient& client, ClientRecorder& recorder) {
             client.Connect();
             ASSERT_TRUE(recorder.WaitConnects(1));
             peer.Post("/stop");
             ASSERT_TRUE(recorder.WaitErrors(1));
         }},
        {"while emitting",
         [](Peer&, SocketIOClient& client, ClientRecorder& recorder) {
             client.Connect();
             ASSERT_TRUE(recorder.WaitConnects(1));
             // About 2 MB in all, so that data can still be queued when the client is destroyed.
             for (int i = 0; i < 200; ++i) client.Emit("x", Json::array({std::string(10000, 'x')}));
         }},
        {"while disconnecting",
         [](Peer&, SocketIOClient& client, ClientRecorder& recorder) {
             client.Connect();
             ASSERT_TRUE(recorder.WaitConnects(1));
             client.Disconnect();
         }},
    };
    for (const auto& destroy : cases) {
        SCOPED_TRACE(destroy.name);
        // A new peer for each case, because one of the cases stops its server.
        Peer peer;
        ClientRecorder recorder;
        auto options = QuickOptions();
        options.reconnectionDelay = 2s;
        auto client = std::make_unique<SocketIOClient>(peer.SocketUrl(), options);
        recorder.Attach(*client);
        // A failed ASSERT inside the function only leaves that function, so the destruction below
        // still runs.
        destroy.reach(peer, *client, recorder);
        auto start = std::chrono::steady_clock::now();
        client.reset();
        EXPECT_LT(Between(start, std::chrono::steady_clock::now()), 2s);
    }
}

// A server that accepts the TCP connection and never answers the upgrade: the HTTP peer, told to stall.
TEST_F(SocketIOReconnectTest, AStalledHandshakeTimesOutAndDestructionDuringItIsPrompt) {
    // The reply is held for 60 s, far beyond the 200 ms connect timeout, so each attempt stalls
    // until the client gives up on it.
    peer_.Post("/http/script", {{"path", "/socket.io/"}, {"delayMs", 60000}, {"status", 200}});
    auto options = QuickOptions();
    options.connectTimeout = 200ms;
    auto client = std::make_unique<SocketIOClient>(peer_.HttpUrl(), options);
    recorder_.Attach(*client);
    client->Connect();
    ASSERT_TRUE(recorder_.WaitErrors(2));
    EXPECT_EQ(recorder_.Errors()[0].text, texts::kConnectTimeout);
    EXPECT_GE(Between(recorder_.Errors()[0].at, recorder_.Errors()[1].at),
              250ms);  // 50 ms wait + 200 ms timeout

    // Two errors account for two attempts, so a third request shows that another handshake has
    // begun.
    ASSERT_TRUE(
        WaitFor([&] { return peer_.Get("/http/requests").size() >= 3; }));  // stalled inside an attempt
    auto start = std::chrono::steady_clock::now();
    client.reset();
    EXPECT_LT(Between(start, std::chrono::steady_clock::now()), 2s);
}

TEST_F(SocketIOReconnectTest, ADestroyFromTheClientsOwnHandlerIsSafe) {
    std::unique_ptr<SocketIOClient> client = MakeClient();
    std::atomic<bool> destroyed{false};
    client->OnConnected([&] {
        // The handler runs on the client's own network thread, and a thread cannot join itself, so
        // this destruction cannot simply wait for the thread to end.
        client.reset();
        destroyed = true;
    });
    // Capturing starts before Connect so that the log line cannot be missed.
    LogCapture log;
    client->Connect();
    ASSERT_TRUE(WaitFor([&] { return destroyed.load(); }));
    EXPECT_TRUE(WaitFor([&] { return log.Contains(texts::kLogDestroyedOnOwnThread); }));
}

class SocketIOHeartbeatTest : public SocketIOTest {
protected:
    // Short ping times keep many rounds, and a missed ping, within about a second.
    SocketIOHeartbeatTest() : SocketIOTest({"--ping-interval", "100", "--ping-timeout", "100"}) {}
};

TEST_F(SocketIOHeartbeatTest, PingsAreAnsweredAndMissedOnesEndTheConnection) {
    auto client = ConnectedClient();
    // Ten ping rounds: a client that did not answer would have been dropped by the server by now.
    EXPECT_FALSE(recorder_.WaitDisconnects(1, 1s));

    auto silenced = std::chrono::steady_clock::now();
    peer_.Post("/silence", {{"on", true}});
    ASSERT_TRUE(recorder_.WaitDisconnects(1));
    EXPECT_EQ(recorder_.Disconnects()[0].text, texts::kPingTimeout);
    // A client that allows interval plus timeout, 100 + 100 = 200 ms, from the last ping has about
    // 100 ms left even if that ping came a full interval before the silence.
    EXPECT_GE(Between(silenced, recorder_.Disconnects()[0].at), 100ms);

    peer_.Post("/silence", {{"on", false}});
    EXPECT_TRUE(recorder_.WaitConnects(2));
}

}  // namespace
}  // namespace engine::test

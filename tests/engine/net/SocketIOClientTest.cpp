// The Socket.IO client against the real npm socket.io server: handshake, auth, payloads, order, handlers.
#include <string>

#include "SocketIOFixture.h"
#include "engine/net/SocketIOTexts.h"
#include "engine/runtime/Log.h"

namespace engine::test {
namespace {

namespace texts = socketio_texts;

// One value of every JSON kind, including the awkward corners of each.
Json EveryKind() {
    // The two large integers are 2^53 - 1 and its negative, the ends of the range in which a
    // JavaScript number holds every integer exactly. The last object must stay last and keep "b"
    // before "a", because the order check reads the first key of the last value.
    return Json::array({nullptr, true, false, 0, -1, 9007199254740991LL, -9007199254740991LL, 1.5, -0.25,
                        1e300, "", "plain", "ünïcødé ✓ 🎲",
                        "quote \" backslash \\ newline \n tab \t nul-free \u0001", Json::array(),
                        Json::array({1, "a", nullptr, Json::array({Json::object()})}), Json::object(),
                        Json{{"b", 1}, {"a", Json{{"nested", Json::array({1, 2, Json{{"c", nullptr}}})}}}}});
}

using SocketIOClientTest = SocketIOTest;

TEST_F(SocketIOClientTest, ConnectsWithAuthQueryAndHeaders) {
    // Tells the server to accept just this token, so a successful connection proves that the auth
    // data was sent.
    peer_.Post("/auth", {{"token", "good"}});
    auto options = QuickOptions();
    options.auth = {{"token", "good"}, {"device", Json{{"kind", "desktop"}, {"build", 7}}}};
    // The space and the "&" must be escaped in the address, or the server would see a different
    // value or an extra parameter.
    options.query = {{"room", "a b&c"}, {"v", "2"}};
    options.extraHeaders = {{"X-Ternwick-Test", "yes"}};
    auto client = ConnectedClient(options);
    EXPECT_TRUE(client->Connected());

    auto connections = Connections();
    ASSERT_EQ(connections.size(), 1u);
    EXPECT_EQ(connections[0]["auth"], options.auth);
    EXPECT_EQ(connections[0]["query"]["room"], "a b&c");
    EXPECT_EQ(connections[0]["query"]["v"], "2");
    // The client adds this parameter itself; it is not among the options above.
    EXPECT_EQ(connections[0]["query"]["EIO"], "4");
    // Node gives header names in lower case, whatever the client sent.
    EXPECT_EQ(connections[0]["headers"]["x-ternwick-test"], "yes");
    EXPECT_TRUE(recorder_.Errors().empty());
}

TEST_F(SocketIOClientTest, RejectedTokenReportsTheServerReasonAndIsNotRetried) {
    peer_.Post("/auth", {{"token", "good"}});
    LogCapture log;
    auto options = QuickOptions();
    options.auth = {{"token", "secret-but-wrong"}};
    auto client = MakeClient(options);
    client->Connect();
    ASSERT_TRUE(recorder_.WaitErrors(1));
    // The text joins the server's message with the JSON of the data that came with it.
    EXPECT_EQ(recorder_.Errors()[0].text, "unauthorized: token rejected {\"code\":401}");
    EXPECT_FALSE(client->Connected());
    EXPECT_TRUE(recorder_.Connects().empty());
    // No retry with the same token: the window is twenty reconnection delays.
    EXPECT_FALSE(WaitFor([&] { return Connections().size() > 1; }, 1s));
    // The token must not reach the log, even when the server rejects it.
    EXPECT_FALSE(log.Contains("secret-but-wrong"));

    // The caller's way out (refresh, then connect again) works on the same client.
    peer_.Post("/auth", {{"token", nullptr}});
    // The client still has its old token. It gets in because the server's demand for one was
    // lifted just before.
    client->Connect();
    EXPECT_TRUE(recorder_.WaitConnects(1));
}

TEST_F(SocketIOClientTest, PayloadsOfEveryKindArriveWholeBothWays) {
    auto client = ConnectedClient();
    const Json values = EveryKind();

    ServerEmit("kinds", values);
    // Sent second as an end marker. Events arrive in order, so once "none" is here, "kinds" must
    // have arrived as well.
    ServerEmit("none", Json::array());
    ASSERT_TRUE(recorder_.WaitEvents("none", 1));
    ASSERT_EQ(recorder_.Events("kinds").size(), 1u);
    EXPECT_EQ(recorder_.Events("kinds")[0], values);
    EXPECT_EQ(recorder_.Events("none")[0], Json::array());
    // Member order survives the trip (the document type keeps insertion order).
    EXPECT_EQ(recorder_.Events("kinds")[0].back().begin().key(), "b");

    // First every value travels alone as the single argument of its own event, then all of them
    // together as the arguments of one event.
    for (const auto& value : values) EXPECT_TRUE(client->Emit("one", Json::array({value})).Wait(10s));
    auto all = client->Emit("kinds", values);
    auto empty = client->Emit("none");
    // Waiting for the last emit is enough, because frames are written in the order of the calls,
    // so the task before it is finished too.
    ASSERT_TRUE(empty.Wait(10s));
    EXPECT_TRUE(all.IsCompletedSuccessfully()) << all.Error();
    // A finished task does not mean that the server has read the event, so its record is polled.
    // With 18 values that makes 20 events: 0 to 17 are "one", 18 is "kinds" and 19 is "none".
    ASSERT_TRUE(WaitFor([&] { return Received().size() == values.size() + 2; }));
    auto received = Received();
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(received[i]["event"], "one");
        EXPECT_EQ(received[i]["args"], Json::array({values[i]})) << i;
    }
    EXPECT_EQ(received[values.size()]["args"], values);
    EXPECT_EQ(received[values.size() + 1]["args"], Json::array());
}

TEST_F(SocketIOClientTest, AThousandEventsArriveInOrderBothWays) {
    auto client = ConnectedClient();
    constexpr int kCount = 1000;
    // The server sends a thousand events, numbered from 0 to 999.
    peer_.Post("/emit", {{"event", "seq"}, {"count", kCount}});
    ASSERT_TRUE(recorder_.WaitEvents("seq", kCount));
    auto events = recorder_.Events("seq");
    // ASSERT ends the test at the first event out of place, where EXPECT could report nearly a
    // thousand failures.
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(events[i], Json::array({i})) << i;

    Task<void> last;
    // Only the newest task is kept. Writes happen in call order, so when the last one is done the
    // others have been written.
    for (int i = 0; i < kCount; ++i) last = client->Emit("up", Json::array({i}));
    ASSERT_TRUE(last.Wait(10s));
    ASSERT_TRUE(WaitFor([&] { return Received().size() == kCount; }));
    auto received = Received();
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(received[i]["args"], Json::array({i})) << i;
}

TEST_F(SocketIOClientTest, OnKeepsOneHandlerPerNameAndOnAnyHandlersAddUp) {
    auto client = ConnectedClient();
    // Handlers may run on another thread than the test, so the list of calls is guarded both when
    // written and when read.
    std::mutex mutex;
    std::vector<std::string> calls;
    auto record = [&](std::string what) {
        std::lock_guard lock(mutex);
        calls.push_back(std::move(what));
    };
    client->On("a", [&](const Json&) { record("first"); });
    // A second On for the same name replaces the first handler; "first" must not appear in the
    // calls.
    client->On("a", [&](const Json& args) { record("second " + args.dump()); });
    client->OnAny([&](const std::string& name, const Json&) { record("any " + name); });
    ServerEmit("a", Json::array({1}));
    Sync();
    // Off removes the handler registered by name and leaves the OnAny handler in place.
    client->Off("a");
    ServerEmit("a", Json::array({2}));
    Sync();
    std::lock_guard lock(mutex);
    // For one event the OnAny handler runs before the named one. The "any sync" entries come from
    // the event that Sync sends to make sure earlier ones have been delivered. After Off, the
    // second "a" reaches only the OnAny handler.
    EXPECT_EQ(calls, (std::vector<std::string>{"any a", "second [1]", "any sync", "any a", "any sync"}));
}

TEST_F(SocketIOClientTest, AThrowingHandlerIsLoggedAndDeliveryGoesOn) {
    auto client = ConnectedClient();
    LogCapture log;
    client->On("boom", [](const Json&) { throw std::runtime_error("handler failed"); });
    ServerEmit("boom", Json::array());
    // Sync depends on a later event getting through, so it also shows that the exception did not
    // end delivery.
    Sync();
    EXPECT_TRUE(log.Contains("handler failed"));
    EXPECT_TRUE(client->Connected());
}

TEST_F(SocketIOClientTest, EmitFaultsWhenItCannotSend) {
    auto client = MakeClient();
    auto early = client->Emit("early");
    // The fault may come from another thread a little later, so the task is waited for before its
    // state is read.
    ASSERT_TRUE(early.Wait(10s));
    EXPECT_TRUE(early.IsFaulted());
    EXPECT_EQ(early.Error(), texts::kNotConnected);

    // Arguments are checked within the call itself, so the error can be read without a wait, even
    // though the client is not connected.
    EXPECT_EQ(client->Emit("bad", Json::object()).Error(), texts::kArgsNotArray);
    // These two bytes are not valid UTF-8 and cannot be written as JSON text. The result is a
    // faulted task, not an exception thrown at the caller.
    EXPECT_TRUE(client->Emit("bad", Json::array({std::string("\xff\xfe")})).IsFaulted());

    client->Connect();
    ASSERT_TRUE(recorder_.WaitConnects(1));
    client->Disconnect();
    // After Disconnect an emit faults again; it is not held back for a later connection.
    auto late = client->Emit("late");
    ASSERT_TRUE(late.Wait(10s));
    EXPECT_TRUE(late.IsFaulted());
    EXPECT_TRUE(Received().empty());
}

// Packets that the real server can be made to send but a well-behaved one never does; each gives one log line
// and the connection carries on.
TEST_F(SocketIOClientTest, MalformedAndUnsupportedPacketsAreLoggedOnceAndIgnored) {
    auto client = ConnectedClient();
    LogCapture log;
    // A "packet" body is sent as a Socket.IO packet, in which a leading 2 means an event. A
    // "frame" body goes out one layer lower, as a bare Engine.IO frame.
    const std::vector<Json> malformed = {
        {{"packet", "2[bad"}},                                              // broken JSON
        {{"packet", "2{\"a\":1}"}},                                         // an event that is not an array
        {{"packet", "2[1,2]"}},                                             // an event without a name
        {{"packet", "9"}},                                                  // unknown Socket.IO type
        {{"packet", "5[\"x\"]"}},                                           // binary without attachment count
        {{"packet", "2" + std::string(300, '[') + std::string(300, ']')}},  // nested too deep
        {{"packet", "299999999999999999999999[\"x\"]"}},                    // acknowledgement id out of range
        {{"frame", "x"}},                                                   // unknown Engine.IO type
        {{"frame", ""}},                                                    // empty frame
    };
    for (const auto& body : malformed) peer_.Post("/raw", body);
    Sync();
    // Nine bad bodies give nine warnings. Unlike the unsupported packets further down, malformed
    // ones are logged every time.
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), malformed.size());
    for (auto& entry : log.Entries(LogLevel::Warning))
        EXPECT_NE(entry.text.find(texts::kLogMalformed), std::string::npos);

    log.Clear();
    // The unsupported features are used twice each, so that a warning repeated for the second use
    // would be noticed.
    peer_.Post("/emit", {{"event", "wantsAck"}, {"args", {1}}, {"ack", true}});
    peer_.Post("/emit", {{"event", "wantsAck"}, {"args", {2}}, {"ack", true}});
    peer_.Post("/emit", {{"event", "binary"}, {"args", {1}}, {"binary", true}});
    peer_.Post("/emit", {{"event", "binary"}, {"args", {2}}, {"binary", true}});
    peer_.Post("/raw", {{"packet", "2/admin,[\"elsewhere\"]"}});
    Sync();
    EXPECT_EQ(recorder_.Events("wantsAck").size(), 2u);  // delivered; only the acknowledgement is dropped
    EXPECT_TRUE(recorder_.Events("binary").empty());
    EXPECT_TRUE(recorder_.Events("elsewhere").empty());
    // Five packets give three warnings: one for the two acknowledgement requests, one for the two
    // binary events and one for the namespace.
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 3u);  // acknowledgements, binary, namespaces: once each
    EXPECT_TRUE(client->Connected());
    EXPECT_EQ(recorder_.Disconnects().size(), 0u);
}

// WebSocket framing a socket.io server may use although socket.io itself does not: a message in fragments,
// with a ping between them.
TEST_F(SocketIOClientTest, AFragmentedMessageArrivesWholeAndPingsAreAnswered) {
    auto client = ConnectedClient();
    // The three fragments join to 42["pieces","a",2]: 4 marks an Engine.IO message and 2 a
    // Socket.IO event. The breaks fall between the arguments, so no fragment is valid JSON by
    // itself.
    peer_.Post("/raw", {{"fragments", {"42[\"pieces\",", "\"a\",", "2]"}}});
    Sync();
    ASSERT_EQ(recorder_.Events("pieces").size(), 1u);
    EXPECT_EQ(recorder_.Events("pieces")[0], Json::array({"a", 2}));
    // A post without a body returns the server's counters. The pong travels separately from the
    // event, so it is polled for.
    EXPECT_TRUE(WaitFor([&] { return peer_.Post("/raw").at("pongs").get<int>() == 1; }));
    EXPECT_TRUE(client->Connected());
}

// socket.io writes half of an astral character as a lone escape; the event keeps its other arguments.
TEST_F(SocketIOClientTest, LoneSurrogateEscapesArriveAsReplacementCharacters) {
    struct Case {
        const char* json;  // the string's JSON text, between its quotes
        const char* utf8;
    };
    // The bytes EF BF BD are U+FFFD, the replacement character. For high, high, low, the first
    // high has no partner and is replaced, while the other two join into one character, F0 9F 98
    // 80. In the last case the backslash is itself escaped, so the text after it stays as written.
    const Case cases[] = {
        {R"(a\ud83db)", "a\xEF\xBF\xBD" "b"},                        // lone high
        {R"(\ude00)", "\xEF\xBF\xBD"},                                // lone low
        {R"(\ude00\ud83d)", "\xEF\xBF\xBD\xEF\xBF\xBD"},              // reversed pair
        {R"(x\ud83d)", "x\xEF\xBF\xBD"},                              // high at the very end
        {R"(\ud83d\ud83d\ude00)", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},     // high, then a whole pair
        {R"(\\ud83d)", "\\ud83d"},                                     // an escaped backslash, no escape
    };
    auto client = ConnectedClient();
    LogCapture log;
    // The packet is put together as plain text so that the escape reaches the client exactly as
    // listed. The 7 at the end shows that the argument after the string is kept.
    for (const auto& c : cases)
        peer_.Post("/raw", {{"packet", std::string("2[\"text\",\"") + c.json + "\",7]"}});
    Sync();
    auto events = recorder_.Events("text");
    // The loop below indexes cases by event number, so the counts must match before it runs.
    ASSERT_EQ(events.size(), std::size(cases));
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i], Json::array({cases[i].utf8, 7})) << cases[i].json;
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

// The task reports the write to the socket, never the server's reading: a server that stops reading and
// drops the connection loses an event whose task succeeded.
TEST_F(SocketIOClientTest, SentMeansWrittenToTheSocketNotReceived) {
    auto client = ConnectedClient();
    // From here the server stops reading from the socket, while the client can still write to it.
    peer_.Post("/pause");
    auto written = client->Emit("unread", Json::array({1}));
    ASSERT_TRUE(written.Wait(10s));
    EXPECT_TRUE(written.IsCompletedSuccessfully()) << written.Error();
    peer_.Post("/drop", {{"mode", "destroy"}});
    ASSERT_TRUE(recorder_.WaitDisconnects(1));
    // The event was written but not read before the connection was destroyed. It is not sent
    // again, and its task has already reported success.
    EXPECT_TRUE(Received().empty());
}

TEST_F(SocketIOClientTest, AnOversizedFrameEndsTheConnectionWhichThenReturns) {
    auto client = ConnectedClient();
    // 17 << 20 is 17,825,792 characters, more than the client accepts in one incoming frame.
    ServerEmit("huge", Json::array({std::string(17u << 20, 'x')}));
    ASSERT_TRUE(recorder_.WaitDisconnects(1));
    EXPECT_EQ(recorder_.Disconnects()[0].text, texts::kTransportError);
    // The second connect is the client's own reconnection; the test does not call Connect again.
    EXPECT_TRUE(recorder_.WaitConnects(2));
    EXPECT_TRUE(recorder_.Events("huge").empty());
}

TEST_F(SocketIOClientTest, AnInvalidAddressIsReportedOnConnect) {
    // A scheme that is not supported, an empty host, a port above 65535, and text with no scheme
    // at all.
    for (const char* url : {"ftp://127.0.0.1:1", "http://:80", "http://127.0.0.1:99999", "no scheme"}) {
        // Declared before the client, so it is destroyed after it and can still take callbacks
        // while the client shuts down.
        ClientRecorder recorder;
        SocketIOClient client(url, QuickOptions());
        recorder.Attach(client);
        client.Connect();
        ASSERT_TRUE(recorder.WaitErrors(1)) << url;
        EXPECT_NE(recorder.Errors()[0].text.find(texts::kLogBadUrl), std::string::npos) << url;
    }
}

// A server with socket.io's usual frame limit (maxHttpBufferSize 1e6 bytes).
class SocketIOFrameLimitTest : public SocketIOTest {
protected:
    // Raises no limit on the client's side: the client must hold to its own default, which the
    // test below compares with this server's.
    SocketIOFrameLimitTest() : SocketIOTest({"--max-http-buffer-size", "1000000"}) {}
};

TEST_F(SocketIOFrameLimitTest, AnEmitOverTheLimitFaultsAtOnceAndTheConnectionStays) {
    auto client = ConnectedClient();
    // Counts the characters around the payload: 42 and the bracket make 3, "big" with its quotes
    // 5, the comma 1, the payload's quotes 2 and the closing bracket 1.
    constexpr std::size_t kFrameOverhead = 12;  // 42["big","..."]
    // Together with the overhead this fills a frame exactly. A limit of 1,000,000 leaves room for
    // 999,988 characters.
    const std::string atLimit(SocketIOOptions{}.maxOutgoingFrameSize - kFrameOverhead, 'x');
    LogCapture log;

    auto over = client->Emit("big", Json::array({atLimit + "x"}));
    // Checked without a wait: the size is known inside the call, so nothing is queued and the
    // server does not see the frame.
    ASSERT_TRUE(over.IsCompleted());
    EXPECT_TRUE(over.IsFaulted());
    EXPECT_EQ(over.Error(), texts::kFrameTooLarge);
    ASSERT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Entries(LogLevel::Warning)[0].text.find(texts::kLogFrameTooLarge), std::string::npos);

    auto fits = client->Emit("big", Json::array({atLimit}));  // exactly the server's limit
    // Sent right behind the full-sized frame. Its arrival shows that the server accepted that
    // frame and kept the connection.
    auto after = client->Emit("after", Json::array({1}));
    ASSERT_TRUE(after.Wait(10s));
    EXPECT_TRUE(fits.IsCompletedSuccessfully()) << fits.Error();
    ASSERT_TRUE(WaitFor([&] { return Received().size() == 2; }));
    // Compares the length alone, since a mismatch between the full strings would print about a
    // megabyte.
    EXPECT_EQ(Received()[0]["args"][0].get<std::string>().size(), atLimit.size());
    EXPECT_EQ(Received()[1]["event"], "after");
    EXPECT_TRUE(client->Connected());
    EXPECT_TRUE(recorder_.Disconnects().empty());
}

class SocketIOSecureTest : public SocketIOTest {
protected:
    SocketIOSecureTest() : SocketIOTest({"--tls"}) {}
    // Built from the port the server reports at run time, so it works only once the server is up.
    std::string SecureUrl() const { return "wss://127.0.0.1:" + std::to_string(peer_.SocketPort()); }
};

TEST_F(SocketIOSecureTest, ConnectsOverTlsToATrustedServerOnly) {
    auto options = QuickOptions();
    // Adds the test server's certificate to the trusted ones. The second client below goes without
    // it.
    options.extraCertificatesFile = std::string(TERNWICK_TEST_FIXTURES_DIR) + "/tls-cert.pem";
    {
        // The scope destroys this client before the second one is made, so the two connections do
        // not overlap.
        SocketIOClient client(SecureUrl(), options);
        recorder_.Attach(client);
        client.Connect();
        ASSERT_TRUE(recorder_.WaitConnects(1));
        ServerEmit("hello", Json::array({"over tls"}));
        ASSERT_TRUE(recorder_.WaitEvents("hello", 1));
        EXPECT_TRUE(client.Emit("back", Json::array({1})).Wait(10s));
        EXPECT_TRUE(WaitFor([&] { return Received().size() == 1; }));
    }

    // A recorder of its own, because the fixture's recorder already holds the first client's
    // connect and the check below expects none.
    ClientRecorder untrusting;
    SocketIOClient client(SecureUrl(), QuickOptions());
    untrusting.Attach(client);
    client.Connect();
    ASSERT_TRUE(untrusting.WaitErrors(1));
    // The failure has to come from the certificate check. Any other connection error would also
    // leave the client unconnected, but would prove nothing about trust.
    EXPECT_NE(untrusting.Errors()[0].text.find("certificate verify failed"), std::string::npos)
        << untrusting.Errors()[0].text;
    EXPECT_TRUE(untrusting.Connects().empty());
}

}  // namespace
}  // namespace engine::test

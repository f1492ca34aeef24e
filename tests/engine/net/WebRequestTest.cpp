/*
 * Takes web requests through their whole life against a loopback HTTP server: sent, finished,
 * failed, aborted or destroyed on the way. A typical test scripts replies by path, sends a request
 * and runs frames until it is done, then checks the result kind, code, error and body, and often
 * what the server received. The requests share one pump, whose active count shows whether a
 * transfer is still held. Completion callbacks run in a frame on the test's own thread, so they
 * can write to plain locals without a lock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "WebRequestFixture.h"
#include "engine/net/HttpTexts.h"
#include "engine/net/WebForm.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

using namespace engine;
using namespace std::chrono_literals;
using testing_support::HttpTestServer;
using R = WebRequestResult;

namespace {

// An empty component, needed only as an owner for coroutines.
struct WebRequestHost : MonoBehaviour {};

using WebRequests = testing_support::WebRequestTest;

// The match is case-sensitive, and a missing name gives the header count, which is one past the
// last valid index.
std::size_t IndexOf(const HttpTestServer::Received& received, std::string_view name) {
    for (std::size_t i = 0; i < received.headers.size(); ++i) {
        if (received.headers[i].first == name) return i;
    }
    return received.headers.size();
}

TEST_F(WebRequests, GetCompletesOnALaterFrameOnTheMainThreadWithBodyAndHeaders) {
    // The fields are status, headers, body, delay and whether the body is sent in chunks. This
    // body starts with the three-byte UTF-8 mark.
    server.Script("/hello", {200,
                             {{"X-One", "a"}, {"Set-Cookie", "s=1"}, {"set-cookie", "t=2"}},
                             "\xEF\xBB\xBFhi there",
                             {},
                             false});
    WebRequest sent = WebRequest::Get(server.Url("/hello?x=1"));
    const std::int64_t sendFrame = Time::frameCount;
    WebRequestAsyncOperation operation = sent.SendWebRequest();
    EXPECT_FALSE(operation.IsDone());
    EXPECT_EQ(sent.Result(), R::InProgress);

    // The callback sees the handle that owns the request now, after a move.
    WebRequest request = std::move(sent);
    std::thread::id calledOn;
    std::int64_t calledFrame = -1;
    const WebRequest* calledWith = nullptr;
    operation.OnCompleted([&](const WebRequest& done) {
        calledOn = std::this_thread::get_id();
        calledFrame = Time::frameCount;
        calledWith = &done;
    });
    ASSERT_TRUE(PumpUntil([&] { return calledWith != nullptr; }));

    EXPECT_EQ(calledOn, std::this_thread::get_id());
    // Strictly greater: even a fast reply must not be delivered in the frame that sent the
    // request.
    EXPECT_GT(calledFrame, sendFrame);
    EXPECT_EQ(calledWith, &request);
    EXPECT_EQ(request.Result(), R::Success);
    EXPECT_EQ(request.ResponseCode(), 200);
    EXPECT_EQ(request.Error(), "");
    // Text drops the mark at the front and Data keeps it: 3 + 8 = 11 bytes.
    EXPECT_EQ(request.Text(), "hi there");
    EXPECT_EQ(request.Data().size(), 11u);
    EXPECT_EQ(request.GetResponseHeader("x-ONE"), "a");
    // Repeated headers are found whatever their case and joined with a comma and a space, in the
    // order they arrived.
    EXPECT_EQ(request.GetResponseHeader("Set-Cookie"), "s=1, t=2");
    EXPECT_FALSE(request.GetResponseHeader("X-Absent"));
    EXPECT_EQ(request.GetResponseHeaders().front().first, "X-One");

    auto received = server.Requests().at(0);
    EXPECT_EQ(received.method, "GET");
    EXPECT_EQ(received.target, "/hello?x=1");
    // Searching backwards from position 0 is a starts-with test, so whatever follows the slash is
    // left open.
    EXPECT_EQ(received.Header("User-Agent")->rfind("Ternwick/", 0), 0u);
}

TEST_F(WebRequests, HeadersGoOutInTheOrderSetAndBadOnesAreRefusedWithoutLoggingValues) {
    server.Script("/h", HttpTestServer::Text("ok"));
    WebRequest request = WebRequest::Get(server.Url("/h"));
    EXPECT_TRUE(request.SetRequestHeader("X-First", "1"));
    EXPECT_TRUE(request.SetRequestHeader("Authorization", "Bearer secret-token"));
    EXPECT_TRUE(request.SetRequestHeader("X-Empty", ""));
    EXPECT_TRUE(request.SetRequestHeader("X-Last", "z"));
    EXPECT_TRUE(request.SetRequestHeader("x-first", "one"));  // replaces, keeps its place

    // Each refused call logs one error, which makes the six counted below: a line break and a zero
    // byte in values, a name with a space, an empty name, and two headers that the caller may not
    // set, whatever their case.
    EXPECT_FALSE(request.SetRequestHeader("X-Bad", "a\r\nX-Injected: secret-token"));
    EXPECT_FALSE(request.SetRequestHeader("X-Nul", std::string("a\0b", 3)));
    EXPECT_FALSE(request.SetRequestHeader("Bad Name", "v"));
    EXPECT_FALSE(request.SetRequestHeader("", "v"));
    EXPECT_FALSE(request.SetRequestHeader("Content-Length", "3"));
    EXPECT_FALSE(request.SetRequestHeader("host", "elsewhere"));
    EXPECT_EQ(log.Errors().size(), 6u);
    // The token was in an accepted header and in a refused one, so this covers both paths.
    EXPECT_FALSE(log.Contains("secret-token"));
    EXPECT_EQ(request.GetRequestHeader("X-FIRST"), "one");

    ASSERT_TRUE(Complete(request));
    auto received = server.Requests().at(0);
    std::size_t first = IndexOf(received, "X-First");
    std::size_t auth = IndexOf(received, "Authorization");
    std::size_t empty = IndexOf(received, "X-Empty");
    std::size_t last = IndexOf(received, "X-Last");
    // A missing header has the index headers.size(), so this check and the chain of comparisons
    // after it prove that all four arrived, as well as their order.
    ASSERT_LT(last, received.headers.size());
    EXPECT_LT(first, auth);
    EXPECT_LT(auth, empty);
    EXPECT_LT(empty, last);
    EXPECT_EQ(received.headers[first].second, "one");
    EXPECT_EQ(received.headers[empty].second, "");
    EXPECT_FALSE(received.Header("X-Injected"));
    EXPECT_FALSE(received.Header("X-Bad"));
}

TEST_F(WebRequests, OutcomeKindsTable) {
    server.Script("/created", HttpTestServer::Text("made", 201));
    server.Script("/unauthorized", HttpTestServer::Text("{\"error\":\"expired\"}", 401));
    server.Script("/forbidden", HttpTestServer::Text("no", 403));
    server.Script("/broken", HttpTestServer::Text("oops", 500));
    server.Script("/file-redirect", HttpTestServer::Redirect("file:///etc/passwd"));
    // Nothing listens on this port, so the connection fails before there is any status, and the
    // code stays 0.
    const std::string closed = "http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()) + "/";
    struct Case {
        std::string url;
        R result;
        std::int64_t code;
        std::string error;
        std::string body;
    };
    // An HTTP error status is a ProtocolError that keeps its code and body; a request that never
    // gets a final reply is a ConnectionError. The redirect to a file URL shows 302 because that
    // reply did arrive, though its target was not followed.
    const std::vector<Case> cases = {
        {server.Url("/created"), R::Success, 201, "", "made"},
        {server.Url("/unauthorized"), R::ProtocolError, 401, "HTTP/1.1 401 Unauthorized",
         "{\"error\":\"expired\"}"},
        {server.Url("/forbidden"), R::ProtocolError, 403, "HTTP/1.1 403 Forbidden", "no"},
        {server.Url("/unscripted"), R::ProtocolError, 404, "HTTP/1.1 404 Not Found",
         "no script for this path"},
        {server.Url("/broken"), R::ProtocolError, 500, "HTTP/1.1 500 Internal Server Error", "oops"},
        {closed, R::ConnectionError, 0, std::string(http_text::kCannotConnect), ""},
        {"ftp://127.0.0.1/file", R::ConnectionError, 0, std::string(http_text::kUnsupportedProtocol), ""},
        {"file:///etc/passwd", R::ConnectionError, 0, std::string(http_text::kUnsupportedProtocol), ""},
        {server.Url("/file-redirect"), R::ConnectionError, 302, std::string(http_text::kUnsupportedProtocol),
         ""},
        {"http://[::1", R::ConnectionError, 0, std::string(http_text::kMalformedUrl), ""},
    };
    // All in flight at once.
    std::vector<WebRequest> requests;
    std::vector<WebRequestAsyncOperation> operations;
    // Reserved up front so that the vector does not grow and move requests already in flight.
    requests.reserve(cases.size());
    for (const auto& c : cases)
        operations.push_back(requests.emplace_back(WebRequest::Get(c.url)).SendWebRequest());
    ASSERT_TRUE(PumpUntil([&] {
        return std::all_of(operations.begin(), operations.end(), [](const auto& o) { return o.IsDone(); });
    }));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].url);
        // Compared as text so that a failure names the kinds.
        EXPECT_EQ(ToString(requests[i].Result()), ToString(cases[i].result));
        EXPECT_EQ(requests[i].ResponseCode(), cases[i].code);
        EXPECT_EQ(requests[i].Error(), cases[i].error);
        EXPECT_EQ(requests[i].Text(), cases[i].body);
    }
}

TEST_F(WebRequests, TimeOutEndsWithResponseCodeZero) {
    server.Script("/slow", {200, {}, "late", 3000ms, false});
    WebRequest request = WebRequest::Get(server.Url("/slow"));
    request.SetTimeout(1);
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Complete(request));
    // The reply is held for 3 s, so an end before 2.5 s must come from the timeout and not from
    // the reply.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms);
    EXPECT_EQ(request.Result(), R::ConnectionError);
    EXPECT_EQ(request.ResponseCode(), 0);
    EXPECT_EQ(request.Error(), http_text::kTimeout);
    EXPECT_EQ(request.Text(), "");
}

TEST_F(WebRequests, RedirectLimitTable) {
    // The chain runs /r3, /r2, /r1, /final, which is three hops. It mixes redirect codes, and the
    // last hop has an absolute URL where the others have plain paths.
    server.Script("/r3", HttpTestServer::Redirect("/r2"));
    server.Script("/r2", HttpTestServer::Redirect("/r1", 301));
    server.Script("/r1", HttpTestServer::Redirect(server.Url("/final"), 307));
    server.Script("/final", {200, {{"X-Final", "yes"}}, "arrived", {}, false});
    struct Case {
        int limit;
        std::string path;
        R result;
        std::int64_t code;
        std::string body;
    };
    // With limit 2, the request follows /r3 and /r2 and stops at the reply from /r1, whose status
    // is 307. Limit 0 refuses the first redirect but leaves a direct answer alone.
    const std::vector<Case> cases = {
        {3, "/r3", R::Success, 200, "arrived"},
        {2, "/r3", R::ConnectionError, 307, ""},  // the code of the reply not followed
        {0, "/r1", R::ConnectionError, 307, ""},
        {0, "/final", R::Success, 200, "arrived"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " limit " + std::to_string(c.limit));
        WebRequest request = WebRequest::Get(server.Url(c.path));
        request.SetRedirectLimit(c.limit);
        ASSERT_TRUE(Complete(request));
        EXPECT_EQ(request.Result(), c.result);
        EXPECT_EQ(request.ResponseCode(), c.code);
        EXPECT_EQ(request.Text(), c.body);
        if (c.result == R::Success) {
            EXPECT_EQ(request.GetResponseHeader("X-Final"), "yes");
            EXPECT_FALSE(request.GetResponseHeader("Location"));  // only the final reply's headers
        } else {
            EXPECT_EQ(request.Error(), http_text::kRedirectLimit);
        }
    }
}

TEST_F(WebRequests, MethodsAndUploadBodiesTable) {
    server.Script("/echo", HttpTestServer::Text("answer"));
    const std::string url = server.Url("/echo");
    struct Case {
        // A factory rather than a finished request, so each request is made just before it is
        // sent.
        std::function<WebRequest()> make;
        std::string method;
        std::string body;
        // No value means that the header must be absent, which is not the same as being empty.
        std::optional<std::string> contentType;
        std::string reply;
    };
    // An empty type on a body with data falls back to application/octet-stream. An empty upload
    // still sends its type. HEAD has no reply text even though the script holds one, since HTTP
    // sends no body in answer to it.
    const std::vector<Case> cases = {
        {[&] { return WebRequest::Post(url, "{\"a\":1}", "application/json"); }, "POST", "{\"a\":1}",
         "application/json", "answer"},
        {[&] { return WebRequest::Put(url, "text", "text/plain"); }, "PUT", "text", "text/plain", "answer"},
        {[&] {
             WebRequest request(url, "PATCH");
             request.SetUploadData(std::vector<std::uint8_t>{0, 1, 2}, "");
             return request;
         },
         "PATCH", std::string("\0\1\2", 3), "application/octet-stream", "answer"},
        {[&] {
             WebRequest request(url, "POST");
             request.SetUploadData(std::vector<std::uint8_t>{}, "application/json");
             return request;
         },
         "POST", "", "application/json", "answer"},
        {[&] { return WebRequest::Delete(url); }, "DELETE", "", std::nullopt, "answer"},
        {[&] { return WebRequest::Head(url); }, "HEAD", "", std::nullopt, ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.method);
        WebRequest request = c.make();
        ASSERT_TRUE(Complete(request));
        EXPECT_EQ(request.Result(), R::Success) << request.Error();
        EXPECT_EQ(request.Text(), c.reply);
        // Exactly one more request per case, which also makes the last entry the one that belongs
        // to this case.
        ASSERT_EQ(server.Requests().size(), i + 1);
        auto received = server.Requests().back();
        EXPECT_EQ(received.method, c.method);
        EXPECT_EQ(received.body, c.body);
        EXPECT_EQ(received.Header("Content-Type"), c.contentType);
        // These methods state a length even for an empty body, where it must be 0.
        if (c.method == "POST" || c.method == "PUT" || c.method == "PATCH") {
            EXPECT_EQ(received.Header("Content-Length"), std::to_string(c.body.size()));
        }
        // An Expect header would have the client wait for an interim reply before sending its
        // body.
        EXPECT_FALSE(received.Header("Expect"));
    }
}

TEST_F(WebRequests, BadMethodFailsOnTheNextFrame) {
    // A space is not allowed in an HTTP method, as it separates the parts of the request line.
    WebRequest request(server.Url("/x"), "GE T");
    auto operation = request.SendWebRequest();
    // The failure needs no network, yet it is held back until a frame runs, so a callback added
    // after the send is still called.
    EXPECT_FALSE(operation.IsDone());
    bool called = false;
    operation.OnCompleted([&](const WebRequest&) { called = true; });
    EXPECT_FALSE(called);
    Step();
    EXPECT_TRUE(called);
    EXPECT_EQ(request.Result(), R::ConnectionError);
    EXPECT_EQ(request.Error(), http_text::kInvalidMethod);
    EXPECT_TRUE(server.Requests().empty());

    // A request can be sent only once, even when the first send failed before reaching the server.
    request.SendWebRequest();
    EXPECT_TRUE(log.Contains(http_text::kSentTwice));
}

TEST_F(WebRequests, DownloadLimitTable) {
    const std::string big(100000, 'x');
    // The same body goes out once with its size announced and once in chunks. Chunks announce no
    // total, so there the limit can only be applied as the bytes arrive.
    server.Script("/sized", {200, {}, big, {}, false});
    server.Script("/chunked", {200, {}, big, {}, true});
    struct Case {
        std::string path;
        std::size_t limit;
        R result;
    };
    // The limit is inclusive: 100000 bytes pass under a limit of 100000. A limit of 0 means no
    // limit.
    const std::vector<Case> cases = {
        {"/sized", 1000, R::DataProcessingError},
        {"/chunked", 1000, R::DataProcessingError},
        {"/sized", big.size(), R::Success},
        {"/chunked", big.size(), R::Success},
        {"/chunked", 0, R::Success},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.limit));
        WebRequest request = WebRequest::Get(server.Url(c.path));
        request.SetDownloadLimit(c.limit);
        ASSERT_TRUE(Complete(request));
        EXPECT_EQ(request.Result(), c.result) << request.Error();
        if (c.result == R::Success) {
            EXPECT_EQ(request.Text(), big);
        } else {
            EXPECT_EQ(request.Error(), http_text::kDownloadLimit);
            // The status had arrived before the limit ended the transfer, so the code is kept,
            // unlike after a timeout, where it is 0.
            EXPECT_EQ(request.ResponseCode(), 200);
        }
    }
}

TEST_F(WebRequests, DownloadDecoderTurnsBytesIntoContentOrAProcessingError) {
    server.Script("/good", HttpTestServer::Text("2x3"));
    server.Script("/bad", HttpTestServer::Text("garbage"));
    // This body would decode, so only the 404 status keeps the decoder from being called.
    server.Script("/gone", HttpTestServer::Text("2x3", 404));
    int calls = 0;
    // Takes one digit, an x and one digit: "2x3" gives the pair 2 and 3. For anything else it
    // fills in the error text, which becomes the request's own error, and returns an empty value.
    auto decoder = [&](std::span<const std::uint8_t> bytes, std::string& error) -> std::any {
        ++calls;
        std::string text(bytes.begin(), bytes.end());
        if (text.size() != 3 || text[1] != 'x') {
            error = "not a picture";
            return {};
        }
        return std::pair<int, int>(text[0] - '0', text[2] - '0');
    };
    WebRequest good = WebRequest::Get(server.Url("/good"));
    WebRequest bad = WebRequest::Get(server.Url("/bad"));
    WebRequest gone = WebRequest::Get(server.Url("/gone"));
    for (WebRequest* request : {&good, &bad, &gone}) {
        request->SetDownloadDecoder(decoder);
        ASSERT_TRUE(Complete(*request));
    }
    EXPECT_EQ(good.Result(), R::Success);
    ASSERT_TRUE(good.DownloadedContent().has_value());
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((std::any_cast<std::pair<int, int>>(good.DownloadedContent())), std::make_pair(2, 3));
    EXPECT_EQ(bad.Result(), R::DataProcessingError);
    EXPECT_EQ(bad.Error(), "not a picture");
    EXPECT_FALSE(bad.DownloadedContent().has_value());
    EXPECT_EQ(bad.Text(), "garbage");  // the bytes stay readable
    EXPECT_EQ(gone.Result(), R::ProtocolError);
    EXPECT_EQ(calls, 2);  // not for the failed transfer
}

// The request lives in the coroutine's frame and ends with it. The URL is taken by value because
// the frame outlives the caller's temporary; the two references must outlive the routine.
Routine Fetch(std::string url, std::string& text, std::int64_t& frame) {
    WebRequest request = WebRequest::Get(std::move(url));
    co_await request.SendWebRequest();
    // A failure writes its error text, so a caller waiting for a non-empty string is released
    // either way.
    text = request.Result() == R::Success ? request.Text() : request.Error();
    frame = Time::frameCount;
}

TEST_F(WebRequests, RoutineAwaitsTheSendAndStoppingItAbortsTheTransfer) {
    server.Script("/quick", HttpTestServer::Text("quick"));
    server.Script("/stall", {200, {}, "never", 30000ms, false});
    auto* host = GameObject::Create("host")->AddComponent<WebRequestHost>();
    auto& pump = WebRequestPump::Current();

    std::string text;
    std::int64_t frame = -1;
    host->StartCoroutine(Fetch(server.Url("/quick"), text, frame));
    ASSERT_TRUE(PumpUntil([&] { return !text.empty(); }));
    EXPECT_EQ(text, "quick");
    EXPECT_EQ(frame, Time::frameCount);  // resumed in the frame the transfer finished

    std::string stalled;
    Coroutine waiting = host->StartCoroutine(Fetch(server.Url("/stall"), stalled, frame));
    // The count includes the finished /quick request, so 2 means that the stalled one has reached
    // the server.
    ASSERT_TRUE(PumpUntil([&] { return server.Requests().size() == 2; }));
    EXPECT_EQ(pump.ActiveCount(), 1u);
    host->StopCoroutine(waiting);  // destroys the routine's frame, and with it the request
    // The count falls at once, with no frame run in between.
    EXPECT_EQ(pump.ActiveCount(), 0u);
    // The server must see the connection close, which shows that the transfer was ended and not
    // just forgotten.
    EXPECT_TRUE(server.WaitForHangups(1, 5s));
    // Extra frames give a routine that was wrongly kept alive the chance to write to the string.
    Steps(3);
    EXPECT_EQ(stalled, "");
}

TEST_F(WebRequests, AbortFinishesAtOnceDisposeAndDestroyDropTheCallbacks) {
    server.Script("/stall", {200, {}, "never", 30000ms, false});
    std::vector<std::string> calls;
    auto record = [&](std::string name) {
        // The name is copied because the parameter is gone once this function returns; the list is
        // shared by reference and outlives the callbacks.
        return [&calls, name](const WebRequest& r) { calls.push_back(name + ":" + r.Error()); };
    };

    WebRequest aborted = WebRequest::Get(server.Url("/stall"));
    aborted.SendWebRequest().OnCompleted(record("aborted"));
    WebRequest disposed = WebRequest::Get(server.Url("/stall"));
    disposed.SendWebRequest().OnCompleted(record("disposed"));
    auto destroyed = std::make_unique<WebRequest>(WebRequest::Get(server.Url("/stall")));
    destroyed->SendWebRequest().OnCompleted(record("destroyed"));
    // All three have reached the server, so what follows acts on open transfers and not on queued
    // ones.
    ASSERT_TRUE(PumpUntil([&] { return server.Requests().size() == 3; }));

    // The outcome is settled inside the call, so it can be read before the next frame.
    aborted.Abort();
    EXPECT_TRUE(aborted.IsDone());
    EXPECT_EQ(aborted.Result(), R::ConnectionError);
    EXPECT_EQ(aborted.Error(), http_text::kAborted);
    EXPECT_EQ(aborted.ResponseCode(), 0);
    // Disposing also marks the request done, but its callback is dropped, as it is for the
    // destroyed one.
    disposed.Dispose();
    EXPECT_TRUE(disposed.IsDone());
    destroyed.reset();
    EXPECT_EQ(WebRequestPump::Current().ActiveCount(), 0u);
    EXPECT_TRUE(calls.empty());  // callbacks run in a frame, not inside Abort
    Steps(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"aborted:Request aborted"}));
    // Each of the three ways must close its connection to the server.
    EXPECT_TRUE(server.WaitForHangups(3, 5s));
}

TEST_F(WebRequests, ACallbackMayDestroyItsOwnRequestAndStartAnother) {
    server.Script("/a", HttpTestServer::Text("a"));
    auto first = std::make_unique<WebRequest>(WebRequest::Get(server.Url("/a")));
    std::unique_ptr<WebRequest> second;
    std::vector<std::string> seen;
    first->SendWebRequest().OnCompleted([&](const WebRequest& r) {
        // Read before the reset, because r refers to the very request that the next line destroys.
        seen.push_back(r.Text());
        first.reset();
        // Still uses the handler's captures, so the handler itself has to survive the destruction
        // of the request it was registered on.
        second = std::make_unique<WebRequest>(WebRequest::Get(server.Url("/a")));
        second->SendWebRequest().OnCompleted(
            [&](const WebRequest& again) { seen.push_back(again.Text() + "2"); });
    });
    ASSERT_TRUE(PumpUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a2"}));
}

TEST_F(WebRequests, SendBlockingHasTheAnswerBeforeTheCallReturns) {
    server.Script("/token", HttpTestServer::Text("{\"token\":1}"));
    WebForm form;
    form.AddField("grant_type", "authorization_code");
    form.AddField("code", "abc");
    WebRequest request = WebRequest::Post(server.Url("/token"), form);
    // No frame is stepped in this test, so the whole exchange has to finish inside the call.
    request.SendBlocking();
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.Result(), R::Success);
    EXPECT_EQ(request.Text(), "{\"token\":1}");
    EXPECT_EQ(server.Requests().at(0).body, "grant_type=authorization_code&code=abc");

    WebRequest refused =
        WebRequest::Get("http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()) + "/");
    // A refused connection comes back as a result in the same way, with no frame needed.
    refused.SendBlocking();
    EXPECT_EQ(refused.Result(), R::ConnectionError);
    EXPECT_EQ(refused.ResponseCode(), 0);
    // Neither the success nor the failure may leave a transfer behind in the pump.
    EXPECT_EQ(WebRequestPump::Current().ActiveCount(), 0u);
}

TEST_F(WebRequests, CertificatesAreCheckedAgainstTheSystemStore) {
    // A self-signed certificate leads to no root in the system store, so verification has to fail.
    HttpTestServer tls(HttpTestServer::Tls::SelfSigned);
    tls.Script("/secret", HttpTestServer::Text("secret"));
    WebRequest request = WebRequest::Get(tls.Url("/secret"));
    ASSERT_TRUE(Complete(request));
    EXPECT_EQ(request.Result(), R::ConnectionError);
    // Only the start is compared, so further detail may follow the fixed text.
    EXPECT_EQ(request.Error().rfind(http_text::kTlsFailed, 0), 0u) << request.Error();
    EXPECT_EQ(request.ResponseCode(), 0);
    // The handshake fails before any HTTP is sent, so the server never sees the path or the
    // headers.
    EXPECT_TRUE(tls.Requests().empty());
}

TEST_F(WebRequests, EndingTheRuntimeAbortsWhatIsInFlight) {
    server.Script("/stall", {200, {}, "never", 30000ms, false});
    WebRequest request = WebRequest::Get(server.Url("/stall"));
    bool called = false;
    request.SendWebRequest().OnCompleted([&](const WebRequest&) { called = true; });
    ASSERT_TRUE(PumpUntil([&] { return server.Requests().size() == 1; }));
    // Ends the runtime while the transfer is open. The request is a local that outlives it and
    // must still be readable afterwards.
    runtime.reset();
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.Error(), http_text::kAborted);
    // Callbacks are delivered in a frame, and none follows the end of the runtime, so this one is
    // dropped.
    EXPECT_FALSE(called);
    EXPECT_TRUE(server.WaitForHangups(1, 5s));
}

}  // namespace

/*
 * Runs a LoopbackListener against real local connections and checks which requests it hands out,
 * which it refuses, and what Stop does to those in progress. A test asks for a request with
 * NextRequest, sends one through WebRequest or as raw text, and answers it with Respond. PumpUntil
 * keeps things moving while a test waits for a task or a web request to finish. Tasks are matched
 * to requests in order of arrival, so some tests wait for one request to arrive before sending the
 * next.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "WebRequestFixture.h"
#include "engine/net/HttpTexts.h"
#include "engine/net/LoopbackListener.h"

using namespace engine;
using namespace std::chrono_literals;
using testing_support::HttpTestServer;

namespace {

using Listener = testing_support::WebRequestTest;

TEST_F(Listener, HandsOutTheFirstRequestWithItsQueryAndSendsTheReply) {
    // The missing leading slash is added, as the prefix checked below shows.
    LoopbackListener listener("signin/");
    ASSERT_TRUE(listener.Start());
    EXPECT_TRUE(listener.IsListening());
    // No port was asked for, so a free one is picked at Start. A port of 0 means that the listener
    // is not listening.
    ASSERT_NE(listener.Port(), 0);
    EXPECT_EQ(listener.Prefix(), "http://127.0.0.1:" + std::to_string(listener.Port()) + "/signin/");
    Task<LoopbackRequest> next = listener.NextRequest();
    EXPECT_FALSE(next.IsCompleted());

    // Both %20 and + stand for a space, so the first code reads "a b c". The repeated code counts
    // as its own entry, which makes four, and a flag without "=" is present with an empty value.
    WebRequest browser =
        WebRequest::Get(listener.Prefix() + "?code=a%20b+c&state=%E6%97%A5&code=second&flag");
    browser.SetRequestHeader("X-Probe", "1");
    auto answered = browser.SendWebRequest();
    ASSERT_TRUE(PumpUntil([&] { return next.IsCompleted(); }));
    ASSERT_TRUE(next.IsCompletedSuccessfully()) << next.Error();
    const LoopbackRequest& request = next.Result();
    EXPECT_EQ(request.Method(), "GET");
    EXPECT_EQ(request.Path(), "/signin/");
    EXPECT_EQ(request.QueryParameter("code"), "a b c");  // the first of two
    EXPECT_EQ(request.QueryParameter("state"), "\xE6\x97\xA5");
    EXPECT_EQ(request.QueryParameter("flag"), "");
    // Parameter names are case-sensitive, whereas the header lookup below finds X-Probe by its
    // lower-case name.
    EXPECT_FALSE(request.QueryParameter("Code"));
    EXPECT_EQ(request.Query().size(), 4u);
    EXPECT_EQ(request.Header("x-probe"), "1");

    EXPECT_TRUE(request.Respond({200, "<p>done</p>"}));
    // A request takes one answer. The second call reports false and the browser still gets the
    // first page.
    EXPECT_FALSE(request.Respond({500, "again"}));
    ASSERT_TRUE(PumpUntil([&] { return answered.IsDone(); }));
    EXPECT_EQ(browser.Result(), WebRequestResult::Success) << browser.Error();
    EXPECT_EQ(browser.Text(), "<p>done</p>");
    EXPECT_EQ(browser.GetResponseHeader("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(browser.GetResponseHeader("Content-Length"), "11");
}

TEST_F(Listener, StopFailsTheWaitAndAFixedPortCanBeBoundAgainAtOnce) {
    LoopbackListener first("/cb/");
    ASSERT_TRUE(first.Start());
    const std::uint16_t port = first.Port();

    // Serve one request, so that the port has a closed connection behind it.
    Task<LoopbackRequest> served = first.NextRequest();
    WebRequest client = WebRequest::Get(first.Prefix());
    auto operation = client.SendWebRequest();
    ASSERT_TRUE(PumpUntil([&] { return served.IsCompleted(); }));
    served.Result().Respond({201, "made", "text/plain"});
    ASSERT_TRUE(PumpUntil([&] { return operation.IsDone(); }));
    EXPECT_EQ(client.ResponseCode(), 201);
    EXPECT_EQ(client.GetResponseHeader("Content-Type"), "text/plain");

    // This wait is still open when Stop runs, so Stop has to fail it; otherwise its owner would
    // wait for good.
    Task<LoopbackRequest> waiting = first.NextRequest();
    auto start = std::chrono::steady_clock::now();
    first.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_TRUE(waiting.IsFaulted());
    EXPECT_EQ(waiting.Error(), http_text::kListenerStopped);
    EXPECT_FALSE(first.IsListening());
    EXPECT_EQ(first.Port(), 0);
    // The error differs from the one above: a new request on a stopped listener fails at once as
    // not started.
    EXPECT_EQ(first.NextRequest().Error(), http_text::kListenerNotStarted);

    LoopbackListener second("/cb/", port);
    ASSERT_TRUE(second.Start());
    EXPECT_EQ(second.Port(), port);
    // The port is still held by second, so this Start must fail and log, not share the port.
    LoopbackListener busy("/cb/", port);
    EXPECT_FALSE(busy.Start());
    EXPECT_TRUE(log.Contains(http_text::kListenerBindFailed));

    // It starts while second still holds the old port, so it has to come up on a different one.
    ASSERT_TRUE(first.Start());  // a stopped listener starts again; a closed one does not
    second.Close();
    EXPECT_FALSE(second.Start());
}

TEST_F(Listener, RefusesWhatIsNotForItTable) {
    // The third argument limits the request size. With 1024, both the announced body of 5000 bytes
    // and the header of 4000 characters are too large.
    LoopbackListener listener("/cb/", 0, 1024);
    ASSERT_TRUE(listener.Start());
    Task<LoopbackRequest> next = listener.NextRequest();
    const std::string host = "Host: 127.0.0.1:" + std::to_string(listener.Port()) + "\r\n";
    struct Case {
        std::string request;
        std::string status;
    };
    // /cbx begins with the same letters as /cb but is another path, so it gets 404. The Host
    // header must name a loopback host together with the port; a foreign name, a missing port or
    // no Host at all gives 400. The POST is refused on its announced length, since no body is ever
    // sent.
    const std::vector<Case> cases = {
        {"GET /other HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 404"},
        {"GET /cbx HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 404"},
        {"GET /cb/ HTTP/1.1\r\nHost: evil.example:" + std::to_string(listener.Port()) + "\r\n\r\n",
         "HTTP/1.1 400"},
        {"GET /cb/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 400"},
        {"GET /cb/ HTTP/1.1\r\n\r\n", "HTTP/1.1 400"},
        {"POST /cb/ HTTP/1.1\r\n" + host + "Content-Length: 5000\r\n\r\n", "HTTP/1.1 413"},
        {"GET /cb/ HTTP/1.1\r\n" + host + "X-Big: " + std::string(4000, 'x') + "\r\n\r\n", "HTTP/1.1 431"},
        {"NONSENSE\r\n\r\n", "HTTP/1.1 400"},
    };
    for (const auto& c : cases) {
        std::string reply = HttpTestServer::SendRaw(listener.Port(), c.request);
        EXPECT_EQ(reply.substr(0, c.status.size()), c.status) << c.request.substr(0, 60);
    }
    // None of the refused requests may use up the waiting task.
    EXPECT_FALSE(next.IsCompleted());
    EXPECT_TRUE(log.Contains(http_text::kListenerBadRequest));

    // The prefix without its slash, with the other loopback name, is still ours.
    std::string reply;
    // SendRaw returns the reply, and this request is answered by the test itself further down, so
    // the call needs its own thread.
    std::thread browser([&] {
        reply = HttpTestServer::SendRaw(listener.Port(), "GET /cb?x=1 HTTP/1.1\r\nHost: localhost:" +
                                                             std::to_string(listener.Port()) + "\r\n\r\n");
    });
    ASSERT_TRUE(next.Wait(5s));
    EXPECT_EQ(next.Result().QueryParameter("x"), "1");
    next.Result().Respond({200, "fine"});
    // The other thread writes reply, so it must be finished before reply is read.
    browser.join();
    EXPECT_EQ(reply.substr(0, 15), "HTTP/1.1 200 OK");
    EXPECT_EQ(reply.substr(reply.size() - 4), "fine");
}

TEST_F(Listener, EarlyRequestsWaitInLineAndAnUnansweredOneClosesWhenDropped) {
    LoopbackListener listener("/");
    ASSERT_TRUE(listener.Start());
    WebRequest early = WebRequest::Get(listener.Prefix() + "early");
    auto operation = early.SendWebRequest();
    // The condition is never true, so this simply pumps for the full 300 ms.
    PumpUntil([] { return false; }, 300ms);  // let it arrive before anyone asks (if late, it meets the wait)

    {
        Task<LoopbackRequest> next = listener.NextRequest();
        ASSERT_TRUE(PumpUntil([&] { return next.IsCompleted(); }));
        EXPECT_EQ(next.Result().Path(), "/early");
    }  // the only handle is gone: the browser gets no answer
    ASSERT_TRUE(PumpUntil([&] { return operation.IsDone(); }));
    EXPECT_EQ(early.Result(), WebRequestResult::ConnectionError);
    // A response code of 0 means that no HTTP answer came, not even an error page.
    EXPECT_EQ(early.ResponseCode(), 0);
}

// A sign-in answers the browser and closes the listener in the same frame: that page must still arrive,
// while a client nobody answered is cut off at once.
TEST_F(Listener, StopCutsOffAWaitingClientButFinishesAReplyAlreadyGiven) {
    LoopbackListener listener("/");
    ASSERT_TRUE(listener.Start());
    Task<LoopbackRequest> first = listener.NextRequest();
    Task<LoopbackRequest> second = listener.NextRequest();
    WebRequest answered = WebRequest::Get(listener.Prefix() + "answered");
    WebRequest waiting = WebRequest::Get(listener.Prefix() + "waiting");
    auto answeredDone = answered.SendWebRequest();
    // The second request is sent only after the first has arrived, so that each task is sure to
    // get the request it is meant for.
    ASSERT_TRUE(PumpUntil([&] { return first.IsCompleted(); }));
    auto waitingDone = waiting.SendWebRequest();
    ASSERT_TRUE(PumpUntil([&] { return second.IsCompleted(); }));
    // This handle keeps the unanswered request open until Stop. Without an open handle the
    // connection could have closed for that reason instead.
    LoopbackRequest held = second.Result();
    // The page is long and compared in full below, so a reply cut short by Stop would show.
    const std::string page(32 * 1024, 'p');
    ASSERT_TRUE(first.Result().Respond({200, page}));

    auto start = std::chrono::steady_clock::now();
    listener.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // A handle may outlive the listener's run. Answering through it then reports false.
    EXPECT_FALSE(held.Respond({200, "too late"}));
    ASSERT_TRUE(PumpUntil([&] { return answeredDone.IsDone() && waitingDone.IsDone(); }));
    EXPECT_EQ(answered.Result(), WebRequestResult::Success) << answered.Error();
    EXPECT_EQ(answered.Text(), page);
    EXPECT_EQ(waiting.Result(), WebRequestResult::ConnectionError);
}

TEST_F(Listener, CanBeStoppedFromAContinuationOnItsOwnThread) {
    LoopbackListener listener("/");
    ASSERT_TRUE(listener.Start());
    // Atomic because the listener's thread sets it while the test's thread polls it.
    std::atomic<bool> stopped{false};
    Task<LoopbackRequest> next = listener.NextRequest();
    // A Stop that waited here for the listener's thread to end would wait for itself and hang.
    next.OnCompleted([&] {
        listener.Stop();  // runs on the listener's thread, inside its own handler
        stopped = true;
    });
    WebRequest client = WebRequest::Get(listener.Prefix());
    auto operation = client.SendWebRequest();
    ASSERT_TRUE(PumpUntil([&] { return stopped.load() && operation.IsDone(); }));
    EXPECT_FALSE(listener.IsListening());
    // The continuation stopped the listener without answering, so the client is cut off.
    EXPECT_EQ(client.Result(), WebRequestResult::ConnectionError);
}

}  // namespace

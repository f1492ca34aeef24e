// The player list, feed entries and session continuation requests against the HTTP test peer: what each
// sends and hands over, and the 401 path through the shared token refresh.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "core/PlayerStore.h"
#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "support/ApiPeerTest.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::api_texts;

namespace {

// Runs three service routines, the player list, the feed entries and the session continuation,
// through one table, so that the same checks on headers, replies, errors and the 401 path cover
// them all. A table entry holds a path, a good reply and a function that makes the routine; the
// fixture starts it on the service, and its callbacks reduce the reply to Json in an Outcome. The
// stored tokens are shared between rounds, so loops that refresh put the old access token back.
constexpr const char* kAccess = "access-token-Q1";
constexpr const char* kRefresh = "refresh-token-Q2";
constexpr const char* kNewAccess = "access-token-Q3";

// The peer matches and records paths with a leading slash, which the path constants do not have.
std::string UrlPath(std::string_view path) { return "/" + std::string(path); }

struct Outcome {
    int successes = 0;
    int errors = 0;
    std::string error;
    Json reply;
};

// One of the three routines, made on the service with callbacks that fill `outcome`.
struct Routine3 {
    std::string name;
    std::string_view path;
    std::string reply;  // a well-formed reply
    std::function<Routine(ApiService&, OnlineGameController*, Outcome&)> make;
};

// The order is part of the contract: other tests pick entries by index, with 0 for the player
// list, 1 for the feed entries and 2 for the session continuation.
std::vector<Routine3> AllThree() {
    // The makers below capture this lambda by value, since it is a local and they are called after
    // AllThree has returned. The callback it builds holds the Outcome by reference, so the Outcome
    // must outlive the routine.
    auto fail = [](Outcome& outcome) {
        return [&outcome](const std::string& error) {
            ++outcome.errors;
            outcome.error = error;
        };
    };
    return {
        {"player list", texts::kPlayerListPath, R"([{"playerId":4,"playerName":"Bo","pictureRef":"a b"}])",
         [fail](ApiService& api, OnlineGameController*, Outcome& outcome) {
             return api.PlayerListQueryRoutine(
                 [&outcome](const std::vector<PlayerSummary>& list) {
                     ++outcome.successes;
                     outcome.reply = Json::array();
                     for (const PlayerSummary& entry : list)
                         outcome.reply.push_back({{"id", entry.playerId}, {"address", *entry.pictureAddress}});
                 },
                 fail(outcome));
         }},
        {"feed entries", texts::kAuthorizedQueryPath, R"({"message":"ok","entries":[{"playerId":8}]})",
         [fail](ApiService& api, OnlineGameController*, Outcome& outcome) {
             return api.AuthorizedQueryRoutine(
                 [&outcome](const AuthorizedQueryReply& reply) {
                     ++outcome.successes;
                     outcome.reply = ToJson(reply);
                 },
                 fail(outcome));
         }},
        {"session continuation", texts::kSocketContinuationPath, R"({"session":{"seat1":{"id":"s1"}}})",
         [fail](ApiService& api, OnlineGameController* controller, Outcome& outcome) {
             // "room-7" is the text posted in the form body, and the final 1 is the start that the
             // controller's fill has to report, which Fills() reads back from the log.
             return api.SocketContinuationRoutine(
                 controller, "room-7",
                 [&outcome](const SessionContinuationReply& reply) {
                     ++outcome.successes;
                     outcome.reply = reply.session;
                 },
                 fail(outcome), 1);
         }},
    };
}

class SelfDrivenRequests : public testing_support::ApiPeerTest {
protected:
    // The session store and the controller are created before any request, because the
    // continuation writes its record to the one and fills panels through the other. The closing
    // frame lets the new components start before a test sends anything.
    SelfDrivenRequests() {
        store = GameObject::Create("session")->AddComponent<SessionDataStore>();
        controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        PlayerStore::WriteStoredToken(PlayerStore::Token::Access, kAccess);
        PlayerStore::WriteStoredToken(PlayerStore::Token::Refresh, kRefresh);
        PlayerPrefs::Save();
        Step();
    }
    // Checks after each test, including one that stopped at an ASSERT, that none of the three
    // token values was logged.
    ~SelfDrivenRequests() override {
        for (const LogEntry& entry : log.Entries())
            for (const char* token : {kAccess, kRefresh, kNewAccess})
                EXPECT_EQ(entry.text.find(token), std::string::npos) << entry.text;
    }

    Coroutine Run(const Routine3& routine, Outcome& outcome) {
        return api->StartCoroutine(routine.make(*api, controller, outcome));
    }
    // An absent header gives an empty string, so a request sent without a token fails the
    // comparison instead of throwing.
    static std::string Bearer(const PeerJson& request) {
        return request["headers"].value("authorization", std::string());
    }

    SessionDataStore* store = nullptr;
    OnlineGameController* controller = nullptr;
    // The start of each session record continuation that ran, in order.
    std::vector<int> Fills() {
        std::vector<int> starts;
        // Formatting the message with an empty argument yields its fixed text, which serves as the
        // search prefix. The number logged right after it is then parsed, so a fill that starts at
        // 1 adds 1 to the list; entries without the prefix are passed over.
        const std::string prefix = FormatText(mossgrove::online_texts::kSessionContinuing, {""});
        for (const LogEntry& entry : log.Entries())
            if (const auto at = entry.text.find(prefix); at != std::string::npos)
                starts.push_back(std::stoi(entry.text.substr(at + prefix.size())));
        return starts;
    }
};

TEST_F(SelfDrivenRequests, EachSendsWithTheStoredTokenAndHandsOverItsReply) {
    for (const Routine3& routine : AllThree()) {
        SCOPED_TRACE(routine.name);
        // Clears the recorded requests so that the count of one belongs to this routine alone.
        peer->Post("/http/reset");
        Script(UrlPath(routine.path), 200, routine.reply);
        Outcome outcome;
        Coroutine running = Run(routine, outcome);
        ASSERT_TRUE(PumpUntil([&] { return outcome.successes + outcome.errors > 0; }));
        EXPECT_EQ(outcome.successes, 1);
        EXPECT_EQ(outcome.errors, 0);
        std::vector<PeerJson> sent = Received(UrlPath(routine.path));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Bearer(sent[0]), std::string(texts::kBearerPrefix) + kAccess);
        EXPECT_EQ(sent[0]["headers"].value(std::string("x-ternwick-client"), std::string()),
                  texts::kServiceHeaderValue);
    }
}

TEST_F(SelfDrivenRequests, TheRepliesAreReadAsEachCallerNeedsThem) {
    std::vector<Routine3> all = AllThree();
    Outcome list;
    Script(UrlPath(all[0].path), 200, all[0].reply);
    Run(all[0], list);
    ASSERT_TRUE(PumpUntil([&] { return list.successes == 1; }));
    // The picture name reaches its address escaped as one path segment.
    EXPECT_EQ(list.reply[0]["id"], 4);
    // The scripted picture name is "a b"; its space has to arrive as %20, because a plus sign
    // would stand for itself in a path.
    EXPECT_NE(list.reply[0]["address"].get<std::string>().find("a%20b"), std::string::npos);

    Outcome feed;
    Script(UrlPath(all[1].path), 200, all[1].reply);
    Run(all[1], feed);
    ASSERT_TRUE(PumpUntil([&] { return feed.successes == 1; }));
    ASSERT_EQ(feed.reply["entries"].size(), 1u);
    EXPECT_EQ(feed.reply["entries"][0]["playerId"], 8);

    // The continuation posts its text as a form, stores the record, and on the reply's next frame the
    // controller fills its panels from the given start before the caller hears.
    Outcome continuation;
    Script(UrlPath(all[2].path), 200, all[2].reply);
    Run(all[2], continuation);
    ASSERT_TRUE(PumpUntil([&] { return continuation.successes == 1; }));
    EXPECT_EQ(Received(UrlPath(all[2].path))[0]["body"], std::string(texts::kSocketContinuationField) + "=room-7");
    ASSERT_EQ(store->entries.size(), 1u);
    EXPECT_EQ(store->entries[0].id, "s1");
    // One more frame after the callback, so that a second fill would be logged and break the
    // comparison with a single start of 1.
    Step();
    EXPECT_EQ(Fills(), (std::vector<int>{1}));
}

TEST_F(SelfDrivenRequests, AnUnreadableOrFailedReplyEndsInOneErrorCallback) {
    struct Case {
        std::string name;
        std::size_t routine;
        int status;
        std::string body;
    };
    // The player list must be an array, so an object is refused even though it is valid JSON and
    // came with status 200. The other cases cover a body that does not parse and two error
    // statuses, neither of which leads to a resend.
    for (const Case& c : std::vector<Case>{{"list is an object", 0, 200, R"({"players":[]})"},
                                           {"list is not JSON", 0, 200, "<html>"},
                                           {"feed answers 500", 1, 500, "down"},
                                           {"continuation answers 404", 2, 404, "gone"}}) {
        SCOPED_TRACE(c.name);
        peer->Post("/http/reset");
        // Copied out by value, because the vector returned by AllThree() is a temporary that is
        // gone after this statement.
        const Routine3 routine = AllThree()[c.routine];
        Script(UrlPath(routine.path), c.status, c.body);
        Outcome outcome;
        Coroutine running = Run(routine, outcome);
        ASSERT_TRUE(PumpUntil([&] { return running.IsDone(); }));
        EXPECT_EQ(outcome.errors, 1);
        EXPECT_EQ(outcome.successes, 0);
        EXPECT_EQ(Received(UrlPath(routine.path)).size(), 1u);
    }
    // Gives a fill one more frame to appear before the check that the refused continuation started
    // none.
    Step();
    EXPECT_TRUE(Fills().empty());
}

TEST_F(SelfDrivenRequests, A401RefreshesTheTokenAndSendsOnceMoreWithTheNewOne) {
    for (const Routine3& routine : AllThree()) {
        SCOPED_TRACE(routine.name);
        peer->Post("/http/reset");
        // The warning searched for below has to come from this round; two of the routines share
        // the same text, so an older entry could satisfy the check.
        log.Clear();
        Script(UrlPath(routine.path), 401, "{}");
        // The 200 ms delay holds the refresh open until the path has been switched to its good
        // reply; otherwise the resend could meet the 401 again.
        Script(UrlPath(texts::kRefreshPath), 200,
               std::string(R"({"accessToken":")") + kNewAccess + R"(","expiry":1893456000})", 200);
        Outcome outcome;
        Run(routine, outcome);
        ASSERT_TRUE(PumpUntil([&] { return api->refreshInProgress(); }));
        Script(UrlPath(routine.path), 200, routine.reply);
        ASSERT_TRUE(PumpUntil([&] { return outcome.successes + outcome.errors > 0; }));
        EXPECT_EQ(outcome.successes, 1);
        std::vector<PeerJson> sent = Received(UrlPath(routine.path));
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(Bearer(sent[0]), std::string(texts::kBearerPrefix) + kAccess);
        EXPECT_EQ(Bearer(sent[1]), std::string(texts::kBearerPrefix) + kNewAccess);
        EXPECT_EQ(Received(UrlPath(texts::kRefreshPath)).size(), 1u);
        // The feed entries routine logs its own text for a 401, while the other two log the common
        // one.
        const std::string_view warning =
            routine.path == texts::kAuthorizedQueryPath ? texts::kAuthorizedQueryUnauthorized : texts::kUnauthorized;
        bool warned = false;
        for (const LogEntry& entry : log.Entries(LogLevel::Warning)) warned = warned || entry.text == warning;
        EXPECT_TRUE(warned);
        // The refresh replaced the stored access token, and the next round expects its first send
        // to carry the old one.
        PlayerStore::WriteStoredToken(PlayerStore::Token::Access, kAccess);
    }
}

// A refresh that fails sends nothing more, and the caller hears once; a server that keeps answering 401 after
// a good refresh gets one resend only.
TEST_F(SelfDrivenRequests, AFailedRefreshOrASecond401EndsInTheErrorCallback) {
    for (const Routine3& routine : AllThree()) {
        // Two endings for each of the three routines, six rounds in all. With a failing refresh
        // there is one send and the session error; with a working one there are two sends, and the
        // second 401 ends the request.
        for (bool refreshWorks : {false, true}) {
            SCOPED_TRACE(routine.name + (refreshWorks ? ", second 401" : ", refresh fails"));
            peer->Post("/http/reset");
            // Both tokens are written again, because a round with a working refresh leaves the new
            // access token in the store.
            PlayerStore::WriteStoredToken(PlayerStore::Token::Access, kAccess);
            PlayerStore::WriteStoredToken(PlayerStore::Token::Refresh, kRefresh);
            Script(UrlPath(routine.path), 401, "{}");
            if (refreshWorks)
                Script(UrlPath(texts::kRefreshPath), 200,
                       std::string(R"({"accessToken":")") + kNewAccess + R"(","expiry":1893456000})");
            else
                Script(UrlPath(texts::kRefreshPath), 500, "down");
            Outcome outcome;
            Coroutine running = Run(routine, outcome);
            ASSERT_TRUE(PumpUntil([&] { return running.IsDone(); }));
            // Leaves time for a further resend or a second callback to show up before the counts
            // are taken.
            PumpFor(std::chrono::milliseconds(200));
            EXPECT_EQ(outcome.errors, 1);
            EXPECT_EQ(outcome.successes, 0);
            EXPECT_EQ(Received(UrlPath(routine.path)).size(), refreshWorks ? 2u : 1u);
            EXPECT_EQ(Received(UrlPath(texts::kRefreshPath)).size(), 1u);
            if (!refreshWorks) {
                EXPECT_EQ(outcome.error, texts::kSessionRefreshFailed);
            }
            // Failed refreshes are counted on the service across requests, so the count is reset
            // to let each round start from the same state.
            api->ResetRefreshState();
        }
    }
}

}  // namespace

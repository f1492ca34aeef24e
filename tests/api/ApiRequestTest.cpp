// The request routines and the token refresh against the HTTP test peer on loopback. Frames run until the
// awaited outcome, with bounded real-time waits (the peer's time is real).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/ApiReplyRecords.h"
#include "api/ApiRequestBodies.h"
#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequestPump.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"
#include "support/PatternLead.h"
#include "support/Peer.h"

using namespace engine;
using namespace mossgrove;
using engine::test::Peer;
using engine::test::SuitePeer;
using engine::test::PeerJson;
namespace texts = mossgrove::api_texts;

namespace {

// Runs the service's GET, JSON and form requests, and the token refresh behind them, against a
// scripted peer. A test tells the peer what to answer for a path, starts a routine whose callbacks
// fill an Outcome, steps frames until it ends, and then reads back the requests the peer recorded.
// Stored tokens, base address and timeouts outlive a single test, so the fixture sets them afresh
// each time. Where a retry has to succeed, the refresh reply is delayed so that the peer can be
// given a new answer before the retry arrives.
constexpr const char* kAccess = "access-token-A1";
constexpr const char* kRefresh = "refresh-token-R1";
constexpr const char* kNewAccess = "access-token-N2";
// The service's path constants have no leading slash, while the peer records and matches paths
// with one.
const std::string kRefreshUrlPath = "/" + std::string(texts::kRefreshPath);

// What the caller's two callbacks received.
struct Outcome {
    // Counters rather than flags, so that a callback that runs twice, or both callbacks running
    // for one request, shows up as Calls() == 2.
    int successes = 0;
    int errors = 0;
    std::string error;
    Json reply;
    int Calls() const { return successes + errors; }
};

// Fixture with one peer for the whole suite and a new service for each test. The static helpers
// talk to the peer and the token store; the others step frames or start routines on the service.
class ApiRequests : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { peer.Start(); }
    static void TearDownTestSuite() {
        peer.Stop();
    }

    // Both the saved preferences and the token memory are cleared, because a token left in either
    // by the previous test could turn up in this one's headers. The peer's reset likewise drops
    // old scripts and recorded requests, on which the exact request counts below depend.
    ApiRequests() {
        peer->Post("/http/reset");
        PlayerPrefs::DeleteAll();
        PlayerStore::ResetMemory();
        ApiService::SetTimeouts({});
        service = GameObject::Create("api")->AddComponent<ApiService>();
        ApiService::SetBaseAddress(peer->HttpUrl());
    }
    // The check sits in the destructor so that it also runs for a test that left early through an
    // ASSERT. The log belongs to the base class, which is destroyed after this body and is
    // therefore still readable here.
    ~ApiRequests() override {
        // Whatever a test did, no token value reached the log.
        for (const LogEntry& entry : log.Entries()) {
            for (const char* token : {kAccess, kRefresh, kNewAccess})
                EXPECT_EQ(entry.text.find(token), std::string::npos) << entry.text;
        }
        // The timeouts are static, so the short ones some tests set would otherwise carry over
        // into whatever runs next.
        ApiService::SetTimeouts({});
    }

    // Sets the peer's answer for one path. A later call for the same path replaces the earlier
    // answer, which is how the tests turn a 401 into a 200 between the first send and the retry.
    // The delay holds the reply back by that many milliseconds.
    static void Script(const std::string& path, int status, const std::string& body, int delayMs = 0) {
        peer->Post("/http/script",
                   {{"path", path}, {"status", status}, {"body", body}, {"delayMs", delayMs}});
    }
    // Filters the peer's record by exact path and keeps the order of arrival, so index 0 is the
    // first send and index 1 the retry. A path that was not requested gives an empty list.
    static std::vector<PeerJson> Received(const std::string& path) {
        std::vector<PeerJson> found;
        for (const PeerJson& request : peer->Get("/http/requests"))
            if (request["path"] == path) found.push_back(request);
        return found;
    }
    // Writes through the store's own token functions instead of raw preferences, since tokens are
    // kept there in protected form. An empty refresh string stands for a player without a refresh
    // token.
    static void StoreTokens(const std::string& access, const std::string& refresh) {
        PlayerStore::WriteStoredToken(PlayerStore::Token::Access, access);
        PlayerStore::WriteStoredToken(PlayerStore::Token::Refresh, refresh);
        PlayerPrefs::Save();
    }
    static std::string NewTokenReply() {
        return std::string(R"({"accessToken":")") + kNewAccess + R"(","expiry":1893456000})";
    }

    // Steps frames until `done()` holds; false when `limit` of real time passed first.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        // The steady clock keeps the limit right even if the system time is changed during a run.
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            // The limit is tested between frames, so a call can run over it by one frame and one
            // wait. A condition that holds on entry returns true without stepping a frame.
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            // Waiting on the pump between frames keeps the loop from spinning while the peer
            // works. The second done() check skips that wait after the frame that brought the
            // outcome.
            if (!done()) WebRequestPump::Current().WaitForActivity(std::chrono::milliseconds(20));
        }
        return true;
    }
    // Runs the frames for `seconds` of real time (to see that nothing more happens).
    void PumpFor(std::chrono::milliseconds duration) {
        // The condition is never true, so PumpUntil runs to its limit and returns false, which is
        // the expected end here and is ignored.
        PumpUntil([] { return false; }, duration);
    }

    // Builds a success callback that turns any reply type into Json, so that one Outcome serves
    // all of them. It holds the Outcome by reference, so the Outcome must outlive the request.
    template <typename T>
    static ApiService::SuccessCallback<T> Succeed(Outcome& outcome) {
        return [&outcome](const T& reply) {
            ++outcome.successes;
            // The branch is chosen at compile time: a reply that is already Json is copied, and
            // ToJson is needed just for the record types.
            if constexpr (std::is_same_v<T, Json>)
                outcome.reply = reply;
            else
                outcome.reply = ToJson(reply);
        };
    }
    static ApiService::ErrorCallback Fail(Outcome& outcome) {
        return [&outcome](const std::string& error) {
            ++outcome.errors;
            outcome.error = error;
        };
    }
    // Starts the routine on the service itself, so stopping the service's coroutines would stop
    // this request too. Tests that need the two apart start it on another component.
    Coroutine Get(const std::string& path, Outcome& outcome) {
        return service->StartCoroutine(
            service->SendGet<ModeSwitchReply>(path, Succeed<ModeSwitchReply>(outcome), Fail(outcome)));
    }

    // Inline so that the static member is defined here in the class. It is started once for the
    // suite, and each test's constructor clears what the previous test left in it.
    static inline SuitePeer peer;
    ApiService* service = nullptr;
};

// Header names as the peer saw them, lower-cased, in the order they came.
std::vector<std::string> HeaderOrder(const PeerJson& request) {
    std::vector<std::string> names;
    const PeerJson& raw = request["rawHeaders"];
    // The raw headers are a flat list of alternating names and values, hence the step of two.
    // Writing the bound as i + 1 < size handles an empty list without unsigned underflow and
    // ignores a name without a value.
    for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
        std::string name = raw[i].get<std::string>();
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        names.push_back(name);
    }
    return names;
}

// Node keys its headers object by lower-case names, so the name must be passed in lower case. A
// header that did not arrive reads as "<absent>", which keeps it distinct from one that came with
// an empty value.
std::string Header(const PeerJson& request, const std::string& lowerName) {
    const PeerJson& headers = request["headers"];
    return headers.contains(lowerName) ? headers[lowerName].get<std::string>() : "<absent>";
}

// The given headers, in the order they were received (others left out).
std::vector<std::string> OrderOf(const PeerJson& request, const std::vector<std::string>& names) {
    std::vector<std::string> order;
    for (const std::string& name : HeaderOrder(request))
        if (std::find(names.begin(), names.end(), name) != names.end()) order.push_back(name);
    return order;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Lowered once here because HeaderOrder and Header work on lower-case names; the constants in
// their original spelling would match nothing.
const std::string kAuth = Lower(texts::kAuthorizationHeader);
const std::string kService = Lower(texts::kServiceHeader);
const std::string kType = "content-type";

// ---- Addresses and the service ----

TEST_F(ApiRequests, BuildUrlJoinsTheBaseAndThePathWithoutItsLeadingSlashes) {
    ApiService::SetBaseAddress("https://host/base");
    // Leading slashes are removed however many there are, and a trailing one stays. So "//a/b"
    // gives base/a/b, while "///" has nothing left after stripping and gives the base with a
    // single slash, the same as an empty path.
    for (auto [path, url] :
         std::vector<std::pair<std::string, std::string>>{{"a/b", "https://host/base/a/b"},
                                                          {"/a/b", "https://host/base/a/b"},
                                                          {"//a/b", "https://host/base/a/b"},
                                                          {"a/b/", "https://host/base/a/b/"},
                                                          {"///", "https://host/base/"},
                                                          {"", "https://host/base/"}}) {
        EXPECT_EQ(ApiService::BuildUrl(path), url) << path;
    }
}

TEST_F(ApiRequests, ALaterServiceDestroysItselfAndTheFirstKeepsItsAddress) {
    EXPECT_EQ(ApiService::Instance(), service);
    GameObject* second = GameObject::Create("api again");
    second->AddComponent<ApiService>();
    // The extra service is looked for after a frame, which gives its destruction time to take
    // effect before the objects are counted.
    Step();
    EXPECT_EQ(ApiService::Instance(), service);
    EXPECT_EQ(FindObjectsOfType<ApiService>().size(), 1u);
    // The base address is static and shared by all services, so this shows that the second one's
    // creation left it alone.
    EXPECT_EQ(ApiService::BaseAddress(), peer->HttpUrl());
}

// ---- Headers ----

TEST_F(ApiRequests, EachTransportSendsItsHeadersInOrder) {
    Script("/get", 200, "{}");
    Script("/json", 200, "{}");
    Script("/form", 200, "{}");
    struct Case {
        bool token;
        std::string path;
        std::string auth;
        std::string serviceValue;
        std::string type;
        std::vector<std::string> order;
    };
    const std::string bearer = std::string(texts::kBearerPrefix) + kAccess;
    const std::string serviceValue(texts::kServiceHeaderValue);
    const std::string json(texts::kJsonContentType);
    const std::string form = "application/x-www-form-urlencoded";
    // Node trims the bare prefix's trailing space.
    const std::string barePrefix = "Bearer";
    // The transports differ most without a token. GET leaves the authorization header out, JSON
    // still sends the bare prefix, and the form post sends neither authorization nor the service
    // header. With a token, all three send both, and the two posts put the content type first.
    std::vector<Case> cases = {
        {true, "/get", bearer, serviceValue, "<absent>", {kAuth, kService}},
        {false, "/get", "<absent>", serviceValue, "<absent>", {kService}},
        {true, "/json", bearer, serviceValue, json, {kType, kAuth, kService}},
        {false, "/json", barePrefix, serviceValue, json, {kType, kAuth, kService}},
        {true, "/form", bearer, serviceValue, form, {kType, kAuth, kService}},
        {false, "/form", "<absent>", "<absent>", form, {kType}},
    };
    for (const Case& c : cases) {
        // A reset for each case keeps the count of received requests at one, since "/get", "/json"
        // and "/form" are each used twice.
        peer->Post("/http/reset");
        Script(c.path, 200, "{}");
        // Removes the token a previous case stored; otherwise the cases without a token would send
        // it.
        PlayerPrefs::DeleteAll();
        if (c.token) StoreTokens(kAccess, kRefresh);
        Outcome outcome;
        if (c.path == "/get") {
            Get("get", outcome);
        } else if (c.path == "/json") {
            service->StartCoroutine(service->SendJson<ModeSwitchReply>(
                "json", UserIdBody{0, 5, 0}, Succeed<ModeSwitchReply>(outcome), Fail(outcome)));
        } else {
            WebForm body;
            body.AddField("name", "value");
            service->StartCoroutine(ApiService::PostForm<ModeSwitchReply>(
                "form", body, Succeed<ModeSwitchReply>(outcome), Fail(outcome)));
        }
        ASSERT_TRUE(PumpUntil([&] { return outcome.Calls() > 0; })) << c.path;
        std::vector<PeerJson> received = Received(c.path);
        ASSERT_EQ(received.size(), 1u) << c.path;
        const PeerJson& request = received[0];
        std::string label = c.path + (c.token ? " with a token" : " without a token");
        EXPECT_EQ(Header(request, kAuth), c.auth) << label;
        EXPECT_EQ(Header(request, kService), c.serviceValue) << label;
        // Compares just the start, so that a parameter after the media type, such as a charset,
        // does not fail the case. For "<absent>" the comparison covers the whole text.
        EXPECT_EQ(Header(request, kType).substr(0, c.type.size()), c.type) << label;
        EXPECT_EQ(OrderOf(request, {kAuth, kService, kType}), c.order) << label;
        if (c.path == "/json") {
            // The body is compared as text, so this also fixes the member order and shows that
            // zero members are written and not left out.
            EXPECT_EQ(request["body"], R"({"firstId":0,"secondId":5,"thirdId":0})");
        } else if (c.path == "/form") {
            EXPECT_EQ(request["body"], "name=value");
        }
        EXPECT_EQ(request["method"], c.path == "/get" ? "GET" : "POST") << label;
    }
}

TEST_F(ApiRequests, TheRefreshSendsTheRefreshTokenAndAnEmptyBody) {
    StoreTokens(kAccess, kRefresh);
    Script(kRefreshUrlPath, 200, NewTokenReply());
    bool refreshed = false;
    // Calls the refresh directly, without a 401 before it. A refresh that reports false leaves the
    // flag unset, so the wait below then runs to its limit and fails the test.
    service->StartCoroutine(service->UnauthorizedRoutine([&](bool ok) { refreshed = ok; }));
    ASSERT_TRUE(PumpUntil([&] { return refreshed; }));
    std::vector<PeerJson> received = Received(kRefreshUrlPath);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["method"], "POST");
    EXPECT_EQ(received[0]["body"], "");
    EXPECT_EQ(Header(received[0], kAuth), std::string(texts::kBearerPrefix) + kRefresh);
    EXPECT_EQ(Header(received[0], kType), texts::kJsonContentType);
    // Here the content type comes last, unlike in the JSON requests, where it leads.
    EXPECT_EQ(OrderOf(received[0], {kAuth, kService, kType}),
              (std::vector<std::string>{kAuth, kService, kType}));

    // The new token is stored (protected) and held in memory with its expiry, and the next request uses it.
    EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Access), kNewAccess);
    EXPECT_EQ(PlayerStore::accessToken, kNewAccess);
    EXPECT_EQ(PlayerStore::accessTokenExpiry, 1893456000);
    EXPECT_EQ(service->refreshAttempt(), 0);
    EXPECT_FALSE(service->refreshInProgress());
    Script("/after", 200, "{}");
    Outcome outcome;
    Get("after", outcome);
    ASSERT_TRUE(PumpUntil([&] { return outcome.Calls() > 0; }));
    // Uses at(), which throws on an empty list, so a request that did not arrive is reported as a
    // test failure instead of reading past the end.
    EXPECT_EQ(Header(Received("/after").at(0), kAuth), std::string(texts::kBearerPrefix) + kNewAccess);
}

// ---- Outcomes ----

TEST_F(ApiRequests, EveryOutcomeEndsInExactlyOneCallback) {
    // Both tokens are stored so that a refresh would be possible. The check below that no refresh
    // was sent then depends on the status alone, which matters most for the 403 case.
    StoreTokens(kAccess, kRefresh);
    struct Case {
        std::string name;
        int status;
        std::string body;
        bool success;
        std::string errorStart;  // of the error text, when it fails
    };
    const std::string unreadable(testing_support::PatternLead(texts::kReplyUnreadableError));
    // A 200 counts as a success when its body is a JSON object, even one whose members have the
    // wrong kind. An array is valid JSON but not a record, so it ends as unreadable. An error
    // status decides before the body is looked at.
    std::vector<Case> cases = {
        {"a record", 200, R"({"success":true,"message":"ok","data":[1,2]})", true, ""},
        {"members of the wrong kind", 200, R"({"success":"yes","message":"ok"})", true, ""},
        {"not JSON", 200, "<html>oops</html>", false, unreadable},
        {"an empty body", 200, "", false, unreadable},
        {"an array", 200, "[1,2]", false, unreadable},
        {"a server error", 500, R"({"success":false})", false, "Request failed: "},
        {"forbidden (no refresh)", 403, "{}", false, "Request failed: "},
        {"not found", 404, "", false, "Request failed: "},
    };
    for (const Case& c : cases) {
        peer->Post("/http/reset");
        Script("/thing", c.status, c.body);
        Outcome get;
        Outcome json;
        Coroutine getRoutine = Get("thing", get);
        Coroutine jsonRoutine = service->StartCoroutine(service->SendJson<ModeSwitchReply>(
            "thing", EmptyBodyK{}, Succeed<ModeSwitchReply>(json), Fail(json)));
        // Waits for the routines to end and not for the callbacks, so that a routine that ends
        // without calling back fails the count below at once instead of running into the time
        // limit.
        ASSERT_TRUE(PumpUntil([&] { return getRoutine.IsDone() && jsonRoutine.IsDone(); })) << c.name;
        // Gives a second, late callback the chance to arrive before the calls are counted.
        PumpFor(std::chrono::milliseconds(50));
        for (const Outcome* outcome : {&get, &json}) {
            EXPECT_EQ(outcome->Calls(), 1) << c.name;
            EXPECT_EQ(outcome->successes, c.success ? 1 : 0) << c.name;
            EXPECT_EQ(outcome->error.substr(0, c.errorStart.size()), c.errorStart) << c.name;
        }
        EXPECT_TRUE(Received(kRefreshUrlPath).empty()) << c.name;
        if (c.status >= 400) {
            EXPECT_NE(get.error.find("(code " + std::to_string(c.status) + ")"), std::string::npos);
        }
    }
}

TEST_F(ApiRequests, ARecordReplyKeepsDefaultsForWrongMembersAndWarnsOnce) {
    Script("/thing", 200, R"({"success":"yes","message":"kept","data":{"a":1}})");
    Outcome outcome;
    Get("thing", outcome);
    ASSERT_TRUE(PumpUntil([&] { return outcome.Calls() > 0; }));
    EXPECT_EQ(outcome.reply["success"], false);
    EXPECT_EQ(outcome.reply["message"], "kept");
    EXPECT_EQ(outcome.reply["data"]["a"], 1);
    // Just one member has the wrong kind: "success" holds text, so it keeps its default of false.
    // The other two are read as sent, including the object in "data".
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
}

TEST_F(ApiRequests, ADocumentReplyTakesAnyJsonAndTheParserMessageOtherwise) {
    Script("/doc", 200, "[1,{\"a\":true}]");
    Script("/bad", 200, "{\"a\":");
    Outcome document;
    Outcome bad;
    // Asking for Json instead of a record drops the demand for an object, so an array, which a
    // record request rejects, is handed over unchanged.
    service->StartCoroutine(service->SendGet<Json>("doc", Succeed<Json>(document), Fail(document)));
    service->StartCoroutine(service->SendGet<Json>("bad", Succeed<Json>(bad), Fail(bad)));
    ASSERT_TRUE(PumpUntil([&] { return document.Calls() + bad.Calls() == 2; }));
    EXPECT_EQ(Dump(document.reply), "[1,{\"a\":true}]");
    EXPECT_EQ(bad.errors, 1);
    const std::string_view unreadable = testing_support::PatternLead(texts::kReplyUnreadableError);
    ASSERT_EQ(bad.error.rfind(unreadable, 0), 0u);
    EXPECT_GT(bad.error.size(), unreadable.size());  // the parser's message follows
    // The well-formed document adds no error entry, so the single one comes from "/bad".
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(ApiRequests, AFormPostFailsWithTheErrorTextOnAnyErrorStatusAndNeverRefreshes) {
    StoreTokens(kAccess, kRefresh);
    for (int status : {400, 401, 403, 500, 503}) {
        peer->Post("/http/reset");
        // The body claims success on purpose, to show that the status decides.
        Script("/form", status, R"({"success":true})");
        Outcome outcome;
        Coroutine routine = service->StartCoroutine(ApiService::PostForm<ModeSwitchReply>(
            "form", WebForm{}, Succeed<ModeSwitchReply>(outcome), Fail(outcome)));
        ASSERT_TRUE(PumpUntil([&] { return routine.IsDone(); })) << status;
        EXPECT_EQ(outcome.errors, 1) << status;
        EXPECT_EQ(outcome.successes, 0) << status;
        EXPECT_EQ(outcome.error.find("Request failed"), std::string::npos) << status;  // the bare error text
        // Even the 401 starts no refresh here, although a refresh token is stored; the form
        // routine is static and works without a service object.
        EXPECT_TRUE(Received(kRefreshUrlPath).empty()) << status;
    }
}

TEST_F(ApiRequests, AFormReplyThatDoesNotParseNamesItsSizeNotItsText) {
    // Leaves off the closing brace, so the body fails to parse while still holding a token. Its
    // size is 16 characters up to the token, 15 for the token and 1 for the quote, so the error
    // has to end with the text formatted with 32.
    const std::string body = R"({"accessToken":")" + std::string(kAccess) + "\"";
    Script("/form", 200, body);
    Outcome outcome;
    service->StartCoroutine(ApiService::PostForm<ModeSwitchReply>(
        "form", WebForm{}, Succeed<ModeSwitchReply>(outcome), Fail(outcome)));
    ASSERT_TRUE(PumpUntil([&] { return outcome.Calls() > 0; }));
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.error.rfind(testing_support::PatternLead(texts::kFormReplyUnreadable), 0), 0u);
    EXPECT_TRUE(outcome.error.ends_with(FormatText(texts::kReplyNotJson, {std::to_string(body.size())})))
        << outcome.error;
    EXPECT_EQ(outcome.error.find(kAccess), std::string::npos);
}

TEST_F(ApiRequests, RepliesAreLoggedWithTheirTokensMasked) {
    // The tokens sit one level down, in "user", and use two key spellings, so masking has to reach
    // nested members and both forms. The fixture's destructor then checks that neither value was
    // logged.
    Script("/signin", 200,
           R"({"success":true,"user":{"accessToken":")" + std::string(kAccess) + R"(","refresh_token":")" +
               kRefresh + R"(","name":"Ada"}})");
    Outcome outcome;
    service->StartCoroutine(service->SendGet<Json>("signin", Succeed<Json>(outcome), Fail(outcome)));
    ASSERT_TRUE(PumpUntil([&] { return outcome.Calls() > 0; }));
    EXPECT_EQ(outcome.reply["user"]["accessToken"], kAccess);  // the caller gets it, the log does not
    // Shows that the rest of the reply is still logged; without this, a log that dropped the whole
    // reply would pass as well.
    EXPECT_TRUE(log.Contains("\"name\":\"Ada\""));
    EXPECT_TRUE(log.Contains(texts::kMasked));
}

TEST_F(ApiRequests, ACallbackThatThrowsIsLoggedAndNotFollowedByTheErrorCallback) {
    Script("/thing", 200, "{}");
    int errors = 0;
    Coroutine routine = service->StartCoroutine(service->SendGet<ModeSwitchReply>(
        "thing", [](const ModeSwitchReply&) { throw std::runtime_error("screen fault"); },
        [&](const std::string&) { ++errors; }));
    ASSERT_TRUE(PumpUntil([&] { return routine.IsDone(); }));
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(log.Contains("screen fault"));
}

TEST_F(ApiRequests, ARequestWithoutAnAnswerTimesOutWithCodeZero) {
    ApiService::SetTimeouts({1, 1, 1, 1});
    Script("/slow", 200, "{}", 4000);
    Outcome get;
    Outcome json;
    Outcome form;
    Get("slow", get);
    service->StartCoroutine(
        service->SendJson<ModeSwitchReply>("slow", EmptyBodyK{}, Succeed<ModeSwitchReply>(json), Fail(json)));
    service->StartCoroutine(
        ApiService::PostForm<ModeSwitchReply>("slow", WebForm{}, Succeed<ModeSwitchReply>(form), Fail(form)));
    // The three-second bound is shorter than the scripted four-second reply, so getting all three
    // answers in time proves that they came from the timeouts and not from the late reply.
    ASSERT_TRUE(
        PumpUntil([&] { return get.Calls() + json.Calls() + form.Calls() == 3; }, std::chrono::seconds(3)));
    EXPECT_EQ(get.errors + json.errors + form.errors, 3);
    // No HTTP status was received, so the code is 0. The form's text is not checked for a code,
    // because form posts pass on the bare error text.
    EXPECT_NE(get.error.find("(code 0)"), std::string::npos) << get.error;
    EXPECT_NE(json.error.find("(code 0)"), std::string::npos) << json.error;
}

// ---- 401 and the refresh ----

// The retry carries the new token, the caller hears once, and a routine that waits for the request ends
// only after its callback.
TEST_F(ApiRequests, A401RefreshesOnceAndSendsTheRequestAgainWithTheNewToken) {
    StoreTokens(kAccess, kRefresh);
    Script("/thing", 401, "{}");
    // The 200 ms delay keeps the refresh in flight while the new answer for "/thing" is set below.
    // With an immediate reply, the retry could still meet the old 401.
    Script(kRefreshUrlPath, 200, NewTokenReply(), 200);
    Outcome outcome;
    bool waiterEnded = false;
    // Starts at -1, so that a waiter that did not get past its await is distinct from one that
    // ended before the callback, which would record 0.
    int callsWhenWaiterEnded = -1;
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // named local that lives until the routine has ended. A temporary would be gone after the
    // first suspension.
    auto waiter = [&]() -> Routine {
        Routine request =
            service->SendGet<ModeSwitchReply>("thing", Succeed<ModeSwitchReply>(outcome), Fail(outcome));
        co_await std::move(request);
        waiterEnded = true;
        callsWhenWaiterEnded = outcome.Calls();
    };
    service->StartCoroutine(waiter());
    ASSERT_TRUE(PumpUntil([&] { return service->refreshInProgress(); }));
    Script("/thing", 200, R"({"success":true,"message":"second time"})");
    ASSERT_TRUE(PumpUntil([&] { return waiterEnded; }));
    EXPECT_EQ(callsWhenWaiterEnded, 1);
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(outcome.reply["message"], "second time");
    std::vector<PeerJson> sent = Received("/thing");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Header(sent[0], kAuth), std::string(texts::kBearerPrefix) + kAccess);
    EXPECT_EQ(Header(sent[1], kAuth), std::string(texts::kBearerPrefix) + kNewAccess);
    EXPECT_EQ(Received(kRefreshUrlPath).size(), 1u);
}

TEST_F(ApiRequests, TwoRequestsRejectedTogetherShareOneRefresh) {
    StoreTokens(kAccess, kRefresh);
    Script("/a", 401, "{}");
    Script("/b", 401, "{}");
    // Half a second leaves time for both 401s to arrive during one refresh and for both paths to
    // be given their new answers.
    Script(kRefreshUrlPath, 200, NewTokenReply(), 500);
    Outcome a;
    Outcome b;
    Get("a", a);
    service->StartCoroutine(
        service->SendJson<ModeSwitchReply>("b", EmptyBodyK{}, Succeed<ModeSwitchReply>(b), Fail(b)));
    ASSERT_TRUE(PumpUntil([&] { return service->refreshInProgress(); }));
    Script("/a", 200, "{}");
    Script("/b", 200, "{}");
    ASSERT_TRUE(PumpUntil([&] { return a.Calls() == 1 && b.Calls() == 1; }));
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(Received(kRefreshUrlPath).size(), 1u);
    // The caller that refreshed is answered by its retry; the one that waited for it gets the failed outcome.
    EXPECT_EQ(a.successes + b.successes, 1);
    EXPECT_EQ(a.errors + b.errors, 1);
    EXPECT_EQ(a.errors ? a.error : b.error, texts::kSessionRefreshFailed);
    EXPECT_EQ(a.Calls() + b.Calls(), 2);
    // Two first sends and one retry: the request that waited for the other's refresh is not sent
    // again.
    EXPECT_EQ(Received("/a").size() + Received("/b").size(), 3u);
}

TEST_F(ApiRequests, AServerThatKeepsAnswering401GetsTwoAttemptsAndOneError) {
    StoreTokens(kAccess, kRefresh);
    for (bool json : {false, true}) {
        // The tokens are stored once, before the loop, so the second round starts with the access
        // token the first one refreshed. The checks count requests and callbacks and do not depend
        // on which token was sent.
        peer->Post("/http/reset");
        Script("/thing", 401, "{}");
        Script(kRefreshUrlPath, 200, NewTokenReply());
        Outcome outcome;
        Coroutine routine =
            json ? service->StartCoroutine(service->SendJson<ModeSwitchReply>(
                       "thing", EmptyBodyK{}, Succeed<ModeSwitchReply>(outcome), Fail(outcome)))
                 : Get("thing", outcome);
        ASSERT_TRUE(PumpUntil([&] { return routine.IsDone() && outcome.Calls() > 0; }));
        PumpFor(std::chrono::milliseconds(300));
        // The first send gets 401, the refresh succeeds, the resend gets 401 again, and that
        // second 401 goes to the caller without another refresh.
        EXPECT_EQ(Received("/thing").size(), 2u) << json;
        EXPECT_EQ(Received(kRefreshUrlPath).size(), 1u) << json;
        EXPECT_EQ(outcome.errors, 1) << json;
        EXPECT_EQ(outcome.successes, 0) << json;
        EXPECT_NE(outcome.error.find("(code 401)"), std::string::npos) << outcome.error;
    }
}

// A 401 or a 403 to the refresh ends the session: the tokens go, the caller hears once, and the sign-in
// panels come up on the next frame.
TEST_F(ApiRequests, ARejectedRefreshClearsTheSessionWhether401Or403) {
    for (int status : {401, 403}) {
        peer->Post("/http/reset");
        // Stored again in each round, because the previous rejection cleared both tokens.
        StoreTokens(kAccess, kRefresh);
        GameObject* home = GameObject::Create("home");
        GameObject* signIn = GameObject::Create("sign in");
        // Starts inactive while "home" starts active, so both checks below need a real change of
        // state.
        signIn->SetActive(false);
        service->hideOnSignIn = {home};
        service->showOnSignIn = {signIn};
        Script("/thing", 401, "{}");
        Script(kRefreshUrlPath, status, R"({"error":"revoked"})");
        Outcome outcome;
        Get("thing", outcome);
        ASSERT_TRUE(PumpUntil([&] { return outcome.Calls() > 0; })) << status;
        EXPECT_EQ(outcome.errors, 1) << status;
        EXPECT_EQ(outcome.error, texts::kSessionRefreshFailed);
        EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Access), "") << status;
        EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Refresh), "") << status;
        Steps(2);
        EXPECT_FALSE(home->activeSelf()) << status;
        EXPECT_TRUE(signIn->activeSelf()) << status;
        EXPECT_TRUE(log.Contains(texts::kNoToastService));  // no UI-effects service here: one warning
        EXPECT_FALSE(service->refreshInProgress());
        // A single send: after a failed refresh the request is not repeated.
        EXPECT_EQ(Received("/thing").size(), 1u) << status;
        // Empties the log so that the next round has to produce its own warning about the toast
        // service.
        log.Clear();
    }
}

TEST_F(ApiRequests, AnUnreadableRefreshReplyKeepsTheSessionAndEndsTheRequest) {
    StoreTokens(kAccess, kRefresh);
    Script("/thing", 401, "{}");
    // Four replies that arrive with status 200 but bring no usable token: text that is not JSON, a
    // record without the token, an empty token and a token that is a number. Unlike a 401 or 403,
    // none of them clears the stored tokens.
    for (std::string reply :
         {"not json", R"({"expiry":5})", R"({"accessToken":""})", R"({"accessToken":7})"}) {
        Script(kRefreshUrlPath, 200, reply);
        Outcome outcome;
        Get("thing", outcome);
        ASSERT_TRUE(PumpUntil([&] { return outcome.Calls() > 0; })) << reply;
        EXPECT_EQ(outcome.error, texts::kSessionRefreshFailed) << reply;
        EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Access), kAccess) << reply;
        EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Refresh), kRefresh) << reply;
        EXPECT_FALSE(service->refreshInProgress());
    }
}

TEST_F(ApiRequests, WithoutARefreshTokenA401EndsAtOnceWithoutARefreshRequest) {
    // An empty stored refresh token counts as having none, so the request ends without contacting
    // the refresh address.
    StoreTokens(kAccess, "");
    Script("/thing", 401, "{}");
    Outcome outcome;
    Get("thing", outcome);
    ASSERT_TRUE(PumpUntil([&] { return outcome.Calls() > 0; }));
    EXPECT_EQ(outcome.error, texts::kSessionRefreshFailed);
    EXPECT_TRUE(Received(kRefreshUrlPath).empty());
    EXPECT_TRUE(log.Contains(texts::kNoRefreshToken));
}

// The sign-in panel being open does not leave the caller waiting.
TEST_F(ApiRequests, AFailedRefreshWithTheSignInPanelOpenStillAnswersTheCaller) {
    StoreTokens(kAccess, kRefresh);
    GameObject* panel = GameObject::Create("sign-in panel");
    service->signInPanel = panel->AddComponent<MonoBehaviour>();
    ASSERT_TRUE(service->IsSignInPanelOpen());
    Script("/thing", 401, "{}");
    Script(kRefreshUrlPath, 500, "{}");
    Outcome outcome;
    Get("thing", outcome);
    ASSERT_TRUE(PumpUntil([&] { return outcome.Calls() > 0; }));
    // Keeps the frames going after the answer, so that a second error callback would be counted.
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_TRUE(log.Contains(texts::kRetrySignInOpen));
}

// Attempts count non-authorisation failures: the second failed refresh in a row gives up and starts over.
TEST_F(ApiRequests, RefreshAttemptsCountFailuresAndStartOverAfterTheLimit) {
    StoreTokens(kAccess, kRefresh);
    Script(kRefreshUrlPath, 500, "{}");
    auto refresh = [&](bool expected) {
        // An optional keeps "not answered yet" apart from an answer of false, which most calls
        // here expect.
        std::optional<bool> result;
        service->StartCoroutine(service->UnauthorizedRoutine([&](bool ok) { result = ok; }));
        ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
        EXPECT_EQ(result, expected);
    };
    refresh(false);
    // The count goes from 0 to 2 on the first failure and back to 0 on the second, which reaches
    // the limit. The third failure below starts over at 2, and the success after it sets 0.
    EXPECT_EQ(service->refreshAttempt(), 2);
    refresh(false);
    EXPECT_EQ(service->refreshAttempt(), 0);
    EXPECT_TRUE(log.Contains("failed 2 times"));
    // Two calls sent two requests, so a failed refresh is not repeated within its own call;
    // another attempt needs another call.
    EXPECT_EQ(Received(kRefreshUrlPath).size(), 2u);
    // Other failures keep the tokens; a success resets the count at any point.
    EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Refresh), kRefresh);
    refresh(false);
    EXPECT_EQ(service->refreshAttempt(), 2);
    Script(kRefreshUrlPath, 200, NewTokenReply());
    refresh(true);
    EXPECT_EQ(service->refreshAttempt(), 0);
}

// A refresh that never answers times out, frees the refresh for later callers, and answers its request.
TEST_F(ApiRequests, ARefreshThatNeverAnswersDoesNotBlockLaterRefreshes) {
    // The fourth limit is cut to 1 while the others stay long, so it is the refresh that ends
    // early. The caller must hear within four seconds, although the scripted refresh reply takes
    // six.
    ApiService::SetTimeouts({20, 10, 30, 1});
    StoreTokens(kAccess, kRefresh);
    Script("/thing", 401, "{}");
    Script(kRefreshUrlPath, 200, NewTokenReply(), 6000);
    Outcome first;
    Get("thing", first);
    ASSERT_TRUE(PumpUntil([&] { return first.Calls() > 0; }, std::chrono::seconds(4)));
    EXPECT_EQ(first.error, texts::kSessionRefreshFailed);
    EXPECT_FALSE(service->refreshInProgress());

    Script(kRefreshUrlPath, 200, NewTokenReply());
    Outcome second;
    Get("thing", second);
    // "/thing" still answers 401 after the good refresh, so this request ends in an error too. The
    // test looks at the refresh instead: a second one was sent and its token was stored.
    ASSERT_TRUE(PumpUntil([&] { return second.Calls() > 0; }));
    EXPECT_EQ(Received(kRefreshUrlPath).size(), 2u);
    EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Access), kNewAccess);
}

// Stopping the refresh (its service's routines stopped) frees the flag and still answers the request.
TEST_F(ApiRequests, AStoppedRefreshFreesTheFlagAndAnswersItsRequest) {
    StoreTokens(kAccess, kRefresh);
    Script("/thing", 401, "{}");
    Script(kRefreshUrlPath, 200, NewTokenReply(), 3000);
    GameObject* host = GameObject::Create("screen");
    auto* screen = host->AddComponent<MonoBehaviour>();
    Outcome outcome;
    // The request runs on another component while the refresh runs on the service. Stopping the
    // service's coroutines therefore ends the refresh alone and leaves the request waiting for a
    // result.
    screen->StartCoroutine(
        service->SendGet<ModeSwitchReply>("thing", Succeed<ModeSwitchReply>(outcome), Fail(outcome)));
    ASSERT_TRUE(PumpUntil([&] { return service->refreshInProgress(); }));
    service->StopAllCoroutines();
    // Checked without a frame in between: stopping the coroutine must free the flag at once, or a
    // new request could find a refresh that no longer runs.
    EXPECT_FALSE(service->refreshInProgress());
    // The two-second bound is shorter than the three-second refresh reply, so the answer cannot
    // come from that reply.
    ASSERT_TRUE(PumpUntil([&] { return outcome.Calls() > 0; }, std::chrono::seconds(2)));
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.error, texts::kSessionRefreshFailed);
}

}  // namespace

// The desktop browser sign-in end to end without a browser: the URL handler captures the address the game
// opens, the test plays the browser against the loopback listener, the identity-provider side of the test peer
// checks the PKCE exchange, and the scripted web service takes the credential sign-in.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "api/ApiTexts.h"
#include "api/SignInException.h"
#include "api/session/SessionManager.h"
#include "api/signin/DesktopSignInClient.h"
#include "api/signin/PlatformSignIn.h"
#include "core/TextFormat.h"
#include "engine/net/LoopbackListener.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/text/Base64.h"
#include "engine/text/Hash.h"
#include "support/ApiPeerTest.h"
#include "support/PatternLead.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
using testing_support::PatternLead;
namespace texts = mossgrove::signin_texts;
namespace session_text = mossgrove::session_texts;

namespace {

constexpr const char* kClientId = "ternwick-desktop-test";
// Unlike the fallback page, so the body that a browser receives tells which of the two was served.
constexpr const char* kPage = "<p>Signed in. Back to the game!</p>";

// Splits first and decodes afterwards, so an escaped '&' or '=' inside a value does not cut it.
// "a=1&b" gives a -> "1" and b -> "". A repeated name keeps its last value, and an address that
// does not parse gives an empty map.
std::map<std::string, std::string> QueryOf(const std::string& address) {
    std::map<std::string, std::string> query;
    std::optional<Uri> uri = Uri::Parse(address);
    if (!uri) return query;
    std::string_view rest = uri->Query();
    while (!rest.empty()) {
        std::string_view pair = rest.substr(0, rest.find('&'));
        // The last pair has no '&' after it: with "b=2" left, the pair's 3 characters plus 1 would
        // be 4, so min limits the cut to the 3 that remain.
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        std::size_t equals = pair.find('=');
        query[UnescapeDataString(pair.substr(0, equals))] =
            equals == std::string_view::npos ? "" : UnescapeDataString(pair.substr(equals + 1));
    }
    return query;
}

// The same splitting for a posted form body. It decodes with UnescapeUrl, where QueryOf uses
// UnescapeDataString, and expects each field as name=value.
std::map<std::string, std::string> FormOf(const std::string& body) {
    std::map<std::string, std::string> form;
    std::string_view rest = body;
    while (!rest.empty()) {
        std::string_view pair = rest.substr(0, rest.find('&'));
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        std::size_t equals = pair.find('=');
        form[UnescapeUrl(pair.substr(0, equals))] = UnescapeUrl(pair.substr(equals + 1));
    }
    return form;
}

// A test runs the flow in steps: Start opens the address, Authorize gets a code for its
// parameters, and Browse follows the address that Redirect builds. The client then trades the code
// at the peer's token endpoint and hands the identity token to SessionManager, which posts it to
// the scripted service. Exchanges and Received show what each side was sent.
class BrowserSignIn : public testing_support::ApiPeerTest {
protected:
    BrowserSignIn() {
        // The peer is shared between tests, so recorded exchanges and a set behaviour from an
        // earlier one are dropped first.
        peer->Post("/idp/reset");
        std::filesystem::create_directories(pages.path() / "signin");
        // The temporary stream closes at the end of the statement, so the page is complete on disk
        // before anything reads it.
        std::ofstream(pages.path() / std::string(texts::kPageFile)) << kPage;
        Application::SetStreamingAssetsPath(pages.path().string());
        Application::SetUrlHandler([this](const std::string& url) { opened.push_back(url); });
        session = GameObject::Create("session")->AddComponent<SessionManager>();
        session->apiService = api;
        // Lets the session's start-up run once, so that the coroutines it starts exist when the
        // next line stops them.
        Step();
        session->StopAllCoroutines();  // the saved sign-in of the start-up is not under test here
        client = GameObject::Create("signin")->AddComponent<DesktopSignInClient>();
        client->clientId = kClientId;
        client->sessionManager = session;
        client->authorizationEndpoint = peer->HttpUrl() + "/idp/authorize";  // the test plays this page
        client->tokenEndpoint = peer->HttpUrl() + "/idp/token";
        // Port 0 lets the system choose a free port. The tests learn the chosen one from the
        // redirect_uri of the opened address.
        client->redirectPort = 0;
    }
    // The handler holds `this`, so it has to be removed before the fixture is gone.
    ~BrowserSignIn() override {
        Application::SetUrlHandler({});
        Application::SetStreamingAssetsPath({});
    }

    // Starts the sign-in and returns the parameters of the address it opened.
    std::map<std::string, std::string> Start() {
        // The last opened address is the one parsed, so a second Start returns the second
        // sign-in's parameters. When nothing was opened the test is marked failed and the map is
        // empty.
        client->StartBrowserSignIn();
        EXPECT_FALSE(opened.empty());
        return opened.empty() ? std::map<std::string, std::string>{} : QueryOf(opened.back());
    }
    // The provider's sign-in page: the player signs in and the provider issues a code.
    std::string Authorize(const std::map<std::string, std::string>& query, PeerJson extra = PeerJson::object()) {
        // The provider gets the opened parameters, so it can tie the code to their challenge.
        // `extra` carries further fields, such as a different challenge.
        extra["query"] = query;
        return peer->Post("/idp/authorize", extra)["code"].get<std::string>();
    }
    // The browser following the provider's redirect (or anything else a local process sends).
    struct Answer {
        WebRequestResult result;
        long status;
        std::string body;
    };
    // Frames are pumped until the request is done, so the game's side can run and answer
    // meanwhile. A closed port shows in `result` as a connection error; a refusal by an open
    // listener shows in `status`.
    Answer Browse(const std::string& address) {
        WebRequest browser = WebRequest::Get(address);
        auto done = browser.SendWebRequest();
        EXPECT_TRUE(PumpUntil([&] { return done.IsDone(); }));
        return {browser.Result(), static_cast<long>(browser.ResponseCode()), browser.Text()};
    }
    // The code and state were decoded by QueryOf or come from JSON, so they are escaped again
    // here. Throws when the query has no redirect_uri.
    static std::string Redirect(const std::map<std::string, std::string>& query, const std::string& code,
                                const std::string& state) {
        return query.at("redirect_uri") + "?code=" + EscapeDataString(code) + "&state=" + EscapeDataString(state);
    }
    // One entry for each token request that reached the provider, the refused ones included.
    std::vector<PeerJson> Exchanges() const {
        std::vector<PeerJson> all;
        for (const PeerJson& exchange : peer->Get("/idp/exchanges")) all.push_back(exchange);
        return all;
    }
    // The playerId of 5 is what the test of the right redirect expects as the last home player.
    static std::string SignInReply() {
        return R"({"result":"success","accessToken":"svc-access-1","refreshToken":"svc-refresh-1",)"
               R"("user":{"playerId":5,"playerName":"Ann","level":3,"items":[]}})";
    }

    testing_support::TempFolder pages{"ternwick-signin"};
    std::vector<std::string> opened;
    SessionManager* session = nullptr;
    DesktopSignInClient* client = nullptr;
};

TEST_F(BrowserSignIn, TheRightRedirectSignsInThroughTheGameServiceWithTheVerifiedToken) {
    Script(std::string(session_text::kCredentialSignIn.path), 200, SignInReply());
    std::map<std::string, std::string> query = Start();

    // The opened address: a public client asking for a code with an S256 challenge, a state and a nonce, to the
    // fixed loopback path; no secret anywhere.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with(client->authorizationEndpoint + "?"));
    EXPECT_EQ(query["response_type"], "code");
    EXPECT_EQ(query["client_id"], kClientId);
    EXPECT_EQ(query["code_challenge_method"], "S256");
    // A SHA-256 digest has 32 bytes, which is 256 bits; at 6 bits a character that takes 43
    // characters in Base64url without padding.
    EXPECT_EQ(query["code_challenge"].size(), 43u);
    EXPECT_GE(query["state"].size(), 43u);
    EXPECT_GE(query["nonce"].size(), 43u);
    EXPECT_NE(query["state"], query["nonce"]);
    EXPECT_FALSE(query.contains("client_secret"));
    ASSERT_NE(DesktopSignInClient::activeListener(), nullptr);
    // The prefix holds the port the system chose, so the address sent to the provider has to be
    // made after the listener is open.
    EXPECT_EQ(query["redirect_uri"], DesktopSignInClient::activeListener()->Prefix());
    EXPECT_TRUE(query["redirect_uri"].starts_with("http://127.0.0.1:"));
    EXPECT_TRUE(query["redirect_uri"].ends_with(texts::kRedirectPath));
    EXPECT_EQ(session->statusText(), texts::kOpeningBrowser);

    Answer answer = Browse(Redirect(query, Authorize(query), query["state"]));
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, kPage);
    EXPECT_EQ(DesktopSignInClient::activeListener(), nullptr);  // one redirect, then closed

    ASSERT_TRUE(PumpUntil([&] { return session->homeLoadingStarts() == 1; }));
    std::vector<PeerJson> exchanges = Exchanges();
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(exchanges[0]["status"], 200) << exchanges[0]["refusal"];
    const PeerJson& form = exchanges[0]["form"];
    EXPECT_EQ(form["grant_type"], "authorization_code");
    EXPECT_EQ(form["client_id"], kClientId);
    EXPECT_EQ(form["redirect_uri"], query["redirect_uri"]);
    // Recomputes the challenge from the verifier sent in the exchange, which shows that the two
    // belong to the same sign-in.
    EXPECT_EQ(Base64UrlEncode(Sha256(form["code_verifier"].get<std::string>())), query["code_challenge"]);
    EXPECT_FALSE(form.contains("client_secret"));

    // The service gets the identity token itself with the nonce, to verify; not claims read from it.
    std::vector<PeerJson> signIns = Received(std::string(session_text::kCredentialSignIn.path));
    ASSERT_EQ(signIns.size(), 1u);
    std::map<std::string, std::string> sent = FormOf(signIns[0]["body"].get<std::string>());
    const std::string idToken = exchanges[0]["idToken"].get<std::string>();
    EXPECT_EQ(sent[std::string(session_text::kCredentialSignIn.firstField)], idToken);
    EXPECT_EQ(sent[std::string(session_text::kCredentialSignIn.secondField)], query["nonce"]);
    EXPECT_EQ(session->lastHomePlayerId(), "5");

    // The log must hold none of the values that could be used to take over or repeat the exchange.
    for (const std::string& secret : {idToken, form["code_verifier"].get<std::string>(), query["state"],
                                      form["code"].get<std::string>()})
        EXPECT_FALSE(log.Contains(secret));
    EXPECT_TRUE(log.Errors().empty());
}

// Whatever else reaches the port (another path, a forged or stale redirect) is answered and waited past; the
// real redirect afterwards still signs in.
TEST_F(BrowserSignIn, OtherPathsAndWrongStatesAreRefusedWhileTheListenerStaysOpen) {
    Script(std::string(session_text::kCredentialSignIn.path), 200, SignInReply());
    std::map<std::string, std::string> query = Start();
    const std::string code = Authorize(query);
    // What stands before the redirect path: scheme, host and port.
    const std::string origin = query["redirect_uri"].substr(0, query["redirect_uri"].find(texts::kRedirectPath));
    struct Case {
        std::string address;
        long status;
    };
    // The first three miss the exact path and get 404; the third even carries the right code and
    // state, with only the path's last character gone. The others hit the path with a state that
    // is forged, one character too long or absent, and get 400.
    const Case cases[] = {
        {origin + "/favicon.ico", 404},
        {origin + std::string(texts::kRedirectPath) + "favicon.ico", 404},
        {origin + std::string(texts::kRedirectPath.substr(0, texts::kRedirectPath.size() - 1)) + "?code=" + code +
             "&state=" + query["state"],
         404},
        {Redirect(query, code, "forged-state"), 400},
        {Redirect(query, code, query["state"] + "x"), 400},
        {query["redirect_uri"] + "?code=" + code, 400},
    };
    for (const Case& c : cases) {
        Answer answer = Browse(c.address);
        EXPECT_EQ(answer.status, c.status) << c.address;
        EXPECT_NE(DesktopSignInClient::activeListener(), nullptr) << c.address;
    }
    // None of the refused requests led to a token request, so the code is still unspent and can be
    // used for the real redirect below.
    EXPECT_TRUE(Exchanges().empty());
    EXPECT_TRUE(log.Contains(texts::kWrongState));

    Answer answer = Browse(Redirect(query, code, query["state"]));
    EXPECT_EQ(answer.status, 200);
    ASSERT_TRUE(PumpUntil([&] { return session->homeLoadingStarts() == 1; }));
    EXPECT_EQ(Exchanges().size(), 1u);
}

TEST_F(BrowserSignIn, NoRedirectWithinTheTimeLimitEndsTheSignInAndFreesThePort) {
    std::map<std::string, std::string> query = Start();
    // One second short of the limit the listener must still be open; the two seconds that follow
    // put the clock one second past it.
    Step(DesktopSignInClient::kRedirectWaitSeconds - 1);
    EXPECT_NE(DesktopSignInClient::activeListener(), nullptr);
    Step(2);
    Step();
    EXPECT_EQ(DesktopSignInClient::activeListener(), nullptr);
    EXPECT_EQ(session->statusText(), texts::kTimedOut);
    EXPECT_TRUE(log.Contains(PatternLead(texts::kRedirectTimedOut)));

    // Everything in this redirect is right except its time. The connection error shows that the
    // port is closed, not merely that the redirect is refused.
    Answer late = Browse(Redirect(query, Authorize(query), query["state"]));
    EXPECT_EQ(late.result, WebRequestResult::ConnectionError);
    EXPECT_TRUE(Exchanges().empty());
}

TEST_F(BrowserSignIn, AnUnreadablePageFileGivesTheBrowserTheFallbackPageAndTheSignInGoesOn) {
    // The fixture has already written the page, so it is taken away before the redirect arrives
    // and the page is needed.
    std::filesystem::remove(pages.path() / std::string(texts::kPageFile));
    Script(std::string(session_text::kCredentialSignIn.path), 200, SignInReply());
    std::map<std::string, std::string> query = Start();
    Answer answer = Browse(Redirect(query, Authorize(query), query["state"]));
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, texts::kFallbackPage);
    EXPECT_TRUE(log.Contains(PatternLead(texts::kPageUnreadable)));
    EXPECT_EQ(DesktopSignInClient::activeListener(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return session->homeLoadingStarts() == 1; }));
}

TEST_F(BrowserSignIn, ARedirectWithoutACodeAnswersTheBrowserAndSendsNothing) {
    std::map<std::string, std::string> query = Start();
    // The state is right, so this counts as the provider's answer and ends the sign-in, unlike a
    // wrong state, which leaves the listener open.
    Answer answer = Browse(query["redirect_uri"] + "?error=access_denied&state=" + EscapeDataString(query["state"]));
    EXPECT_EQ(answer.body, kPage);
    Steps(3);
    EXPECT_EQ(session->statusText(), texts::kNoCode);
    EXPECT_EQ(DesktopSignInClient::activeListener(), nullptr);
    EXPECT_TRUE(Exchanges().empty());
}

// A token exchange that fails in any way shows one status text and never reaches the game service.
TEST_F(BrowserSignIn, AFailedTokenExchangeStopsBeforeTheGameService) {
    struct Case {
        const char* what;
        // Sent to the provider to replace its answer. An empty object leaves the answer as it is
        // after a reset.
        PeerJson behaviour;
        PeerJson authorize;  // extra fields of the provider's code
        std::string_view logged;
    };
    // A well-formed challenge made from another verifier, so the one the client sends cannot match
    // it and the provider itself refuses the exchange.
    const std::string foreignChallenge = Base64UrlEncode(Sha256("someone-else's-verifier-0123456789abcdefghij"));
    // A 307 asks the client to repeat the POST with its body at the new address, which would hand
    // the code and verifier to another place. The 204 shows that only a 200 is taken as success.
    const Case cases[] = {
        {"server error", {{"status", 500}, {"body", R"({"error":"server_error"})"}}, PeerJson::object(),
         texts::kTokenRequestFailed},
        {"a code issued for another challenge", PeerJson::object(), {{"challenge", foreignChallenge}},
         texts::kTokenRequestFailed},
        {"success other than 200", {{"status", 204}, {"body", ""}}, PeerJson::object(), texts::kTokenRequestFailed},
        {"a redirect elsewhere",
         {{"status", 307}, {"body", ""}, {"headers", {{"Location", peer->HttpUrl() + "/elsewhere"}}}},
         PeerJson::object(), texts::kTokenRequestFailed},
        {"not JSON", {{"status", 200}, {"body", "<html>"}}, PeerJson::object(), texts::kNoIdToken},
        {"no identity token", {{"status", 200}, {"body", R"({"access_token":"a"})"}}, PeerJson::object(),
         texts::kNoIdToken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset makes the count of one exchange hold for each case, and the cleared log ties
        // the logged line to this case.
        peer->Post("/idp/reset");
        peer->Post("/idp/behaviour", c.behaviour);
        log.Clear();
        std::map<std::string, std::string> query = Start();
        Browse(Redirect(query, Authorize(query, c.authorize), query["state"]));
        // Start has put the opening text in the status line, so this wait cannot end on the
        // failure text left by the case before.
        ASSERT_TRUE(PumpUntil([&] { return session->statusText() == texts::kTokenFailed; }));
        EXPECT_TRUE(log.Contains(PatternLead(c.logged)));
        EXPECT_EQ(Exchanges().size(), 1u);
    }
    EXPECT_TRUE(Received(std::string(session_text::kCredentialSignIn.path)).empty());
    EXPECT_TRUE(Received("elsewhere").empty());  // the code and verifier went nowhere else
    EXPECT_EQ(session->homeLoadingStarts(), 0);
}

TEST_F(BrowserSignIn, ATokenEndpointThatDoesNotAnswerInTimeIsGivenUp) {
    // The delay runs in real time, while Step moves the game's clock, so the limit passes in the
    // game before the answer arrives.
    peer->Post("/idp/behaviour", {{"delayMs", 3000}});
    std::map<std::string, std::string> query = Start();
    Browse(Redirect(query, Authorize(query), query["state"]));
    // The provider records the request before it answers. Waiting for the entry makes sure that
    // the exchange is under way when the clock is moved on.
    ASSERT_TRUE(PumpUntil([&] { return Exchanges().size() == 1; }));
    Step(DesktopSignInClient::kTokenExchangeSeconds + 1);
    Step();
    EXPECT_EQ(session->statusText(), texts::kTokenFailed);
    EXPECT_TRUE(log.Contains(PatternLead(texts::kTokenTimedOut)));
    EXPECT_TRUE(Received(std::string(session_text::kCredentialSignIn.path)).empty());
}

TEST_F(BrowserSignIn, ASecondStartStopsTheFirstListenerAndOnlyTheSecondGoesOn) {
    Script(std::string(session_text::kCredentialSignIn.path), 200, SignInReply());
    std::map<std::string, std::string> first = Start();
    std::map<std::string, std::string> second = Start();
    Step();
    EXPECT_TRUE(log.Contains(texts::kReplacedByNewer));
    // Each start makes its own state and challenge, so a redirect meant for the first cannot pass
    // for the second.
    EXPECT_NE(first["state"], second["state"]);
    EXPECT_NE(first["code_challenge"], second["code_challenge"]);
    // The first redirect is genuine, yet its listener is gone, so the connection itself fails.
    EXPECT_EQ(Browse(Redirect(first, Authorize(first), first["state"])).result, WebRequestResult::ConnectionError);
    EXPECT_EQ(Browse(Redirect(second, Authorize(second), second["state"])).status, 200);
    ASSERT_TRUE(PumpUntil([&] { return session->homeLoadingStarts() == 1; }));
}

TEST_F(BrowserSignIn, APlainHttpProviderOffTheLoopbackHostIsRefused) {
    // Only the token endpoint is changed, so one unfit endpoint is enough to stop the sign-in
    // before a browser or a listener is opened. The peer's plain HTTP address is accepted in the
    // other tests.
    client->tokenEndpoint = "http://id.example.com/token";
    client->StartBrowserSignIn();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(DesktopSignInClient::activeListener(), nullptr);
    EXPECT_EQ(session->statusText(), texts::kNotStarted);
}

// ---- Platform sign-in facade ----

// A platform's pending sign-in, finished by the test.
struct PendingSignIn : OperationHandle<PlatformSignInUser> {
    // Stays unfinished until the test clears this, after it has set the status and the user.
    bool pending = true;
    // 0 completes the task successfully and 2 cancels it.
    int status = 0;
    PlatformSignInUser user;
    bool IsPending() const override { return pending; }
    int Status() const override { return status; }
    PlatformSignInUser Result() const override { return user; }
};
// Both sign-in calls hand out whatever `next` holds, so a test puts a new operation there before
// it starts another sign-in.
struct TestPlatform : IPlatformSignInImpl {
    std::shared_ptr<PendingSignIn> next = std::make_shared<PendingSignIn>();
    int released = 0;
    Operation SignIn() override { return next; }
    Operation SecondSignIn() override { return next; }
    void SetOption(bool) override {}
    void SignOut() override {}
    void Release() override { ++released; }
};

// The facade's instance and configuration are static. They are reset before the test and again
// after it, so nothing passes on to the next one.
class PlatformSignInFacade : public BrowserSignIn {
protected:
    PlatformSignInFacade() { PlatformSignIn::ResetForTests(); }
    ~PlatformSignInFacade() override { PlatformSignIn::ResetForTests(); }
};

TEST_F(PlatformSignInFacade, WithoutAnImplementationEverySignInFailsAtOnceWithCodeSix) {
    // The task is already faulted when it is returned; no frame has to run.
    Task<PlatformSignInUser> task = PlatformSignIn::DefaultInstance().SignIn();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(SignInException::CodeOf(task.Error()), 6);
    client->OnPlatformSignInFinished(task);
    EXPECT_EQ(session->statusText(), FormatText(texts::kPlatformFailed, {"NotAvailable", texts::kNoPlatformSignIn}));

    // A failure that carries only a text and no sign-in code is shown through the other status
    // pattern.
    TaskCompletionSource<PlatformSignInUser> other;
    other.TrySetException("socket closed");
    client->OnPlatformSignInFinished(other.GetTask());
    EXPECT_EQ(session->statusText(), FormatText(texts::kPlatformFailedOther, {"socket closed"}));
}

TEST_F(PlatformSignInFacade, AConfigurationIsKeptOnceTheDefaultInstanceExists) {
    client->Configure();
    std::shared_ptr<PlatformSignInConfiguration> first = client->configuration();
    // Compares the pointers, so it has to be the very object that the client made.
    ASSERT_EQ(PlatformSignIn::Configuration(), first);
    EXPECT_EQ(first->clientId, kClientId);
    EXPECT_TRUE(first->requestEmail && first->requestIdToken);
    EXPECT_FALSE(first->requestAuthCode || first->forceTokenRefresh || first->hidePopups || first->useDefaultAccount);

    // Called only so that the instance exists. From here on the facade keeps its configuration,
    // while the client goes on making a new one with each Configure.
    PlatformSignIn::DefaultInstance();
    client->Configure();
    EXPECT_NE(client->configuration(), first);
    EXPECT_EQ(PlatformSignIn::Configuration(), first);
    EXPECT_TRUE(log.Contains(PatternLead(texts::kConfigureRefused)));

    // Signing out drops the kept configuration.
    PlatformSignIn::DefaultInstance().SignOut();
    EXPECT_EQ(PlatformSignIn::Configuration(), nullptr);
}

TEST_F(PlatformSignInFacade, APlatformResultIsWaitedForOnAHostAndHandedToTheGameService) {
    Script(std::string(session_text::kCredentialSignIn.path), 200, SignInReply());
    auto platform = std::make_unique<TestPlatform>();
    // The facade takes ownership below, so this plain pointer is kept to steer the platform and to
    // read its release count.
    TestPlatform* test = platform.get();
    PlatformSignIn::DefaultInstance().SetImplementation(std::move(platform));

    Task<PlatformSignInUser> task = PlatformSignIn::DefaultInstance().SignIn();
    SignInHost* host = SignInHost::last();
    ASSERT_NE(host, nullptr);
    Steps(2);
    EXPECT_FALSE(task.IsCompleted());
    // The user is filled in before `pending` is cleared, because the next step finds the operation
    // finished and reads its result.
    test->next->user.idToken = "platform-id-token";
    test->next->user.nonce = "platform-nonce";
    test->next->pending = false;
    Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    client->OnPlatformSignInFinished(task);
    ASSERT_TRUE(PumpUntil([&] { return session->homeLoadingStarts() == 1; }));
    std::map<std::string, std::string> sent =
        FormOf(Received(std::string(session_text::kCredentialSignIn.path))[0]["body"].get<std::string>());
    EXPECT_EQ(sent[std::string(session_text::kCredentialSignIn.firstField)], "platform-id-token");
    EXPECT_EQ(sent[std::string(session_text::kCredentialSignIn.secondField)], "platform-nonce");

    // A second sign-in gets a host of its own; a cancelled one shows nothing in the status line.
    test->next = std::make_shared<PendingSignIn>();
    // The new operation is finished before the sign-in starts, yet a step is still needed for the
    // host to look at it.
    test->next->pending = false;
    test->next->status = 2;
    // A known text, so that the cancelled sign-in can be seen to leave the status line alone.
    session->SetStatusText("before");
    Task<PlatformSignInUser> cancelled = PlatformSignIn::DefaultInstance().SecondSignIn();
    EXPECT_NE(SignInHost::last(), host);
    Step();
    ASSERT_TRUE(cancelled.IsCanceled());
    client->OnPlatformSignInFinished(cancelled);
    EXPECT_EQ(session->statusText(), "before");
    client->Disconnect();
    EXPECT_EQ(test->released, 1);
}

// The payload is read for display only; these are the shapes it must survive.
TEST(JwtPayload, DecodesTheSecondPartWithItsPaddingRestored) {
    auto token = [](const std::string& payload) { return "h." + Base64UrlEncode(payload) + ".s"; };
    struct Case {
        std::string token;
        std::optional<std::string> name;
    };
    // 14 bytes encode to 19 characters, one short of a multiple of 4, and 16 bytes to 22, two
    // short; 15 bytes fill 20 exactly. The last rows give no payload: a single part, characters
    // outside the alphabet, an array in place of an object, an empty part and JSON that is cut
    // off.
    const Case cases[] = {
        {token(R"({"name":"Ann"})"), "Ann"},         // 14 bytes: a remainder of 3, one '='
        {token(R"({"name":"Anna"})"), "Anna"},       // 15 bytes: no padding
        {token(R"({"name":"Annab"})"), "Annab"},     // 16 bytes: a remainder of 2, two '='
        {"h." + Base64UrlEncode(R"({"name":"~>?"})"), "~>?"},  // two parts; a '_' in the Base64url
        {token(R"({"name":"?>~"})"), "?>~"},                   // a '-' in the Base64url
        {token(R"({"name":"A"})") + ".extra", "A"},  // more parts: still the second
        {Base64UrlEncode(R"({"name":"A"})"), std::nullopt},  // one part
        {"h.!!!!.s", std::nullopt},
        {token("[1,2]"), std::nullopt},
        {token(""), std::nullopt},
        {token("{\"name\":"), std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<Json> payload = DesktopSignInClient::DecodeJwtPayload(c.token);
        // Stops the test on a mismatch, so below this line a decoded payload means that the case
        // has a name to compare with.
        ASSERT_EQ(payload.has_value(), c.name.has_value()) << c.token;
        if (payload) {
            EXPECT_EQ(GetString(*payload, "name"), *c.name) << c.token;
        }
    }
}

}  // namespace

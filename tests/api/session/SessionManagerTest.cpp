// The session client's start-up, sign-in forms, reset and sign-out against the HTTP and Socket.IO sides of
// the test peer, on the manual clock.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "api/session/SessionManager.h"
#include "core/CoreTexts.h"
#include "core/PlayerStore.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/net/WebRequestPump.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "online/SocketManager.h"
#include "support/ApiPeerTest.h"
#include "support/TempFolder.h"
#include "ui/popups/OfflineRetryView.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::session_texts;

namespace {

// Three different values, so that a search for one cannot match another and a failed check shows
// which secret ended up where.
constexpr const char* kAccess = "access-token-S1";
constexpr const char* kRefresh = "refresh-token-S2";
constexpr const char* kPassword = "pass-word-S3";

// The fixed start of a pattern, before its first hole.
std::string Stem(std::string_view pattern) {
    // A pattern without a hole comes back whole, because find then returns npos and substr takes
    // everything.
    return std::string(pattern.substr(0, pattern.find("{}")));
}

// Only the result word varies; the tokens and the user are there even for a refusal. The word goes
// into the JSON unescaped, so it must not contain a quote or a backslash.
std::string SignInReplyText(const std::string& result = "success") {
    return R"({"result":")" + result + R"(","accessToken":")" + kAccess + R"(","refreshToken":")" + kRefresh +
           R"(","user":{"playerId":5,"playerName":"Ann","level":3,"xp":40,"extraValue9":9,"items":[]}})";
}

// Wires one session component to the peer's HTTP and socket addresses. Tests script the peer's
// replies, act on the component while pumping frames, then read its panels, status text and
// counters, the stored player data and the requests the peer received.
class Session : public testing_support::ApiPeerTest {
protected:
    Session() {
        peer->Post("/reset");
        Application::SetPlatform(RuntimePlatform::LinuxPlayer);
        GameObject* host = GameObject::Create("session");
        session = host->AddComponent<SessionManager>();
        session->apiService = api;
        // Each slot gets its own inactive object, so a panel that is later active was switched on
        // during the test.
        for (auto* slot : {&session->welcomePanel, &session->homePanel, &session->loadingPanel, &session->signInPanel,
                           &session->updatePanel, &session->connectionErrorPanel, &session->noticePopup,
                           &session->signedOutPanel, &session->entryDecor, &session->signInSpinner}) {
            GameObject* panel = GameObject::Create("panel");
            panel->SetActive(false);
            *slot = panel;
        }
        session->firstInput = GameObject::Create("name")->AddComponent<TMP_InputField>();
        session->secondInput = GameObject::Create("password")->AddComponent<TMP_InputField>();
        session->signInButton = GameObject::Create("button")->AddComponent<Button>();
        socket = GameObject::Create("socket")->AddComponent<SocketManager>();
        socket->serverAddress = peer->SocketUrl();
        session->socketManager = socket;
    }
    // The platform and the time limits are static and outlive the fixture, so a test that changes
    // them would otherwise affect the next one.
    ~Session() override {
        Application::SetPlatform(RuntimePlatform::LinuxPlayer);
        ApiService::SetTimeouts({});
    }

    // Saves the player and then drops the copy in memory, so whatever finds the login afterwards
    // has to read it from storage, as after a restart.
    static void StoreSignedInPlayer() {
        auto record = std::make_shared<UserDataRecord>();
        record->playerId = 5;
        record->playerName = "Ann";
        record->accessToken = kAccess;
        record->refreshToken = kRefresh;
        PlayerStore::SetProfile(record);
        PlayerStore::ResetMemory();
    }
    // Runs the frames of `seconds` of game time; the peer's answers are waited for in real time.
    void RunFor(double seconds) {
        // Each pass advances the game clock by 0.1 and then gives the network a short real wait.
        // RunFor(0.5) is five passes, with t running from 0 to about 0.4.
        for (double t = 0; t < seconds; t += 0.1) {
            Step(0.1);
            engine::WebRequestPump::Current().WaitForActivity(std::chrono::milliseconds(5));
        }
    }
    // An unset panel counts as hidden. activeSelf is the object's own flag and ignores its
    // parents.
    bool Shown(const Ref<GameObject>& panel) const { return panel && panel->activeSelf(); }

    SessionManager* session = nullptr;
    SocketManager* socket = nullptr;
};

// ---- Start-up ----

TEST_F(Session, WithoutASavedLoginTheEntryPanelsAppearAfterTwoSecondsAndNothingIsSent) {
    Steps(10, 0.1);  // Start, then one second
    EXPECT_FALSE(Shown(session->welcomePanel));
    // One second has passed with the panels still hidden; 1.5 more makes 2.5, which is beyond the
    // two-second wait.
    RunFor(1.5);
    EXPECT_TRUE(Shown(session->welcomePanel));
    EXPECT_TRUE(Shown(session->signInPanel));
    EXPECT_TRUE(Shown(session->entryDecor));
    EXPECT_TRUE(peer->Get("/http/requests").empty());
    EXPECT_EQ(session->homeLoadingStarts(), 0);
}

TEST_F(Session, ASavedLoginChecksStatusAndVersionThenHandsOverToTheHomeLoading) {
    // Saved before this test runs its first frame, so the login is already there when Start looks
    // for one.
    StoreSignedInPlayer();
    Script(std::string(texts::kStatusPath), 200, R"({"code":0,"status":0})");
    Script(std::string(texts::kVersionPath), 200, R"({"isCurrent":true,"updateRequired":false})");
    ASSERT_TRUE(PumpUntil([&] { return session->homeLoadingStarts() == 1; }, std::chrono::seconds(10)));
    // The id is the saved record's 5, handed over as text.
    EXPECT_EQ(session->lastHomePlayerId(), "5");
    EXPECT_FALSE(Shown(session->signInPanel));
    std::vector<PeerJson> version = Received(std::string(texts::kVersionPath));
    ASSERT_EQ(version.size(), 1u);
    // Both sides are compared as parsed JSON, so key order and spacing in the body do not matter.
    EXPECT_EQ(PeerJson::parse(version[0]["body"].get<std::string>()),
              PeerJson({{"platform", "LinuxPlayer"}, {"version", Application::version()}}));
    EXPECT_TRUE(log.Errors().empty());
}

// Runs the saved sign-in routine directly, once per row. A status notice or failure must end it
// before the version request, a required update or a version failure after it. An old version that
// needs no update, the last row, still reaches the hand-over.
TEST_F(Session, EachStartUpStopLeavesItsPopupAndGoesNoFurther) {
    struct Case {
        std::string name;
        int statusCode;
        std::string status;
        int versionCode;
        std::string version;
        // A pointer to member lets the table name a panel without an instance; session->*popup
        // finds the real one.
        Ref<GameObject> SessionManager::*popup;  // null: start-up goes on to the hand-over
        bool versionSent;
    };
    const std::string current = R"({"isCurrent":true})";
    for (const Case& c : std::vector<Case>{
             {"notice", 200, R"({"status":1})", 200, current, &SessionManager::noticePopup, false},
             {"status fails", 500, "down", 200, current, &SessionManager::connectionErrorPanel, false},
             {"update required", 200, R"({"status":0})", 200, R"({"isCurrent":false,"updateRequired":true})",
              &SessionManager::updatePanel, true},
             {"version fails", 200, R"({"status":0})", 503, "down", &SessionManager::connectionErrorPanel, true},
             {"old but allowed", 200, R"({"status":0})", 200, R"({"isCurrent":false,"updateRequired":false})",
              nullptr, true}}) {
        SCOPED_TRACE(c.name);
        // Clears the peer's record so that the request counts below belong to this row alone. The
        // popups are hidden for the same reason: one left open by the previous row would pass the
        // check without being shown again.
        peer->Post("/http/reset");
        for (auto member : {&SessionManager::noticePopup, &SessionManager::connectionErrorPanel,
                            &SessionManager::updatePanel})
            (session->*member)->SetActive(false);
        StoreSignedInPlayer();
        Script(std::string(texts::kStatusPath), c.statusCode, c.status);
        Script(std::string(texts::kVersionPath), c.versionCode, c.version);
        // The counter is never set back between rows, so each row compares against the value it
        // started with.
        int handOvers = session->homeLoadingStarts();
        Coroutine run = session->StartCoroutine(session->SavedSignInRoutine());
        ASSERT_TRUE(PumpUntil([&] { return run.IsDone(); }));
        // The version reply is scripted in every row, so a count of 0 means the routine stopped
        // first, not that the peer had no answer.
        EXPECT_EQ(Received(std::string(texts::kVersionPath)).size(), c.versionSent ? 1u : 0u);
        if (c.popup) {
            EXPECT_TRUE(Shown(session->*c.popup));
            EXPECT_EQ(session->homeLoadingStarts(), handOvers);
        } else {
            EXPECT_EQ(session->homeLoadingStarts(), handOvers + 1);
        }
    }
}

// ---- Sign-in forms ----

class SignInForm : public Session {
protected:
    // One frame is enough to run Start and far too short for the saved sign-in's wait to end, so
    // the form is used before that routine goes on.
    SignInForm() {
        Steps(1);  // Start: the saved sign-in waits its two seconds
    }
    void Fill(const std::string& name, const std::string& password) {
        session->firstInput->SetTextWithoutNotify(name);
        session->secondInput->SetTextWithoutNotify(password);
    }
    // The busy flag has to be up as soon as the click returns, before another frame runs, since
    // that is what turns a second click away. A failed ASSERT leaves only this helper; the calling
    // test carries on.
    void ClickAndFinish() {
        session->OnSignInClicked();
        ASSERT_TRUE(session->signInBusy());
        ASSERT_TRUE(PumpUntil([&] { return !session->signInBusy(); }));
    }
};

TEST_F(SignInForm, AMissingInputSendsNothingAndASecondClickWhileBusyIsIgnored) {
    // With a name but no password the click must end at once, with a message and without taking
    // the busy lock.
    Fill("ann", "");
    session->OnSignInClicked();
    EXPECT_EQ(session->statusText(), texts::kMissingInput);
    EXPECT_FALSE(session->signInBusy());

    // The 300 ms delay keeps the first request open while the second click arrives.
    Script(std::string(texts::kFormSignIn.path), 200, SignInReplyText(), 300);
    Fill("ann", kPassword);
    session->OnSignInClicked();
    // Filled again so that an emptied password field cannot be the reason the second click sends
    // nothing; only the busy state is left to stop it.
    Fill("ann", kPassword);
    session->OnSignInClicked();
    ASSERT_TRUE(PumpUntil([&] { return !session->signInBusy(); }));
    // Counts the whole test, so it also shows that the click with the missing password sent
    // nothing.
    EXPECT_EQ(Received(std::string(texts::kFormSignIn.path)).size(), 1u);
}

TEST_F(SignInForm, TheFormGoesOutOnceAndItsPasswordIsNotKept) {
    Script(std::string(texts::kFormSignIn.path), 200, SignInReplyText());
    Fill("ann", kPassword);
    ClickAndFinish();
    std::vector<PeerJson> sent = Received(std::string(texts::kFormSignIn.path));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["method"], "POST");
    // The password is made of letters, digits and hyphens, which form encoding leaves unchanged,
    // so it can be searched for in the raw body.
    EXPECT_NE(sent[0]["body"].get<std::string>().find(kPassword), std::string::npos);
    std::string header(texts::kSignInHeader);
    // The peer's record is looked up by lower-case header name. The cast to unsigned char is
    // needed because tolower is undefined for negative char values.
    for (char& c : header) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(sent[0]["headers"][header], texts::kSignInHeaderValue);
    EXPECT_TRUE(session->secondInput->text().empty());
    EXPECT_EQ(PlayerStore::playerId, 5);
    // Checks the stored copy, not just the one in memory, because the next start-up depends on it.
    EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Refresh), kRefresh);
    EXPECT_EQ(session->homeLoadingStarts(), 1);
    EXPECT_EQ(session->statusText(), texts::kSignedIn);
    EXPECT_FALSE(Shown(session->signInPanel));
}

TEST_F(SignInForm, ARefusalAServerErrorAndATimeOutStoreNothingAndUnlockTheForm) {
    // Only the form limit matters here: the last row's answer takes 3000 ms and overruns it, while
    // the other rows answer without delay.
    ApiService::SetTimeouts({.get = 20, .json = 10, .form = 1, .refresh = 10});
    struct Case {
        std::string name;
        int code;
        std::string body;
        int delayMs;
        std::string statusStart;
    };
    // The first two rows are refusals despite HTTP 200: one has tokens and a user but the wrong
    // result word, the other says success but has no user. The last two use the failure text,
    // which has a variable part, so only its fixed start is compared.
    for (const Case& c : std::vector<Case>{
             {"wrong password", 200, SignInReplyText("wrong password"), 0, std::string(texts::kFormSignIn.refused)},
             {"no user", 200, R"({"result":"success"})", 0, std::string(texts::kFormSignIn.refused)},
             {"server error", 500, "{}", 0, Stem(texts::kFormSignIn.failed)},
             {"time-out", 200, SignInReplyText(), 3000, Stem(texts::kFormSignIn.failed)}}) {
        SCOPED_TRACE(c.name);
        Script(std::string(texts::kFormSignIn.path), c.code, c.body, c.delayMs);
        Fill("ann", kPassword);
        ClickAndFinish();
        // rfind with position 0 can match only at the very start, so a result of 0 means the text
        // begins with statusStart.
        EXPECT_EQ(session->statusText().rfind(c.statusStart, 0), 0u) << session->statusText();
        // Nothing is cleared between rows, so a row that stored a player would also make the rows
        // after it fail.
        EXPECT_EQ(PlayerStore::playerId, 0);
        EXPECT_TRUE(PlayerStore::ReadStoredToken(PlayerStore::Token::Access).empty());
        EXPECT_TRUE(session->signInButton->interactable());
        EXPECT_EQ(session->homeLoadingStarts(), 0);
    }
}

// ---- Reset and sign-out ----

TEST_F(Session, SignOutForgetsTokensAndBackupsAndStopsTheSocketForGood) {
    StoreSignedInPlayer();
    // Loads the saved login back into memory, so the sign-out has both the stored and the loaded
    // tokens to forget.
    PlayerStore::LoadProfile();
    auto connected = socket->Connect();
    ASSERT_TRUE(PumpUntil([&] { return socket->IsConnected(); }));
    session->SignOut();
    EXPECT_FALSE(socket->IsConnected());
    EXPECT_TRUE(Shown(session->welcomePanel));
    EXPECT_TRUE(Shown(session->signedOutPanel));
    EXPECT_FALSE(PlayerStore::HasSavedLogin());
    // The backup keys matter as much as the main ones, since a leftover backup could bring the
    // login back.
    for (std::string_view key : {core_texts::kKeyAccessToken, core_texts::kKeyRefreshToken,
                                 core_texts::kKeyAccessTokenBackup, core_texts::kKeyRefreshTokenBackup})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    // Tries that very path: a restore after signing out must find nothing to put back.
    PlayerStore::RestoreTokensFromBackup();
    EXPECT_TRUE(PlayerStore::accessToken.empty());
    // The peer also lists closed connections, so an automatic reconnect would show up as a longer
    // list. The count is taken after signing out and must be the same after 1.5 seconds of
    // pumping, with no entry still open.
    std::size_t handshakes = peer->Get("/connections").size();
    PumpFor(std::chrono::milliseconds(1500));
    PeerJson connections = peer->Get("/connections");
    EXPECT_EQ(connections.size(), handshakes);
    for (const PeerJson& connection : connections) EXPECT_FALSE(connection["open"].get<bool>());
}

TEST_F(Session, ResetKeepsASavedLoginClearsOtherwiseAndDisconnectsEitherWay) {
    StoreSignedInPlayer();
    auto connected = socket->Connect();
    ASSERT_TRUE(PumpUntil([&] { return socket->IsConnected(); }));
    session->ResetSession();
    EXPECT_FALSE(socket->IsConnected());
    // With a saved login the reset drops the connection but keeps the tokens, and the player
    // returns to the sign-in panel.
    EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Access), kAccess);
    EXPECT_TRUE(Shown(session->signInPanel));

    // Removes the login so that the second reset takes the other branch, which leads to the
    // welcome panel.
    PlayerStore::ClearSession();
    PlayerPrefs::SetString("unrelated.session.key", "x");
    session->ResetSession();
    EXPECT_FALSE(PlayerStore::HasSavedLogin());
    EXPECT_TRUE(Shown(session->welcomePanel));
}

TEST_F(Session, TheStorePageFollowsThePlatform) {
    std::vector<std::string> opened;
    // The handler is static and refers to a local vector, so it has to be removed before the test
    // returns.
    Application::SetUrlHandler([&opened](const std::string& url) { opened.push_back(url); });
    for (RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::WindowsPlayer,
                                     RuntimePlatform::LinuxPlayer, RuntimePlatform::IPhonePlayer}) {
        Application::SetPlatform(platform);
        session->OpenStorePage();
    }
    Application::SetUrlHandler({});
    // Four platforms are tried but only two addresses open, in loop order: Linux and iPhone open
    // nothing.
    EXPECT_EQ(opened, (std::vector<std::string>{std::string(texts::kStoreAndroidBase) +
                                                    std::string(texts::kStoreAndroidApp),
                                                std::string(texts::kStoreWindows)}));
    // Pins the numeric values of the enum, so renumbering or reordering it fails here.
    EXPECT_EQ(static_cast<int>(RuntimePlatform::Android), 11);
    EXPECT_EQ(static_cast<int>(RuntimePlatform::WindowsPlayer), 2);
}

TEST_F(Session, APlainHttpServiceAddressIsRefusedOffTheLoopbackHost) {
    // Plain http to another host is dropped, not stored: the address reads back empty and one
    // error is logged.
    ApiService::SetBaseAddress("http://api.example.com/base");
    EXPECT_TRUE(ApiService::BaseAddress().empty());
    EXPECT_EQ(log.Errors().size(), 1u);
    // https is accepted for a remote host, and plain http for the three loopback spellings, with
    // or without a port or path. Each is stored unchanged.
    for (const char* allowed : {"https://api.example.com", "http://127.0.0.1:9000", "http://localhost/x",
                                "http://[::1]:80"}) {
        ApiService::SetBaseAddress(allowed);
        EXPECT_EQ(ApiService::BaseAddress(), allowed);
    }
    // Still the single error from the refused address, so none of the accepted ones logged
    // anything.
    EXPECT_EQ(log.Errors().size(), 1u);
}

// ---- Network probe ----

TEST_F(Session, WithNoNetworkTheProbeShowsTheWelcomePanelAndTheRetryViewAndSendsNothing) {
    auto* view = GameObject::Create("offline")->AddComponent<OfflineRetryView>();
    view->content = GameObject::Create("content");
    view->content->SetActive(false);
    session->offlineRetryView = view;
    // Switched on beforehand, so finding it hidden later proves that the probe closed it.
    session->loadingPanel->SetActive(true);
    session->probeAddress = peer->HttpUrl() + "/probe";
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Steps(1);
    session->CheckReachability();
    Steps(1);
    // Put back because the setting is static. It also means that the quiet half second below runs
    // with a network present, so the session does not repeat the probe by itself.
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(session->statusText(), texts::kNoNetwork);
    EXPECT_TRUE(Shown(session->welcomePanel));
    EXPECT_FALSE(Shown(session->loadingPanel));
    EXPECT_TRUE(view->shown());
    RunFor(0.5);
    EXPECT_TRUE(peer->Get("/http/requests").empty());
    // The view's retry hides it; the next probe goes out once the device has a network.
    view->Hide();
    session->CheckReachability();
    // Set as soon as the call returns, before the request has been answered.
    EXPECT_EQ(session->statusText(), texts::kSignedIn);
    ASSERT_TRUE(PumpUntil([&] { return !Received("probe").empty(); }));
    EXPECT_FALSE(view->shown());
}

TEST_F(Session, TheProbeAnswerBecomesTheStatusText) {
    struct Case {
        std::string name;
        std::string address;  // empty: the peer's probe path
        int status;
        std::string shown;  // the status text, or the start of it
        bool failed;
        bool sent;
    };
    // The last row gives an address that is refused before sending. It fails with the same text
    // and log entry as the 503, although the peer would have answered 200.
    for (const Case& c : std::vector<Case>{
             {"reached", "", 200, std::string(texts::kNetworkReady), false, true},
             {"server error", "", 503, Stem(texts::kProbeFailedStatus), true, true},
             {"plain http off the loopback host", "http://probe.example.com/ping", 200,
              Stem(texts::kProbeFailedStatus), true, false},
         }) {
        SCOPED_TRACE(c.name);
        peer->Post("/http/reset");
        log.Clear();
        // The 200 ms delay leaves time to see the interim status text before the answer replaces
        // it.
        Script("probe", c.status, "ok", 200);
        session->probeAddress = c.address.empty() ? peer->HttpUrl() + "/probe" : c.address;
        session->CheckReachability();
        // A refused address never has a request out, so the interim text is checked only for rows
        // that send.
        if (c.sent) {
            EXPECT_EQ(session->statusText(), texts::kSignedIn);  // while the request is out
        }
        ASSERT_TRUE(PumpUntil([&] { return session->statusText() != texts::kSignedIn; }));
        EXPECT_TRUE(session->statusText().starts_with(c.shown)) << session->statusText();
        // The log is cleared at the start of each row, so this means exactly one error per failed
        // probe and none for a good one.
        EXPECT_EQ(log.Errors().size(), c.failed ? 1u : 0u);
        if (c.failed) {
            EXPECT_NE(log.Errors()[0].text.find(Stem(texts::kProbeFailedLog)), std::string::npos);
        }
        EXPECT_EQ(Received("probe").size(), c.sent ? 1u : 0u);
    }
}

// ---- Secrets ----

TEST_F(Session, NoTokenOrPasswordReachesTheLogOrTheStoredFiles) {
    testing_support::TempFolder folder;
    // Stores the preferences in a temporary folder, so that what is saved can be read back as
    // plain files.
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    PlayerStore::ResetMemory();
    Steps(1);
    Script(std::string(texts::kFormSignIn.path), 200, SignInReplyText());
    Script(std::string(texts::kStatusPath), 200, R"({"status":0})");
    Script(std::string(texts::kVersionPath), 200, R"({"isCurrent":true})");
    session->firstInput->SetTextWithoutNotify("ann");
    session->secondInput->SetTextWithoutNotify(kPassword);
    session->OnSignInClicked();
    // Waits for both, because the hand-over count alone does not say that the form has finished
    // its work.
    ASSERT_TRUE(PumpUntil([&] { return session->homeLoadingStarts() == 1 && !session->signInBusy(); }));
    // Writes the stored state to the log on purpose, as this is a place where a token could slip
    // into it.
    PlayerStore::LogStoredState("check");
    // A saved start-up with the stored tokens, then the sign-out.
    Coroutine run = session->StartCoroutine(session->SavedSignInRoutine());
    ASSERT_TRUE(PumpUntil([&] { return run.IsDone(); }));
    // One hand-over came from the form and the second from the saved tokens, so both ways in are
    // covered by the search.
    EXPECT_EQ(session->homeLoadingStarts(), 2);
    // The files are read before signing out, because that removes the tokens and would leave
    // nothing to find.
    std::ostringstream stored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        stored << file.rdbuf();
    }
    // Without this the search below would pass on empty text and prove nothing.
    EXPECT_FALSE(stored.str().empty());
    session->SignOut();
    for (const std::string& text : {stored.str()}) {
        for (const char* secret : {kAccess, kRefresh, kPassword}) EXPECT_EQ(text.find(secret), std::string::npos);
    }
    // Searched after the sign-out, so the messages it logs are covered as well.
    for (const LogEntry& entry : log.Entries())
        for (const char* secret : {kAccess, kRefresh, kPassword})
            EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
    // Closed while the folder still exists; the folder object is destroyed when the test returns.
    PlayerPrefs::Close();
}

}  // namespace

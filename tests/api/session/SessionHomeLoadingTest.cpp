// The home loading after a sign-in, against the HTTP and Socket.IO sides of the test peer on the manual clock:
// what it applies and sends, each step failing in turn, resets and second sign-ins mid-way, and the socket watch.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/ApiTexts.h"
#include "api/session/SessionManager.h"
#include "api/session/SessionRecords.h"
#include "core/CoreTexts.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/json/JsonRecord.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/ServerRecordListView.h"
#include "online/OnlineTexts.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "screens/CategoryTabsPanel.h"
#include "screens/ScreensTexts.h"
#include "screens/social/FeedListPanel.h"
#include "screens/shop/ItemShopPanel.h"
#include "screens/LeaderboardList.h"
#include "screens/PlayerStatsPanel.h"
#include "screens/group/RecordListScreen.h"
#include "support/ApiPeerTest.h"
#include "ui/room/ThresholdColorLabel.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::session_texts;
namespace api = mossgrove::api_texts;

namespace {

// Runs the session client's home loading against the peer, with stand-alone objects in place of
// the scene. Most tests let the start-up settle on the entry panels, script good replies with
// ScriptAll, change one thing, start the loading and wait until none is running. They then compare
// panels, stored data, the requests the peer saw and the socket events it received. Two later
// tests skip the network and hand a parsed reply straight to ApplyUserData. These two token texts
// are searched for in the log after each test.
constexpr const char* kAccess = "access-token-H1";
constexpr const char* kRefresh = "refresh-token-H2";

std::string P(std::string_view path) { return std::string(path); }

// The last character has to stay the closing brace of the whole object: the row visibility test
// cuts it off and appends one more member. The reply carries no tokens, so the stored ones must
// survive it.
const std::string kUserData =
    R"({"success":true,"user":{"playerId":5,"playerName":"Ann","level":3,"pictureRef":"ann-pic",)"
    R"("profileText":"hello","extraValue3":0,"currentItemCount":4,"extraValue9":9},"prices":{"balance":50},)"
    R"("stats":{"wins":4},"categoryItems":[{"text":"T1"}]})";
// Equal ranks go by date, latest first; the unreadable date goes last.
const std::string kPlayerList =
    R"([{"playerId":1,"rank":5,"date":"2026-01-02 10:00:00"},{"playerId":2,"rank":9,"date":"2025-01-01 00:00:00"},)"
    R"({"playerId":3,"rank":5,"date":"2026-03-01 08:00:00"},{"playerId":4,"rank":5,"date":"soon"}])";

class HomeLoading : public testing_support::ApiPeerTest {
protected:
    HomeLoading() {
        peer->Post("/reset");
        GameObject* host = GameObject::Create("session");
        session = host->AddComponent<SessionManager>();
        // Here api is the inherited service. In api::kPlayerListPath the name stands before ::,
        // where lookup skips variables, so it finds the namespace alias.
        session->apiService = api;
        // These panels start hidden, so one found active later was shown by the session client.
        for (auto* slot : {&session->welcomePanel, &session->startPanel, &session->homePanel, &session->loadingPanel,
                           &session->signInPanel, &session->entryDecor}) {
            *slot = GameObject::Create("panel");
            (*slot)->SetActive(false);
        }
        socket = GameObject::Create("socket")->AddComponent<SocketManager>();
        socket->serverAddress = peer->SocketUrl();
        session->socketManager = socket;
        controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        controller->homePanel = GameObject::Create("lobby");
        // With the lobby hidden, lobby-ready is sent two seconds after player-ready, the delay the
        // tests step past.
        controller->homePanel->SetActive(false);
        session->onlineController = controller;
        session->leaderboard = GameObject::Create("leaderboard")->AddComponent<LeaderboardList>();
        session->itemShop = GameObject::Create("shop")->AddComponent<ItemShopPanel>();
        feed = GameObject::Create("feed")->AddComponent<FeedListPanel>();
        feed->requestIndicatorA = GameObject::Create("requests");
        // The marker starts hidden, so finding it active later shows that the received requests
        // turned it on.
        GameObject::Create(std::string(screens_texts::kRequestMarker), feed->requestIndicatorA->transform())
            ->SetActive(false);
        feed->friendsContainer = GameObject::Create("friends")->transform();
        feed->friendRowPrefab = GameObject::Create("friend row");
        feed->requestsContainer = GameObject::Create("requests")->transform();
        feed->requestItemPrefab = GameObject::Create("request item");
        stats = GameObject::Create("stats")->AddComponent<PlayerStatsPanel>();
        tabs = GameObject::Create("tabs")->AddComponent<CategoryTabsPanel>();
    }
    // Applies to each test of the fixture: neither token may appear in a log entry, whichever way
    // the loading ended. The socket is then disconnected if a manager still exists, because the
    // peer goes on to serve other tests.
    ~HomeLoading() override {
        for (const LogEntry& entry : log.Entries())
            for (const char* token : {kAccess, kRefresh}) EXPECT_EQ(entry.text.find(token), std::string::npos) << entry.text;
        if (SocketManager* live = SocketManager::Instance()) live->Disconnect();
    }

    // The name Stored differs from the reply's Ann, so a test can tell whether the user data was
    // applied. Clearing the memory leaves the copy in the preferences, as after a restart.
    static void StoreSignedInPlayer() {
        auto record = std::make_shared<UserDataRecord>();
        record->playerId = 5;
        record->playerName = "Stored";
        record->accessToken = kAccess;
        record->refreshToken = kRefresh;
        PlayerStore::SetProfile(record);
        PlayerStore::ResetMemory();
    }
    // Good replies for the six requests of a loading, in the order they are sent. A later Script
    // for the same path replaces the one set here, so a test calls this first and then breaks a
    // single step.
    static void ScriptAll() {
        Script(P(texts::kUserDataPath), 200, kUserData);
        Script(P(api::kPlayerListPath), 200, kPlayerList);
        Script(P(api::kAuthorizedQueryPath), 200, R"({"message":"","entries":[{"playerId":8},{"playerId":9}]})");
        Script(P(api::kFeedRefreshPath), 200, R"({"message":"","key":"k1","entries":[]})");
        Script(P(api::kTabScreenPath), 200, R"({"success":true,"panel":"home"})");
        Script(P(api::kSharedListPath), 200, R"({"success":true,"group":{"id":-1}})");
    }
    // The start-up with no saved login: after two seconds the entry panels, and nothing sent.
    void SettleOnEntryPanels() {
        // Call it before a login is stored, or the start-up would find that login and begin a
        // loading of its own next to the one the test starts. 25 steps of 0.1 s make 2.5 s.
        Steps(25, 0.1);
        ASSERT_TRUE(session->welcomePanel->activeSelf());
    }
    // Enters at the home loading itself, without the status and version checks of the start-up. It
    // stores the tokens again each time, which also undoes a sign-out from an earlier round.
    void StartHomeLoading() {
        StoreSignedInPlayer();
        session->StartCoroutine(session->EnterHomeRoutine("5"));
    }
    // A loading counts as running as soon as StartCoroutine returns, as the second sign-in test
    // shows, so this cannot end before the loading has begun.
    bool WaitUntilNoLoading() {
        return PumpUntil([&] { return session->homeLoadingsRunning() == 0; });
    }
    static std::size_t SocketEvents(std::string_view name) {
        std::size_t count = 0;
        for (const PeerJson& entry : peer->Get("/received")) count += entry["event"] == std::string(name);
        return count;
    }
    // Compares the whole text, unlike log.Contains, and within one level.
    bool Logged(LogLevel level, std::string_view text) const {
        for (const LogEntry& entry : log.Entries(level))
            if (entry.text == text) return true;
        return false;
    }

    SessionManager* session = nullptr;
    SocketManager* socket = nullptr;
    OnlineGameController* controller = nullptr;
    FeedListPanel* feed = nullptr;
    PlayerStatsPanel* stats = nullptr;
    CategoryTabsPanel* tabs = nullptr;
};

std::vector<int> Ids(const std::vector<PlayerSummary>& list) {
    std::vector<int> ids;
    for (const PlayerSummary& entry : list) ids.push_back(entry.playerId);
    return ids;
}

// The one test here that goes through the start-up: the login is stored before the first frame, so
// the status and version checks run and lead to the loading by themselves.
TEST_F(HomeLoading, ASavedSignInLoadsEverythingConnectsAndAnnouncesThePlayerOnceConnected) {
    StoreSignedInPlayer();
    Script(P(texts::kStatusPath), 200, R"({"status":0})");
    Script(P(texts::kVersionPath), 200, R"({"isCurrent":true})");
    ScriptAll();
    // No loading runs before the first starts either, so the start count is part of the condition.
    ASSERT_TRUE(PumpUntil([&] { return session->homeLoadingStarts() == 1 && session->homeLoadingsRunning() == 0; },
                          std::chrono::seconds(20)));

    // The user data reached the player store and the screens.
    EXPECT_EQ(PlayerStore::playerName, "Ann");
    EXPECT_EQ(PlayerStore::level, 3);
    // The user data had no tokens in it, and applying it must not wipe the stored one.
    EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Refresh), kRefresh);
    // Read as a sign-in reads its user: the sixth of the last six values comes last, the counters attached.
    EXPECT_EQ(PlayerStore::currentItemCount, 4);
    EXPECT_EQ(PlayerStore::extraValue9, 9);
    ASSERT_TRUE(PlayerStore::prices);
    EXPECT_EQ(PlayerStore::prices->balance, 50);
    EXPECT_EQ(stats->stats, Json({{"wins", 4}}));
    ASSERT_EQ(tabs->allEntries.size(), 1u);
    EXPECT_EQ(tabs->allEntries[0].text, "T1");
    // The player list: stored as sent, ranked for the leaderboard and the feed.
    EXPECT_EQ(Ids(PlayerStore::playerList), (std::vector<int>{1, 2, 3, 4}));
    // Ranks are 5, 9, 5 and 5 for players 1 to 4. Player 2 leads with 9; among the fives, player 3
    // has the March date, player 1 the January one, and player 4 a date that cannot be read.
    EXPECT_EQ(Ids(session->leaderboard->keptEntries), (std::vector<int>{2, 3, 1, 4}));
    // friendRows maps ids to row objects and says nothing about display order. Walking the
    // container's children and looking each up by its object gives the ids as they are shown.
    std::vector<int> rowOrder;
    for (Transform* row : feed->friendsContainer->children())
        for (const auto& [id, kept] : feed->friendRows)
            if (kept.Get() == row->gameObject()) rowOrder.push_back(id);
    EXPECT_EQ(rowOrder, (std::vector<int>{2, 3, 1, 4}));
    // The received friend requests: kept, one item each, and the marker shown.
    ASSERT_EQ(feed->pendingRequests.size(), 2u);
    EXPECT_EQ(feed->pendingRequests[1].playerId, 9);
    EXPECT_EQ(feed->requestItems.size(), 2u);
    EXPECT_TRUE(feed->requestIndicatorA->transform()->Find(screens_texts::kRequestMarker)->gameObject()->activeSelf());
    EXPECT_EQ(ItemShopPanel::EquippedItemId(), kDefaultItemId);
    // One request per path: neither the start-up nor a screen filled along the way may ask a
    // second time.
    for (std::string_view path : {texts::kUserDataPath, api::kPlayerListPath, api::kAuthorizedQueryPath,
                                  api::kFeedRefreshPath, api::kTabScreenPath, api::kSharedListPath})
        EXPECT_EQ(Received(P(path)).size(), 1u) << path;

    // The home panel, with the socket connected within its watch.
    EXPECT_TRUE(session->homePanel->activeSelf());
    EXPECT_FALSE(session->loadingPanel->activeSelf());
    EXPECT_FALSE(session->entryDecor->activeSelf());
    ASSERT_TRUE(PumpUntil([&] { return Logged(LogLevel::Info, texts::kConnectFinished); }));
    EXPECT_TRUE(socket->IsConnected());
    EXPECT_FALSE(Logged(LogLevel::Warning, FormatText(texts::kConnectNotInTime, {"10"})));

    // Player-ready reaches the server once; lobby-ready two seconds later, the lobby not being shown.
    ASSERT_TRUE(PumpUntil([&] { return SocketEvents(texts::kEvtPlayerReady) == 1; }));
    // Three seconds, past the two of the lobby delay. Player-ready is counted again afterwards to
    // show that it was not repeated.
    Steps(30, 0.1);
    ASSERT_TRUE(PumpUntil([&] { return SocketEvents(texts::kEvtLobbyReady) == 1; }));
    EXPECT_EQ(SocketEvents(texts::kEvtPlayerReady), 1u);

    // The controller's server events are subscribed: the latency pong reaches its handler.
    ThresholdColorLabel::PingWatch().Restart();
    peer->Post("/emit", {{"event", std::string(online_texts::kEvtPong)}, {"args", PeerJson::array({1})}});
    EXPECT_TRUE(PumpUntil([&] { return !ThresholdColorLabel::PingWatch().IsRunning(); }));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front().text;
}

// A group id of -1 fills the browser from groups, and a real id fills the member list and the
// name. The failed reply carries both a group and a list, so empty results show that its success
// value is respected.
TEST_F(HomeLoading, TheSharedListBuildsTheBrowserOrTheOwnGroupAndAFailedReplyNeither) {
    GameObject* root = GameObject::CreateUI("records");
    RecordListScreen* screen = root->AddComponent<RecordListScreen>();
    GameObject* row = GameObject::CreateUI("row");
    row->SetActive(false);
    screen->groupRowPrefab = row;
    screen->ownMemberRowPrefab = row;
    screen->groupBrowserParent = GameObject::CreateUI("browser", root->transform())->transform();
    screen->ownMemberParent = GameObject::CreateUI("members", root->transform())->transform();
    screen->groupNameText = GameObject::CreateUI("name", root->transform())->AddComponent<TextMeshProUGUI>();
    SettleOnEntryPanels();
    struct Case {
        std::string name;
        std::string reply;
        int browserRows;
        int memberRows;
        std::string groupName;
    };
    for (const Case& c : std::vector<Case>{
             {"no group", R"({"success":true,"group":{"id":-1},"groups":[{"id":3,"level":1}]})", 1, 0, ""},
             {"own group", R"({"success":true,"group":{"id":7,"name":"Moss"},"members":[{"playerId":2}]})", 0, 1,
              "Moss"},
             {"failed", R"({"success":false,"message":"late","group":{"id":8,"name":"Fern"},"groups":[{"id":4}]})",
              0, 0, ""}}) {
        SCOPED_TRACE(c.name);
        // The screen lives through the three cases, so rows, name and members from the last one
        // are removed before the next loading.
        for (Transform* parent : {screen->groupBrowserParent.Get(), screen->ownMemberParent.Get()})
            for (Transform* child : parent->children()) Object::DestroyImmediate(child->gameObject());
        screen->groupNameText->SetText("");
        screen->ownMembers.clear();
        peer->Post("/http/reset");
        ScriptAll();
        Script(P(api::kSharedListPath), 200, c.reply);
        StartHomeLoading();
        ASSERT_TRUE(WaitUntilNoLoading());
        Steps(30, 0.1);
        EXPECT_EQ(screen->groupBrowserParent->childCount(), c.browserRows);
        EXPECT_EQ(screen->ownMemberParent->childCount(), c.memberRows);
        EXPECT_EQ(screen->groupNameText->text(), c.groupName);
        // A reply that says success false still lets the home panel come; an HTTP failure on the
        // same path ends the loading, as the next test shows.
        EXPECT_TRUE(session->homePanel->activeSelf());
    }
}

// Each way out ends the loading with the loading panel down; no later request goes out and no player-ready.
TEST_F(HomeLoading, EachFailingStepEndsTheLoadingWithTheLoadingPanelDown) {
    SettleOnEntryPanels();
    struct Case {
        std::string name;
        // Applied after the good replies and the login are in place, so what it changes wins.
        std::function<void(SocketManager&)> breakIt;
        std::string_view notSent;  // the next request, which must not go out (empty: none)
        bool reachesHome = false;
    };
    // The path is captured as a view, which is fine for the constants passed below, as they
    // outlive the lambda.
    auto failing = [](std::string_view path) {
        return [path](SocketManager&) { Script(P(path), 500, "down"); };
    };
    const std::vector<Case> cases{
        {"user data fails", failing(texts::kUserDataPath), api::kPlayerListPath},
        {"user data unsuccessful",
         [](SocketManager&) { Script(P(texts::kUserDataPath), 200, R"({"success":false})"); }, api::kPlayerListPath},
        {"user data without a user",
         [](SocketManager&) { Script(P(texts::kUserDataPath), 200, R"({"success":true})"); }, api::kPlayerListPath},
        {"stop notice",
         [](SocketManager&) {
             // The user here is named Late so that the check at the end of the loop can show that
             // a stop notice keeps the user data from being applied.
             Script(P(texts::kUserDataPath), 200,
                    R"({"success":true,"user":{"playerId":5,"playerName":"Late"},)"
                    R"("notice":{"Kind":"stop","PrimaryText":"maintenance"}})");
         },
         api::kPlayerListPath},
        {"no refresh token anywhere",
         [](SocketManager&) {
             // The token is kept in two preference keys and in memory. All three have to go, or
             // the loading would still find one.
             PlayerPrefs::DeleteKey(core_texts::kKeyRefreshToken);
             PlayerPrefs::DeleteKey(core_texts::kKeyRefreshTokenBackup);
             PlayerStore::refreshToken.clear();
         },
         api::kPlayerListPath},
        {"player list fails", failing(api::kPlayerListPath), api::kAuthorizedQueryPath},
        {"feed entries fail", failing(api::kAuthorizedQueryPath), api::kFeedRefreshPath},
        {"feed refresh fails", failing(api::kFeedRefreshPath), api::kTabScreenPath},
        {"tab screen fails", failing(api::kTabScreenPath), api::kSharedListPath},
        {"shared list fails", failing(api::kSharedListPath), {}},
        // A connection that cannot start skips the lists, and the home panel still comes.
        {"socket cannot connect", [](SocketManager& manager) { manager.serverAddress.clear(); },
         api::kPlayerListPath, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        peer->Post("/http/reset");
        peer->Post("/reset");
        ScriptAll();
        StoreSignedInPlayer();
        // The loading is started by hand below, not through StartHomeLoading, because that would
        // store the tokens again after the refresh token case has removed them.
        c.breakIt(*socket);
        session->StartCoroutine(session->EnterHomeRoutine("5"));
        ASSERT_TRUE(WaitUntilNoLoading());
        Steps(30, 0.1);  // past the socket watch's player-ready wait and the lobby delay
        EXPECT_FALSE(session->loadingPanel->activeSelf());
        EXPECT_EQ(session->homePanel->activeSelf(), c.reachesHome);
        EXPECT_EQ(session->welcomePanel->activeSelf(), !c.reachesHome);
        // The shared list is the last request, so that case has no next one to look for.
        if (!c.notSent.empty()) {
            EXPECT_TRUE(Received(P(c.notSent)).empty());
        }
        EXPECT_EQ(SocketEvents(texts::kEvtPlayerReady), 0u);
        EXPECT_NE(PlayerStore::playerName, "Late");
        // Puts back the address that the socket case clears, and disconnects so that the next case
        // starts without a connection.
        socket->serverAddress = peer->SocketUrl();
        socket->Disconnect();
    }
}

// A reset from elsewhere while a request is out, and a second sign-in over a running loading: one loading
// goes on, none is left waiting, and the player is announced once.
TEST_F(HomeLoading, AResetOrASecondSignInMidWayLeavesNoStalledLoading) {
    SettleOnEntryPanels();
    for (bool signOut : {false, true}) {
        SCOPED_TRACE(signOut ? "sign-out" : "reset");
        peer->Post("/http/reset");
        ScriptAll();
        // The last argument holds the answer back, so the reset or sign-out below happens while
        // the request is still out.
        Script(P(texts::kUserDataPath), 200, kUserData, 300);
        StartHomeLoading();
        ASSERT_TRUE(PumpUntil([&] { return Received(P(texts::kUserDataPath)).size() == 1; }));
        if (signOut)
            session->SignOut();
        else
            session->ResetSession();
        ASSERT_TRUE(WaitUntilNoLoading());
        EXPECT_FALSE(session->loadingPanel->activeSelf());
        EXPECT_FALSE(session->homePanel->activeSelf());
        EXPECT_TRUE(session->welcomePanel->activeSelf());
        EXPECT_NE(PlayerStore::playerName, "Ann");  // the late reply is not applied
        // The loading stops when its answer arrives and does not go on to the next request.
        EXPECT_TRUE(Received(P(api::kPlayerListPath)).empty());
    }

    peer->Post("/http/reset");
    ScriptAll();
    Script(P(texts::kUserDataPath), 200, kUserData, 300);
    StartHomeLoading();
    ASSERT_TRUE(PumpUntil([&] { return Received(P(texts::kUserDataPath)).size() == 1; }));
    StartHomeLoading();  // a second sign-in while the first waits for its user data
    EXPECT_EQ(session->homeLoadingsRunning(), 2);  // the first ends once its request answers
    ASSERT_TRUE(WaitUntilNoLoading());
    EXPECT_TRUE(session->homePanel->activeSelf());
    EXPECT_EQ(Received(P(texts::kUserDataPath)).size(), 2u);
    // Two user data requests but one player list: the first loading finds on its answer that a
    // newer one has taken over, and ends there.
    EXPECT_EQ(Received(P(api::kPlayerListPath)).size(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return SocketEvents(texts::kEvtPlayerReady) == 1; }));
    Steps(30, 0.1);
    EXPECT_EQ(SocketEvents(texts::kEvtPlayerReady), 1u);
}

TEST_F(HomeLoading, AFailedSignInCanBeRetriedAndTheRetryReachesTheHomePanel) {
    SettleOnEntryPanels();
    ScriptAll();
    Script(P(texts::kUserDataPath), 500, "down");
    StartHomeLoading();
    ASSERT_TRUE(WaitUntilNoLoading());
    EXPECT_TRUE(session->welcomePanel->activeSelf());

    // Replaces the failing reply on the same session client, so the retry meets whatever state the
    // first attempt left behind.
    Script(P(texts::kUserDataPath), 200, kUserData);
    StartHomeLoading();
    ASSERT_TRUE(WaitUntilNoLoading());
    EXPECT_TRUE(session->homePanel->activeSelf());
    EXPECT_FALSE(session->loadingPanel->activeSelf());
    EXPECT_TRUE(PumpUntil([&] { return SocketEvents(texts::kEvtPlayerReady) == 1; }));
}

// A server that does not answer the connection: the watch gives up after ten seconds of frame time, and
// player-ready is not sent to a socket that never connected.
TEST_F(HomeLoading, TheSocketWatchWarnsAfterTenSecondsAndSendsNoPlayerReady) {
    SettleOnEntryPanels();
    ScriptAll();
    // Stops the socket side alone. The HTTP side still answers, so the loading finishes and the
    // home panel comes without a connection.
    peer->Post("/stop");
    StartHomeLoading();
    ASSERT_TRUE(WaitUntilNoLoading());
    EXPECT_TRUE(session->homePanel->activeSelf());
    const std::string late = FormatText(texts::kConnectNotInTime, {"10"});
    // Checked before the long run to show that the warning is not logged early.
    EXPECT_FALSE(Logged(LogLevel::Warning, late));
    // 105 steps of 0.1 s make 10.5 s, just past the ten seconds of the watch.
    Steps(105, 0.1);
    EXPECT_TRUE(Logged(LogLevel::Warning, late));
    EXPECT_TRUE(Logged(LogLevel::Warning, texts::kPlayerReadyNotSent));
    // Disconnected before the socket side comes back, so the client cannot connect late and
    // announce the player after all. The restart leaves the peer usable for later tests.
    socket->Disconnect();
    peer->Post("/start");
    EXPECT_EQ(SocketEvents(texts::kEvtPlayerReady), 0u);
}

}  // namespace

TEST_F(HomeLoading, TheUserDataShowsOrHidesTheSignUpRowByItsVisibilityEntry) {
    GameObject* rows = GameObject::Create("rows");
    // Kept inactive until groups is filled, so the view has its row table when it becomes active.
    rows->SetActive(false);
    auto* view = rows->AddComponent<ServerRecordListView>();
    GameObject* row = GameObject::Create("row");
    view->groups = {RowGroup{std::string(texts::kRowVisibilityKey), {row}}};
    rows->SetActive(true);
    struct Case {
        std::string entry;
        bool shown;
    };
    // The first, second and third entries show, hide and show the row, so each one changes what
    // the one before left, and a further member such as other makes no difference.
    for (const Case& c : {Case{R"({"state":1,"other":0})", true}, Case{R"({"state":0})", false},
                          Case{R"({"state":1})", true}, Case{"null", false}}) {
        StoreSignedInPlayer();
        UserDataReply reply;
        // Drops the closing brace of kUserData, adds the member and closes the object again: an
        // ending of }] becomes }],"rowVisibility":{"state":0}}.
        ASSERT_TRUE(FromJsonText(kUserData.substr(0, kUserData.size() - 1) + R"(,"rowVisibility":)" + c.entry + "}",
                                 reply)
                        .ok());
        // The warning is looked for in each case, so one from an earlier case must not remain.
        log.Clear();
        ASSERT_TRUE(session->ApplyUserData(reply)) << c.entry;
        // No entry leaves the row as it was, after a warning.
        if (c.entry != "null") {
            EXPECT_EQ(row->activeSelf(), c.shown) << c.entry;
        }
        EXPECT_EQ(log.Contains(online_texts::kRowVisibilityEmpty), c.entry == "null") << c.entry;
    }
    // The instance is static and would otherwise carry this test's view into the next one.
    ServerRecordListView::SetInstance(nullptr);
}


// Applying the user data also fills the controller's panel. The name must be the reply's Ann and
// not Stored, and the label in counterLabels12 takes the balance from prices, 50, as text.
TEST_F(HomeLoading, TheUserDataFillsTheControllersProfilePanelWithTheStoredRecord) {
    auto* name = GameObject::CreateUI("name")->AddComponent<engine::TextMeshProUGUI>();
    auto* balance = GameObject::CreateUI("balance")->AddComponent<engine::TextMeshProUGUI>();
    controller->nameHolder = name->gameObject();
    controller->counterLabels12 = {balance};
    StoreSignedInPlayer();
    UserDataReply reply;
    ASSERT_TRUE(FromJsonText(kUserData, reply).ok());
    ASSERT_TRUE(session->ApplyUserData(reply));
    EXPECT_EQ(name->text(), "Ann");
    EXPECT_EQ(balance->text(), "50");
}

// The shipped entry scene's session client: wired as the game runs it, with and without a service.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "api/session/SessionManager.h"
#include "core/CoreTexts.h"
#include "core/PlayerStore.h"
#include "engine/net/WebRequestPump.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "core/LoadingOverlay.h"
#include "engine/serial/AssetProject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/CodeEntryForm.h"
#include "match/CodeEntryPanel.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "screens/shop/ItemShopPanel.h"
#include "screens/LeaderboardList.h"
#include "screens/TabScreenController.h"
#include "support/ApiPeerTest.h"
#include "support/EngineTest.h"
#include "support/Peer.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/popups/OfflineRetryView.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Button.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::session_texts;

namespace {

// A 1x1 PNG.
constexpr const char* kOnePixelPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==";

// Loads the real entry scene and checks that its session client is wired up and behaves with no
// service, with the HTTP peer, and with both peers. The peer is started once for the suite, and
// the constructor empties its HTTP side and the stored player before each test. A test that needs
// a saved login stores it first, then calls LoadEntryScene, then points the services at the peer
// and pumps frames until the session client reaches the expected state.
class SessionEntryScene : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { peer.Start(); }
    static void TearDownTestSuite() { peer.Stop(); }

    SessionEntryScene() {
        // The peer, the preferences and the in-memory player outlive a single test, so what an
        // earlier test left is cleared before the scene loads.
        peer->Post("/http/reset");
        PlayerPrefs::DeleteAll();
        PlayerStore::ResetMemory();
    }
    void LoadEntryScene() {
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
        SceneManager::LoadScene(0);
        // LoadScene leaves the load pending. The flush carries it out now, and one frame runs
        // before the session client is fetched.
        SceneManager::FlushPendingLoad();
        Step();
        session = SessionManager::Instance();
        ASSERT_NE(session, nullptr);
    }
    // Looks at the parents too: a panel that is active itself but sits under an inactive object
    // does not count as shown. An empty reference gives false.
    static bool Shown(const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }
    // Player 8 signed in on an earlier run.
    static void StoreSavedLogin() {
        auto record = std::make_shared<UserDataRecord>();
        record->playerId = 8;
        record->playerName = "Bo";
        record->accessToken = "scene-access";
        record->refreshToken = "scene-refresh";
        PlayerStore::SetProfile(record);
        // SetProfile also writes the record to the preferences. Clearing the memory afterwards
        // leaves the stored copy, as after a restart, so the start-up has to read it from there.
        // Call this before LoadEntryScene.
        PlayerStore::ResetMemory();
    }

    static inline engine::test::SuitePeer peer;
    SessionManager* session = nullptr;
};

TEST_F(SessionEntryScene, HoldsTheSessionClientWiredToTheSceneAndItsServices) {
    LoadEntryScene();
    EXPECT_EQ(session->apiService.Get(), ApiService::Instance());
    EXPECT_EQ(session->socketManager.Get(), SocketManager::Instance());
    // Walks the references by pointer to member. Such a list needs one common type, so references
    // of other types are tested separately below.
    for (auto field : {&SessionManager::welcomePanel, &SessionManager::startPanel, &SessionManager::homePanel,
                       &SessionManager::loadingPanel, &SessionManager::signInPanel, &SessionManager::updatePanel,
                       &SessionManager::connectionErrorPanel, &SessionManager::noticePopup,
                       &SessionManager::signedOutPanel, &SessionManager::entryDecor, &SessionManager::formPanelA,
                       &SessionManager::formPanelB, &SessionManager::signInSpinner})
        EXPECT_TRUE(session->*field);
    EXPECT_TRUE(session->firstInput && session->secondInput && session->signInButton && session->statusLabel);
    EXPECT_TRUE(session->loadingOverlay && session->progressText && session->versionText);
    EXPECT_EQ(session->formPanelAParts.size(), 3u);
    EXPECT_TRUE(session->onlineController && session->leaderboard && session->itemShop && session->tabScreen);
    const LeaderboardList* friends = session->leaderboard.Get();
    EXPECT_TRUE(friends->searchInput && friends->searchButton && friends->rowPrefab && friends->rowParent &&
                friends->imageCache);
    const TabScreenController* ranking = session->tabScreen.Get();
    EXPECT_TRUE(ranking->mainPanelA && ranking->mainPanelB && ranking->subPanelA1 && ranking->subPanelA2 &&
                ranking->subPanelB1 && ranking->subPanelB2 && ranking->headerButton && ranking->titleText &&
                ranking->loadingIndicator && ranking->rowPrefab && ranking->imageCache && ranking->api);
    for (const auto& parent : {ranking->listParentA, ranking->listParentB, ranking->listParentC, ranking->listParentD})
        EXPECT_TRUE(parent);
    for (const auto& tab : {ranking->tabButton1, ranking->tabButton2, ranking->tabButton3, ranking->tabButton4})
        ASSERT_TRUE(tab) << "a ranked tab button is missing";
    EXPECT_NE(CodeEntryPanel::Instance(), nullptr);
    const auto* codeEntry = engine::FindObjectOfType<CodeEntryForm>(true);
    ASSERT_NE(codeEntry, nullptr);
    EXPECT_EQ(codeEntry->codeBoxes.size(), std::size_t(CodeEntryForm::kCodeLength));
    EXPECT_TRUE(codeEntry->identifierStep && codeEntry->codeStep && codeEntry->finalStep && codeEntry->api &&
                codeEntry->closeFromPanel && codeEntry->closeToPanel && codeEntry->sendIdentifierButton &&
                codeEntry->verifyCodeButton && codeEntry->submitFinalButton && codeEntry->finalMessage);
}

TEST_F(SessionEntryScene, WithNoSavedLoginTheEntryPanelsAppearAndNothingIsWrong) {
    LoadEntryScene();
    // Runs past the two seconds after which the entry panels appear when no login is stored.
    Steps(150);  // 2.5 s
    EXPECT_TRUE(Shown(session->welcomePanel));
    EXPECT_TRUE(Shown(session->signInPanel));
    EXPECT_FALSE(Shown(session->homePanel));
    EXPECT_TRUE(log.Errors().empty());
    // With no saved login the start-up must not send a single request to the peer.
    EXPECT_TRUE(peer->Get("/http/requests").empty());
}

TEST_F(SessionEntryScene, TheOfflineViewsRetryButtonRunsTheNetworkProbeAgain) {
    LoadEntryScene();
    OfflineRetryView* view = session->offlineRetryView.Get();
    ASSERT_NE(view, nullptr);
    Button* retry = view->content->transform()->Find("Retry")->gameObject()->GetComponent<Button>();
    ASSERT_NE(retry, nullptr);
    session->probeAddress = peer->HttpUrl() + "/probe";
    testing_support::ScriptHttpReply(*peer, "probe", 200, "ok");
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    retry->onClick.Invoke();
    Step();
    EXPECT_TRUE(Shown(view->content));
    EXPECT_TRUE(Shown(session->welcomePanel));
    EXPECT_EQ(session->statusText(), texts::kNoNetwork);
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    retry->onClick.Invoke();
    // Checked with no frame in between: the view closes during the click itself, while the probe's
    // answer comes later and then sets the status.
    EXPECT_FALSE(Shown(view->content));
    EXPECT_TRUE(PumpUntil([&] { return session->statusText() == texts::kNetworkReady; }));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SessionEntryScene, PointedAtTheServiceASavedLoginReachesTheHomeHandOver) {
    StoreSavedLogin();
    // Status 0 and a current version are the answers that let the start-up go on to the saved
    // login.
    peer->Post("/http/script", {{"path", "/" + std::string(texts::kStatusPath)}, {"status", 200},
                                {"body", R"({"status":0})"}});
    peer->Post("/http/script", {{"path", "/" + std::string(texts::kVersionPath)}, {"status", 200},
                                {"body", R"({"isCurrent":true})"}});
    LoadEntryScene();
    // Set before PumpUntil runs further frames, so the start-up's status and version requests go
    // to the peer.
    ApiService::SetBaseAddress(peer->HttpUrl());
    // Stops as soon as a home loading has started. The user data is not scripted here, so what
    // follows looks at the hand-over alone: the player id passed on as text and the loading panel
    // up.
    ASSERT_TRUE(PumpUntil([&] { return session->homeLoadingStarts() == 1; }, std::chrono::seconds(10)));
    EXPECT_EQ(session->lastHomePlayerId(), "8");
    EXPECT_TRUE(Shown(session->loadingPanel));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SessionEntryScene, PointedAtBothPeersASavedLoginReachesTheHomePanelAndAnnouncesThePlayer) {
    StoreSavedLogin();
    // The socket side keeps its own list of received events, apart from the HTTP side that the
    // constructor resets.
    peer->Post("/reset");
    // The way to the home panel needs a good reply to each of these requests, since a failed one
    // ends the loading. Group id -1 means the player has no group.
    const std::vector<std::pair<std::string_view, std::string>> replies{
        {texts::kStatusPath, R"({"status":0})"},
        {texts::kVersionPath, R"({"isCurrent":true})"},
        {texts::kUserDataPath, R"({"success":true,"user":{"playerId":8,"playerName":"Bo","level":2}})"},
        {api_texts::kPlayerListPath, R"([{"playerId":3,"rank":1},{"playerId":4,"rank":7}])"},
        {api_texts::kAuthorizedQueryPath, R"({"entries":[]})"},
        {api_texts::kFeedRefreshPath, R"({"key":"k"})"},
        {api_texts::kTabScreenPath, R"({"success":true,"panel":"Tab1"})"},
        {api_texts::kSharedListPath, R"({"success":true,"group":{"id":-1}})"}};
    for (const auto& [path, body] : replies)
        peer->Post("/http/script", {{"path", "/" + std::string(path)}, {"status", 200}, {"body", body}});
    LoadEntryScene();
    ApiService::SetBaseAddress(peer->HttpUrl());
    SocketManager::Instance()->serverAddress = peer->SocketUrl();
    // The home's friend rows show the default picture: the picture host is the peer too.
    RemoteImageCache* pictures = RemoteImageCache::Instance();
    ASSERT_NE(pictures, nullptr);
    pictures->defaultPictureHost = pictures->secondPictureHost = peer->HttpUrl();
    const std::string address = pictures->PictureAddress(core_texts::kDefaultPictureRef);
    // The search starts three characters past the start of ://, which skips the slashes of the
    // scheme. What is left begins at the slash after the host, the form in which the peer takes a
    // path.
    peer->Post("/http/script", {{"path", address.substr(address.find('/', address.find("://") + 3))},
                                {"status", 200},
                                {"bodyBase64", kOnePixelPng}});
    // The running count is also zero before a loading starts, so the home panel has to be shown as
    // well.
    ASSERT_TRUE(PumpUntil([&] { return Shown(session->homePanel) && session->homeLoadingsRunning() == 0; },
                          std::chrono::seconds(20)));
    EXPECT_FALSE(Shown(session->loadingPanel));
    EXPECT_EQ(PlayerStore::level, 2);
    ASSERT_EQ(session->leaderboard->keptEntries.size(), 2u);
    // Highest rank first: player 4 with rank 7 comes before player 3 with rank 1, the reverse of
    // the reply.
    EXPECT_EQ(session->leaderboard->keptEntries[0].playerId, 4);
    auto readies = [&] {
        std::size_t count = 0;
        for (const auto& entry : peer->Get("/received")) count += entry["event"] == std::string(texts::kEvtPlayerReady);
        return count;
    };
    ASSERT_TRUE(PumpUntil([&] { return readies() == 1; }));
    // The text after << is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front().text;
    // The peer is shared by the suite, so the connection is closed here and not left open into the
    // next test.
    SocketManager::Instance()->Disconnect();
}

}  // namespace

// The shipped entry scene pointed at the local game service (tests/peers/service.js) by the launch setting, as
// `ternwick --service URL` runs it: the sign-in form, the home loading, and the service's state after them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

#include "api/ApiService.h"
#include "api/session/SessionManager.h"
#include "api/session/SessionTexts.h"
#include "core/PlayerStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "screens/shop/ItemShopPanel.h"
#include "support/EngineTest.h"
#include "support/EntrySceneFixture.h"
#include "support/Peer.h"
#include "ui/images/RemoteImageCache.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::session_texts;

namespace {

// The seeded player the road signs in as (tests/peers/service/seed.json).
constexpr int kPlayerId = 101;
constexpr std::string_view kName = "ann";
constexpr std::string_view kPassword = "moss-road-1";

// The service process is started once for the suite, so its state carries over from test to test:
// purchases made and events emitted stay counted. Tests therefore compare with a count read
// beforehand, not with a fixed number.
class SessionService : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { service.Start({"--step-ms", "20"}, "service.js"); }
    static void TearDownTestSuite() { service.Stop(); }

    // PlayerStore's members are static and would outlive a test, so stored and in-memory state are
    // both cleared before any scene exists. The service address is set here as well, because the
    // scene has to find it when it loads.
    SessionService() {
        PlayerPrefs::DeleteAll();
        PlayerStore::ResetMemory();
        LaunchSettings::SetServiceAddress(service->HttpUrl());
    }
    // The socket is closed while the launch address still stands, and only then is the address
    // taken back. The instance is null when no socket manager exists, so it is checked first.
    ~SessionService() override {
        if (SocketManager* socket = SocketManager::Instance()) socket->Disconnect();
        LaunchSettings::SetServiceAddress({});
    }

    void LoadEntryScene() {
        // The qualified name is needed: this method hides the helper of the same name, and an
        // unqualified call would call itself.
        testing_support::LoadEntryScene();
        Step();
        session = SessionManager::Instance();
        ASSERT_NE(session, nullptr);
        // The start-up's delay, then the entry panels with the form.
        ASSERT_TRUE(PumpUntil([&] { return Shown(session->signInPanel); }));
    }
    // Needs LoadEntryScene first, which sets `session`. The fields are filled without their change
    // handlers running, and then the button's own handler is called, so the form is read as it
    // would be after a click.
    void SubmitForm(std::string_view name, std::string_view password) {
        session->firstInput->SetTextWithoutNotify(std::string(name));
        session->secondInput->SetTextWithoutNotify(std::string(password));
        session->OnSignInClicked();
    }
    // Both halves count. No loading is running before the sign-in either, and the panel can be up
    // while its loadings still run.
    bool HomeLoaded() const { return Shown(session->homePanel) && session->homeLoadingsRunning() == 0; }
    static bool Shown(const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }
    // The service's count of what the player's sockets emitted under `event`.
    static std::size_t Emitted(std::string_view event) {
        // Each call asks the service afresh, so this can be polled. Entries without a "socket"
        // field are passed over before that field is read.
        const engine::test::PeerJson state = service->Get("/state");
        const auto& seen = state["events"];
        return static_cast<std::size_t>(std::count_if(seen.begin(), seen.end(), [&](const auto& e) {
            return e.contains("socket") && e["socket"] == std::string(event) && e["playerId"] == kPlayerId;
        }));
    }
    // Returns a snapshot, so a balance has to be read again after a purchase. An unknown id gives
    // an empty value.
    static engine::test::PeerJson Player(int id) {
        const engine::test::PeerJson state = service->Get("/state");
        for (const auto& player : state["players"])
            if (player["playerId"] == id) return player;
        return {};
    }
    // Searches the entries of every level for the text as a substring. An empty secret would be
    // found in any entry, so callers make sure that it is not empty.
    bool LogMentions(std::string_view secret) const {
        const auto entries = log.Entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const LogEntry& e) { return e.text.find(secret) != std::string::npos; });
    }
    // Gives the failure message of the clean-log check the first entry above Info, or an empty
    // text when there is none.
    std::string FirstWarning() const {
        for (const LogEntry& entry : log.Entries())
            if (entry.level != LogLevel::Info) return entry.text;
        return {};
    }
    bool LogHasWarnings() const { return !log.Entries(LogLevel::Warning).empty() || !log.Errors().empty(); }

    static inline engine::test::SuitePeer service;
    // Null until LoadEntryScene has run; the scene owns the object.
    SessionManager* session = nullptr;
};

TEST_F(SessionService, TheLaunchAddressStandsForTheWebApiTheSocketServerAndThePictureHost) {
    LoadEntryScene();
    EXPECT_EQ(ApiService::BaseAddress(), service->HttpUrl());
    EXPECT_EQ(SocketManager::Instance()->serverAddress, service->HttpUrl());
    const std::string picture = RemoteImageCache::Instance()->PictureAddress("ann.png");
    // rfind with position 0 tries only the start of the string, so a result of 0 means that the
    // picture address begins with the service's URL.
    EXPECT_EQ(picture.rfind(service->HttpUrl() + "/", 0), 0u) << picture;
}

TEST_F(SessionService, TheFormSignsInAndTheHomeLoadsFromTheServiceWithACleanLog) {
    LoadEntryScene();
    // Taken before the sign-in, since other tests of the suite sign in the same player on the same
    // service.
    const std::size_t readies = Emitted(texts::kEvtPlayerReady);
    SubmitForm(kName, kPassword);
    ASSERT_TRUE(PumpUntil([&] { return HomeLoaded(); }, std::chrono::seconds(30)));
    EXPECT_EQ(PlayerStore::playerId, kPlayerId);
    // The seeded friends, in presence order, and the request waiting from a player who is not one yet.
    ASSERT_EQ(PlayerStore::playerList.size(), 2u);
    EXPECT_EQ(PlayerStore::playerList[0].playerName, "Bo");
    EXPECT_EQ(PlayerStore::playerList[1].playerName, "Cy");
    // The event reaches the service in its own time after the home is loaded, so it is waited for.
    // Exactly one more than before is expected.
    ASSERT_TRUE(PumpUntil([&] { return Emitted(texts::kEvtPlayerReady) == readies + 1; }));
    EXPECT_TRUE(SocketManager::Instance()->IsConnected());
    // The service seats the ready player in a room of its own: the lobby.
    OnlineGameController* controller = session->onlineController.Get();
    ASSERT_TRUE(PumpUntil([&] {
        return controller->currentPanel == controller->lobbyPanel && Shown(controller->lobbyPanel);
    }));

    const std::string access = PlayerStore::ReadStoredToken(PlayerStore::Token::Access);
    const std::string refresh = PlayerStore::ReadStoredToken(PlayerStore::Token::Refresh);
    // These must hold before the log is searched: an empty token would match any entry.
    ASSERT_FALSE(access.empty());
    ASSERT_FALSE(refresh.empty());
    EXPECT_FALSE(LogMentions(kPassword));
    EXPECT_FALSE(LogMentions(access));
    EXPECT_FALSE(LogMentions(refresh));
    EXPECT_FALSE(LogHasWarnings()) << FirstWarning();
}

TEST_F(SessionService, AWrongPasswordIsRefusedOnTheFormAndNothingIsStored) {
    LoadEntryScene();
    SubmitForm(kName, "not-the-password");
    // The refusal text marks the end of the attempt. Checked earlier, the three expectations below
    // would hold simply because no answer had come yet.
    ASSERT_TRUE(PumpUntil([&] { return session->statusLabel->text() == texts::kFormSignIn.refused; }));
    EXPECT_TRUE(PlayerStore::ReadStoredToken(PlayerStore::Token::Access).empty());
    EXPECT_FALSE(Shown(session->homePanel));
    EXPECT_EQ(session->homeLoadingStarts(), 0);
}

// The purchase meets an access token that ran out: the client refreshes it, sends again, and the balance the
// service charged is the one the shop shows.
TEST_F(SessionService, APurchaseWithAnExpiredTokenIsRefreshedAndChargedOnce) {
    LoadEntryScene();
    SubmitForm(kName, kPassword);
    ASSERT_TRUE(PumpUntil([&] { return HomeLoaded(); }, std::chrono::seconds(30)));
    const std::string before = PlayerStore::ReadStoredToken(PlayerStore::Token::Access);
    const int balance = Player(kPlayerId)["balance"];
    const std::size_t purchases = service->Get("/state")["purchases"].size();
    // Only the service knows that the token has expired. The client still holds it and finds out
    // from the answer to its next request.
    service->Post("/expire-token", {{"playerId", kPlayerId}});

    ItemShopPanel* shop = session->itemShop.Get();
    ASSERT_NE(shop, nullptr);
    constexpr int kEmberCloak = 27;  // sold for 500 in the shipped shop
    shop->gameObject()->SetActive(true);  // the shop panel is open
    shop->BuyItem(kEmberCloak);
    ASSERT_TRUE(PumpUntil([&] {
        return std::any_of(PlayerStore::items.begin(), PlayerStore::items.end(),
                           [](const OwnedItemRecord& item) { return item.id == kEmberCloak; });
    }));
    // A different stored token shows that the refresh took place. From a balance of b, one charge
    // leaves b - 500 and one more purchase; a resend that was charged again would leave b - 1000
    // and two more.
    EXPECT_NE(PlayerStore::ReadStoredToken(PlayerStore::Token::Access), before);
    EXPECT_EQ(Player(kPlayerId)["balance"], balance - 500);
    EXPECT_EQ(PlayerStore::prices->balance, balance - 500);
    EXPECT_EQ(service->Get("/state")["purchases"].size(), purchases + 1);
    // The message is built only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front().text;
}

}  // namespace

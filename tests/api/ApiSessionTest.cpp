// The session-status handler, the sign-in fallback and the reply log, without a network.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/ApiReplyLog.h"
#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "core/PlayerStore.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serial/AssetProject.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::api_texts;

namespace {

// Checks how the client moves a player to the sign-in panels when the session is gone, which
// address it has in the shipped scene, and how replies are rewritten for the log. The first
// fixture wires a service to plain objects, so a test can call it and read the panels' active
// flags back. A session-ending status clears the stored tokens at once but switches the panels a
// frame later, while a direct request switches them within the call. Static player state and
// preferences outlive a fixture, so they are cleared before use.
class ApiSession : public testing_support::EngineTest {
protected:
    ApiSession() {
        PlayerPrefs::DeleteAll();
        PlayerStore::ResetMemory();
        service = GameObject::Create("api")->AddComponent<ApiService>();
        home = GameObject::Create("home");
        lobby = GameObject::Create("lobby");
        signIn = GameObject::Create("sign in");
        signIn->SetActive(false);
        service->hideOnSignIn = {home, lobby};
        service->showOnSignIn = {signIn};
        panel = GameObject::Create("sign-in panel");
        panel->SetActive(false);
        service->signInPanel = panel->AddComponent<MonoBehaviour>();
    }
    static void StoreTokens() {
        PlayerStore::WriteStoredToken(PlayerStore::Token::Access, "access-token-A1");
        PlayerStore::WriteStoredToken(PlayerStore::Token::Refresh, "refresh-token-R1");
        PlayerPrefs::Save();
    }
    // Needs the whole switch: with home hidden but lobby still visible this is false, so a false
    // result alone does not prove that nothing moved.
    bool SignInShown() const { return !home->activeSelf() && !lobby->activeSelf() && signIn->activeSelf(); }

    ApiService* service = nullptr;
    GameObject* home = nullptr;
    GameObject* lobby = nullptr;
    GameObject* signIn = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(ApiSession, OnlyASessionEndingStatusClearsTheSessionAndShowsTheSignInPanelsNextFrame) {
    struct Case {
        std::string status;
        bool ends;
    };
    for (const Case& c : {Case{std::string(texts::kStatusRefreshRejected), true}, Case{"token expired", true},
                          Case{"forbidden here", true},
                          Case{std::string(texts::kStatusRefreshUnreadable), false}, Case{"", false}}) {
        // An ending status in the round before has emptied the tokens and switched the panels, so
        // each round sets both up again.
        StoreTokens();
        home->SetActive(true);
        lobby->SetActive(true);
        signIn->SetActive(false);
        service->HandleSessionStatus(c.status);
        std::string stored = PlayerStore::ReadStoredToken(PlayerStore::Token::Refresh);
        EXPECT_EQ(stored.empty(), c.ends) << c.status;
        EXPECT_FALSE(SignInShown()) << c.status;  // not inside the caller's callback
        Step();
        EXPECT_EQ(SignInShown(), c.ends) << c.status;
    }
}

TEST_F(ApiSession, ShowSignInPanelsChangesNothingWhileTheSignInPanelIsOpen) {
    panel->SetActive(true);
    EXPECT_TRUE(service->IsSignInPanelOpen());
    service->ShowSignInPanels();
    EXPECT_TRUE(home->activeSelf());
    EXPECT_FALSE(signIn->activeSelf());
    EXPECT_TRUE(log.Contains(texts::kSignInAlreadyOpen));

    panel->SetActive(false);
    service->ShowSignInPanels();
    EXPECT_TRUE(SignInShown());
}

TEST_F(ApiSession, TheSignInPanelCountsAsOpenOnlyWhileItsObjectIsActive) {
    EXPECT_FALSE(service->IsSignInPanelOpen());
    panel->SetActive(true);
    EXPECT_TRUE(service->IsSignInPanelOpen());
    // The service's signInPanel is not reset here, so the query has to cope with a component
    // destroyed along with its object.
    Object::DestroyImmediate(panel);
    EXPECT_FALSE(service->IsSignInPanelOpen());
}

TEST_F(ApiSession, EnsureSessionOrSignInAsksForASignInOnlyWithoutASessionAndAClosedPanel) {
    struct Case {
        bool session;
        bool panelOpen;
        bool ensureShows;
        bool restoreShows;
    };
    // A stored session asks for nothing; without one the panels switch, unless the sign-in panel
    // is already open. Both calls must agree in each row.
    for (const Case& c :
         {Case{true, false, false, false}, Case{false, false, true, true}, Case{false, true, false, false}}) {
        PlayerPrefs::DeleteAll();
        PlayerStore::ResetMemory();
        if (c.session) {
            StoreTokens();
            PlayerStore::playerId = 12;
            PlayerStore::playerName = "Ada";
        }
        panel->SetActive(c.panelOpen);
        // Panels are reset before each call, otherwise a switch made by the first would be
        // credited to the second.
        for (bool ensure : {true, false}) {
            home->SetActive(true);
            lobby->SetActive(true);
            signIn->SetActive(false);
            if (ensure)
                service->EnsureSessionOrSignIn();
            else
                service->RestoreSessionOrSignIn();
            EXPECT_EQ(SignInShown(), ensure ? c.ensureShows : c.restoreShows)
                << c.session << c.panelOpen << ensure;
        }
    }
}

// The shipped entry scene holds the client, which keeps the default address and survives scene loads.
class ApiEntryScene : public testing_support::EngineTest {
protected:
    ApiEntryScene() {
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
        // The address belongs to the class, so one set by an earlier test could still be in force;
        // it is reset before the scene brings up its service.
        ApiService::SetBaseAddress("");
        SceneManager::LoadScene(0);
        // LoadScene leaves the load pending; the flush carries it out before the frames run.
        SceneManager::FlushPendingLoad();
        Steps(2);
    }
};

TEST_F(ApiEntryScene, HoldsTheServiceWithItsDefaultAddress) {
    EXPECT_TRUE(log.Errors().empty());
    ApiService* service = ApiService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->gameObject()->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(ApiService::BaseAddress(), texts::kDefaultBaseAddress);
    EXPECT_FALSE(service->IsSignInPanelOpen());
}

TEST(ReplyLog, MasksSecretsAtAnyDepthAndShowsOtherTextBySizeOnly) {
    struct Case {
        std::string reply;
        std::string logged;
    };
    // Key matching ignores case, as Password shows, and covers both the accessToken and the
    // refresh_token spelling. A secret key hides its whole value, even when that is an object.
    // Text that does not parse is reduced to its size: 6 + 3 + 7 = 16 bytes for the HTML.
    for (
        const Case& c : std::vector<Case>{
            {R"({"accessToken":"abc","name":"Ada"})", R"({"accessToken":"<hidden>","name":"Ada"})"},
            {R"({"user":{"refresh_token":"r","Password":"p"},"list":[{"idToken":"j"}]})",
             R"({"user":{"refresh_token":"<hidden>","Password":"<hidden>"},"list":[{"idToken":"<hidden>"}]})"},
            {R"({"token":{"value":"v"}})", R"({"token":"<hidden>"})"},
            {"[1,2]", "[1,2]"},
            {"<html>abc</html>", "(not JSON, 16 bytes)"},
            {"", "(not JSON, 0 bytes)"},
        }) {
        EXPECT_EQ(ReplyForLog(c.reply), c.logged) << c.reply;
    }
}

TEST(ReplyLog, CutsLongRepliesAtACharacterBoundary) {
    std::string name;
    for (int i = 0; i < 1500; ++i) name += "\xC3\xA9";  // two bytes each
    std::string logged = ReplyForLog(R"({"name":")" + name + "\"}");
    // The marker gives the full size: 1500 two-byte characters make 3000 bytes, and the JSON
    // around them adds 9 before and 2 after, 3011 in all.
    std::string marker = "... (" + std::to_string(name.size() + 11) + " bytes)";
    ASSERT_TRUE(logged.ends_with(marker)) << logged.substr(logged.size() - 40);
    std::string kept = logged.substr(0, logged.size() - marker.size());
    EXPECT_LE(kept.size(), kMaxLoggedReply);
    // Boundaries fall every two bytes, so backing up to one costs at most a single byte. After the
    // 9-byte opening they lie at odd offsets, so an even limit keeps one byte less than allowed.
    EXPECT_GE(kept.size(), kMaxLoggedReply - 1);
    EXPECT_NE(static_cast<unsigned char>(kept.back()), 0xC3);  // no character cut in half
}

}  // namespace

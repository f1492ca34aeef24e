/*
 * Checks that ProfileResetPanel removes a signed-in player's tokens from memory and disk, and that
 * they do not return after a simulated restart. SignIn passes a profile to PlayerStore, a panel
 * method wipes it, and ExpectNoTokenAnywhere then looks at the store, the preference keys and the
 * files. NextRun clears the memory and loads from disk again, which would bring back a token
 * surviving in a backup. A second fixture adds a live socket connection. Store, preferences and
 * key file are static state, so both fixtures set the key file before opening the preferences and
 * undo all of it in TearDown.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "core/CoreTexts.h"
#include "core/PlayerStore.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SecretProtection.h"
#include "support/EngineTest.h"
#include "support/SocketManagerFixture.h"
#include "support/TempFolder.h"
#include "ui/popups/ProfileResetPanel.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::core_texts;
namespace fs = std::filesystem;

namespace {

// Both values are distinctive, so a match in a file or log entry means the token itself was
// written there.
constexpr std::string_view kAccess = "access-61be0f93d2";
constexpr std::string_view kRefresh = "refresh-c47a2e18b5";
// The backup keys count as much as the main ones, since RestoreTokensFromBackup could refill the
// store from them.
constexpr std::array<std::string_view, 4> kTokenKeys = {texts::kKeyAccessToken, texts::kKeyRefreshToken,
                                                        texts::kKeyAccessTokenBackup,
                                                        texts::kKeyRefreshTokenBackup};

void SignIn() {
    // The id, name and extra text are expected to go when the player is forgotten; level 7 is the
    // value expected to survive.
    PlayerStore::SetProfile(std::make_shared<UserDataRecord>(UserDataRecord{
        .playerId = 42,
        .playerName = "Rowan",
        .extraText1 = "first text",
        .level = 7,
        .accessToken = std::string(kAccess),
        .refreshToken = std::string(kRefresh),
    }));
}

// Tokens live in the store's mirror, the current record and the prefs file; none of them may keep one.
void ExpectNoTokenAnywhere(const fs::path& folder) {
    EXPECT_EQ(PlayerStore::accessToken, "");
    EXPECT_EQ(PlayerStore::refreshToken, "");
    // The record is optional here: with none set there is nothing to check. Where one remains, it
    // must have been emptied in place.
    if (const auto& record = PlayerStore::currentRecord) {
        EXPECT_EQ(record->accessToken, "");
        EXPECT_EQ(record->refreshToken, "");
    }
    for (auto key : kTokenKeys) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        // The fixtures keep user.key in this same folder; it is left out of the search, as are
        // directories.
        if (!file.is_regular_file() || file.path().extension() == ".key") continue;
        std::ifstream in(file.path(), std::ios::binary);
        // A raw search sees a token only where it is written as plain bytes, so the key checks
        // above are needed as well.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(kAccess), std::string::npos) << file.path();
        EXPECT_EQ(bytes.find(kRefresh), std::string::npos) << file.path();
    }
}

class ProfileResetPanelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // Whatever is open must be closed before the key file changes, so that the preferences
        // opened next work with this test's key.
        PlayerPrefs::Close();
        SecretProtection::UseKeyFile(folder_.path() / "user.key");
        ASSERT_TRUE(PlayerPrefs::Open(folder_.path() / "data"));
        PlayerStore::ResetMemory();
        SceneManager::SetBuildList({"Entry"});
        // Runs for each load of the scene. It counts the builds and points panel at the newest
        // component, so after a reload panel no longer refers to the one the test started with.
        SceneManager::SetSceneBuilder([this](const std::string&, Scene&) {
            ++builds;
            GameObject* panelObject = GameObject::Create("ResetPanel");
            panel = panelObject->AddComponent<ProfileResetPanel>();
            panel->panel = panelObject;
            return true;
        });
        SceneManager::LoadScene("Entry");
        // Loading takes effect in the next frame; without this step panel would still be null and
        // builds 0.
        Step();
        SignIn();
    }
    // Runs after each test of this fixture, so a token in the log fails the test even if its body
    // never looks there.
    void TearDown() override {
        for (const auto& entry : log.Entries()) {
            EXPECT_EQ(entry.text.find(kAccess), std::string::npos)
                << "a token reached the log: " << entry.text;
            EXPECT_EQ(entry.text.find(kRefresh), std::string::npos)
                << "a token reached the log: " << entry.text;
        }
        PlayerStore::ResetMemory();
        PlayerPrefs::Close();
        // The temporary folder goes with the fixture, so the static key file setting must not keep
        // pointing into it.
        SecretProtection::UseKeyFile({});
    }
    // Drops what is in memory and reads the store back as the next run's start-up does.
    void NextRun() {
        // Memory is cleared first, so anything found afterwards came from disk. The backups are
        // restored before the profile is loaded. A failed open returns from this helper only: the
        // test is marked as failed, but its caller goes on.
        PlayerStore::ResetMemory();
        ASSERT_TRUE(PlayerPrefs::Open(folder_.path() / "data"));
        PlayerStore::RestoreTokensFromBackup();
        PlayerStore::LoadProfile();
    }

    testing_support::TempFolder folder_;
    int builds = 0;
    ProfileResetPanel* panel = nullptr;
};

TEST_F(ProfileResetPanelTest, ForgettingThePlayerTakesItsTokensAlongAndReloads) {
    ASSERT_TRUE(PlayerStore::IsSignedIn());
    // This copy of the shared pointer allows the later check that the store still holds the same
    // record object, not an equal replacement.
    auto record = PlayerStore::currentRecord;
    panel->ForgetPlayerAndReload();

    EXPECT_FALSE(PlayerStore::IsSignedIn());
    EXPECT_EQ(PlayerStore::playerName, "");
    for (auto key : {texts::kKeyPlayerId, texts::kKeyPlayerName, texts::kKeyExtraText1})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    // The rest of the profile stays, and so does the current record, without its tokens.
    EXPECT_EQ(PlayerPrefs::GetInt(texts::kKeyLevel), 7);
    EXPECT_EQ(PlayerStore::currentRecord, record);
    ExpectNoTokenAnywhere(folder_.path());
    EXPECT_TRUE(log.Contains(ui_texts::kResetForgotPlayer));

    Step();  // the scene loads again at the start of the next frame
    // One build from SetUp and one from the reload.
    EXPECT_EQ(builds, 2);

    NextRun();  // the backups bring nothing back
    EXPECT_FALSE(PlayerStore::TryRestoreSession());
    EXPECT_FALSE(PlayerStore::HasAccessToken());
    ExpectNoTokenAnywhere(folder_.path());
}

TEST_F(ProfileResetPanelTest, DeletingTheAccessTokenLeavesNoCopyToComeBack) {
    panel->DeleteAccessToken();
    ExpectNoTokenAnywhere(folder_.path());
    EXPECT_TRUE(PlayerStore::IsSignedIn());  // only the credentials go
    EXPECT_TRUE(log.Contains(ui_texts::kResetTokensDeleted));
    // A token left under a backup key would reappear here.
    NextRun();
    EXPECT_FALSE(PlayerStore::HasAccessToken());
    EXPECT_EQ(PlayerStore::refreshToken, "");
    EXPECT_EQ(builds, 1);
}

TEST_F(ProfileResetPanelTest, HideHidesThePanel) {
    // SetUp made the component's own object its panel, so that object is the one to go inactive.
    panel->Hide();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// The live connection was made with the forgotten token: the reset closes it.
class ProfileResetSocketTest : public testing_support::SocketManagerTest {
protected:
    void SetUp() override {
        SecretProtection::UseKeyFile(folder_.path() / "user.key");
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(folder_.path() / "data"));
    }
    void TearDown() override {
        PlayerStore::ResetMemory();
        PlayerPrefs::Close();
        SecretProtection::UseKeyFile({});
    }
    testing_support::TempFolder folder_;
};

TEST_F(ProfileResetSocketTest, TheResetClosesTheConnectionMadeWithTheToken) {
    // Signing in first gives the connection a token to be made with.
    SignIn();
    ConnectSocket();
    ASSERT_TRUE(socket->IsConnected());
    // No panel object is assigned: deleting the token works without one.
    auto* panel = GameObject::Create("ResetPanel")->AddComponent<ProfileResetPanel>();
    panel->DeleteAccessToken();
    EXPECT_FALSE(socket->IsConnected());
    EXPECT_EQ(PlayerStore::accessToken, "");
}

}  // namespace

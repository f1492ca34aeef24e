/*
 * Drives PlayerStore through saving, loading, backup, restore and sign-out, and compares its
 * static in-memory fields with what PlayerPrefs holds on disk. Both are shared by the whole
 * process, so the fixture points the store and the key file at a temporary folder before each test
 * and resets them afterwards. A typical test signs in through SetProfile, calls Restart to drop
 * memory and reopen the store, then loads or reads tokens back. Tokens are sealed by
 * SecretProtection before they are stored, and teardown checks that no test token reached the log.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "api/session/SessionManager.h"
#include "core/CoreTexts.h"
#include "core/PlayerStore.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SecretProtection.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::core_texts;
namespace fs = std::filesystem;

namespace {

// The four token values differ from each other, so mixing up access and refresh, or the tokens of
// two players, fails a comparison.
constexpr std::string_view kAccess = "access-5f1c9e2a7b";
constexpr std::string_view kRefresh = "refresh-8d3b0a6c4e";
constexpr std::string_view kOtherAccess = "access-other-91ad";
constexpr std::string_view kOtherRefresh = "refresh-other-27cf";
// The log check in TearDown and the scan of the files on disk search for these values. A new token
// constant has to be added here to be covered by them.
constexpr std::array<std::string_view, 4> kSecrets = {kAccess, kRefresh, kOtherAccess, kOtherRefresh};

// Keys that are written only when there is a current record. Saving without one leaves them all
// absent, and signing out removes them all. Keys such as the player id, name and level are not
// among them, since they are saved without a record too.
constexpr std::array<std::string_view, 16> kRecordKeys = {
    texts::kKeyExtraText1,       texts::kKeyXp,
    texts::kKeyNextLevelXp,      texts::kKeyExtraValue1,
    texts::kKeyExtraValue2,      texts::kKeyExtraValue3,
    texts::kKeyExtraText2,       texts::kKeyExtraValue4,
    texts::kKeyExtraValue5,      texts::kKeyExtraText3,
    texts::kKeyExtraValue6,      texts::kKeyExtraValue7,
    texts::kKeyExtraValue8,      texts::kKeyCurrentItemKind,
    texts::kKeyCurrentItemCount, texts::kKeyExtraValue9};
// The order matters: the sealing test pairs this list by index with the plain values access,
// refresh, access, refresh.
constexpr std::array<std::string_view, 4> kTokenKeys = {texts::kKeyAccessToken, texts::kKeyRefreshToken,
                                                        texts::kKeyAccessTokenBackup,
                                                        texts::kKeyRefreshTokenBackup};

using testing_support::TempFolder;

// The integers 11 to 21 are all different and run in field order, so a value stored under another
// field's key shows up as a wrong number. 1234.5 and 8000.25 are exact in a float, so the tests
// can compare them with plain equality after a round trip.
std::shared_ptr<UserDataRecord> MakeRecord(int id, std::string name, std::string_view access,
                                           std::string_view refresh,
                                           std::vector<OwnedItemRecord> items = {}) {
    return std::make_shared<UserDataRecord>(UserDataRecord{
        .playerId = id,
        .playerName = std::move(name),
        .extraText1 = "text one",
        .pictureRef = "https://pictures.example/42.png",
        .profileText = "wanderer",
        .level = 7,
        .xp = 1234.5f,
        .nextLevelXp = 8000.25f,
        .extraValue1 = 11,
        .extraValue2 = 12,
        .extraValue3 = 13,
        .extraText2 = "text two",
        .extraValue4 = 14,
        .extraValue5 = 15,
        .extraText3 = "text three",
        .extraValue6 = 16,
        .extraValue7 = 17,
        .extraValue8 = 18,
        .currentItemKind = 19,
        .currentItemCount = 20,
        .extraValue9 = 21,
        .accessToken = std::string(access),
        .refreshToken = std::string(refresh),
        .prices = std::make_shared<PlayerCounters>(PlayerCounters{.balance = 500}),
        .items = std::move(items),
    });
}

class PlayerStoreTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The store is closed before the key file and folder change, so nothing from an earlier
        // test stays open. The key file lies beside the data folder, not inside it. Memory is
        // reset too, because the static fields outlive each fixture object.
        PlayerPrefs::Close();
        SecretProtection::UseKeyFile(folder_.path() / "user.key");
        ASSERT_TRUE(PlayerPrefs::Open(DataFolder()));
        PlayerStore::ResetMemory();
    }
    void TearDown() override {
        // Runs after each test of this fixture, so every scenario also checks that tokens stay out
        // of the log.
        for (const auto& entry : log.Entries())
            for (auto secret : kSecrets)
                EXPECT_EQ(entry.text.find(secret), std::string::npos)
                    << "a token reached the log: " << entry.text;
        PlayerStore::ResetMemory();
        PlayerPrefs::Close();
        // The empty path takes back the setting before folder_ is destroyed, so later tests do not
        // inherit a key path in a deleted folder.
        SecretProtection::UseKeyFile({});
    }

    fs::path DataFolder() const { return folder_.path() / "data"; }
    // Drops the in-memory values and reads the store back from disk, as a new run would.
    void Restart() {
        // The key file is left as it is, so tokens sealed before the restart can still be read. A
        // failed ASSERT_TRUE here leaves only this helper; the calling test goes on.
        PlayerStore::ResetMemory();
        ASSERT_TRUE(PlayerPrefs::Open(DataFolder()));
    }
    // SetProfile fills memory, saves the profile and writes the token backups in one call, so
    // tests can restart right after it without saving.
    static void SignInFresh() { PlayerStore::SetProfile(MakeRecord(42, "Rowan", kAccess, kRefresh)); }
    // Matches part of a line within one level only: the right text logged at another level gives
    // false.
    bool Logged(LogLevel level, std::string_view text) const {
        for (const auto& entry : log.Entries(level))
            if (entry.text.find(text) != std::string::npos) return true;
        return false;
    }

    TempFolder folder_;
};

TEST_F(PlayerStoreTest, ASavedProfileComesBackWholeInTheNextRun) {
    SignInFresh();
    Restart();
    PlayerStore::LoadProfile();

    EXPECT_EQ(PlayerStore::playerId, 42);
    EXPECT_EQ(PlayerStore::playerName, "Rowan");
    EXPECT_EQ(PlayerStore::level, 7);
    EXPECT_EQ(PlayerStore::pictureRef, "https://pictures.example/42.png");
    EXPECT_EQ(PlayerStore::profileText, "wanderer");
    EXPECT_EQ(PlayerStore::accessToken, kAccess);
    EXPECT_EQ(PlayerStore::refreshToken, kRefresh);
    // Restart dropped the old record, so a non-null pointer means LoadProfile built a new one from
    // the stored keys. The assertion also guards the dereference below.
    ASSERT_NE(PlayerStore::currentRecord, nullptr);
    const UserDataRecord& loaded = *PlayerStore::currentRecord;
    const UserDataRecord expected = *MakeRecord(42, "Rowan", kAccess, kRefresh);
    EXPECT_EQ(loaded.extraText1, expected.extraText1);
    EXPECT_EQ(loaded.xp, expected.xp);
    EXPECT_EQ(loaded.nextLevelXp, expected.nextLevelXp);
    EXPECT_EQ(loaded.extraText2, expected.extraText2);
    EXPECT_EQ(loaded.extraText3, expected.extraText3);
    // Gathered into one array in the order MakeRecord numbers them, so a single comparison covers
    // all eleven and a failure prints them side by side.
    const std::array<int, 11> loadedValues = {
        loaded.extraValue1,     loaded.extraValue2,      loaded.extraValue3, loaded.extraValue4,
        loaded.extraValue5,     loaded.extraValue6,      loaded.extraValue7, loaded.extraValue8,
        loaded.currentItemKind, loaded.currentItemCount, loaded.extraValue9};
    EXPECT_EQ(loadedValues, (std::array<int, 11>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
    EXPECT_TRUE(PlayerStore::IsSignedIn());
}

TEST_F(PlayerStoreTest, TokensAndBackupsAreStoredSealedOnly) {
    SignInFresh();
    const std::array<std::string_view, 4> plain = {kAccess, kRefresh, kAccess, kRefresh};
    for (std::size_t i = 0; i < kTokenKeys.size(); ++i) {
        std::string raw = PlayerPrefs::GetString(kTokenKeys[i]);
        // The two checks go together: the value must have the sealed form, and the token must not
        // appear inside it, as it would if only a marker were put in front.
        EXPECT_TRUE(SecretProtection::IsProtected(raw)) << kTokenKeys[i];
        EXPECT_EQ(raw.find(plain[i]), std::string::npos) << kTokenKeys[i];
    }
    // Nothing on disk holds a token in plain form.
    for (const auto& file : fs::recursive_directory_iterator(folder_.path())) {
        // The walk also yields the folders themselves, which cannot be read as bytes.
        if (!file.is_regular_file()) continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto secret : kSecrets) EXPECT_EQ(bytes.find(secret), std::string::npos) << file.path();
    }
    EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Access), kAccess);
    EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Refresh), kRefresh);
    // The trace names the tokens by presence only (and the fixture checks no value was logged).
    EXPECT_TRUE(log.Contains(texts::kTokenPresent));
}

TEST_F(PlayerStoreTest, APlainTokenFromAnEarlierVersionIsReadAndSealedAtOnce) {
    PlayerPrefs::SetInt(texts::kKeyPlayerId, 42);
    PlayerPrefs::SetString(texts::kKeyPlayerName, "Rowan");
    // Set directly in PlayerPrefs, so the tokens lie there unsealed when LoadProfile meets them.
    // LoadProfile has to return the plain value unchanged and also replace it in the store with
    // its sealed form.
    PlayerPrefs::SetString(texts::kKeyAccessToken, kAccess);
    PlayerPrefs::SetString(texts::kKeyRefreshToken, kRefresh);
    PlayerPrefs::Save();

    PlayerStore::LoadProfile();
    EXPECT_EQ(PlayerStore::accessToken, kAccess);
    EXPECT_EQ(PlayerStore::refreshToken, kRefresh);
    Restart();  // the sealed form was saved, not only set
    for (auto key : {texts::kKeyAccessToken, texts::kKeyRefreshToken})
        EXPECT_TRUE(SecretProtection::IsProtected(PlayerPrefs::GetString(key))) << key;
    EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Access), kAccess);
}

TEST_F(PlayerStoreTest, ATokenSealedWithAnotherKeyReadsAsNoToken) {
    SignInFresh();
    // The stored text stays the same and only the key changes. A token that cannot be unsealed
    // looks to callers just like a missing one: an empty string, with no error logged.
    SecretProtection::UseKeyFile(folder_.path() / "other.key");
    EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Access), "");
    EXPECT_FALSE(PlayerStore::HasAccessToken());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PlayerStoreTest, ASealedTokenCopiedUnderAnotherKeyReadsAsNoToken) {
    SignInFresh();
    // The refresh token put where the access token belongs does not pass for it.
    PlayerPrefs::SetString(texts::kKeyAccessToken, PlayerPrefs::GetString(texts::kKeyRefreshToken));
    // The access backup still holds a good token at this point, but ReadStoredToken does not fall
    // back to it. Bringing a backup in is left to RestoreTokensFromBackup and EnsureRefreshToken.
    EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Access), "");
    // Shows that the key file is the right one, so the failed read above comes from the pref key
    // the value was sealed for.
    EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Refresh), kRefresh);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PlayerStoreTest, ATokenSealedInTheOlderFormIsReadAndSealedToItsKeyAtOnce) {
    // Sealed by the earlier version (bound to no key) with this key file.
    const fs::path keyFile = folder_.path() / "older.key";
    {
        // The inner block closes the stream, which flushes the key to disk before UseKeyFile is
        // given the path.
        std::ofstream out(keyFile, std::ios::binary);
        out << "0123456789abcdef0123456789abcdef";
    }
    ASSERT_EQ(::chmod(keyFile.c_str(), 0600), 0);
    SecretProtection::UseKeyFile(keyFile);
    // This text can only be read with the key written above, so the two have to be changed
    // together.
    const std::string older =
        "tw1:OlHnMsUkMl6+gEDU+1uYTUmkvVe+MqoEzWLuHiYv9AzCCSjqPeRHLF/Audwsl6UVtUJiazdVvFRqyK+RLrt+K32689jUnyC/"
        "TtxIzWe/";
    PlayerPrefs::SetString(texts::kKeyRefreshToken, older);
    PlayerPrefs::Save();

    // The read itself does the upgrade: it returns the token and stores it again in the newer
    // form, with no separate call to save.
    EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Refresh),
              "refresh-token-sealed-by-the-older-form");
    Restart();  // sealed again, and saved
    const std::string stored = PlayerPrefs::GetString(texts::kKeyRefreshToken);
    EXPECT_NE(stored, older);
    auto read = SecretProtection::Unprotect(texts::kKeyRefreshToken, stored);
    ASSERT_TRUE(read);
    // Unprotect accepts both forms and reports in current whether the text has the newer one. The
    // newer form is bound to its pref key, so the same text is refused under the access key below.
    EXPECT_TRUE(read->current);
    EXPECT_FALSE(SecretProtection::Unprotect(texts::kKeyAccessToken, stored));
}

TEST_F(PlayerStoreTest, LoadingAnEmptyStoreLeavesTheCurrentRecordAlone) {
    auto record = MakeRecord(7, "Ash", kAccess, kRefresh);
    // Assigned directly because SetProfile would also save the record, and the store has to be
    // empty here.
    PlayerStore::currentRecord = record;
    PlayerStore::LoadProfile();
    EXPECT_EQ(PlayerStore::playerId, 0);
    EXPECT_EQ(PlayerStore::playerName, "");
    EXPECT_EQ(PlayerStore::accessToken, "");
    // Compares pointers: an empty store gives an id of 0 and empty texts, but the record must
    // still be the very same object, not a copy or null.
    EXPECT_EQ(PlayerStore::currentRecord, record);
}

TEST_F(PlayerStoreTest, SavingWithoutARecordWritesOnlyTheSessionKeysAndBackups) {
    PlayerStore::playerId = 5;
    PlayerStore::playerName = "Wren";
    PlayerStore::accessToken = kAccess;
    PlayerStore::refreshToken = kRefresh;
    PlayerStore::SaveProfile();
    // Level, picture and profile text were not set above, yet their keys must exist: SaveProfile
    // writes the session keys even for default values. The two backup keys show that saving also
    // backs up the tokens.
    for (auto key : {texts::kKeyPlayerId, texts::kKeyPlayerName, texts::kKeyLevel, texts::kKeyPictureRef,
                     texts::kKeyProfileText, texts::kKeyAccessToken, texts::kKeyRefreshToken,
                     texts::kKeyAccessTokenBackup, texts::kKeyRefreshTokenBackup})
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    for (auto key : kRecordKeys) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(PlayerStoreTest, SignOutForgetsThePlayerTheItemsAndEveryStoredKey) {
    // ClearSession reaches this component by itself, without being passed it, and blanks its
    // status text.
    auto* client = GameObject::Create("session client")->AddComponent<SessionManager>();
    client->SetStatusText("Signed in");
    PlayerStore::SetProfile(MakeRecord(42, "Rowan", kAccess, kRefresh,
                                       {{.id = 1,
                                         .kind = std::string(texts::kActiveItemKind),
                                         .state = std::string(texts::kActiveItemState),
                                         .flag = 1}}));
    // Makes sure there is an active item to lose, otherwise the check for an empty list after
    // sign-out would prove nothing.
    ASSERT_EQ(PlayerStore::activeItems.size(), 1u);

    PlayerStore::ClearSession();
    EXPECT_EQ(client->statusText(), "");
    EXPECT_EQ(PlayerStore::playerId, 0);
    EXPECT_EQ(PlayerStore::playerName, "");
    EXPECT_EQ(PlayerStore::currentRecord, nullptr);
    EXPECT_EQ(PlayerStore::accessToken, "");
    EXPECT_EQ(PlayerStore::refreshToken, "");
    EXPECT_EQ(PlayerStore::prices, nullptr);
    EXPECT_TRUE(PlayerStore::items.empty());
    EXPECT_TRUE(PlayerStore::activeItems.empty());

    // The next start finds nothing to restore: the backups went with the session.
    Restart();
    for (auto key : kTokenKeys) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    for (auto key : kRecordKeys) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    PlayerStore::LoadProfile();
    // Tried on purpose before the session checks: a backup that outlived the sign-out would bring
    // the access token back here and sign the player in again.
    PlayerStore::RestoreTokensFromBackup();
    EXPECT_FALSE(PlayerStore::HasAccessToken());
    EXPECT_FALSE(PlayerStore::TryRestoreSession());
    EXPECT_EQ(PlayerStore::accessToken, "");
}

TEST_F(PlayerStoreTest, SignOutWithoutASessionClientWarnsAndStillClears) {
    SignInFresh();
    PlayerStore::ClearSession();
    // No SessionManager exists in this test. Its absence is only worth a warning and must not stop
    // the stored keys, backups included, from being removed.
    EXPECT_TRUE(Logged(LogLevel::Warning, texts::kStoreNoSessionClient));
    EXPECT_FALSE(PlayerPrefs::HasKey(texts::kKeyPlayerId));
    EXPECT_FALSE(PlayerPrefs::HasKey(texts::kKeyAccessTokenBackup));
}

TEST_F(PlayerStoreTest, OnlyARevokedStatusClearsTheTokensAndTheirBackups) {
    struct Case {
        std::string status;
        bool clears;
    };
    // The revoked text counts wherever it stands in the status, as the third case shows with words
    // before and after it. An empty status or a timeout keeps the tokens, so a passing network
    // failure does not sign the player out.
    const std::vector<Case> cases = {
        {"", false},
        {"request timed out", false},
        {"refresh refused: " + std::string(texts::kTokensRevokedStatus) + " (401)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Each case starts from an empty store and empty memory, since the clearing case would
        // otherwise affect what the others see.
        PlayerPrefs::DeleteAll();
        PlayerStore::ResetMemory();
        SignInFresh();

        PlayerStore::ClearTokensOnStatus(c.status);
        EXPECT_EQ(PlayerStore::accessToken.empty(), c.clears);
        EXPECT_EQ(PlayerStore::refreshToken.empty(), c.clears);
        for (auto key : kTokenKeys) EXPECT_EQ(PlayerPrefs::HasKey(key), !c.clears) << key;
        // If only the main keys were cleared, this call would bring the revoked tokens back. After
        // the revoked case there is nothing to restore; after the others the token is simply still
        // there.
        PlayerStore::RestoreTokensFromBackup();
        EXPECT_EQ(PlayerStore::HasAccessToken(), !c.clears);
        // The profile stays either way.
        EXPECT_EQ(PlayerPrefs::GetInt(texts::kKeyPlayerId), 42);
    }
}

TEST_F(PlayerStoreTest, AMissingTokenComesBackFromItsBackupAndIsSaved) {
    SignInFresh();
    // The tokens are removed from both the store and memory, so the backups are the only place
    // left to take them from.
    PlayerPrefs::DeleteKey(texts::kKeyAccessToken);
    PlayerPrefs::DeleteKey(texts::kKeyRefreshToken);
    PlayerStore::accessToken.clear();
    PlayerStore::refreshToken.clear();

    PlayerStore::RestoreTokensFromBackup();
    EXPECT_EQ(PlayerStore::accessToken, kAccess);
    EXPECT_EQ(PlayerStore::refreshToken, kRefresh);
    EXPECT_TRUE(Logged(LogLevel::Warning, texts::kStoreAccessRestored));
    EXPECT_TRUE(Logged(LogLevel::Warning, texts::kStoreRefreshRestored));
    // Memory alone could satisfy the checks above; after the restart the tokens must come from
    // disk under their main keys.
    Restart();
    EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Access), kAccess);
    EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Refresh), kRefresh);
}

TEST_F(PlayerStoreTest, EnsureRefreshTokenRestoresItOrReportsItMissing) {
    for (bool withBackup : {true, false}) {
        SCOPED_TRACE(withBackup ? "with backup" : "without backup");
        PlayerPrefs::DeleteAll();
        // Cleared for each pass, or the line logged with a backup would still be found in the pass
        // without one.
        log.Clear();
        PlayerStore::WriteStoredToken(PlayerStore::Token::Access, kAccess);
        if (withBackup) PlayerStore::WriteStoredToken(PlayerStore::Token::Refresh, kRefresh);
        // The backup has to be taken before the refresh key is deleted. In the second pass no
        // refresh token exists yet, so there is none to back up and EnsureRefreshToken must report
        // an error.
        PlayerStore::BackupTokens();
        PlayerPrefs::DeleteKey(texts::kKeyRefreshToken);

        PlayerStore::EnsureRefreshToken();
        EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Refresh), withBackup ? kRefresh : "");
        EXPECT_EQ(Logged(LogLevel::Error, texts::kStoreRefreshStillMissing), !withBackup);
        EXPECT_EQ(Logged(LogLevel::Info, texts::kStoreRefreshFound), withBackup);
    }
}

TEST_F(PlayerStoreTest, HasBothTokensFlagsAnAccessTokenWithoutRefreshToken) {
    struct Case {
        std::string_view access, refresh;
        bool result, errorLine;
    };
    // Only an access token without a refresh token is logged as an error. A refresh token alone,
    // or no token at all, gives false without one.
    for (const Case& c : {Case{kAccess, kRefresh, true, false}, Case{kAccess, "", false, true},
                          Case{"", kRefresh, false, false}, Case{"", "", false, false}}) {
        SCOPED_TRACE(std::string(c.access.empty() ? "no access" : "access") + ", " +
                     (c.refresh.empty() ? "no refresh" : "refresh"));
        log.Clear();
        // Writing an empty token replaces the one from the round before and reads as no token, so
        // the store needs no reset between rounds.
        PlayerStore::WriteStoredToken(PlayerStore::Token::Access, c.access);
        PlayerStore::WriteStoredToken(PlayerStore::Token::Refresh, c.refresh);
        EXPECT_EQ(PlayerStore::HasBothTokens(), c.result);
        EXPECT_EQ(!log.Errors().empty(), c.errorLine);
    }
}

TEST_F(PlayerStoreTest, SyncTokensSavesMemoryOnlyTokensAndLoadsStoreOnlyTokens) {
    PlayerStore::playerId = 42;
    PlayerStore::playerName = "Rowan";
    PlayerStore::accessToken = kAccess;
    PlayerStore::refreshToken = kRefresh;
    // The tokens are only in memory here, so syncing writes them to the store, along with the
    // player id that the second half reads back.
    PlayerStore::SyncTokens();
    EXPECT_TRUE(Logged(LogLevel::Warning, texts::kStoreMemoryNotStored));
    EXPECT_EQ(PlayerStore::ReadStoredToken(PlayerStore::Token::Access), kAccess);

    Restart();
    // Now the direction is reversed: memory is empty after the restart, so syncing fills it from
    // the store.
    PlayerStore::SyncTokens();
    EXPECT_TRUE(Logged(LogLevel::Warning, texts::kStoreStoredNotMemory));
    EXPECT_EQ(PlayerStore::accessToken, kAccess);
    EXPECT_EQ(PlayerStore::refreshToken, kRefresh);
    EXPECT_EQ(PlayerStore::playerId, 42);
}

TEST_F(PlayerStoreTest, ActiveItemsAreCollectedAfreshFromEachProfile) {
    const std::string kind(texts::kActiveItemKind), state(texts::kActiveItemState);
    // An item is active only when both kind and state match. Item 2 has the kind but is idle,
    // while 3 and 4 have the state but another kind, so only item 1 is collected; items still
    // keeps all four.
    const std::vector<OwnedItemRecord> firstItems = {{.id = 1, .kind = kind, .state = state, .flag = 1},
                                                     {.id = 2, .kind = kind, .state = "idle"},
                                                     {.id = 3, .kind = "badge", .state = state},
                                                     {.id = 4, .kind = "Frame", .state = state}};
    PlayerStore::SetProfile(MakeRecord(42, "Rowan", kAccess, kRefresh, firstItems));
    // The same profile is set twice: a list that was appended to instead of rebuilt would now hold
    // item 1 two times.
    PlayerStore::SetProfile(MakeRecord(42, "Rowan", kAccess, kRefresh, firstItems));
    ASSERT_EQ(PlayerStore::activeItems.size(), 1u);
    EXPECT_EQ(PlayerStore::activeItems[0].id, 1);
    EXPECT_EQ(PlayerStore::items.size(), 4u);

    PlayerStore::SetProfile(MakeRecord(43, "Ash", kOtherAccess, kOtherRefresh,
                                       {{.id = 7, .kind = kind, .state = state, .flag = 1}}));
    ASSERT_EQ(PlayerStore::activeItems.size(), 1u);
    EXPECT_EQ(PlayerStore::activeItems[0].id, 7);
}

TEST_F(PlayerStoreTest, OnlyAWholeSavedSessionIsValid) {
    struct Case {
        std::string name;
        std::function<void()> store;
        bool tryRestore, savedLogin, valid;
        LogLevel verdictLevel;
        std::string_view verdict;
    };
    // The half sessions tell the three questions apart. Either half is enough for HasSavedLogin,
    // while TryRestoreSession and ValidateSession need both the player and the tokens.
    const std::vector<Case> cases = {
        {"nothing stored", [] {}, false, false, false, LogLevel::Error, texts::kStoreNoSession},
        {"whole session", [] { SignInFresh(); }, true, true, true, LogLevel::Info, texts::kStoreSessionValid},
        {"token without a player",
         [] {
             PlayerStore::WriteStoredToken(PlayerStore::Token::Access, kAccess);
             PlayerStore::WriteStoredToken(PlayerStore::Token::Refresh, kRefresh);
         },
         false, true, false, LogLevel::Warning, texts::kStoreHalfSession},
        {"player without a token",
         [] {
             PlayerPrefs::SetInt(texts::kKeyPlayerId, 42);
             PlayerPrefs::SetString(texts::kKeyPlayerName, "Rowan");
         },
         false, true, false, LogLevel::Warning, texts::kStoreHalfSession},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        c.store();
        PlayerPrefs::Save();
        // Cleared after the setup, so lines logged while storing the case cannot pass for the
        // verdict.
        log.Clear();

        // Memory is reset before each of the three calls, so each one answers from the store and
        // not from what the call before it loaded.
        PlayerStore::ResetMemory();
        EXPECT_EQ(PlayerStore::TryRestoreSession(), c.tryRestore);
        PlayerStore::ResetMemory();
        EXPECT_EQ(PlayerStore::HasSavedLogin(), c.savedLogin);
        PlayerStore::ResetMemory();
        EXPECT_EQ(PlayerStore::ValidateSession(), c.valid);
        EXPECT_TRUE(Logged(c.verdictLevel, c.verdict));
    }
}

TEST_F(PlayerStoreTest, SignOutAndReloadLoadsTheActiveSceneAgainHalfASecondLater) {
    int builds = 0;
    SceneManager::SetBuildList({"Entry"});
    SceneManager::SetSceneBuilder([&](const std::string&, Scene&) {
        ++builds;
        GameObject::Create("screen");
        return true;
    });
    SceneManager::LoadScene("Entry");
    Step();
    // The baseline: one build from the first load, so a second one can only come from the reload.
    ASSERT_EQ(builds, 1);
    SignInFresh();

    PlayerStore::SignOutAndReload();
    // The session is gone at once; only the scene load waits.
    EXPECT_FALSE(PlayerStore::IsSignedIn());
    // The two runs bracket the delay: nothing at 0.4 seconds, and the second build by 0.6.
    runtime->RunFor(0.4);
    EXPECT_EQ(builds, 1);
    runtime->RunFor(0.2);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Entry");
}

}  // namespace

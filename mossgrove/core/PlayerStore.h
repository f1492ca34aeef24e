#pragma once
// The signed-in player's profile and the web service's two tokens, kept between runs in PlayerPrefs.
//
// A static class: the fields below mirror the current record, and a fixed set of keys holds them on disk
// (core/CoreTexts.h). The session client fills it from each user-data reply (SetProfile), reads it back at
// start-up to sign in without a form, and empties it on sign-out (ClearSession):
//
//   PlayerStore::LoadProfile();  PlayerStore::RestoreTokensFromBackup();  PlayerStore::HasBothTokens();
//   PlayerStore::SyncTokens();   PlayerStore::EnsureRefreshToken();
//   if (PlayerStore::TryRestoreSession()) ...sign in with PlayerStore::accessToken...
//
// Tokens and their backups are stored protected (engine::SecretProtection), each sealed to its own key; a
// plain or older sealed value from an earlier version is read and sealed again at once. Logs say whether a
// token is present, never its value. Sign-out and a revoked session delete the backups too, so a signed-out
// credential is never restored. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CoreTexts.h"
#include "core/UserDataRecord.h"
#include "ui/records/PlayerSummary.h"

namespace mossgrove {

class PlayerStore {
public:
    PlayerStore() = delete;

    // ---- Mirror of the current record ----
    static inline int playerId = 0;
    static inline std::string playerName;
    static inline int level = 0;
    static inline float xp = 0;
    static inline float nextLevelXp = 0;
    static inline int extraValue1 = 0;
    static inline int extraValue2 = 0;
    static inline int extraValue3 = 0;
    static inline std::string pictureRef{core_texts::kDefaultPictureRef};
    static inline std::string profileText{core_texts::kDefaultProfileText};
    static inline std::string extraText2;
    static inline int extraValue4 = 0;
    static inline int extraValue5 = 0;
    static inline std::string extraText3;
    static inline int extraValue6 = 0;
    static inline int extraValue7 = 0;
    static inline int extraValue8 = 0;
    static inline int currentItemKind = 0;
    static inline int currentItemCount = 0;
    static inline int extraValue9 = 0;
    static inline std::string accessToken;
    static inline std::string refreshToken;
    // Expiry of the access token as the service's refresh answered it (0: not known).
    static inline std::int64_t accessTokenExpiry = 0;
    static inline std::shared_ptr<PlayerCounters> prices;  // null until a profile is applied
    static inline std::shared_ptr<UserDataRecord> currentRecord;
    static inline std::vector<OwnedItemRecord> items;
    // The owned items of the active kind and state, collected from the last applied profile.
    static inline std::vector<OwnedItemRecord> activeItems;
    static inline bool traceLogging = true;
    // The player list of the home loading, as the service sent it.
    static inline std::vector<PlayerSummary> playerList;
    // Above 0: the local player may moderate the public chat. Only shows the moderation controls; the service
    // checks the right itself.
    static inline int moderatorLevel = 0;

    // ---- Profile ----

    // Makes `record` the current record, copies it into the mirror, collects the active items and saves.
    static void ApplyProfile(std::shared_ptr<UserDataRecord> record);
    // ApplyProfile with a token trace before and after; the session client calls it with every reply.
    static void SetProfile(std::shared_ptr<UserDataRecord> record);
    // Reads the stored profile into the mirror; with a stored player id above 0 it also builds a new current
    // record from it. Missing keys read as empty texts and 0.
    static void LoadProfile();
    // Writes the mirror (and the current record, when there is one), saves, then backs the tokens up.
    static void SaveProfile();
    // Replaces activeItems with the items of the active kind and state, in list order.
    static void CollectActiveItems(const std::vector<OwnedItemRecord>& list);

    // ---- Tokens ----

    enum class Token { Access, Refresh };
    // The stored token, opened; empty when missing or unreadable.
    static std::string ReadStoredToken(Token token);
    // Stores `value` protected under the token's key (an empty value is stored empty). Does not save.
    static void WriteStoredToken(Token token, std::string_view value);

    static void BackupTokens();
    // Puts back a token whose key is empty from its backup, in memory and on disk.
    static void RestoreTokensFromBackup();
    static bool HasAccessToken();
    // False (with an error line) when an access token is stored without a refresh token.
    static bool HasBothTokens();
    // Saves tokens held only in memory, or loads tokens held only on disk.
    static void SyncTokens();
    static void EnsureRefreshToken();
    // Forgets both tokens and their backups, in memory and on disk; the profile stays.
    static void ClearTokens();
    // ClearTokens when `status` contains the revoked-session text; otherwise the tokens are kept.
    static void ClearTokensOnStatus(std::string_view status);

    // ---- Session ----

    // A player id of at least 1 and a name.
    static bool IsSignedIn();
    // A stored access token and a signed-in player; loads the profile once when only the token is there.
    static bool TryRestoreSession();
    // A stored access token or a saved player id.
    static bool HasSavedLogin();
    // The start-up check: true only for a whole session (a player and an access token).
    static bool ValidateSession();
    // Sign-out: empties the mirror's player, record, tokens and item lists, deletes every key of the store
    // (backups included) and saves. Clears the session client's status line when there is one.
    static void ClearSession();
    // ClearSession, then the active scene is loaded again half a second later.
    static void SignOutAndReload();

    // ---- Diagnostics ----

    // One line: the label, the stored id and name, and whether each token is stored.
    static void LogStoredState(std::string_view label);
    static void SetTraceLogging(bool enabled);
    static void LogTokenTrace(std::string_view context, std::string_view detail);

    // Puts the mirror back to its state at process start (tests, a fresh start); stored keys are untouched.
    static void ResetMemory();
};

}  // namespace mossgrove

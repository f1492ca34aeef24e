#include "core/PlayerStore.h"

#include <array>
#include <string>
#include <utility>

#include "api/session/SessionManager.h"
#include "core/TextFormat.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SecretProtection.h"
#include "engine/runtime/Log.h"
#include "screens/SceneReloader.h"

namespace mossgrove {

namespace texts = core_texts;
using engine::Log;
using engine::PlayerPrefs;
using engine::SecretProtection;

namespace {

// Every key of the store, in the order sign-out deletes them.
constexpr std::array<std::string_view, 25> kAllKeys = {
    texts::kKeyPlayerId,           texts::kKeyPlayerName,  texts::kKeyLevel,
    texts::kKeyPictureRef,         texts::kKeyProfileText, texts::kKeyAccessToken,
    texts::kKeyRefreshToken,       texts::kKeyExtraText1,  texts::kKeyXp,
    texts::kKeyNextLevelXp,        texts::kKeyExtraValue1, texts::kKeyExtraValue2,
    texts::kKeyExtraValue3,        texts::kKeyExtraText2,  texts::kKeyExtraValue4,
    texts::kKeyExtraValue5,        texts::kKeyExtraText3,  texts::kKeyExtraValue6,
    texts::kKeyExtraValue7,        texts::kKeyExtraValue8, texts::kKeyCurrentItemKind,
    texts::kKeyCurrentItemCount,   texts::kKeyExtraValue9, texts::kKeyAccessTokenBackup,
    texts::kKeyRefreshTokenBackup,
};
constexpr std::array<std::string_view, 4> kTokenKeys = {texts::kKeyAccessToken, texts::kKeyRefreshToken,
                                                        texts::kKeyAccessTokenBackup,
                                                        texts::kKeyRefreshTokenBackup};

std::string_view KeyOf(PlayerStore::Token token) {
    return token == PlayerStore::Token::Access ? texts::kKeyAccessToken : texts::kKeyRefreshToken;
}

std::string_view Presence(const std::string& token) {
    return token.empty() ? texts::kTokenMissing : texts::kTokenPresent;
}

std::string_view YesNo(bool value) {
    return value ? texts::kYes : texts::kNo;
}

// A secret under `key`, opened. A plain value from before protection, or one sealed in the older form, is
// sealed in place at once.
std::string ReadProtected(std::string_view key) {
    std::string stored = PlayerPrefs::GetString(key);
    if (stored.empty()) return {};
    auto opened = SecretProtection::Unprotect(key, stored);
    if (!opened) return {};  // sealed with another key or damaged; Unprotect said so
    if (!opened->current) {  // plain, or sealed in the older form that is bound to no key
        std::string sealed = SecretProtection::Protect(key, opened->text);
        if (sealed.empty()) {
            Log::Error(texts::kStoreLegacyNotProtected);
        } else {
            PlayerPrefs::SetString(key, sealed);
            PlayerPrefs::Save();
            Log::Info(texts::kStoreTokenReprotected);
        }
    }
    return std::move(opened->text);
}

// Stores a secret sealed, never in plain form: when sealing fails the key is removed instead.
void WriteProtected(std::string_view key, std::string_view value) {
    if (value.empty()) {
        PlayerPrefs::SetString(key, {});
        return;
    }
    std::string sealed = SecretProtection::Protect(key, value);
    if (sealed.empty()) {
        Log::Error(texts::kStoreTokenNotProtected);
        PlayerPrefs::DeleteKey(key);
        return;
    }
    PlayerPrefs::SetString(key, sealed);
}

bool HasSavedPlayerId() {
    return PlayerPrefs::HasKey(texts::kKeyPlayerId) && PlayerPrefs::GetInt(texts::kKeyPlayerId) > 0;
}

}  // namespace

// ---- Profile ----

void PlayerStore::ApplyProfile(std::shared_ptr<UserDataRecord> record) {
    if (!record) {
        Log::Warning(texts::kStoreNoRecord);
        return;
    }
    currentRecord = record;
    playerId = record->playerId;
    playerName = record->playerName;
    level = record->level;
    profileText = record->profileText;
    pictureRef = record->pictureRef;
    accessToken = record->accessToken;
    refreshToken = record->refreshToken;
    xp = record->xp;
    nextLevelXp = record->nextLevelXp;
    extraValue1 = record->extraValue1;
    extraValue2 = record->extraValue2;
    extraValue3 = record->extraValue3;
    extraText2 = record->extraText2;
    extraValue4 = record->extraValue4;
    extraValue5 = record->extraValue5;
    extraText3 = record->extraText3;
    extraValue6 = record->extraValue6;
    extraValue7 = record->extraValue7;
    extraValue8 = record->extraValue8;
    currentItemKind = record->currentItemKind;
    currentItemCount = record->currentItemCount;
    extraValue9 = record->extraValue9;
    prices = record->prices;
    items = record->items;
    Log::Info(FormatText(texts::kStoreItemCount, {std::to_string(items.size())}));
    CollectActiveItems(items);
    SaveProfile();
}

void PlayerStore::SetProfile(std::shared_ptr<UserDataRecord> record) {
    LogTokenTrace(texts::kStoreSetProfileContext,
                  FormatText(texts::kStoreSetProfileFor, {record ? record->playerName : std::string()}));
    ApplyProfile(std::move(record));
    LogTokenTrace(texts::kStoreProfileSetContext, texts::kStoreProfileSetDetail);
}

void PlayerStore::LoadProfile() {
    playerId = PlayerPrefs::GetInt(texts::kKeyPlayerId);
    playerName = PlayerPrefs::GetString(texts::kKeyPlayerName);
    level = PlayerPrefs::GetInt(texts::kKeyLevel);
    pictureRef = PlayerPrefs::GetString(texts::kKeyPictureRef);
    profileText = PlayerPrefs::GetString(texts::kKeyProfileText);
    accessToken = ReadStoredToken(Token::Access);
    refreshToken = ReadStoredToken(Token::Refresh);

    UserDataRecord stored{
        .playerId = playerId,
        .playerName = playerName,
        .extraText1 = PlayerPrefs::GetString(texts::kKeyExtraText1),
        .pictureRef = pictureRef,
        .profileText = profileText,
        .level = level,
        .xp = PlayerPrefs::GetFloat(texts::kKeyXp),
        .nextLevelXp = PlayerPrefs::GetFloat(texts::kKeyNextLevelXp),
        .extraValue1 = PlayerPrefs::GetInt(texts::kKeyExtraValue1),
        .extraValue2 = PlayerPrefs::GetInt(texts::kKeyExtraValue2),
        .extraValue3 = PlayerPrefs::GetInt(texts::kKeyExtraValue3),
        .extraText2 = PlayerPrefs::GetString(texts::kKeyExtraText2),
        .extraValue4 = PlayerPrefs::GetInt(texts::kKeyExtraValue4),
        .extraValue5 = PlayerPrefs::GetInt(texts::kKeyExtraValue5),
        .extraText3 = PlayerPrefs::GetString(texts::kKeyExtraText3),
        .extraValue6 = PlayerPrefs::GetInt(texts::kKeyExtraValue6),
        .extraValue7 = PlayerPrefs::GetInt(texts::kKeyExtraValue7),
        .extraValue8 = PlayerPrefs::GetInt(texts::kKeyExtraValue8),
        .currentItemKind = PlayerPrefs::GetInt(texts::kKeyCurrentItemKind),
        .currentItemCount = PlayerPrefs::GetInt(texts::kKeyCurrentItemCount),
        .extraValue9 = PlayerPrefs::GetInt(texts::kKeyExtraValue9),
        .accessToken = accessToken,
        .refreshToken = refreshToken,
        .prices = prices,
        .items = items,
    };
    if (playerId <= 0) return;
    currentRecord = std::make_shared<UserDataRecord>(std::move(stored));
}

void PlayerStore::SaveProfile() {
    PlayerPrefs::SetInt(texts::kKeyPlayerId, playerId);
    PlayerPrefs::SetString(texts::kKeyPlayerName, playerName);
    PlayerPrefs::SetInt(texts::kKeyLevel, level);
    PlayerPrefs::SetString(texts::kKeyPictureRef, pictureRef);
    PlayerPrefs::SetString(texts::kKeyProfileText, profileText);
    WriteStoredToken(Token::Access, accessToken);
    WriteStoredToken(Token::Refresh, refreshToken);
    if (const auto& record = currentRecord) {
        PlayerPrefs::SetString(texts::kKeyExtraText1, record->extraText1);
        PlayerPrefs::SetFloat(texts::kKeyXp, record->xp);
        PlayerPrefs::SetFloat(texts::kKeyNextLevelXp, record->nextLevelXp);
        PlayerPrefs::SetInt(texts::kKeyExtraValue1, record->extraValue1);
        PlayerPrefs::SetInt(texts::kKeyExtraValue2, record->extraValue2);
        PlayerPrefs::SetInt(texts::kKeyExtraValue3, record->extraValue3);
        PlayerPrefs::SetString(texts::kKeyExtraText2, record->extraText2);
        PlayerPrefs::SetInt(texts::kKeyExtraValue4, record->extraValue4);
        PlayerPrefs::SetInt(texts::kKeyExtraValue5, record->extraValue5);
        PlayerPrefs::SetString(texts::kKeyExtraText3, record->extraText3);
        PlayerPrefs::SetInt(texts::kKeyExtraValue6, record->extraValue6);
        PlayerPrefs::SetInt(texts::kKeyExtraValue7, record->extraValue7);
        PlayerPrefs::SetInt(texts::kKeyExtraValue8, record->extraValue8);
        PlayerPrefs::SetInt(texts::kKeyCurrentItemKind, record->currentItemKind);
        PlayerPrefs::SetInt(texts::kKeyCurrentItemCount, record->currentItemCount);
        PlayerPrefs::SetInt(texts::kKeyExtraValue9, record->extraValue9);
    }
    PlayerPrefs::Save();
    Log::Info(FormatText(texts::kStoreSaved, {Presence(ReadStoredToken(Token::Refresh))}));
    BackupTokens();
}

void PlayerStore::CollectActiveItems(const std::vector<OwnedItemRecord>& list) {
    Log::Info(texts::kStoreCollecting);
    std::vector<OwnedItemRecord> active;  // built aside: `list` may be activeItems itself
    for (const auto& item : list) {
        if (item.kind == texts::kActiveItemKind && item.state == texts::kActiveItemState) {
            active.push_back(item);
            Log::Info(FormatText(texts::kStoreActiveItem, {std::to_string(item.id)}));
        } else {
            Log::Info(
                FormatText(texts::kStoreInactiveItem, {std::to_string(item.id), item.kind, item.state}));
        }
    }
    activeItems = std::move(active);
}

// ---- Tokens ----

std::string PlayerStore::ReadStoredToken(Token token) {
    return ReadProtected(KeyOf(token));
}

void PlayerStore::WriteStoredToken(Token token, std::string_view value) {
    WriteProtected(KeyOf(token), value);
}

void PlayerStore::BackupTokens() {
    std::string access = ReadStoredToken(Token::Access);
    std::string refresh = ReadStoredToken(Token::Refresh);
    if (!access.empty()) WriteProtected(texts::kKeyAccessTokenBackup, access);
    if (!refresh.empty()) WriteProtected(texts::kKeyRefreshTokenBackup, refresh);
    PlayerPrefs::Save();
}

void PlayerStore::RestoreTokensFromBackup() {
    std::string accessBackup = ReadProtected(texts::kKeyAccessTokenBackup);
    std::string refreshBackup = ReadProtected(texts::kKeyRefreshTokenBackup);
    std::string access = ReadStoredToken(Token::Access);
    std::string refresh = ReadStoredToken(Token::Refresh);
    bool restored = false;
    if (access.empty() && !accessBackup.empty()) {
        Log::Warning(texts::kStoreAccessRestored);
        WriteStoredToken(Token::Access, accessBackup);
        accessToken = std::move(accessBackup);
        restored = true;
    }
    if (refresh.empty() && !refreshBackup.empty()) {
        Log::Warning(texts::kStoreRefreshRestored);
        WriteStoredToken(Token::Refresh, refreshBackup);
        refreshToken = std::move(refreshBackup);
        restored = true;
    }
    if (!restored) return;
    PlayerPrefs::Save();
    Log::Info(texts::kStoreTokensRestored);
}

bool PlayerStore::HasAccessToken() {
    bool access = !ReadStoredToken(Token::Access).empty();
    bool refresh = !ReadStoredToken(Token::Refresh).empty();
    Log::Info(FormatText(texts::kStoreHasAccessToken, {YesNo(access), YesNo(refresh), YesNo(access)}));
    return access;
}

bool PlayerStore::HasBothTokens() {
    std::string access = ReadStoredToken(Token::Access);
    std::string refresh = ReadStoredToken(Token::Refresh);
    Log::Info(FormatText(texts::kStoreBothTokens, {Presence(access), Presence(refresh)}));
    if (!access.empty() && refresh.empty()) {
        Log::Error(texts::kStoreRefreshMissing);
        return false;
    }
    return !access.empty() && !refresh.empty();
}

void PlayerStore::SyncTokens() {
    bool inMemory = !accessToken.empty() || !refreshToken.empty();
    bool stored = PlayerPrefs::HasKey(texts::kKeyAccessToken) || PlayerPrefs::HasKey(texts::kKeyRefreshToken);
    if (inMemory && !stored) {
        Log::Warning(texts::kStoreMemoryNotStored);
        SaveProfile();
    } else if (stored && !inMemory) {
        Log::Warning(texts::kStoreStoredNotMemory);
        LoadProfile();
    }
}

void PlayerStore::EnsureRefreshToken() {
    std::string access = ReadStoredToken(Token::Access);
    std::string refresh = ReadStoredToken(Token::Refresh);
    LogTokenTrace(texts::kStoreEnsureContext,
                  FormatText(texts::kStoreEnsureDetail, {Presence(access), Presence(refresh)}));
    if (access.empty() || !refresh.empty()) return;
    Log::Warning(texts::kStoreRefreshMissing);
    RestoreTokensFromBackup();
    if (ReadStoredToken(Token::Refresh).empty())
        Log::Error(texts::kStoreRefreshStillMissing);
    else
        Log::Info(texts::kStoreRefreshFound);
}

void PlayerStore::ClearTokens() {
    Log::Info(texts::kStoreClearingTokens);
    Log::Info(FormatText(texts::kStoreClearTokensStack, {Log::StackTrace(1)}));
    Log::Info(FormatText(texts::kStoreBothTokens, {Presence(ReadStoredToken(Token::Access)),
                                                   Presence(ReadStoredToken(Token::Refresh))}));
    accessToken.clear();
    refreshToken.clear();
    accessTokenExpiry = 0;
    // The backups go too: a credential the service revoked must not come back at the next start.
    for (auto key : kTokenKeys) PlayerPrefs::DeleteKey(key);
    PlayerPrefs::Save();
    Log::Info(texts::kStoreTokensCleared);
}

void PlayerStore::ClearTokensOnStatus(std::string_view status) {
    Log::Warning(FormatText(texts::kStoreStatus, {status}));
    if (!status.empty() && status.find(texts::kTokensRevokedStatus) != std::string_view::npos) {
        ClearTokens();
    } else {
        Log::Warning(texts::kStoreStatusKeepsTokens);
    }
}

// ---- Session ----

bool PlayerStore::IsSignedIn() {
    return playerId >= 1 && !playerName.empty();
}

bool PlayerStore::TryRestoreSession() {
    bool signedIn = IsSignedIn();
    bool hasToken = HasAccessToken();
    Log::Info(FormatText(texts::kStoreTryRestore, {YesNo(signedIn), YesNo(hasToken)}));
    if (hasToken && !signedIn) {
        Log::Warning(texts::kStoreTokenWithoutPlayer);
        LoadProfile();
        signedIn = IsSignedIn();
    }
    return hasToken && signedIn;
}

bool PlayerStore::HasSavedLogin() {
    bool hasToken = HasAccessToken();
    bool savedId = HasSavedPlayerId();
    Log::Info(FormatText(texts::kStoreSavedLogin, {YesNo(hasToken), YesNo(savedId)}));
    return hasToken || savedId;
}

bool PlayerStore::ValidateSession() {
    Log::Info(texts::kStoreValidating);
    LoadProfile();
    if (TryRestoreSession()) {
        Log::Info(texts::kStoreSessionValid);
        return true;
    }
    if (!HasSavedLogin()) {
        Log::Error(texts::kStoreNoSession);
        return false;
    }
    // A token without a player, or a player without a token, cannot sign in.
    Log::Warning(texts::kStoreHalfSession);
    return false;
}

void PlayerStore::ClearSession() {
    Log::Info(texts::kStoreClearingSession);
    LogStoredState(texts::kStoreBeforeClear);
    if (auto* session = SessionManager::Instance())
        session->SetStatusText({});
    else
        Log::Warning(texts::kStoreNoSessionClient);
    playerId = 0;
    playerName.clear();
    currentRecord.reset();
    accessToken.clear();
    refreshToken.clear();
    accessTokenExpiry = 0;
    // The next player must not inherit this one's items or counters.
    prices.reset();
    items.clear();
    activeItems.clear();
    for (auto key : kAllKeys) PlayerPrefs::DeleteKey(key);
    PlayerPrefs::Save();
    LogStoredState(texts::kStoreAfterClear);
    Log::Info(texts::kStoreSessionCleared);
}

void PlayerStore::SignOutAndReload() {
    ClearSession();
    Log::Info(texts::kStoreReloading);
    SceneReloader::StartReload();
}

// ---- Diagnostics ----

void PlayerStore::LogStoredState(std::string_view label) {
    std::string access = ReadStoredToken(Token::Access);
    std::string refresh = ReadStoredToken(Token::Refresh);
    Log::Info(
        FormatText(texts::kStoreStoredState,
                   {label, std::to_string(PlayerPrefs::GetInt(texts::kKeyPlayerId)),
                    PlayerPrefs::GetString(texts::kKeyPlayerName), Presence(access), Presence(refresh)}));
}

void PlayerStore::SetTraceLogging(bool enabled) {
    traceLogging = enabled;
    Log::Info(FormatText(texts::kStoreTraceLogging, {enabled ? texts::kOn : texts::kOff}));
}

void PlayerStore::LogTokenTrace(std::string_view context, std::string_view detail) {
    if (!traceLogging) return;
    Log::Info(
        FormatText(texts::kStoreTrace, {context, Presence(accessToken), Presence(refreshToken), detail}));
}

void PlayerStore::ResetMemory() {
    playerList.clear();
    playerId = 0;
    playerName.clear();
    level = 0;
    xp = 0;
    nextLevelXp = 0;
    extraValue1 = extraValue2 = extraValue3 = 0;
    pictureRef = texts::kDefaultPictureRef;
    profileText = texts::kDefaultProfileText;
    extraText2.clear();
    extraValue4 = extraValue5 = 0;
    extraText3.clear();
    extraValue6 = extraValue7 = extraValue8 = 0;
    currentItemKind = currentItemCount = extraValue9 = 0;
    accessToken.clear();
    refreshToken.clear();
    accessTokenExpiry = 0;
    prices.reset();
    currentRecord.reset();
    items.clear();
    activeItems.clear();
    traceLogging = true;
    moderatorLevel = 0;
}

}  // namespace mossgrove

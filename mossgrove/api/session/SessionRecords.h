#pragma once
// Records of the session client's exchanges with the web service; the field names are the wire format.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/ApiReplyRecords.h"
#include "api/SignInSummaryRecords.h"
#include "core/UserDataRecord.h"
#include "engine/json/JsonRecord.h"
#include "screens/TabEntryRecord.h"
#include "screens/UpgradeSlotsView.h"
#include "ui/popups/NoticePanel.h"

namespace mossgrove {

struct VersionCheckRequest {
    std::string platform;  // the engine's platform name
    std::string version;
};
TERN_RECORD(VersionCheckRequest, platform, version);

struct VersionCheckReply {
    bool isCurrent = false;
    bool updateRequired = false;
};
TERN_RECORD(VersionCheckReply, isCurrent, updateRequired);

struct ServiceStatusReply {
    int code = 0;    // not read
    int status = 0;  // 1: show the service's notice
};
TERN_RECORD(ServiceStatusReply, code, status);

// The player as a sign-in reply carries it.
struct SignInUser {
    int playerId = 0;
    std::string playerName;
    std::string extraText1;
    std::string pictureRef;
    std::string profileText;
    int level = 0;
    int xp = 0;
    int nextLevelXp = 0;
    int extraValue1 = 0;
    int extraValue2 = 0;
    int extraValue3 = 0;
    std::string extraText2;
    int extraValue4 = 0;
    int extraValue5 = 0;
    std::string extraText3;
    int extraValue6 = 0;
    int extraValue7 = 0;
    int extraValue8 = 0;
    int currentItemKind = 0;
    int currentItemCount = 0;
    int extraValue9 = 0;
    std::vector<OwnedItemRecord> items;
};
TERN_RECORD(SignInUser, playerId, playerName, extraText1, pictureRef, profileText, level, xp, nextLevelXp,
            extraValue1, extraValue2, extraValue3, extraText2, extraValue4, extraValue5, extraText3, extraValue6,
            extraValue7, extraValue8, currentItemKind, currentItemCount, extraValue9, items);

// Secret members: read, never logged (the reply log masks them by name).
struct SignInReply {
    std::string result;
    std::string message;  // not read
    int code = 0;         // not read
    std::string accessToken;
    std::string refreshToken;
    std::optional<SignInUser> user;
};
TERN_RECORD(SignInReply, result, message, code, accessToken, refreshToken, user);

// The player's record from the user object of a sign-in or a user-data reply; both read it the same way.
// The six values after the third text fill the record's five value slots in order and its last one (the
// sixth value). The record's two attached records are the counters record and the owned items: given ones
// when the reply carries them, otherwise an empty counters record and the user object's own item list.
std::shared_ptr<UserDataRecord> UserRecordFrom(const SignInUser& user, std::string accessToken,
                                               std::string refreshToken,
                                               std::optional<PlayerCounters> prices = std::nullopt,
                                               std::optional<std::vector<OwnedItemRecord>> items = std::nullopt);

// The reply to the user-data request of the home loading. Members of the screens' own layout stay JSON.
struct UserDataReply {
    bool success = false;
    std::string message;  // not read
    std::optional<SignInUser> user;
    std::optional<PlayerCounters> prices;  // the record's first attached record
    std::optional<std::vector<OwnedItemRecord>> items;  // its second
    engine::Json rowVisibility;  // its first member becomes the row-visibility entry
    SignInCountRecord signInCount;
    engine::Json extra;  // not read
    std::optional<UpgradeSlotsRecord> upgradeSlots;
    std::vector<CollectionItemRecord> collection;
    EquipSlotsRecord collectionSlots;
    std::vector<RegistryEntry> assetRows;
    engine::Json stats;
    std::vector<TabEntryRecord> categoryItems;
    engine::Json countdown;
    SummaryRecord itemsRecord;
    std::vector<int> stateIcons;
    std::optional<NoticeRecord> notice;
};
TERN_RECORD(UserDataReply, success, message, user, prices, items, rowVisibility, signInCount, extra, upgradeSlots,
            collection, collectionSlots, assetRows, stats, categoryItems, countdown, itemsRecord, stateIcons, notice);

}  // namespace mossgrove

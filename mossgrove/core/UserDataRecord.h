#pragma once
// The signed-in player's data as the game holds it in memory, with the two sub-records of the user-data
// reply it carries. The player store keeps one current record and mirrors its fields (core/PlayerStore.h).
//
//   auto record = std::make_shared<UserDataRecord>(UserDataRecord{
//       .playerId = 42, .playerName = "Rowan", .level = 3, .xp = 3200, .nextLevelXp = 4000,
//       .accessToken = access, .refreshToken = refresh});
//   PlayerStore::SetProfile(record);
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "core/NamedCounters.h"
#include "engine/json/JsonRecord.h"

namespace mossgrove {

// One item the player owns. A text the reply leaves out keeps the shared record default.
struct OwnedItemRecord {
    int id = 0;
    std::string kind{core_texts::kRecordDefaultText};
    std::string state{core_texts::kRecordDefaultText};
    int flag = 0;  // 1 marks the item the shop shows as the player's current one
};
TERN_RECORD(OwnedItemRecord, id, kind, state, flag);

struct UserDataRecord {
    int playerId = 0;  // 0 or less: no player
    std::string playerName{};
    std::string extraText1{};
    std::string pictureRef{core_texts::kDefaultPictureRef};  // URL or name for the remote image cache
    std::string profileText{};  // shown through the theme catalog's display-text mapping
    int level = 0;
    float xp = 0;
    float nextLevelXp = 0;  // cumulative experience that reaches the next level
    int extraValue1 = 0;
    int extraValue2 = 0;
    int extraValue3 = 0;  // above 0 enables the feed screen
    std::string extraText2{};
    int extraValue4 = 0;
    int extraValue5 = 0;
    std::string extraText3{};
    int extraValue6 = 0;
    int extraValue7 = 0;
    int extraValue8 = 0;
    int currentItemKind = 0;   // looked up in the theme catalog
    int currentItemCount = 0;  // the upgrade-slot screen changes it
    int extraValue9 = 0;
    std::string accessToken{};                 // secret: never logged
    std::string refreshToken{};                // secret: never logged
    std::shared_ptr<PlayerCounters> prices{};  // shared with the store's mirror; screens change it in place
    std::vector<OwnedItemRecord> items{};
};

}  // namespace mossgrove

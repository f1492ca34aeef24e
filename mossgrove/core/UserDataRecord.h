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

// One item the player owns, as the user-data reply lists it; the shop appends one with only its id set when
// an item is bought. A member the reply leaves out keeps its creation value: the six texts and the first note
// start with the record default text, the second note with its own default. The members that no screen reads
// yet are carried as they came (the shop screen reads the rest).
struct OwnedItemRecord {
    int extraValue1 = 0;
    int extraValue2 = 0;
    int id = 0;
    int extraValue3 = 0;
    std::string kind{core_texts::kRecordDefaultText};
    std::string state{core_texts::kRecordDefaultText};
    std::string extraText1{core_texts::kRecordDefaultText};
    std::string extraText2{core_texts::kRecordDefaultText};
    std::string extraText3{core_texts::kRecordDefaultText};
    std::string extraText4{core_texts::kRecordDefaultText};
    int flag = 0;  // 1 marks the equipped item, which the shop shows as the player's current one
    int extraValue4 = 0;
    std::string note1{core_texts::kRecordDefaultText};
    std::string note2{core_texts::kOwnedItemNoteDefault};
    engine::Json data1{};
    engine::Json data2{};
};
TERN_RECORD(OwnedItemRecord, extraValue1, extraValue2, id, extraValue3, kind, state, extraText1, extraText2,
            extraText3, extraText4, flag, extraValue4, note1, note2, data1, data2);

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

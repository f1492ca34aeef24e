#pragma once
// The ranking reply: three ranked lists of one category, read from JSON by member name. Absent members keep
// the defaults below; the picture names start as the shared default picture text, so an entry without one
// shows the default picture.
#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "engine/json/JsonRecord.h"

namespace mossgrove {

// An entry of the first list (players ranked by count).
struct FirstListEntry {
    int playerId = 0;
    int count = 0;  // the rank key and the number the row shows
    std::string name{};
    std::string iconKey{};
    std::string pictureName{core_texts::kDefaultPictureRef};
};
TERN_RECORD(FirstListEntry, playerId, count, name, iconKey, pictureName);

// An entry of the second list: a first-list entry with the two values its trend compares.
struct SecondListEntry {
    int playerId = 0;
    int count = 0;
    std::string name{};
    std::string iconKey{};
    std::string pictureName{core_texts::kDefaultPictureRef};
    int earlierValue = 0;
    int laterValue = 0;
};
TERN_RECORD(SecondListEntry, playerId, count, name, iconKey, pictureName, earlierValue, laterValue);

// An entry of the third list (keys ranked by count).
struct ThirdListEntry {
    int count = 0;
    std::string key{};
};
TERN_RECORD(ThirdListEntry, count, key);

// A reply without success is not shown. A list with an element that is not an entry reads as empty.
struct RankedListsReply {
    bool success = false;
    std::vector<FirstListEntry> firstList;
    std::vector<SecondListEntry> secondList;
    std::vector<ThirdListEntry> thirdList;
};
TERN_RECORD(RankedListsReply, success, firstList, secondList, thirdList);

}  // namespace mossgrove

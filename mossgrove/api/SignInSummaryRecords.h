#pragma once
// Two parts of the sign-in reply that the ranking panel shows: the summary of the player's picture entries
// and keyed counters, and the count record that opens or closes its second panel.
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace mossgrove {

// An entry with a picture; a click on its slot opens the player popup for `id`.
struct PictureEntry {
    int id = 0;
    int value = 0;
    std::string name;
    std::string pictureName;
    int pictureOption = 0;  // the level the picture view shows
};
TERN_RECORD(PictureEntry, id, value, name, pictureName, pictureOption);

struct KeyEntry {
    std::string key;
    int value = 0;
};
TERN_RECORD(KeyEntry, key, value);

struct SummaryRecord {
    std::vector<PictureEntry> pictureEntries;
    std::vector<KeyEntry> keyEntries;
};
TERN_RECORD(SummaryRecord, pictureEntries, keyEntries);

// 0 or less opens the second panel; more closes it.
struct SignInCountRecord {
    int count = 0;
};
TERN_RECORD(SignInCountRecord, count);

}  // namespace mossgrove

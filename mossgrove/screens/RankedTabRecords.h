#pragma once
// The ranked lists of the tabbed ranking screen, read from the web service's JSON by member name; absent
// members keep their defaults.
#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct RankedEntry {
    int playerId = 0;
    int number = 0;  // shown with a fixed suffix
    std::string name;
    std::string picture{core_texts::kDefaultPictureRef};  // the picture's name for the picture cache
    int pictureOption1 = 0;  // the level around the picture
    int pictureOption2 = 0;  // the frame tier
};
TERN_RECORD(RankedEntry, playerId, number, name, picture, pictureOption1, pictureOption2);

// The four lists; each fills the list parent of its letter.
struct RankedLists {
    std::vector<RankedEntry> listA;
    std::vector<RankedEntry> listC;
    std::vector<RankedEntry> listB;
    std::vector<RankedEntry> listD;
};
TERN_RECORD(RankedLists, listA, listC, listB, listD);

// The reply of the two list requests of the ranked tabs.
struct RankedListReply {
    std::vector<RankedEntry> entries;
    int total = 0;
    std::string message;
};
TERN_RECORD(RankedListReply, entries, total, message);

}  // namespace mossgrove

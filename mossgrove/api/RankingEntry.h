#pragma once
// One entry of a ranking list in the web service's replies (the signed-in player's own entry has the same
// form). Read from JSON by field name; absent members keep their defaults.
#include <string>

#include "core/CoreTexts.h"
#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct RankingEntry {
    int userId = 0;
    int score = 0;
    int previousTier = 0;
    int tier = 0;
    std::string pictureUrl{core_texts::kDefaultPictureRef};  // the picture's name for the picture cache
    std::string name;
    int position = 0;  // 1-based, in its tier
};
TERN_RECORD(RankingEntry, userId, score, previousTier, tier, pictureUrl, name, position);

}  // namespace mossgrove

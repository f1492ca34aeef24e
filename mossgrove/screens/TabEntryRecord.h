#pragma once
// One entry of the category tabs panel, as the web service sends it and as the panel makes it for an accepted
// submission; its row view (TabItemView) shows it.
#include <string>

#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct CategoryEntry {
    std::string text;
    std::string category;  // a tab's category key, compared without regard to letter case
    std::string time;      // creation time as text; newer texts sort first
    std::string status;    // answered entries sort first; the panel's own start as pending
};
TERN_RECORD(CategoryEntry, text, category, time, status);

// The row view's name for it.
using TabEntryRecord = CategoryEntry;

}  // namespace mossgrove

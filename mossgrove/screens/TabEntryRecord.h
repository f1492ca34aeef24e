#pragma once
// One entry of the category tabs panel, as its item view shows it.
#include <string>

#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct TabEntryRecord {
    std::string title;
    std::string firstLine;
    std::string secondLine;
    std::string stateText;
};
TERN_RECORD(TabEntryRecord, title, firstLine, secondLine, stateText);

}  // namespace mossgrove

#pragma once
// A user as the server lists one (friends, room players): what a user row shows of them.
#include <string>

#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct UserEntry {
    int id = 0;
    std::string name;
    int level = 0;
    std::string pictureName;
    int frameTier = 0;
};
TERN_RECORD(UserEntry, id, name, level, pictureName, frameTier);

}  // namespace mossgrove

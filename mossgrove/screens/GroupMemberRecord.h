#pragma once
// A member of a group, as the group replies list them; the group screen keeps the sorted members by player
// id. Its values 14 and 15 start at -1, so a reply that leaves them out is told from one that sends 0. The
// members the group screen does not read are carried as they came.
#include <cstdint>
#include <string>

#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct GroupMemberRecord {
    int groupId = 0;
    int playerId = 0;
    std::string role{};     // one of the five role texts
    std::string textKey{};  // a sort key
    std::string playerName{};
    std::string pictureAddress{};
    int level = 0;
    std::int64_t points = 0;
    int statB = 0;
    int statC = 0;
    std::int64_t statD = 0;
    std::int64_t statE = 0;
    int pictureStyle = 0;
    int value14 = -1;
    int value15 = -1;
    engine::Json value16{};
    engine::Json value17{};
    engine::Json value18{};
};
TERN_RECORD(GroupMemberRecord, groupId, playerId, role, textKey, playerName, pictureAddress, level, points,
            statB, statC, statD, statE, pictureStyle, value14, value15, value16, value17, value18);

}  // namespace mossgrove

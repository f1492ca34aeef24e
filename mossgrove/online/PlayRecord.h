#pragma once
// One play as the server sends it: the acting seat, its level, the seats it names and a detail value.
#include <optional>

#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct PlayDetail {
    int value = 0;
};
TERN_RECORD(PlayDetail, value);

struct PlayRecord {
    int seat = 0;   // 1 to 3
    int level = 0;  // 1 to 3
    std::optional<int> optionalSeat;
    int otherSeat = 0;
    PlayDetail detail;
};
TERN_RECORD(PlayRecord, seat, level, optionalSeat, otherSeat, detail);

}  // namespace mossgrove

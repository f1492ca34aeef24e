#pragma once
// One upgrade slot as the user-data reply lists it; the reward sequence and the upgrade-slot view look a slot
// up by its number in that list. A slot the reply does not mark keeps `unlocked` at 1: only a slot the reply
// marks as not unlocked plays its intro first. The members no view reads yet are carried as they came.
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct UpgradeSlotRecord {
    int number = 0;  // 1 to 10
    int state = 0;   // 1: open; anything else: locked
    int level = 0;   // 1 to 5 for the ordinary slots; slot 8 counts on
    int unlocked = 1;
    engine::Json value5{};
    engine::Json value6{};
    engine::Json value7{};
    engine::Json value8{};
};
TERN_RECORD(UpgradeSlotRecord, number, state, level, unlocked, value5, value6, value7, value8);

}  // namespace mossgrove

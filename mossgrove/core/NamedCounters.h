#pragma once
// The player's thirteen named counters: one record, held by the player store (PlayerStore::prices), that every
// screen changes through OnlineGameController::AddToCounter, passing the record's field by reference:
//
//   if (int* stored = CounterField(*PlayerStore::prices, core_texts::kNamedCounterKey7))
//       controller->AddToCounter(core_texts::kNamedCounterKey7, *stored, -spent);
//
// Keys 9 and 10 both name the balance (the first field); key 11 has no field of its own (the action board
// passes a local value). The two profile-only counters are shown by the profile panel and are not keys of
// the counter update. Reward kinds the service sends are these same key texts.
#include <string_view>

#include "engine/json/JsonRecord.h"

namespace mossgrove {

namespace core_texts {

// The thirteen keys, key n for counter n.
inline constexpr std::string_view kNamedCounterKey1 = "helper-1";
inline constexpr std::string_view kNamedCounterKey2 = "helper-2";
inline constexpr std::string_view kNamedCounterKey3 = "helper-3";
inline constexpr std::string_view kNamedCounterKey4 = "helper-4";
inline constexpr std::string_view kNamedCounterKey5 = "targeted-1";
inline constexpr std::string_view kNamedCounterKey6 = "targeted-2";
inline constexpr std::string_view kNamedCounterKey7 = "quantity";
inline constexpr std::string_view kNamedCounterKey8 = "named-helper";
inline constexpr std::string_view kNamedCounterKey9 = "coins";
inline constexpr std::string_view kNamedCounterKey10 = "group-coins";
inline constexpr std::string_view kNamedCounterKey11 = "board-coins";
inline constexpr std::string_view kNamedCounterKey12 = "kind-a";
inline constexpr std::string_view kNamedCounterKey13 = "kind-b";
// The two profile-only counters.
inline constexpr std::string_view kProfileCounterKey1 = "profile-1";
inline constexpr std::string_view kProfileCounterKey2 = "profile-2";

}  // namespace core_texts

// Thirteen 32-bit counters in the order the service sends them: the balance (counter 9), counters 1 to 8,
// the two profile-only counters, counters 12 and 13. The first nine field names are kept from the earlier
// nine-field record; the record is missing until a profile has been applied.
struct PlayerCounters {
    int balance = 0;
    int helper1Count = 0;
    int helper2Count = 0;
    int helper3Count = 0;
    int helper4Count = 0;
    int targetedHelper1Count = 0;
    int targetedHelper2Count = 0;
    int quantityCount = 0;
    int namedHelperCount = 0;
    int profileCount1 = 0;
    int profileCount2 = 0;
    int kindACount = 0;
    int kindBCount = 0;
};
TERN_RECORD(PlayerCounters, balance, helper1Count, helper2Count, helper3Count, helper4Count,
            targetedHelper1Count, targetedHelper2Count, quantityCount, namedHelperCount, profileCount1,
            profileCount2, kindACount, kindBCount);

// One named counter: its key, the record field its key changes (null for counter 11) and the online
// controller's label array (1 to 14) that shows it.
struct NamedCounter {
    std::string_view key;
    int PlayerCounters::*field;
    int labelArray;
};

// clang-format off
inline constexpr NamedCounter kNamedCounters[13] = {
    {core_texts::kNamedCounterKey1,  &PlayerCounters::helper1Count,         1},
    {core_texts::kNamedCounterKey2,  &PlayerCounters::helper2Count,         2},
    {core_texts::kNamedCounterKey3,  &PlayerCounters::helper3Count,         3},
    {core_texts::kNamedCounterKey4,  &PlayerCounters::helper4Count,         4},
    {core_texts::kNamedCounterKey5,  &PlayerCounters::targetedHelper1Count, 5},
    {core_texts::kNamedCounterKey6,  &PlayerCounters::targetedHelper2Count, 6},
    {core_texts::kNamedCounterKey7,  &PlayerCounters::quantityCount,        7},
    {core_texts::kNamedCounterKey8,  &PlayerCounters::namedHelperCount,     8},
    {core_texts::kNamedCounterKey9,  &PlayerCounters::balance,              12},
    {core_texts::kNamedCounterKey10, &PlayerCounters::balance,              12},
    {core_texts::kNamedCounterKey11, nullptr,                               12},
    {core_texts::kNamedCounterKey12, &PlayerCounters::kindACount,           13},
    {core_texts::kNamedCounterKey13, &PlayerCounters::kindBCount,           14},
};
// clang-format on

// The named counter of `key` (exact text), or null when it is none of the thirteen.
inline const NamedCounter* FindNamedCounter(std::string_view key) {
    for (const NamedCounter& counter : kNamedCounters)
        if (counter.key == key) return &counter;
    return nullptr;
}

// The field of `record` that `key` changes, or null (none of the thirteen, or counter 11).
inline int* CounterField(PlayerCounters& record, std::string_view key) {
    const NamedCounter* counter = FindNamedCounter(key);
    return counter && counter->field ? &(record.*(counter->field)) : nullptr;
}

}  // namespace mossgrove

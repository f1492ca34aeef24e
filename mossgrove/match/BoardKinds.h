#pragma once
// The nine reward kinds of the action board, its bundles and the bundle buttons. Each kind name is one of the
// named counters, so adding to a kind's counter refreshes every label bound to it. Kind k belongs to upgrade
// slot kSlotOfBoardKind[k] (slot 8 has no kind).
#include <array>
#include <string_view>

#include "core/NamedCounters.h"

namespace mossgrove {

inline constexpr int kBoardKindCount = 9;

// clang-format off
inline constexpr std::array<std::string_view, kBoardKindCount> kBoardKinds = {
    core_texts::kNamedCounterKey1,  // kind 0
    core_texts::kNamedCounterKey2,  // kind 1
    core_texts::kNamedCounterKey3,  // kind 2
    core_texts::kNamedCounterKey4,  // kind 3
    core_texts::kNamedCounterKey5,  // kind 4
    core_texts::kNamedCounterKey6,  // kind 5
    core_texts::kNamedCounterKey7,  // kind 6
    core_texts::kNamedCounterKey8,  // kind 7
    core_texts::kNamedCounterKey12, // kind 8
};
inline constexpr std::array<int, kBoardKindCount> kSlotOfBoardKind = {4, 6, 2, 3, 1, 7, 5, 9, 10};
// clang-format on

// The counter that holds the balance the economy screens spend.
inline constexpr std::string_view kBalanceCounter = core_texts::kNamedCounterKey9;

// The index of a kind name (exact text), or -1.
inline int BoardKindIndex(std::string_view kind) {
    for (int k = 0; k < kBoardKindCount; ++k)
        if (kBoardKinds[static_cast<std::size_t>(k)] == kind) return k;
    return -1;
}

}  // namespace mossgrove

#pragma once
// Fixed texts of the match screens.
#include <string_view>

namespace mossgrove::match_texts {

// ---- Round-state view ----

inline constexpr std::string_view kHelperNoTarget = "Round state: no target for helper {}";
inline constexpr std::string_view kHelperUsed = "Round state: helper {} used on '{}'";

// ---- Action board ----

inline constexpr std::string_view kBoardNoReward = "Action board: no reward to play for slot {}";

// ---- Code-entry panel ----

inline constexpr std::string_view kCodeEntryNoSpawner = "Code entry: no ranking panel to show or hide";

}  // namespace mossgrove::match_texts

#pragma once
// Fixed texts of the match screens.
#include <string_view>

namespace mossgrove::match_texts {

// ---- Round-state view ----

inline constexpr std::string_view kHelperNoTarget = "Round state: no target for helper {}";
inline constexpr std::string_view kHelperUsed = "Round state: helper {} used on '{}'";

}  // namespace mossgrove::match_texts

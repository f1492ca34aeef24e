#pragma once
// Fixed texts of the match screens.
#include <string_view>

namespace mossgrove::match_texts {

// ---- Round-state view ----

inline constexpr std::string_view kHelperNoTarget = "Round state: no target for helper {}";
inline constexpr std::string_view kHelperUsed = "Round state: helper {} used on '{}'";

// ---- Action board ----

inline constexpr std::string_view kBoardNoReward = "no reward to play for slot {}";

// ---- Code-entry panel ----

inline constexpr std::string_view kCodeEntryNoSpawner = "no ranking panel to show or hide";
// ---- Round-state view: the chosen value and callback bodies ----

inline constexpr std::string_view kChoiceEvent = "round:choice";
inline constexpr std::string_view kChoiceSubmitted = "value {} chosen";
inline constexpr std::string_view kChoiceNoSocket = "no socket manager; the choice was not sent";
// The token is shown cut to a few characters.
inline constexpr std::string_view kTokenNotInt = "Round state: expected a whole number, got {}";

// ---- Server record list view ----

inline constexpr std::string_view kEvtHideRow = "hideRow";
inline constexpr std::string_view kRowKeyMember = "key";
inline constexpr std::string_view kRowHidden = "hiding row {}";
inline constexpr std::string_view kRowShown = "showing row {}";
inline constexpr std::string_view kRowNoSocket = "no socket manager; the hidden row was not reported";

}  // namespace mossgrove::match_texts

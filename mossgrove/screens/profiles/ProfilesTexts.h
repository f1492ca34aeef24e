#pragma once
// Fixed texts of the profile list view: the empty-list texts, the action reply codes and their toasts, logs.
#include <cstddef>
#include <string_view>

namespace mossgrove::screens_texts {

inline constexpr std::string_view kProfileListEmptyA = "Nothing here yet";
inline constexpr std::string_view kProfileListEmptyB = "No messages";
// The primary action's reply codes, in the order they are looked up, and their toasts; the second also
// ends the session.
inline constexpr std::string_view kProfileActionCodes[5] = {"profile_01", "profile_02", "profile_03", "profile_04",
                                                           "profile_05"};
inline constexpr std::string_view kProfileActionToasts[5] = {
    "That invitation has expired", "Your session has ended; please sign in again", "You are already in a group",
    "That group is full", "That group no longer exists"};
inline constexpr std::size_t kProfileActionSessionCode = 1;
inline constexpr std::string_view kProfileSecondaryFailed = "The entry could not be removed";
inline constexpr std::string_view kProfileListsFailed = "the profile lists could not be loaded: {}";
inline constexpr std::string_view kProfileListsRefused = "the profile lists were refused ({}); the lists are emptied";
inline constexpr std::string_view kProfileRowGone = "profile entry {} has no row on the page";
inline constexpr std::string_view kProfileNoApi = "no web API client for the profile lists";

}  // namespace mossgrove::screens_texts

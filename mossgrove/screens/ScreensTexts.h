#pragma once
// Fixed texts of the lobby, profile, shop and list screens: object names and log texts.
#include <string_view>

namespace mossgrove::screens_texts {

// ---- Scene reloader ----

inline constexpr std::string_view kReloaderHostName = "[SceneReloader]";

// ---- Feed list ----

inline constexpr std::string_view kFeedReload = "Feed list: reloading from the first page";
// ---- Record list screen: the selection of a record ----

inline constexpr std::string_view kSelectionPath = "records/select";
inline constexpr std::string_view kSelectionRefused = "The selection was not accepted";
inline constexpr std::string_view kSelectionNoApi = "Record list: no web API client to send the selection";
inline constexpr std::string_view kSelectionSending = "Record list: sending the selection of record {}";
inline constexpr std::string_view kSelectionDeclined =
    "Record list: the service declined the selection of record {}";
inline constexpr std::string_view kSelectionFailed = "Record list: the selection of record {} failed: {}";
// ---- Upgrade slots ----

// The two children of a slot transform.
inline constexpr std::string_view kSlotEmptyChild = "Empty";
inline constexpr std::string_view kSlotFilledChild = "Filled";
// ---- Upgrade slots view ----

inline constexpr std::string_view kUpgradeSlotsRefreshed = "Upgrade slots: refreshed from the slot record";
inline constexpr std::string_view kUpgradeSlotsNoRecord = "Upgrade slots: no slot record to show";
// ---- Tabbed screen ----

// Cross-fade lines: panel name, active flag, alpha (and interactable flag). Alphas are written with two
// decimals and '.' as the decimal point.
inline constexpr std::string_view kTabFadedOut = "Tabs: '{}' faded out, active {}, alpha {}";
inline constexpr std::string_view kTabFadingIn = "Tabs: '{}' fading in, active {}, alpha {}";
inline constexpr std::string_view kTabFadedIn = "Tabs: '{}' shown, active {}, alpha {}, interactable {}";
inline constexpr std::string_view kTabNoSuchTab = "Tabs: there is no tab {}";
inline constexpr std::string_view kTabNoSidePanel = "Tabs: no side panel to slide";

}  // namespace mossgrove::screens_texts

#pragma once
// Fixed texts of the lobby, profile, shop and list screens: object names and log texts.
#include <string_view>

namespace mossgrove::screens_texts {

// ---- Scene reloader ----

inline constexpr std::string_view kReloaderHostName = "[SceneReloader]";

// ---- Upgrade slots view ----

inline constexpr std::string_view kUpgradeSlotsRefreshed = "Upgrade slots: refreshed from the slot record";
inline constexpr std::string_view kUpgradeSlotsNoRecord = "Upgrade slots: no slot record to show";

}  // namespace mossgrove::screens_texts

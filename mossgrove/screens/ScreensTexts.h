#pragma once
// Fixed texts of the lobby, profile, shop and list screens: object names and log texts.
#include <string_view>

namespace mossgrove::screens_texts {

// ---- Scene reloader ----

inline constexpr std::string_view kReloaderHostName = "[SceneReloader]";

// ---- Tabbed screen ----

// Cross-fade lines: panel name, active flag, alpha (and interactable flag). Alphas are written with two
// decimals and '.' as the decimal point.
inline constexpr std::string_view kTabFadedOut = "Tabs: '{}' faded out, active {}, alpha {}";
inline constexpr std::string_view kTabFadingIn = "Tabs: '{}' fading in, active {}, alpha {}";
inline constexpr std::string_view kTabFadedIn = "Tabs: '{}' shown, active {}, alpha {}, interactable {}";
inline constexpr std::string_view kTabNoSuchTab = "Tabs: there is no tab {}";
inline constexpr std::string_view kTabNoSidePanel = "Tabs: no side panel to slide";

}  // namespace mossgrove::screens_texts

#pragma once
// Fixed texts of the lobby, profile, shop and list screens: object names and log texts.
#include <string_view>

namespace mossgrove::screens_texts {

// ---- Scene reloader ----

inline constexpr std::string_view kReloaderHostName = "[SceneReloader]";

// ---- Upgrade slots ----

// The two children of a slot transform.
inline constexpr std::string_view kSlotEmptyChild = "Empty";
inline constexpr std::string_view kSlotFilledChild = "Filled";

}  // namespace mossgrove::screens_texts

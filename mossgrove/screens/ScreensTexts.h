#pragma once
// Fixed texts of the lobby, profile, shop and list screens: object names and log texts.
#include <string_view>

namespace mossgrove::screens_texts {

// ---- Scene reloader ----

inline constexpr std::string_view kReloaderHostName = "[SceneReloader]";

// ---- Feed list ----

inline constexpr std::string_view kFeedReload = "Feed list: reloading from the first page";

}  // namespace mossgrove::screens_texts

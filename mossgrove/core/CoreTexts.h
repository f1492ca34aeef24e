#pragma once
// Fixed texts of the core services: object names, store keys and log texts.
#include <string_view>

namespace mossgrove::core_texts {

// Main-thread dispatcher
inline constexpr std::string_view kDispatcherHostName = "[MainThreadDispatcher]";
inline constexpr std::string_view kDispatcherActionFailed =
    "A main-thread action failed; the rest run next frame: ";

// Loading overlay
inline constexpr std::string_view kOverlayShownFormat = "Loading overlay requesters: ";
inline constexpr std::string_view kSecondaryOverlayFormat = "Match wait overlay requesters: ";

}  // namespace mossgrove::core_texts

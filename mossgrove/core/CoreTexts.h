#pragma once
// Fixed texts of the core services: object names, store keys and log texts.
#include <string_view>

namespace mossgrove::core_texts {

inline constexpr std::string_view kDispatcherHostName = "[MainThreadDispatcher]";
inline constexpr std::string_view kDispatcherActionFailed =
    "A main-thread action failed; the rest run next frame: ";

}  // namespace mossgrove::core_texts

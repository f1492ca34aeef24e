#pragma once
// Fixed texts of the scene utilities and diagnostics.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Diagnostics ----

inline constexpr std::string_view kHitLoggerNoEventSystem = "Pointer hits: no event system";
inline constexpr std::string_view kHitLoggerNothing = "Pointer hits: nothing under the pointer";
inline constexpr std::string_view kHitLoggerCount = "Pointer hits: {} under the pointer";
inline constexpr std::string_view kHitLoggerEntry = "Pointer hit: '{}', raycast target {}";
inline constexpr std::string_view kHitLoggerNoGraphic = "none";
inline constexpr std::string_view kMissingScript = "Missing component on: ";

// ---- Small scene utilities ----

inline constexpr std::string_view kAwakeNoPanel = "Screen awake keeper: no linked panel to show";

}  // namespace mossgrove::ui_texts

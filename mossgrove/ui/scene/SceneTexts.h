#pragma once
// Fixed texts of the scene utilities and diagnostics.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Diagnostics ----

inline constexpr std::string_view kHitLoggerNoEventSystem = "no event system";
// The hits are logged without a context object, so these texts keep their label.
inline constexpr std::string_view kHitLoggerNothing = "Pointer hits: nothing under the pointer";
inline constexpr std::string_view kHitLoggerCount = "Pointer hits: {} under the pointer";
inline constexpr std::string_view kHitLoggerEntry = "Pointer hit: '{}', raycast target {}";
inline constexpr std::string_view kHitLoggerNoGraphic = "none";
// Logged with the object that lacks the component as its context.
inline constexpr std::string_view kMissingScript = "missing component";

// ---- Small scene utilities ----

inline constexpr std::string_view kAwakeNoPanel = "no linked panel to show";

}  // namespace mossgrove::ui_texts

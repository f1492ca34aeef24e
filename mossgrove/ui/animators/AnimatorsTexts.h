#pragma once
// Fixed texts of the rotation and motion animators.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Panel transitions, the group board binder, rotation animators and the marker group ----

// Rotation animators.
inline constexpr std::string_view kSwingNoTarget = "no rect transform to swing";
inline constexpr std::string_view kSwingStarted = "swinging by {} degrees";
inline constexpr std::string_view kSpinNoTarget = "no rect transform to spin";
inline constexpr std::string_view kSpinBadSpeed = "speed {} is not positive; not spinning";
inline constexpr std::string_view kSpinStarted = "spinning at {} degrees per second";
inline constexpr std::string_view kSpinStopped = "stopped";

// ---- Pulse, bob and blink animators ----

// The animator state a random-phase animator plays (layer 0).
inline constexpr std::string_view kRandomPhaseState = "Idle";
inline constexpr std::string_view kRandomPhaseNoAnimator = "no animator";

}  // namespace mossgrove::ui_texts

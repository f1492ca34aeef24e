#pragma once
// Fixed texts of the rotation and motion animators.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Panel transitions, the group board binder, rotation animators and the marker group ----

// Rotation animators.
inline constexpr std::string_view kSwingNoTarget = "Swing animator on '{}': no rect transform to swing";
inline constexpr std::string_view kSwingStarted = "Swing animator on '{}': swinging by {} degrees";
inline constexpr std::string_view kSpinNoTarget = "Spin animator on '{}': no rect transform to spin";
inline constexpr std::string_view kSpinBadSpeed =
    "Spin animator on '{}': speed {} is not positive; not spinning";
inline constexpr std::string_view kSpinStarted = "Spin animator on '{}': spinning at {} degrees per second";
inline constexpr std::string_view kSpinStopped = "Spin animator on '{}': stopped";

// ---- Pulse, bob and blink animators ----

// The animator state a random-phase animator plays (layer 0).
inline constexpr std::string_view kRandomPhaseState = "Idle";
inline constexpr std::string_view kRandomPhaseNoAnimator = "Random phase animator: '{}' has no animator";

}  // namespace mossgrove::ui_texts

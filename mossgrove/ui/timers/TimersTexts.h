#pragma once
// Fixed texts of the countdowns and timer bars.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Countdown label ----

// Day texts show whole days in decimal digits; time texts hours, minutes and seconds as "HH:MM:SS" (two
// digits each, 0-9 digits whatever the culture).
inline constexpr char kCountdownTimeFormat[] = "%02d:%02d:%02d";  // hours, minutes, seconds
inline constexpr std::string_view kCountdownOutOfRange =
    "Countdown: target time {} is outside the representable dates; no countdown";
inline constexpr std::string_view kCountdownUnreadable =
    "Countdown: the target time is not a whole number of Unix seconds; no countdown";

// ---- Pulse, bob and blink animators ----

inline constexpr std::string_view kRevealNoTargets =
    "Timed reveal: '{}' needs a pulse target and a second element; no pulse";
inline constexpr std::string_view kRevealInactive = "Timed reveal: '{}' is inactive; no pulse";

// ---- Timer bars ----

inline constexpr std::string_view kToggleNoFill = "Timed toggle: '{}' has no fill image";
inline constexpr std::string_view kToggleRestart = "Timed toggle: counting down ";  // + the duration
inline constexpr std::string_view kCountdownNoFill = "Countdown fill: '{}' has no fill image";
inline constexpr std::string_view kPanelNoWarningImage =
    "Timer panel: '{}' has no warning image; no warning pulse";
inline constexpr std::string_view kPanelNoFill = "Timer panel: '{}' has no fill image";
inline constexpr std::string_view kPanelRestart = "Timer panel: running for {} s (callback missing: {})";
inline constexpr std::string_view kPanelElapsed = "Timer panel: time is up (callback missing: {})";
inline constexpr std::string_view kPanelStopped = "Timer panel: the drain was stopped before the bar emptied";
inline constexpr std::string_view kPanelReset = "Timer panel: reset (callback missing: {})";
inline constexpr std::string_view kPanelNoRoundView =
    "Timer panel: no round-state view; the action buttons do not swing";

// ---- Small scene utilities ----

inline constexpr std::string_view kCountUpNoLabel = "Count-up: no label";

}  // namespace mossgrove::ui_texts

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
    "target time {} is outside the representable dates; no countdown";
inline constexpr std::string_view kCountdownUnreadable =
    "the target time is not a whole number of Unix seconds; no countdown";

// ---- Pulse, bob and blink animators ----

inline constexpr std::string_view kRevealNoTargets = "needs a pulse target and a second element; no pulse";
inline constexpr std::string_view kRevealInactive = "inactive; no pulse";

// ---- Timer bars ----

// Logged by the timed toggle, the countdown fill and the timer panel.
inline constexpr std::string_view kTimerNoFill = "no fill image";
inline constexpr std::string_view kToggleRestart = "counting down {}";  // the duration
inline constexpr std::string_view kPanelNoWarningImage = "no warning image; no warning pulse";
inline constexpr std::string_view kPanelRestart = "running for {} s (callback missing: {})";
inline constexpr std::string_view kPanelElapsed = "time is up (callback missing: {})";
inline constexpr std::string_view kPanelStopped = "the drain was stopped before the bar emptied";
inline constexpr std::string_view kPanelReset = "reset (callback missing: {})";
inline constexpr std::string_view kPanelNoRoundView = "no round-state view; the action buttons do not swing";

// ---- Small scene utilities ----

inline constexpr std::string_view kCountUpNoLabel = "Count-up: no label";

}  // namespace mossgrove::ui_texts

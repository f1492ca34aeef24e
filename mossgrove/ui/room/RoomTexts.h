#pragma once
// Fixed texts of the waiting room views.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Room player rotation ----

inline constexpr std::string_view kRotationNoPrefab =
    "Room rotation: no row prefab; the rotation does not run";

// ---- Latency label ----

// Sent every three seconds; the one argument is the real time since start-up in seconds (a float).
inline constexpr std::string_view kEvtPing = "latencyPing";
inline constexpr std::string_view kLatencySuffix = " ms";
inline constexpr std::string_view kLatencyNoText = "Latency label: no latency text to show {} ms in";
inline constexpr std::string_view kLatencyWaiting = "Latency label: no connected socket; pings wait for one";

// ---- Board cell button and id button ----

// Sent by the id button; the one argument is the id.
inline constexpr std::string_view kEvtIdChosen = "idChosen";
inline constexpr std::string_view kIdChosen = "Id button: id {} chosen";
inline constexpr std::string_view kIdNoSocket = "Id button: no socket manager; id {} not sent";

// ---- Layout snapshot ----

inline constexpr std::string_view kLayoutNoTargetsGiven =
    "Layout: no targets to capture; the earlier ones stay";
inline constexpr std::string_view kLayoutTargetMissing = "Layout: target {} is missing";
inline constexpr std::string_view kLayoutCaptured = "Layout: {} targets captured";
inline constexpr std::string_view kLayoutCleared = "Layout: targets cleared";
inline constexpr std::string_view kLayoutNoTargets = "Layout: no targets";
inline constexpr std::string_view kLayoutNoArranged = "Layout: target {} has no arranged position";
inline constexpr std::string_view kLayoutNoHome = "Layout: targets {} to {} have no home position and stay";
inline constexpr std::string_view kLayoutNoSlotView = "Layout: no player slot view to reset";
inline constexpr std::string_view kLayoutNoExtra = "Layout: no extra object to hide";

}  // namespace mossgrove::ui_texts

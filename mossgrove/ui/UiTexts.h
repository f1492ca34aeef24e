#pragma once
// Fixed texts of the UI presentation kit: log texts of its helpers and diagnostics.
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Transform, zoom and scroll helpers ----

inline constexpr std::string_view kZoomNoTarget = "Pinch zoom: no zoom target is set";
inline constexpr std::string_view kStepperNoScrollbar = "Scrollbar stepper: no scrollbar is set";
inline constexpr std::string_view kDragSetupNoScrollView = "Scroll drag setup: no scroll view on this object";
inline constexpr std::string_view kDragSetupNoEventSystem =
    "Scroll drag setup: no event system; the drag threshold is left as it is";
inline constexpr std::string_view kSnapshotNoRect = "Transform snapshot: no rect transform to capture";
inline constexpr std::string_view kRestoreNoRect = "Transform restorer: no rect transform to restore";
inline constexpr std::string_view kRestoreNothingCaptured =
    "Transform restorer: nothing has been captured yet; the rect transform is left as it is";

// ---- Diagnostics ----

inline constexpr std::string_view kHitLoggerNoEventSystem = "Pointer hits: no event system";
inline constexpr std::string_view kHitLoggerNothing = "Pointer hits: nothing under the pointer";
inline constexpr std::string_view kHitLoggerCount = "Pointer hits: {} under the pointer";
inline constexpr std::string_view kHitLoggerEntry = "Pointer hit: '{}', raycast target {}";
inline constexpr std::string_view kHitLoggerNoGraphic = "none";
inline constexpr std::string_view kMissingScript = "Missing component on: ";

}  // namespace mossgrove::ui_texts

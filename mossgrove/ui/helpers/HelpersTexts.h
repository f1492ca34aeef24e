#pragma once
// Fixed texts of the transform, zoom and scroll helpers.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Transform, zoom and scroll helpers ----

inline constexpr std::string_view kZoomNoTarget = "no zoom target is set";
inline constexpr std::string_view kStepperNoScrollbar = "no scrollbar is set";
inline constexpr std::string_view kDragSetupNoScrollView = "no scroll view on this object";
inline constexpr std::string_view kDragSetupNoEventSystem =
    "no event system; the drag threshold is left as it is";
// The snapshot and the restorer are static helpers: their texts keep their labels.
inline constexpr std::string_view kSnapshotNoRect = "Transform snapshot: no rect transform to capture";
inline constexpr std::string_view kRestoreNoRect = "Transform restorer: no rect transform to restore";
inline constexpr std::string_view kRestoreNothingCaptured =
    "Transform restorer: nothing has been captured yet; the rect transform is left as it is";

// ---- Small scene utilities ----

inline constexpr std::string_view kLineNoRenderer = "no line renderer on the object";

}  // namespace mossgrove::ui_texts

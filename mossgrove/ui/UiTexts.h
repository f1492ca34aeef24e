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

// ---- Panel transitions, the group board binder, rotation animators and the marker group ----

inline constexpr std::string_view kTransitionMissingPanel =
    "Panel transition: a panel is missing; nothing to switch";
inline constexpr std::string_view kFadeInNoTarget = "Panel fade-in: no target";
inline constexpr std::string_view kFadeInNoHost =
    "Panel fade-in: '{}' has no active behaviour to run the fade; shown without it";
inline constexpr std::string_view kFadeOutHostInactive =
    "Panel fade-out: the host of '{}' is inactive; hidden without a fade";

// Group board: child names, resource paths, message keys.
inline constexpr std::string_view kBinderMarkerName = "Marker";
inline constexpr std::string_view kBinderHeaderImageName = "HeaderImage";
inline constexpr std::string_view kBinderStateSprites[3] = {"sprites/marker-ember", "sprites/marker-moss",
                                                            "sprites/marker-tide"};
inline constexpr std::string_view kBinderOtherStateName = "none";
inline constexpr std::string_view kBinderDefaultHeaderSprite = "sprites/header-default";
inline constexpr std::string_view kBinderRevealHeaderSprite = "sprites/header-reveal";
inline constexpr std::string_view kBinderKeyGroup = "group";
inline constexpr std::string_view kBinderKeySides = "sides";
inline constexpr std::string_view kBinderKeyFirstSide = "first";
inline constexpr std::string_view kBinderKeySecondSide = "second";
inline constexpr std::string_view kBinderKeyStateName = "state";
inline constexpr std::string_view kBinderKeyCount = "count";
inline constexpr std::string_view kBinderKeyStateNumber = "state";

// Group board: log texts.
inline constexpr std::string_view kBinderNoHeaderImage = "Group board: the header has no image to show";
inline constexpr std::string_view kBinderNoHeader = "Group board: no header is set";
inline constexpr std::string_view kBinderNoRoot = "Group board: no item root is set";
inline constexpr std::string_view kBinderNoContainer = "Group board: group {} has no container";
inline constexpr std::string_view kBinderItemMissing = "Group board: no item named '{}'";
inline constexpr std::string_view kBinderItemNoMarker = "Group board: item '{}' has no marker";
inline constexpr std::string_view kBinderMarkerNoImage = "Group board: the marker of item '{}' has no image";
inline constexpr std::string_view kBinderSpriteMissing = "Group board: no sprite at '{}' for item '{}'";
inline constexpr std::string_view kBinderEntryOutOfRange =
    "Group board: cell {} with state {} is out of range";
inline constexpr std::string_view kBinderEntryNoContainer = "Group board: cell {} has no group container";
inline constexpr std::string_view kBinderEntryNoItem = "Group board: cell {} has no item in its group";
inline constexpr std::string_view kBinderEntryNoMarker = "Group board: no marker for state {} at cell {}";
inline constexpr std::string_view kBinderEntryNoImage = "Group board: the marker of cell {} has no image";
inline constexpr std::string_view kBinderEntryShown = "Group board: cell {} shows state {}";
inline constexpr std::string_view kBinderNotAnObject = "Group board: the group message is not an object";
inline constexpr std::string_view kBinderNoStates = "Group board: no cell states to reveal";

// Rotation animators.
inline constexpr std::string_view kSwingNoTarget = "Swing animator on '{}': no rect transform to swing";
inline constexpr std::string_view kSwingStarted = "Swing animator on '{}': swinging by {} degrees";
inline constexpr std::string_view kSpinNoTarget = "Spin animator on '{}': no rect transform to spin";
inline constexpr std::string_view kSpinBadSpeed =
    "Spin animator on '{}': speed {} is not positive; not spinning";
inline constexpr std::string_view kSpinStarted = "Spin animator on '{}': spinning at {} degrees per second";
inline constexpr std::string_view kSpinStopped = "Spin animator on '{}': stopped";

// Marker group.
inline constexpr std::string_view kMarkerOneName = "Marker";
inline constexpr std::string_view kMarkerFirstName = "First";
inline constexpr std::string_view kMarkerTwoSecondName = "Second";
inline constexpr std::string_view kMarkerThreeSecondName = "Second";
inline constexpr std::string_view kMarkerThreeThirdName = "Third";
inline constexpr std::string_view kMarkerGroupMissingLayout =
    "Marker group: the container or a layout is not set";
inline constexpr std::string_view kMarkerGroupBadCount = "Marker group: no layout for {} markers";

}  // namespace mossgrove::ui_texts

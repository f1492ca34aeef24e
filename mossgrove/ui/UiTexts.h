#pragma once
// Fixed texts of the UI presentation kit: log texts of its helpers and diagnostics.
#include <cstddef>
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

// ---- UI-effects service ----

inline constexpr std::string_view kEffectsNoTarget = "UI effects: {} has no target";
inline constexpr std::string_view kEffectsNoItemOrTarget = "UI effects: {} needs an item and a target";
inline constexpr std::string_view kEffectsNoRect = "UI effects: {} needs a rect transform on the item";
inline constexpr std::string_view kEffectsNoImage = "UI effects: {} found no image on the target";
inline constexpr std::string_view kEffectsNotFilled = "UI effects: {} needs a filled image";
inline constexpr std::string_view kEffectsNoSoundManager = "UI effects: no sound manager to play cue {}";
inline constexpr std::string_view kEffectsNoCard = "UI effects: no card named '{}' to close";

// Operation names filled into the texts above.
inline constexpr std::string_view kOpClosePopup = "ClosePopup";
inline constexpr std::string_view kOpCloseCard = "ClosePanelWithScaleOut";
inline constexpr std::string_view kOpPopAtPosition = "PopAtPosition";
inline constexpr std::string_view kOpMoveRotateFade = "MoveRotateFade";
inline constexpr std::string_view kOpShake = "BuildShakeSequence";
inline constexpr std::string_view kOpMoveAnchoredTo = "MoveAnchoredTo";
inline constexpr std::string_view kOpFlyTo = "FlyTo";
inline constexpr std::string_view kOpSlideIn = "SlideInFromOffset";
inline constexpr std::string_view kOpMoveTo = "MoveTo";
inline constexpr std::string_view kOpMoveSequence = "MoveSequenceLinear";
inline constexpr std::string_view kOpMoveAndPop = "MoveAndPopSequence";
inline constexpr std::string_view kOpCopyPosition = "CopyPosition";
inline constexpr std::string_view kOpFill = "FillImageWithColor";

// ---- Toasts ----

inline constexpr std::string_view kToastNoPanel = "Toast: the {} panel or its text is not set; shown nowhere";
inline constexpr std::string_view kToastErrorKind = "error";
inline constexpr std::string_view kToastInfoKind = "information";
// Longer texts are cut (at a character boundary) to this many bytes.
inline constexpr std::size_t kToastMaxBytes = 1000;

// ---- Board, entry and tier effects ----

// Child names.
inline constexpr std::string_view kEntryHighlightChild = "Highlight";  // under a cell object
inline constexpr std::string_view kTrackedMarkerChild = "Marker";      // under items and tier objects
inline constexpr std::string_view kChildMarkerChild = "Ring";          // under items and tier objects
inline constexpr std::string_view kBadgeChild = "Badge";
inline constexpr std::string_view kBadgeCountChild = "Count";       // under the badge
inline constexpr std::string_view kEntryLabelChild = "EntryLabel";  // under entryContainer
inline constexpr std::string_view kGroupChild = "Group";            // under each child of groupContainer
inline constexpr std::string_view kCardPictureChild = "Picture";    // under a tier card
inline constexpr std::string_view kCardFaceChild = "Face";          // shown halfway through the flip
inline constexpr std::string_view kSeatWaitingChild = "Waiting";    // under a seat object, hidden on a deal
inline constexpr std::string_view kDetailNumberChild = "Number";
inline constexpr std::string_view kDetailLabelChild = "Label";
inline constexpr std::string_view kDetailValueChild = "Value";
inline constexpr std::string_view kDetailShineChild = "Shine";
inline constexpr std::string_view kDetailCloseChild = "Close";

// Pictures of the cards dealt for entries 1, 2 and 3.
inline constexpr std::string_view kEntryCardSprites[3] = {"sprites/entry-1", "sprites/entry-2",
                                                          "sprites/entry-3"};
inline constexpr std::string_view kDetailNoNumber = "--";
inline constexpr std::string_view kTierBadgeText = "+";

inline constexpr std::string_view kBoardNoEntry = "Board: no cell object for entry {}";
inline constexpr std::string_view kBoardNoSlot = "Board: no slot for entry {}";
inline constexpr std::string_view kBoardSlotNoGroup = "Board: the slot of entry {} has no canvas group";
inline constexpr std::string_view kBoardNoTier = "Board: entry {} has no tier";
inline constexpr std::string_view kBoardNoTrack = "Board: tier {} has no track for entry {}";
inline constexpr std::string_view kBoardNoCard = "Board: tier {} has no card or reference for entry {}";
inline constexpr std::string_view kBoardNoPicture = "Board: the card of tier {} has no picture for entry {}";
inline constexpr std::string_view kBoardNoItem = "Board: no item of kind {} to reveal";
inline constexpr std::string_view kBoardItemNoRect =
    "Board: the item or cell of entry {} has no rect transform";
inline constexpr std::string_view kBoardNoBadge = "Board: '{}' has no badge";
inline constexpr std::string_view kBoardBadgeNoCount = "Board: the badge of '{}' has no count text";
inline constexpr std::string_view kBoardBadgeNoGroup = "Board: the badge of '{}' has no canvas group";
inline constexpr std::string_view kBoardRevealed = "Board: kind {} placed on entry {} in '{}'";
inline constexpr std::string_view kBoardNoDetail = "Board: no detail card or target";
inline constexpr std::string_view kBoardDetailMissing = "Board: the detail card has no part named '{}'";
inline constexpr std::string_view kBoardNoSource = "Board: no source to slide to";
inline constexpr std::string_view kBoardNoKind = "Board: no tier object for kind '{}'";
inline constexpr std::string_view kBoardKindNoRect =
    "Board: the tier object for kind '{}' has no rect transform";
inline constexpr std::string_view kBoardNoPresenter = "Board: no popup presenter for the parts of kind '{}'";
inline constexpr std::string_view kBoardNoEntryContainer = "Board: no entry container";
inline constexpr std::string_view kBoardNoSecondList = "Board: no second list container";
inline constexpr std::string_view kBoardNoGroupContainer = "Board: no group container";
inline constexpr std::string_view kBoardGroupMissing = "Board: child {} of the group container has no group";
inline constexpr std::string_view kBoardGroupNoCanvas = "Board: the group of child {} has no canvas group";
inline constexpr std::string_view kBoardNoLabel = "Board: no entry label";
inline constexpr std::string_view kBoardLabelNoImage = "Board: the entry label has no image";

}  // namespace mossgrove::ui_texts

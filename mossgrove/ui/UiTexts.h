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

// ---- Sprite animators ----

inline constexpr std::string_view kSequenceNoFrames = "Sprite sequence has no frames; nothing plays";
inline constexpr std::string_view kSequenceNoImage =
    "Sprite sequence has no Image on its object; the play stops";
inline constexpr std::string_view kSequencePlayerMissing = "No sprite sequence player to wait for";
inline constexpr std::string_view kCyclerNoFrames = "Sprite cycler has no frames; nothing cycles";
inline constexpr std::string_view kCyclerNoImage = "Sprite cycler has no Image on its object; nothing cycles";
inline constexpr std::string_view kSwapperNoImage = "Sprite swapper has no Image on its object";
inline constexpr std::string_view kSwapperNoCanvasGroup =
    "Sprite swapper needs a CanvasGroup beside its Image; the first sprite stays";
// Method names that scenes and the repeating schedule call.
inline constexpr std::string_view kCyclerNextSprite = "NextSprite";

// ---- Pair piece board and path mover ----

// A piece is named kPieceNamePrefix + lower + kPieceNumberSeparator + higher; the prefix is the marker that
// the face lookup strips (replaces with kPieceMarkerReplacement) to get at the two numbers.
inline constexpr std::string_view kPieceNamePrefix = "Piece";
inline constexpr char kPieceNumberSeparator = '_';
inline constexpr std::string_view kPieceMarker = "Piece";
inline constexpr std::string_view kPieceMarkerReplacement = "";
// The pair {1, 11} has two pieces of its own.
inline constexpr int kSpecialPairLow = 1;
inline constexpr int kSpecialPairHigh = 11;
inline constexpr std::string_view kSpecialPieceA = "Piece1_11";
inline constexpr std::string_view kSpecialPieceB = "Piece11_1";
// Face sprites: kPieceFaceFolder + style + kPieceFaceJoiner + "<p>_<q>" (or the stripped name when it holds
// no two numbers) from the resources.
inline constexpr std::string_view kPieceFaceFolder = "pieces/";
inline constexpr std::string_view kPieceFaceJoiner = "/";
// The three highlight children, chosen by colour key (compared in lower case).
inline constexpr std::string_view kHighlightChildren[3] = {"HighlightRed", "HighlightGreen", "HighlightBlue"};
inline constexpr std::string_view kHighlightKeys[3] = {"red", "green", "blue"};

inline constexpr std::string_view kPieceMissingPrefix = "No board piece named '";
inline constexpr std::string_view kPieceMissingSuffix = "' in the scene";
inline constexpr std::string_view kPieceFaceMissingPrefix = "No piece face sprite '";
inline constexpr std::string_view kPieceFaceMissingSuffix = "'; the previous face stays";
inline constexpr std::string_view kPieceHighlightsMissing =
    "A board piece lacks one of its three highlight children";
inline constexpr std::string_view kPieceKeyUnknownPrefix = "No highlight for colour key '";
inline constexpr std::string_view kPieceKeyUnknownSuffix = "'; nothing lit";
inline constexpr std::string_view kPieceKeyOnPiece = "' on piece '";
inline constexpr std::string_view kPieceHighlightNoMoverPrefix = "Highlight has no path mover: ";
inline constexpr std::string_view kPathMoverTooFewPrefix = "Path mover '";
inline constexpr std::string_view kPathMoverTooFewSuffix = "' needs eight waypoints; it does not move";

}  // namespace mossgrove::ui_texts

#pragma once
// Fixed texts of the board: pair pieces, path mover, marker groups, cell and id buttons.
#include <cstddef>
#include <string_view>

#include "core/CoreTexts.h"

namespace mossgrove::ui_texts {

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
// Colour keys are the kind names: a payload's key, or its kind-name default, lights child k for kind k.
inline constexpr std::string_view kHighlightKeys[3] = {core_texts::kKindName1, core_texts::kKindName2,
                                                       core_texts::kKindName3};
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

// ---- Panel transitions, the group board binder, rotation animators and the marker group ----

// Marker group.
inline constexpr std::string_view kMarkerOneName = "Marker";
inline constexpr std::string_view kMarkerFirstName = "First";
inline constexpr std::string_view kMarkerTwoSecondName = "Second";
inline constexpr std::string_view kMarkerThreeSecondName = "Second";
inline constexpr std::string_view kMarkerThreeThirdName = "Third";
inline constexpr std::string_view kMarkerGroupMissingLayout =
    "Marker group: the container or a layout is not set";
inline constexpr std::string_view kMarkerGroupBadCount = "Marker group: no layout for {} markers";

// ---- Board cell button and id button ----

// The two choices of a local turn: a cell sent as {"choice": {"cell": n}}, a number sent as n itself.
inline constexpr std::string_view kEvtCellChosen = "cellChosen";
inline constexpr std::string_view kCellChoiceKey = "choice";
inline constexpr std::string_view kCellChoiceCellKey = "cell";
inline constexpr std::string_view kEvtNumberChosen = "numberChosen";
inline constexpr std::string_view kCellChosen = "Board cell: cell {} chosen";
inline constexpr std::string_view kCellNoSocket = "Board cell: no socket manager; cell {} not sent";
// ==== Animators, timer bars, reward claim button, state icon row ====

}  // namespace mossgrove::ui_texts

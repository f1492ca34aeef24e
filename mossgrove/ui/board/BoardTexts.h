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
// PairPieceBoard's routines are static, so their texts name the piece or highlight they concern.
inline constexpr std::string_view kPieceMissing = "No board piece named '{}' in the scene";
inline constexpr std::string_view kPieceFaceMissing = "No piece face sprite '{}'; the previous face stays";
// Logged with the piece as its context.
inline constexpr std::string_view kPieceHighlightsMissing = "lacks one of its three highlight children";
inline constexpr std::string_view kPieceKeyUnknown = "No highlight for colour key '{}'; nothing lit";
inline constexpr std::string_view kPieceKeyUnknownOnPiece =
    "No highlight for colour key '{}' on piece '{}'; nothing lit";
inline constexpr std::string_view kPieceHighlightNoMover = "Highlight has no path mover: {}";
inline constexpr std::string_view kPathMoverTooFew = "needs eight waypoints; it does not move";

// ---- Panel transitions, the group board binder, rotation animators and the marker group ----

// Marker group.
inline constexpr std::string_view kMarkerOneName = "Marker";
inline constexpr std::string_view kMarkerFirstName = "First";
inline constexpr std::string_view kMarkerTwoSecondName = "Second";
inline constexpr std::string_view kMarkerThreeSecondName = "Second";
inline constexpr std::string_view kMarkerThreeThirdName = "Third";
inline constexpr std::string_view kMarkerGroupMissingLayout = "the container or a layout is not set";
inline constexpr std::string_view kMarkerGroupBadCount = "no layout for {} markers";

// ---- Board cell button and id button ----

// The two choices of a local turn: a cell sent as {"choice": {"cell": n}}, a number sent as n itself.
inline constexpr std::string_view kEvtCellChosen = "cellChosen";
inline constexpr std::string_view kCellChoiceKey = "choice";
inline constexpr std::string_view kCellChoiceCellKey = "cell";
inline constexpr std::string_view kEvtNumberChosen = "numberChosen";
inline constexpr std::string_view kCellChosen = "cell {} chosen";
inline constexpr std::string_view kCellNoSocket = "no socket manager; cell {} not sent";
// ==== Animators, timer bars, reward claim button, state icon row ====

}  // namespace mossgrove::ui_texts

#pragma once
// The match board's pair pieces. Each pair of numbers has a piece in the scene (possibly inactive) named
// from the two numbers, lower first; showing a pair gives the piece the face of the current style and
// lights one of its three highlight children, chosen by colour key, whose path mover then runs. The pair
// {1, 11} has two pieces of its own: which one lights depends on the numbers the player holds.
//
//   PairPieceBoard::Show(5, 3, held, PathMover::kRunOnceAndSnap, "Ember");   // piece 3_5, path reversed
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"

namespace mossgrove {

class PairPieceBoard {
public:
    PairPieceBoard() = delete;

    // The piece for {first, second}; its path runs reversed when second < first.
    static void Show(int first, int second, const std::vector<int>& held, int mode, std::string_view key);
    // Both special pieces get their face with every highlight off; then B lights when 1 is held, else A
    // when 11 is held.
    static void ShowSpecialPair(const std::vector<int>& held, int mode, std::string_view key);
    static void ShowPair(std::string_view pieceName, int mode, bool reverse, std::string_view key);
    // Lights the child chosen by key (leaving the others as they are) and plays its mover.
    static void Highlight(engine::GameObject* piece, int mode, bool reverse, std::string_view key);
    // Sets the face for pieceName in `style` when the name holds two numbers, then activates the piece.
    static void SetFaceSprite(engine::GameObject* piece, std::string_view pieceName, std::string_view style);
    static void SetHighlightsActive(engine::GameObject* piece, bool active);

    // The first live scene object, active or not, whose name is exactly `name`, in the order of
    // engine::AllSceneObjects; never an asset. Null when there is none.
    static engine::GameObject* FindSceneObject(std::string_view name);
    // The piece name for a pair: the lower number first.
    static std::string PieceName(int first, int second);
};

}  // namespace mossgrove

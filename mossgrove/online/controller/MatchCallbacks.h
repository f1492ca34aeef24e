#pragma once
// The completion steps the board move sequences hand to their tweens, and that ShowListedEffect shares. Each
// reads the UI-effects service's board maps when it runs, so a piece destroyed in between is skipped.
//
//   UiEffects::MoveRotateFade(piece, kFlyOff, 0, kSpin, 1.0f, MatchCallbacks::RemovePiece(cell, seat));
//
// Main thread only.
#include <functional>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

struct ResultPlayerEntry;

class MatchCallbacks {
public:
    MatchCallbacks() = delete;

    static constexpr float kHighlightSeconds = 0.8f;
    static constexpr float kReskinFadeSeconds = 0.8f;

    // Destroys the object, when it still exists.
    static std::function<void()> DestroyObject(engine::Ref<engine::GameObject> object);
    // Destroys every hand piece (the pieces by seat) and clears that map.
    static std::function<void()> DestroyHandPieces();
    // Highlights the board cell in the colour over kHighlightSeconds, with the highlight's sound when asked.
    static std::function<void()> HighlightCell(int cell, std::string colour, bool sound);
    // Destroys the placed piece of (cell, seat) and removes it from the placed pieces.
    static std::function<void()> RemovePiece(int cell, int seat);
    // The flipped piece in the attacker's skin: its picture becomes the sprite of the attacker's skin number
    // in the attacker's seat sequence (a missing sprite keeps the picture, one warning), its mark takes the
    // tertiary colour of the attacker's seat colour, and it fades in again over kReskinFadeSeconds.
    static std::function<void()> ReskinPiece(engine::Ref<engine::GameObject> piece, int seat, int skin);
};

}  // namespace mossgrove

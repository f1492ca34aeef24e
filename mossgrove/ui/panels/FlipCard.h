#pragma once
// A card that turns about its vertical axis over `duration`, swapping front and back at the half turn. Flips
// never overlap: Flip during a flip does nothing. FlipBackIfFlipped turns a card that shows its back to the
// front (the click-outside closer calls it). Rotations are world rotations: (0, 180, 0) shows the back,
// (0, 0, 0) the front.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace mossgrove {

class FlipCard : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Starts a flip unless one runs; a card without both faces writes one warning and stays.
    void Flip();
    // Flips only a card that shows its back and is not flipping.
    void FlipBackIfFlipped();

    bool flipping() const { return flipping_; }
    bool flipped() const { return flipped_; }

    engine::Ref<engine::GameObject> front;
    engine::Ref<engine::GameObject> back;
    float duration = 0.5f;

protected:
    // A flip cut short by the object's deactivation ends at once on its end pose, so the card never stays
    // half turned or marked as flipping.
    void OnDisable() override;

private:
    engine::Routine FlipRoutine();
    void ShowFaces(bool frontShown);
    void Finish();

    bool flipping_ = false;
    bool flipped_ = false;
};

}  // namespace mossgrove

#pragma once
// A card with a front and a back face; for now it turns at once (no quarter-turn animation) so the screens
// that turn cards back can be built against it.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class FlipCard : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Shows the other face.
    void Flip();
    // Turns a card that shows its back to the front; nothing otherwise.
    void FlipBackIfFlipped();

    bool flipping() const { return false; }
    bool flipped() const { return flipped_; }

    engine::Ref<engine::GameObject> front;
    engine::Ref<engine::GameObject> back;
    float duration = 0.5f;

private:
    bool flipped_ = false;
};

}  // namespace mossgrove

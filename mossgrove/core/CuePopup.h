#pragma once
// A small panel that pops in with the sound manager's popup cue (63), as a reward notice does.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace mossgrove {

class CuePopup : public engine::MonoBehaviour {
public:
    static constexpr float kPopSeconds = 0.6f;

    static void Reflect(engine::TypeBuilder& type);

    // Activates the panel, pops the target in and plays the cue as a one-shot (under its mute switch).
    void Show();
    void Hide();

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Transform> target;
};

}  // namespace mossgrove

#pragma once
// Plays one sound cue when its button is pressed (the scene binds PlayCue to the button's click). Does
// nothing when the scene has no sound manager.
#include "core/SoundId.h"
#include "engine/object/Behaviour.h"

namespace mossgrove {

class SoundCueButton : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    void PlayCue();

    SoundId cue = 0;
};

}  // namespace mossgrove

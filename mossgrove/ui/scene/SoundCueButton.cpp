/*
 * Passes the component's cue to the audio manager, which is looked up on each call, so no pointer
 * to it is kept.
 */
#include "ui/scene/SoundCueButton.h"

#include "core/AudioManager.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void SoundCueButton::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("cue", &SoundCueButton::cue).Method("PlayCue", &SoundCueButton::PlayCue);
}

void SoundCueButton::PlayCue() {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(cue);
}

TERNWICK_COMPONENT(SoundCueButton)

}  // namespace mossgrove

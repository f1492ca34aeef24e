/*
 * Start draws a random offset once and hands it to the Animator found on the same object; without
 * an Animator it stops after the warning.
 */
#include "ui/animators/RandomPhaseAnimator.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void RandomPhaseAnimator::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
}

void RandomPhaseAnimator::Start() {
    animator = gameObject()->GetComponent<engine::Animator>();
    if (!animator) {
        engine::Log::Warning(ui_texts::kRandomPhaseNoAnimator, this);
        return;
    }
    // A draw of 0.25 enters the state a quarter of the way in.
    animator->Play(ui_texts::kRandomPhaseState, 0, engine::Random::Range(0.0f, 1.0f));
}

TERNWICK_COMPONENT(RandomPhaseAnimator)

}  // namespace mossgrove

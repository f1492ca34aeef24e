/*
 * Turns the object in braking cycles run by a single coroutine. StartSpinning sets the flag that
 * the routine loops on, and StopSpinning clears it and stops the routine at once, even in the
 * middle of a turn.
 */
#include "ui/animators/DecelSpinner.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/animators/ConstantSpinner.h"

namespace mossgrove {

void DecelSpinner::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("angle", &DecelSpinner::angle);
    type.Field("spinTime", &DecelSpinner::spinTime);
    type.Field("pause", &DecelSpinner::pause);
    type.Field("axis", &DecelSpinner::axis);
    type.Method("StartSpinning", &DecelSpinner::StartSpinning);
    type.Method("StopSpinning", &DecelSpinner::StopSpinning);
}

void DecelSpinner::OnEnable() {
    StartSpinning();
}

void DecelSpinner::OnDisable() {
    StopSpinning();
}

void DecelSpinner::StartSpinning() {
    running_ = true;
    // A running cycle carries on: a second routine would double the speed and break the whole turns.
    if (spin_.IsRunning()) return;
    // An inactive object cannot run routines; its enable starts the cycles.
    if (gameObject()->activeInHierarchy()) spin_ = StartCoroutine(SpinRoutine());
}

void DecelSpinner::StopSpinning() {
    running_ = false;
    StopAllCoroutines();
}

engine::Routine DecelSpinner::SpinRoutine() {
    while (running_) {
        float elapsed = 0;
        float turned = 0;
        // A spinTime of zero skips this loop, so nothing is divided by it and the whole angle is
        // turned below.
        while (elapsed < spinTime) {
            float dt = engine::Time::deltaTime;
            float d = elapsed / spinTime;
            // The speed falls with the square of the progress: with the default values a 0.02
            // second frame turns 6 degrees at the start and 4.5 halfway.
            float step = (1 - d * d) * angle * dt / spinTime;
            TurnAbout(transform(), axis, step);
            turned += step;
            elapsed += dt;
            co_await engine::NextFrame{};
        }
        // The steps depend on the frame times, so whatever they left of the angle is turned here.
        TurnAbout(transform(), axis, angle - turned);
        co_await engine::WaitForSeconds{pause};
    }
}

TERNWICK_COMPONENT(DecelSpinner)

}  // namespace mossgrove

#pragma once
// A pulsing hint that other components switch on and off. Begin shows the hint and pulses its target's scale
// between minimumScale and maximumScale, `frequency` times a second, in phase with the game clock
// (Time::time); ResetState stops the pulse, restores the target's scale and hides the second element.
//
//   hint->ResetState();   // before a request
//   hint->Begin();        // when it failed: draw the player's eye to the button again
#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"

namespace mossgrove {

class TimedRevealWidget : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Starts the pulse unless one is running, then shows the shown part. Without a pulse target or second
    // element: one error line and nothing else. A pulse stopped from outside (the hint's object was hidden)
    // counts as not running, so the next Begin pulses again.
    void Begin();
    // Stops the pulse and any extra routine; shows the pulse target, the second element and the shown part;
    // target scale 1, second element upright and hidden.
    void ResetState();
    bool IsPulsing() const { return pulseRoutine_.IsRunning(); }

    // The endless pulse (started by Begin).
    engine::Routine PulseRoutine();

    engine::Ref<engine::Transform> pulseTarget;
    engine::Ref<engine::Transform> secondElement;
    float minimumScale = 1.0f;
    float maximumScale = 1.1f;
    float frequency = 1.0f;  // cycles per second
    engine::Ref<engine::Component> shownPart;
    // A routine an owner may hand over to be stopped with the next reset.
    engine::Coroutine extraRoutine;

private:
    engine::Coroutine pulseRoutine_;
};

}  // namespace mossgrove

/*
 * Turns the object a little each frame, in proportion to the frame time: at speed 180 a frame of
 * 0.02 seconds gives 3.6 degrees. TurnAbout is a free function because DecelSpinner turns through
 * it too.
 */
#include "ui/animators/ConstantSpinner.h"

#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void TurnAbout(engine::Transform* target, engine::Vector3 axis, float degrees) {
    float length = axis.magnitude();
    if (!target || length == 0) return;
    target->Rotate(axis, degrees * length, engine::Space::Self);
}

void ConstantSpinner::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("speed", &ConstantSpinner::speed);
    type.Field("axis", &ConstantSpinner::axis);
}

void ConstantSpinner::Update() {
    TurnAbout(transform(), axis, speed * engine::Time::deltaTime);
}

TERNWICK_COMPONENT(ConstantSpinner)

}  // namespace mossgrove

/*
 * Rotates the transform a little on each Update, scaled by the frame time so the speed does not
 * depend on the frame rate.
 */
#include "ui/animators/Spinner.h"

#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void Spinner::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("degreesPerSecond", &Spinner::degreesPerSecond);
}

void Spinner::Update() {
    // At 100 degrees per second, a 0.02 s frame turns 2 degrees.
    transform()->Rotate(engine::Vector3(0, 0, degreesPerSecond * engine::Time::deltaTime),
                        engine::Space::Self);
}

TERNWICK_COMPONENT(Spinner)

}  // namespace mossgrove

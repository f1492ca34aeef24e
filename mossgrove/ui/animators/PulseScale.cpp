/*
 * Pulses the object's scale with one endless yoyo tween, started by Start and killed on destroy.
 */
#include "ui/animators/PulseScale.h"

#include "engine/object/Transform.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/Shortcuts.h"

namespace mossgrove {

void PulseScale::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("factor", &PulseScale::factor)
        .Field("duration", &PulseScale::duration)
        .Method("StartPulse", &PulseScale::StartPulse);
}

void PulseScale::Start() {
    StartPulse();
}

void PulseScale::OnDestroy() {
    pulse_.Kill();
}

void PulseScale::StartPulse() {
    engine::Transform* self = transform();
    // The rest scale is taken only once. Read again during a pulse, it would be a half-grown
    // scale, and each restart could shift the pulse's starting size.
    if (!hasRest_) {
        restScale_ = self->localScale();
        hasRest_ = true;
    }
    pulse_.Kill();
    self->SetLocalScale(restScale_);
    pulse_ = engine::DOScale(self, factor, duration)
                 .SetEase(engine::Ease::InOutSine)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

TERNWICK_COMPONENT(PulseScale)

}  // namespace mossgrove

/*
 * Inverts the target's own active flag, so under an inactive parent the flag still changes
 * although the target stays hidden.
 */
#include "ui/panels/ObjectToggle.h"

#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void ObjectToggle::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("target", &ObjectToggle::target);
    type.Method("Toggle", &ObjectToggle::Toggle);
}

void ObjectToggle::Toggle() {
    if (target) target->SetActive(!target->activeSelf());
}

TERNWICK_COMPONENT(ObjectToggle)

}  // namespace mossgrove

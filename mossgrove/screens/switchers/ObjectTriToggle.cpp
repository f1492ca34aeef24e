/*
 * Each public method hands Apply a full on/off pattern for the three objects. Reflect registers
 * the objects and methods under their names, which is how they can be reached by name.
 */
#include "screens/switchers/ObjectTriToggle.h"

#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void ObjectTriToggle::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("objectA", &ObjectTriToggle::objectA)
        .Field("objectB", &ObjectTriToggle::objectB)
        .Field("objectC", &ObjectTriToggle::objectC);
    type.Method("ShowMain", &ObjectTriToggle::ShowMain)
        .Method("ShowAlternate", &ObjectTriToggle::ShowAlternate)
        .Method("HideAll", &ObjectTriToggle::HideAll);
}

void ObjectTriToggle::ShowMain() {
    Apply(true, true, false);
}

void ObjectTriToggle::ShowAlternate() {
    Apply(false, false, true);
}

void ObjectTriToggle::HideAll() {
    Apply(false, false, false);
}

void ObjectTriToggle::Apply(bool a, bool b, bool c) {
    // Each set object gets a state on every call, so the result does not depend on the pattern
    // before.
    if (objectB) objectB->SetActive(b);
    if (objectC) objectC->SetActive(c);
    if (objectA) objectA->SetActive(a);
}

TERNWICK_COMPONENT(ObjectTriToggle)

}  // namespace mossgrove

#pragma once
// Switches three scene objects between three patterns (objects set in the order B, C, A):
//   ShowMain       A on,  B on,  C off
//   ShowAlternate  A off, B off, C on
//   HideAll        all off
// An unset object is skipped.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class ObjectTriToggle : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    void ShowMain();
    void ShowAlternate();
    void HideAll();

    engine::Ref<engine::GameObject> objectA;
    engine::Ref<engine::GameObject> objectB;
    engine::Ref<engine::GameObject> objectC;

private:
    void Apply(bool a, bool b, bool c);
};

}  // namespace mossgrove

#pragma once
// Flips one object on and off (scene-wired to a button). Nothing without a target.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class ObjectToggle : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    void Toggle();

    engine::Ref<engine::GameObject> target;
};

}  // namespace mossgrove

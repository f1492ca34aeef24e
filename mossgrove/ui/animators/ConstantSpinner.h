#pragma once
// Turns its object about `axis` (local space) at `speed` degrees per second of scaled frame time, every
// frame while it is active and enabled.
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"

namespace engine {
class Transform;
}

namespace mossgrove {

class ConstantSpinner : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    float speed = 180;
    engine::Vector3 axis{0, 0, -1};  // (0, 0, -1) turns clockwise on screen

protected:
    void Update() override;
};

// Turns `target` in its local space by `degrees` times the length of `axis`, about that axis (so a unit
// axis turns by exactly `degrees`). A zero axis does nothing.
void TurnAbout(engine::Transform* target, engine::Vector3 axis, float degrees);

}  // namespace mossgrove

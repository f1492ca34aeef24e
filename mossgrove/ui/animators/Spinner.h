#pragma once
// Turns its own transform about the z axis at a constant speed in scaled time (a loading wheel, a glow).
#include "engine/object/Behaviour.h"

namespace mossgrove {

class Spinner : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    float degreesPerSecond = 100;

protected:
    void Update() override;
};

}  // namespace mossgrove

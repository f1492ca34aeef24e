#pragma once
// Pulses this object's scale from its resting scale up to (factor, factor, factor) and back, endlessly
// (InOutSine, yoyo). Starts by itself when the object first runs; the tween lives with the transform, not
// with the object's activity.
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/tween/Tween.h"

namespace mossgrove {

class PulseScale : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // (Re)starts the pulse. The resting scale is the one the transform had at the first start, so a later
    // start pulses over the same range instead of from wherever the last pulse had got to.
    void StartPulse();
    bool IsPulsing() const { return pulse_.IsActive(); }

    float factor = 1.2f;    // uniform scale at the top of the pulse
    float duration = 0.5f;  // seconds from rest to the top

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween pulse_;
    engine::Vector3 restScale_;
    bool hasRest_ = false;
};

}  // namespace mossgrove

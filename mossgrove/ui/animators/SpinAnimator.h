#pragma once
// Spins this object's RectTransform clockwise at a steady speed, a full turn per 360 / speed seconds,
// endlessly (linear, restarting each turn). The controllers start and stop it; stopping puts the target
// upright. Disabling the object does not stop the spin.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

namespace mossgrove {

class SpinAnimator : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Restarts the spin from the target's current rotation. A speed that is not positive only warns.
    void StartSpin();
    void StopSpin();
    bool IsSpinning() const { return spin_.IsActive(); }

    float speed = 100;  // degrees per second
    // Always this object's RectTransform, taken on wake.
    engine::Ref<engine::Transform> target;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Tween spin_;
};

}  // namespace mossgrove

#pragma once
// Rocks its target back and forth about the screen axis: from -angle to +angle over the half period and
// back, endlessly (InOutSine). Buttons that want attention and result items swing; the controllers start and
// stop it. Stopping puts the target upright. Disabling the object does not stop the swing.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

namespace mossgrove {

class SwingAnimator : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Falls back to this object's RectTransform when no target is set; warns when there is none.
    void EnsureTarget();
    // Restarts the swing from -angle (the target jumps there at once).
    void StartSwing();
    void StopSwing();
    bool IsSwinging() const { return swing_.IsActive(); }

    float angle = 15;         // degrees each side of upright
    float halfPeriod = 0.5f;  // seconds from one extreme to the other
    engine::Ref<engine::Transform> target;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Tween swing_;
};

}  // namespace mossgrove

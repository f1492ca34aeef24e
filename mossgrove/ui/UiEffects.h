#pragma once
// The scene's presentation service. For now it holds only the pop-in that the core services use; the rest of
// the service, and the pop-in's bounce once the tween kit is in, arrive with the UI kit.
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"

namespace engine {
class Transform;
}

namespace mossgrove {

class UiEffects : public engine::MonoBehaviour {
public:
    // Pops `target` in to `targetScale` over `duration` seconds. Nothing when target is null.
    // Until tweens exist the target takes its end scale at once.
    static void AnimateScale(engine::Transform* target, float duration,
                             engine::Vector3 targetScale = engine::Vector3::one());
};

}  // namespace mossgrove

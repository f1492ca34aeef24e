#pragma once
// The scene-wide UI-effects service: the host of the kit's shared routines and tweens. Its first copy
// survives scene loads; later copies remove their object on wake.
//
//   if (auto* effects = UiEffects::Instance()) effects->StartCoroutine(routine);
//
// For now it holds only what the core services call; the rest of the service arrives with the UI kit.
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"

namespace engine {
class Transform;
}

namespace mossgrove {

class UiEffects : public engine::MonoBehaviour {
public:
    static UiEffects* Instance();

    // Pops `target` in to `targetScale` over `duration` seconds. Nothing when target is null.
    // Until the pop-in sequence is built the target takes its end scale at once.
    static void AnimateScale(engine::Transform* target, float duration,
                             engine::Vector3 targetScale = engine::Vector3::one());

protected:
    void Awake() override;
};

}  // namespace mossgrove

#pragma once
// The scene-wide UI-effects service: the host of the kit's shared routines and tweens. Its first copy
// survives scene loads; later copies remove their object on wake.
//
//   if (auto* effects = UiEffects::Instance()) effects->StartCoroutine(routine);
#include "engine/object/Behaviour.h"

namespace mossgrove {

class UiEffects : public engine::MonoBehaviour {
public:
    static UiEffects* Instance();

protected:
    void Awake() override;
};

}  // namespace mossgrove

#pragma once
// Starts the Animator on this object in its idle state at a random point of the cycle, so that copies of
// one prefab do not move in step.
#include "engine/media/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class RandomPhaseAnimator : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    engine::Ref<engine::Animator> animator;  // taken on start

protected:
    // Warns when the object has no Animator.
    void Start() override;
};

}  // namespace mossgrove

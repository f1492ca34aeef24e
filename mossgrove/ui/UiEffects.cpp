#include "ui/UiEffects.h"

#include "engine/object/Transform.h"

namespace mossgrove {

void UiEffects::AnimateScale(engine::Transform* target, float /*duration*/, engine::Vector3 targetScale) {
    if (!target) return;
    target->SetLocalScale(targetScale);
}

}  // namespace mossgrove

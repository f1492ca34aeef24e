/*
 * Claims the persistent UI-effects instance on wake and sets target scales. AnimateScale is static
 * and touches no instance, so it works before one has woken.
 */
#include "ui/UiEffects.h"

#include "core/Singleton.h"
#include "engine/object/Transform.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

UiEffects* UiEffects::Instance() {
    return Singleton<UiEffects>::Get();
}

void UiEffects::Awake() {
    Singleton<UiEffects>::Claim(this, WakeRule::PersistentKeepFirst);
}

void UiEffects::AnimateScale(engine::Transform* target, float /*duration*/, engine::Vector3 targetScale) {
    if (!target) return;
    target->SetLocalScale(targetScale);
}

TERNWICK_COMPONENT(UiEffects)

}  // namespace mossgrove

#include "ui/UiEffects.h"

#include "core/Singleton.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

UiEffects* UiEffects::Instance() {
    return Singleton<UiEffects>::Get();
}

void UiEffects::Awake() {
    Singleton<UiEffects>::Claim(this, WakeRule::PersistentKeepFirst);
}

TERNWICK_COMPONENT(UiEffects)

}  // namespace mossgrove

#include "core/AssetRegistry.h"

#include "core/Singleton.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/ExpandableTab.h"

namespace mossgrove {

void AssetRegistry::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("tabSiblings", &AssetRegistry::tabSiblings);
}

TERNWICK_COMPONENT(AssetRegistry)

AssetRegistry* AssetRegistry::Instance() {
    return Singleton<AssetRegistry>::Get();
}

void AssetRegistry::Awake() {
    Singleton<AssetRegistry>::Claim(this, WakeRule::PersistentKeepFirst);
}

}  // namespace mossgrove

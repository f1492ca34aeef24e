#include "screens/UpgradeSlotsView.h"

#include "core/Singleton.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void UpgradeSlotsView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("slotTransforms", &UpgradeSlotsView::slotTransforms);
}

UpgradeSlotsView* UpgradeSlotsView::Instance() { return Singleton<UpgradeSlotsView>::Get(); }

void UpgradeSlotsView::Awake() { Singleton<UpgradeSlotsView>::Claim(this, WakeRule::SceneKeepFirst); }

TERNWICK_COMPONENT(UpgradeSlotsView)

}  // namespace mossgrove

#include "screens/UpgradeSlotsView.h"

#include <string>

#include "core/Singleton.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "screens/ScreensTexts.h"

namespace mossgrove {

void UpgradeSlotsView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("lockObjects", &UpgradeSlotsView::lockObjects)
        .Field("slotItems", &UpgradeSlotsView::slotItems)
        .Field("slotTransforms", &UpgradeSlotsView::slotTransforms)
        .Method("RefreshAll", &UpgradeSlotsView::RefreshAll);
}

UpgradeSlotsView* UpgradeSlotsView::Instance() {
    return Singleton<UpgradeSlotsView>::Get();
}

UpgradeSlotsView* UpgradeSlotsView::GetInstance() {
    return Instance();
}

void UpgradeSlotsView::Awake() {
    Singleton<UpgradeSlotsView>::Claim(this, WakeRule::PersistentKeepFirst);
}

void UpgradeSlotsView::RefreshAll() {
    if (!data || !data->slotState) return engine::Log::Info(screens_texts::kUpgradeSlotsNoRecord, this);
    engine::Log::Info(screens_texts::kUpgradeSlotsRefreshed, this);
}

TERNWICK_COMPONENT(UpgradeSlotsView)

}  // namespace mossgrove

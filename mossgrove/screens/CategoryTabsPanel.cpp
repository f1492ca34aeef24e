#include "screens/CategoryTabsPanel.h"

#include "core/Singleton.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/ExpandableTab.h"

namespace mossgrove {

void CategoryTabsPanel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("tabs", &CategoryTabsPanel::tabs);
}

TERNWICK_COMPONENT(CategoryTabsPanel)

CategoryTabsPanel* CategoryTabsPanel::Instance() {
    return Singleton<CategoryTabsPanel>::Get();
}

void CategoryTabsPanel::Awake() {
    Singleton<CategoryTabsPanel>::Claim(this, WakeRule::SceneKeepFirst);
}

}  // namespace mossgrove

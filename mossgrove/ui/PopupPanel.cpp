/*
 * Registers the popup panel with its list of tabs and claims the scene's single instance on wake,
 * so Instance has nothing to return before that.
 */
#include "ui/PopupPanel.h"

#include "core/Singleton.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/ExpandableTab.h"

namespace mossgrove {

void PopupPanel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("tabButtons", &PopupPanel::tabButtons);
}

TERNWICK_COMPONENT(PopupPanel)

PopupPanel* PopupPanel::Instance() {
    return Singleton<PopupPanel>::Get();
}

void PopupPanel::Awake() {
    Singleton<PopupPanel>::Claim(this, WakeRule::SceneKeepFirst);
}

}  // namespace mossgrove

#include "screens/KindTogglePanel.h"

#include "core/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void KindTogglePanel::Reflect(engine::TypeBuilder& type) { engine::MonoBehaviour::Reflect(type); }

KindTogglePanel* KindTogglePanel::Instance() { return Singleton<KindTogglePanel>::Get(); }

void KindTogglePanel::Awake() { Singleton<KindTogglePanel>::Claim(this, WakeRule::SceneKeepFirst); }

void KindTogglePanel::ApplyKindAndShow(const std::string& kind) {
    kind_ = kind;
    gameObject()->SetActive(true);
}

TERNWICK_COMPONENT(KindTogglePanel)

}  // namespace mossgrove

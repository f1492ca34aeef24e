#include "match/ModeSwitchView.h"

#include "core/Singleton.h"
#include "engine/math/Vector.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace {
constexpr float kOpenSeconds = 0.7f;
}

void ModeSwitchView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("backdrop", &ModeSwitchView::backdrop);
    type.Field("popupPanel", &ModeSwitchView::popupPanel);
}

TERNWICK_COMPONENT(ModeSwitchView)

ModeSwitchView* ModeSwitchView::Instance() {
    return Singleton<ModeSwitchView>::Get();
}

void ModeSwitchView::Awake() {
    Singleton<ModeSwitchView>::Claim(this, WakeRule::SceneKeepFirst);
}

void ModeSwitchView::OpenPopup(int userId) {
    userId_ = userId;
    if (backdrop) backdrop->SetActive(true);
    if (!popupPanel) return;
    popupPanel->transform()->SetLocalScale(engine::Vector3::zero());
    popupPanel->SetActive(true);
    UiEffects::AnimateScale(popupPanel->transform(), kOpenSeconds);
}

}  // namespace mossgrove

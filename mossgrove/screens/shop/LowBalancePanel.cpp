/*
 * Pops the popup in and out by scale and pairs that with showing and hiding the overlay, passing
 * this component to both calls. Either reference may be unset and its half is then skipped.
 */
#include "screens/shop/LowBalancePanel.h"

#include "core/LoadingOverlay.h"
#include "engine/object/Transform.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace {
constexpr float kPopSeconds = 0.7f;
}

void LowBalancePanel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("panel", &LowBalancePanel::panel).Field("overlay", &LowBalancePanel::overlay);
    // The popup's own buttons call these from the scene.
    type.Method("Open", &LowBalancePanel::Open).Method("Close", &LowBalancePanel::Close);
}

void LowBalancePanel::Open() {
    if (panel) {
        // Zeroing the scale before activation keeps the panel from showing at its authored size
        // ahead of the tween.
        panel->transform()->SetLocalScale(engine::Vector3::zero());
        panel->SetActive(true);
        UiEffects::AnimateScale(panel->transform(), kPopSeconds, engine::Vector3::one());
    }
    if (overlay) overlay->Show(this);
}

void LowBalancePanel::Close() {
    // The overlay goes first, so it is released even when no panel is set.
    if (overlay) overlay->Hide(this);
    if (!panel) return;
    // The callback holds its own reference and tests it, as the object may be destroyed during the
    // 0.7 s.
    UiEffects::AnimateScaleOut(panel->transform(), kPopSeconds, [target = panel] {
        if (target) target->SetActive(false);
    });
}

TERNWICK_COMPONENT(LowBalancePanel)

}  // namespace mossgrove

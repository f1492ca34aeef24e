/*
 * Opens and closes the feed popup with a scale animation. Open and Close share the panel and the
 * overlay, which is held and released with this component as the key, so each Show needs its
 * matching Hide. Closing deactivates the panel only in the animation's completion callback.
 */
#include "ui/popups/PopupPanel.h"

#include "ads/AdsManager.h"
#include "core/LoadingOverlay.h"
#include "core/Singleton.h"
#include "engine/math/Vector.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "screens/social/FeedListPanel.h"
#include "ui/panels/ExpandableTab.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void PopupPanel::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("tabButtons", &PopupPanel::tabButtons);
    type.Field("panel", &PopupPanel::panel);
    type.Field("busyOverlay", &PopupPanel::busyOverlay);
    type.Field("defaultTab", &PopupPanel::defaultTab);
    type.Method("Open", &PopupPanel::Open);
    type.Method("Close", &PopupPanel::Close);
}

PopupPanel* PopupPanel::Instance() {
    return Singleton<PopupPanel>::Get();
}

void PopupPanel::Awake() {
    Singleton<PopupPanel>::Claim(this, WakeRule::SceneKeepFirst);
}

void PopupPanel::Open() {
    if (auto* ads = AdsManager::Instance())
        ads->ShowInterstitialAd();
    else
        engine::Log::Info(ui_texts::kPopupPanelNoAds, this);
    if (!panel) {
        engine::Log::Warning(ui_texts::kPopupNoPanel, this);
        return;
    }
    // Scale goes to zero before activation, so the panel never appears at full size before the
    // animation starts.
    panel->transform()->SetLocalScale(engine::Vector3::zero());
    panel->SetActive(true);
    UiEffects::AnimateScale(panel->transform(), kPopSeconds);
    if (busyOverlay) busyOverlay->Show(this);
    if (defaultTab) defaultTab->onClick.Invoke();
    if (auto* feed = FeedListPanel::Instance())
        feed->StartRoutines(true);
    else
        engine::Log::Warning(ui_texts::kPopupPanelNoFeedList, this);
}

void PopupPanel::Close() {
    // Released before the panel check, so a missing panel cannot leave the overlay held.
    if (busyOverlay) busyOverlay->Hide(this);
    if (!panel) {
        engine::Log::Warning(ui_texts::kPopupNoPanel, this);
        return;
    }
    UiEffects::AnimateScaleOut(panel->transform(), kPopSeconds, HideCapturedPopupObject(panel));
}

// The callback owns its copy of the reference and tests it when it runs, since the object may be
// destroyed during the animation.
std::function<void()> PopupPanel::HideCapturedPopupObject(engine::Ref<engine::GameObject> popup) {
    return [popup] {
        if (popup) popup->SetActive(false);
    };
}

TERNWICK_COMPONENT(PopupPanel)

}  // namespace mossgrove

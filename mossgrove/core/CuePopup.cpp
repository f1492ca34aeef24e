#include "core/CuePopup.h"

#include "core/AudioManager.h"
#include "core/CoreTexts.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace {
constexpr SoundId kPopupCue = 63;
}

void CuePopup::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("panel", &CuePopup::panel)
        .Field("target", &CuePopup::target)
        .Method("Show", &CuePopup::Show)
        .Method("Hide", &CuePopup::Hide);
}

void CuePopup::Show() {
    engine::Log::Info(core_texts::kCuePopupShown, this);
    if (!panel) return engine::Log::Warning(core_texts::kCuePopupNoPanel, this);
    panel->SetActive(true);
    UiEffects::AnimateScale(target.Get(), kPopSeconds);
    AudioManager* sound = AudioManager::Instance();
    if (!sound) return engine::Log::Warning(core_texts::kCuePopupNoManager, this);
    sound->PlayOneShot(kPopupCue);
}

void CuePopup::Hide() {
    if (panel) panel->SetActive(false);
}

TERNWICK_COMPONENT(CuePopup)

}  // namespace mossgrove

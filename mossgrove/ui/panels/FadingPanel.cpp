/*
 * Shows a panel at once and hides it through a coroutine that lowers its CanvasGroup alpha each
 * frame. Show and Hide both stop the fade held in `fade_` before anything else, so at most one
 * fade drives the alpha. Group finds the CanvasGroup on first use and keeps it, which lets Show
 * and Hide work before Start has run.
 */
#include "ui/panels/FadingPanel.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace mossgrove {

void FadingPanel::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("panel", &FadingPanel::panel);
    type.Method("Show", &FadingPanel::Show);
    type.Method("Hide", &FadingPanel::Hide);
}

void FadingPanel::Start() {
    Group();
}

engine::CanvasGroup* FadingPanel::Group() {
    if (!group_ && panel) {
        group_ = panel->GetComponent<engine::CanvasGroup>();
        if (!group_) group_ = panel->AddComponent<engine::CanvasGroup>();
    }
    return group_.Get();
}

void FadingPanel::Show() {
    StopCoroutine(fade_);
    fade_ = {};
    if (!panel) return;
    panel->SetActive(true);
    if (auto* group = Group()) group->SetAlpha(1);
}

void FadingPanel::Hide() {
    StopCoroutine(fade_);
    fade_ = {};
    if (!panel) return;
    if (!panel->activeSelf() || !gameObject()->activeInHierarchy()) {
        if (auto* group = Group()) group->SetAlpha(0);
        panel->SetActive(false);
        return;
    }
    fade_ = StartCoroutine(FadeOutRoutine());
}

engine::Routine FadingPanel::FadeOutRoutine() {
    float elapsed = 0;
    while (elapsed < kFadeSeconds) {
        elapsed += engine::Time::deltaTime;
        // The first step comes before the first wait: with a frame time of 0.1 s the alpha goes
        // straight to 1 - 0.1 / 0.5 = 0.8.
        if (auto* group = Group()) group->SetAlpha(1 - engine::Mathf::Clamp01(elapsed / kFadeSeconds));
        co_await engine::NextFrame{};
    }
    if (auto* group = Group()) group->SetAlpha(0);
    if (panel) panel->SetActive(false);
}

TERNWICK_COMPONENT(FadingPanel)

}  // namespace mossgrove

/*
 * Shows and hides panels by writing CanvasGroup alpha, local scale and the active flag, either
 * once per frame in a coroutine or through DOTween. The starters put the panel in its first state
 * at once, then hand the rest to a host behaviour or a tween, and the hiding paths deactivate the
 * panel only after the fade. No state is kept between calls, so two transitions running on one
 * panel both write the same alpha or scale. Whatever outlives the call holds the panel or group as
 * a Ref and tests it before use, because the object may be destroyed in the meantime.
 */
#include "ui/effects/PanelTransitions.h"

#include <string>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;
using engine::CanvasGroup;
using engine::Ease;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

CanvasGroup* PanelTransitions::GetOrAddCanvasGroup(GameObject* target) {
    if (!target) return nullptr;
    if (auto* group = target->GetComponent<CanvasGroup>()) return group;
    return target->AddComponent<CanvasGroup>();
}

// Being a coroutine, it takes Refs by value so that they live in its frame across the waits. With
// scale 3 and `from` starting at 1, halfway through both panels are at scale 2 and alpha 0.5: 1 +
// (3 - 1) * 0.5 and 3 + (1 - 3) * 0.5.
engine::Routine PanelTransitions::CreateRoutine(Ref<GameObject> from, Ref<GameObject> to, float duration,
                                                float scale) {
    if (!from || !to) {
        engine::Log::Warning(texts::kTransitionMissingPanel);
        co_return;
    }
    Ref<CanvasGroup> fromGroup = GetOrAddCanvasGroup(from.Get());
    Ref<CanvasGroup> toGroup = GetOrAddCanvasGroup(to.Get());
    const Vector3 fromStart = from->transform()->localScale();
    const Vector3 zoomed = Vector3::one() * scale;
    to->SetActive(true);
    toGroup->SetAlpha(0);
    to->transform()->SetLocalScale(zoomed);

    // Either panel may be destroyed while this runs; the other still finishes its half.
    for (float elapsed = 0; elapsed < duration;) {
        float t = engine::Mathf::Clamp01(elapsed / duration);
        if (fromGroup) {
            fromGroup->SetAlpha(1 - t);
            from->transform()->SetLocalScale(fromStart + (zoomed - fromStart) * t);
        }
        if (toGroup) {
            toGroup->SetAlpha(t);
            to->transform()->SetLocalScale(zoomed + (Vector3::one() - zoomed) * t);
        }
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    // The loop stops before writing t = 1, since elapsed is tested after the last wait, so the
    // exact end values have to be set here.
    if (fromGroup) {
        fromGroup->SetAlpha(0);
        from->SetActive(false);
        // Hidden at its rest size, so showing it again later by any means does not show it zoomed.
        from->transform()->SetLocalScale(Vector3::one());
    }
    if (toGroup) {
        toGroup->SetAlpha(1);
        to->transform()->SetLocalScale(Vector3::one());
    }
}

engine::Coroutine PanelTransitions::FadeIn(GameObject* target, float duration) {
    if (!target) {
        engine::Log::Warning(texts::kFadeInNoTarget);
        return {};
    }
    CanvasGroup* group = GetOrAddCanvasGroup(target);
    group->SetAlpha(0);
    target->SetActive(true);
    auto* host = target->GetComponent<engine::MonoBehaviour>();
    // Tested after SetActive(true), because an inactive parent can still keep the target inactive
    // in the hierarchy.
    if (!host || !target->activeInHierarchy()) {
        // Nothing can run the fade: show the panel rather than leave it invisible.
        group->SetAlpha(1);
        engine::Log::Warning(texts::kFadeInNoHost, target);
        return {};
    }
    return host->StartCoroutine(FadeInRoutine(group, duration));
}

engine::Routine PanelTransitions::FadeInRoutine(Ref<CanvasGroup> group, float duration) {
    float elapsed = 0;
    while (group) {
        // Tested before the division, so a zero duration sets alpha 1 on the first pass. With
        // duration 0.25 and frames of 0.1 the alphas are 0.4, 0.8 and a clamped 1, and the fourth
        // pass ends the routine.
        if (elapsed >= duration) {
            group->SetAlpha(1);
            co_return;
        }
        elapsed += engine::Time::deltaTime;
        group->SetAlpha(engine::Mathf::Clamp01(elapsed / duration));
        co_await engine::NextFrame{};
    }
}

void PanelTransitions::StartFadeOutRoutine(GameObject* target, engine::MonoBehaviour* host, float duration,
                                           std::function<void()> onDone) {
    if (!target || !host) return;
    CanvasGroup* group = GetOrAddCanvasGroup(target);
    // Comes before the host check because the host may sit on the target or below it and become
    // active only through this call.
    target->SetActive(true);
    if (!host->gameObject()->activeInHierarchy()) {
        // Nothing can run the fade: end where it would have ended, so the caller's callback still comes.
        engine::Log::Warning(texts::kFadeOutHostInactive, target);
        group->SetAlpha(0);
        target->SetActive(false);
        if (onDone) onDone();
        return;
    }
    host->StartCoroutine(FadeOutRoutine(group, duration, target, std::move(onDone)));
}

engine::Routine PanelTransitions::FadeOutRoutine(Ref<CanvasGroup> group, float duration,
                                                 Ref<GameObject> target, std::function<void()> onDone) {
    if (!group) co_return;
    // The fade scales down from the alpha found here, so a half-faded panel does not jump: from
    // 0.6 it is at 0.3 halfway through.
    const float start = group->alpha();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += engine::Time::deltaTime;
        group->SetAlpha(start - start * engine::Mathf::Clamp01(elapsed / duration));
        co_await engine::NextFrame{};
        // The group may have been destroyed during the wait. The routine then ends without
        // touching the target and without calling onDone.
        if (!group) co_return;
    }
    group->SetAlpha(0);
    // Hidden before the callback, so onDone sees the final state and may activate the panel again.
    if (target) target->SetActive(false);
    if (onDone) onDone();
}

void PanelTransitions::TweenFadeIn(GameObject* target, float duration) {
    if (!target) return;
    CanvasGroup* group = GetOrAddCanvasGroup(target);
    target->SetActive(true);
    // The tween starts from the alpha it finds, so zero has to be set before it runs.
    group->SetAlpha(0);
    engine::DOFade(group, 1.0f, duration).SetEase(Ease::OutQuad);
}

void PanelTransitions::FadeOut(GameObject* target, float duration, std::function<void()> onDone) {
    if (!target || !target->activeInHierarchy()) return;
    CanvasGroup* group = GetOrAddCanvasGroup(target);
    group->SetAlpha(1);
    // Must come before DOFade below, or the new tween would be killed along with the old ones.
    engine::DOKill(group);
    Ref<GameObject> panel = target;
    engine::DOFade(group, 0.0f, duration)
        .SetEase(Ease::OutQuad)
        .OnComplete([panel, done = std::move(onDone)] {
            if (panel) panel->SetActive(false);
            if (done) done();
        });
}

void PanelTransitions::ExpandFadeOut(GameObject* target, float duration, std::optional<Vector3> endScale) {
    if (!target) return;
    CanvasGroup* group = GetOrAddCanvasGroup(target);
    engine::Transform* transform = target->transform();
    transform->SetLocalScale(Vector3::one());
    target->SetActive(true);
    group->SetAlpha(1);
    // Scale tweens belong to the transform and alpha tweens to the group, so each needs its own
    // kill.
    engine::DOKill(transform);
    engine::DOKill(group);
    Ref<GameObject> panel = target;
    // Both tweens are joined at the same position and run side by side, so the sequence completes
    // after one duration, not two. The hidden panel keeps its end scale and alpha 0; the next call
    // resets both on entry.
    engine::DOTween::Sequence()
        .Join(
            engine::DOScale(transform, endScale.value_or(kExpandEndScale), duration).SetEase(Ease::OutCubic))
        .Join(engine::DOFade(group, 0.0f, duration).SetEase(Ease::OutCubic))
        .OnComplete([panel] {
            if (panel) panel->SetActive(false);
        });
}

void PanelTransitions::ScaleInWithEase(engine::Transform* target, float duration, int ease,
                                       std::function<void()> onDone) {
    if (!target) return;
    // Set before activation, so the object does not become active at its old size.
    target->SetLocalScale(Vector3::zero());
    target->gameObject()->SetActive(true);
    auto tween = engine::DOScale(target, Vector3::one(), duration).SetEase(engine::EaseFromNumber(ease));
    if (onDone) tween.OnComplete(std::move(onDone));
}

}  // namespace mossgrove

#pragma once
// The kit's standard ways of showing and hiding a panel: a cross-fade with a zoom between two panels,
// frame-driven fade routines, tween fades, an expand-and-vanish and a scale-in with a chosen ease.
//
//   host->StartCoroutine(PanelTransitions::CreateRoutine(lobby, session, 0.3f, 3.0f));
//   PanelTransitions::FadeOut(panel, 0.25f, [] { ... });        // then the panel is inactive
//   PanelTransitions::ScaleInWithEase(badge->transform(), 0.4f, 27);   // ease number 27: OutBack
//
// Fades work on the target's CanvasGroup, adding one when it has none (it stays afterwards); only alpha,
// activity and scale are touched. Routines stop with the behaviour that runs them and leave the panel where
// it was. FadeOut and ExpandFadeOut kill the earlier tweens of their targets; TweenFadeIn and
// ScaleInWithEase do not. Main thread only.
#include <functional>
#include <optional>

#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class MonoBehaviour;
class Transform;
}  // namespace engine

namespace mossgrove {

class PanelTransitions {
public:
    PanelTransitions() = delete;

    // The target's CanvasGroup, added when it has none; null for a null target.
    static engine::CanvasGroup* GetOrAddCanvasGroup(engine::GameObject* target);

    // Cross-fade: `from` fades out while it grows from its scale to `scale`, `to` fades in while it shrinks
    // from `scale` to 1, over `duration` seconds of frame time. At the end `from` is hidden at scale 1 and
    // `to` shown at alpha 1 and scale 1. A missing panel gives one warning and a routine that does nothing.
    static engine::Routine CreateRoutine(engine::Ref<engine::GameObject> from,
                                         engine::Ref<engine::GameObject> to, float duration, float scale);

    // Sets alpha 0, activates the target and raises alpha to 1 in a routine on the target's first behaviour.
    // Without a target, or without an active behaviour to host the routine, it logs a warning, shows what it
    // can at alpha 1 and returns an empty handle.
    static engine::Coroutine FadeIn(engine::GameObject* target, float duration);
    static engine::Routine FadeInRoutine(engine::Ref<engine::CanvasGroup> group, float duration);

    // Activates the target and fades it out from its current alpha on `host`, then hides it and calls
    // onDone. Nothing for a missing target or host. A host that is inactive even then (it cannot run
    // routines) gives a warning and the end state at once: hidden, alpha 0, onDone called.
    static void StartFadeOutRoutine(engine::GameObject* target, engine::MonoBehaviour* host, float duration,
                                    std::function<void()> onDone = {});
    static engine::Routine FadeOutRoutine(engine::Ref<engine::CanvasGroup> group, float duration,
                                          engine::Ref<engine::GameObject> target,
                                          std::function<void()> onDone = {});

    // Activates the target and tweens its alpha from 0 to 1 (OutQuad).
    static void TweenFadeIn(engine::GameObject* target, float duration);
    // Tweens alpha from 1 to 0 (OutQuad), then hides the target and calls onDone. A target that is missing
    // or not active in the hierarchy is left alone and onDone is not called.
    static void FadeOut(engine::GameObject* target, float duration, std::function<void()> onDone = {});
    // Shows the target at scale 1 and alpha 1, then grows it to endScale (default (1.7, 1.7, 1)) while it
    // fades out (both OutCubic); hides it at the end.
    static void ExpandFadeOut(engine::GameObject* target, float duration,
                              std::optional<engine::Vector3> endScale = std::nullopt);
    // From scale 0 to 1 with the tween kit's ease number `ease` (1 to 31; others: the default ease), the
    // object activated first; onDone when the tween completes.
    static void ScaleInWithEase(engine::Transform* target, float duration, int ease,
                                std::function<void()> onDone = {});

    static constexpr engine::Vector3 kExpandEndScale{1.7f, 1.7f, 1.0f};
};

}  // namespace mossgrove

#pragma once
// The tween kit's entry points: tweens of any value, sequences, delayed calls, kill by target and defaults.
//
//   float volume = 0;
//   DOTween::To([&] { return volume; }, [&](float v) { volume = v; }, 1.0f, 2.0f).SetEase(Ease::Linear);
//   DOTween::To([&] { return shown; }, [&](int v) { shown = v; label->SetText(std::to_string(v)); },
//   score, 1.0f); DOTween::DelayedCall(0.5f, [] { ... });           // ignores time scale unless told
//   otherwise DOTween::Kill(transform);                          // every tween of that transform, sequences
//   included
//
// The kit lives in the current engine::Runtime (a service stepped after Update each frame); these calls need
// one. Shortcuts for transforms are in Shortcuts.h, for UI graphics, canvas groups and images in
// UiShortcuts.h. Tween handles are described in Tween.h.
#include <functional>
#include <type_traits>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/TweenerOps.h"

namespace engine::DOTween {

// Tweens whatever `getter` reads and `setter` writes (float, int, Vector2, Vector3 or Color, from the
// getter's type) to `end` over `duration` seconds. The getter is read once, when the tween starts. Give the
// tween a target with SetTarget to have it found by Kill(target) and dropped when the target dies.
template <typename Getter, typename Setter>
requires tween_detail::Tweenable<tween_detail::GetterValue<Getter>> &&
    std::invocable<Setter&, tween_detail::GetterValue<Getter>>
        Tweener To(Getter getter, Setter setter, std::type_identity_t<tween_detail::GetterValue<Getter>> end,
                   float duration) {
    using V = tween_detail::GetterValue<Getter>;
    using Access = tween_detail::CallableAccess<V, Getter, Setter>;
    tween_detail::NewTweener made = tween_detail::MakeTweener<V, Access>(nullptr, end, duration);
    Access::Store(*made.data, std::move(getter), std::move(setter));
    return made.tween;
}

// An empty sequence, playing; fill it in the same frame.
engine::Sequence Sequence();

// Calls `callback` after `delay` seconds, unscaled unless ignoreTimeScale is false. Killing the returned
// tween cancels the call.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

// Kills every tween whose target is `target` and every sequence that animates it (see Tween::Kill for
// complete). Returns how many top-level tweens were killed.
int Kill(Object* target, bool complete = false);
int KillAll(bool complete = false);
// Is any active tween (or sequence) animating `target`?
bool IsTweening(Object* target);
int TotalActiveTweens();
int TotalPlayingTweens();

// The ease of tweeners that set none (and of SetEase(Ease::Unset)). OutQuad unless changed; per runtime.
void SetDefaultEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);
Ease DefaultEase();

}  // namespace engine::DOTween

#pragma once
// A timeline of tweens, intervals and callbacks, played as one tween (with its own delay, ease, loops and
// callbacks). Made by DOTween::Sequence().
//
//   Sequence s = DOTween::Sequence();
//   s.Append(DOScale(icon, 1.2f, 0.2f))         // 0.0 - 0.2
//    .Join(DOFade(group, 1.0f, 0.2f))           // 0.0 - 0.2, with the item appended last
//    .AppendInterval(0.3f)                      // 0.2 - 0.5
//    .Join(DOScale(badge, 1.0f, 0.1f))          // 0.2 - 0.3: joins at the start of the interval
//    .AppendCallback([] { ... })                // at 0.5
//    .SetLoops(-1, LoopType::Restart);
//
// Build a sequence in the frame it is made: items added after it has started are refused with a warning. A
// tween can belong to one sequence only and is locked once added; its delay and (finite) loops count inside
// its place on the timeline. Nested tweens capture their start values when the timeline first reaches them,
// so appended moves of one object chain from where the previous one ended. The sequence's ease (Linear by
// default) bends the whole timeline. Inserted callbacks run when the timeline passes them going forward.
// Killing a target's tweens (DOTween::Kill) kills every sequence that animates that target; when the target
// of a nested tween is destroyed, the whole sequence is dropped without callbacks.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenSettings<Sequence> {
public:
    using TweenSettings<Sequence>::TweenSettings;
    Sequence() = default;

    // At the end of the timeline.
    Sequence Append(const TweenBase& tween);
    // At the start time of the item added last (tween, interval or callback).
    Sequence Join(const TweenBase& tween);
    // At `atPosition` seconds.
    Sequence Insert(float atPosition, const TweenBase& tween);
    Sequence AppendInterval(float seconds);
    // An empty stretch from `atPosition`; lengthens the timeline when it ends after it.
    Sequence InsertInterval(float atPosition, float seconds);
    Sequence AppendCallback(std::function<void()> callback);
    Sequence InsertCallback(float atPosition, std::function<void()> callback);
};

}  // namespace engine

#pragma once
// Tween handles. A tween animates something over time: a Tweener moves one value from its current value to an
// end value, a Sequence runs other tweens on a timeline. Both are held through small copyable handles that
// stay safe after the tween is gone: a handle to a dead tween reads as inactive and every call on it does
// nothing.
//
//   Tweener t = DOScale(transform, 1.2f, 0.4f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([] { ... });
//   if (t.IsActive()) t.Kill();          // stops where it is; OnComplete does not run
//   co_await t;                          // in a routine: resumes when t completes or is killed
//
// Life of a tween:
//   - It plays at once (no Play needed) and first updates in the next tween phase of the frame loop (after
//     Update; see engine/runtime/Runtime.h); that update already advances it by the frame's time. Scaled
//     tweens advance by Time::deltaTime, tweens with SetUpdate(true) by Time::unscaledDeltaTime, so they run
//     while timeScale is 0. Tweens update in the order they were made, so a newer tween of a value wins.
//   - A delay counts first. At the first update after the delay the tween captures its start value (so a
//     change to the target made earlier in that frame is animated from) and OnStart runs.
//   - Each update sets the value, then OnUpdate runs. On reaching the end the final value is set, then
//     OnComplete runs, then (auto-kill, the default) the tween is killed and OnKill runs.
//   - A zero-duration tween sets its end value on its first update. Endless loops never complete.
//   - Tweens belong to the kit, not to their target: they run on inactive objects. A tween whose target was
//     destroyed is dropped at its next update without touching the target and without any callback.
//   - Once added to a sequence a tween is driven by it: control calls on the nested tween (Kill, Pause, ...)
//     do nothing; control the sequence instead.
// Killing, completing or restarting any tween from inside a tween callback is safe.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class Object;

enum class LoopType : std::uint8_t {
    Restart,     // each loop starts again from the start value
    Yoyo,        // every other loop plays backwards
    Incremental  // each loop continues from where the previous one ended (tweeners; sequences restart)
};

// The state every tween handle shares: identity, control and queries.
class TweenBase {
public:
    TweenBase() = default;

    // Alive: not killed (a completed tween with auto-kill off stays active).
    bool IsActive() const;
    // Active, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    explicit operator bool() const { return IsActive(); }

    // Stops the tween. With complete, it first jumps to its end (setting the final value and running
    // OnComplete); without, OnComplete does not run. OnKill runs either way.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    void TogglePause();
    // Back to the start value and playing again (with the delay unless told otherwise).
    void Restart(bool includeDelay = true);
    // Jumps to the end, sets the final value and runs OnComplete. Does nothing on endless loops. For a
    // sequence, callbacks inside it (nested tweens', inserted ones) run only withCallbacks.
    void Complete(bool withCallbacks = false);

    // Seconds of one loop, or of all loops (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    // Seconds played (not counting the delay), of this loop or of all loops.
    float Elapsed(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;  // -1: endless
    int CompletedLoops() const;
    Object* Target() const;

    // For routines: `co_await tween;` waits while this is true (until the tween completes or dies).
    bool KeepWaiting() const;
    struct Completion {
        std::uint32_t slot = 0, generation = 0;
        bool KeepWaiting() const;
    };
    // The same wait as an object of its own: `co_await tween.WaitForCompletion();`.
    Completion WaitForCompletion() const { return {slot_, generation_}; }

    friend bool operator==(const TweenBase& a, const TweenBase& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }

    // For the kit's own code.
    TweenBase(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
    std::uint32_t Slot() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }

protected:
    void SetEaseImpl(Ease ease, float overshootOrAmplitude, float period);
    void SetDelayImpl(float seconds);
    void SetLoopsImpl(int loops, LoopType type);
    void SetUpdateImpl(bool ignoreTimeScale);
    void SetAutoKillImpl(bool autoKill);
    void SetTargetImpl(Object* target);
    enum class Callback : std::uint8_t { Start, Update, Complete, Kill };
    void SetCallbackImpl(Callback which, std::function<void()> callback);

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0: no tween
};

// Settings shared by every kind of tween; each returns the handle so settings chain. Settings meant for the
// start (ease, delay, loops, update mode) should be made in the frame the tween is created.
template <typename Self>
class TweenSettings : public TweenBase {
public:
    using TweenBase::TweenBase;

    // Ease::Unset picks the default ease. Sequences ease their whole timeline and default to Linear.
    Self SetEase(Ease ease) { return SetEase(ease, kDefaultOvershoot, 0.0f); }
    // Back eases: how far to overshoot. Elastic eases: the amplitude.
    Self SetEase(Ease ease, float overshoot) { return SetEase(ease, overshoot, 0.0f); }
    // Elastic eases: amplitude and period in seconds (0: the standard period).
    Self SetEase(Ease ease, float amplitude, float period) {
        SetEaseImpl(ease, amplitude, period);
        return self();
    }
    Self SetDelay(float seconds) {
        SetDelayImpl(seconds);
        return self();
    }
    // loops: how many times to play (-1: endless). Inside a sequence endless loops become one loop.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) {
        SetLoopsImpl(loops, type);
        return self();
    }
    // true: advance by unscaled time, independent of Time::timeScale.
    Self SetUpdate(bool ignoreTimeScale) {
        SetUpdateImpl(ignoreTimeScale);
        return self();
    }
    // false: keep the tween alive after it completes, so it can be restarted.
    Self SetAutoKill(bool autoKill) {
        SetAutoKillImpl(autoKill);
        return self();
    }
    // The object that DOTween::Kill(target) finds this tween by, and whose destruction drops it. Shortcuts
    // set it to the animated object.
    Self SetTarget(Object* target) {
        SetTargetImpl(target);
        return self();
    }
    // Callbacks (each replaces an earlier one of its kind).
    Self OnStart(std::function<void()> callback) { return On(Callback::Start, std::move(callback)); }
    Self OnUpdate(std::function<void()> callback) { return On(Callback::Update, std::move(callback)); }
    Self OnComplete(std::function<void()> callback) { return On(Callback::Complete, std::move(callback)); }
    Self OnKill(std::function<void()> callback) { return On(Callback::Kill, std::move(callback)); }

private:
    Self On(Callback which, std::function<void()> callback) {
        SetCallbackImpl(which, std::move(callback));
        return self();
    }
    Self& self() { return static_cast<Self&>(*this); }
};

// Any tween: what a tweener, a sequence or a delayed call converts to.
class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;
    Tween(const TweenBase& any) : TweenSettings<Tween>(any.Slot(), any.Generation()) {}  // NOLINT: implicit
};

}  // namespace engine

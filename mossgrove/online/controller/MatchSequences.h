#pragma once
// The controller's timed routines (search time-out, emit-and-wait, panel entries): each one a routine whose
// step and current wait stay readable from outside, with a guarded part whose clean-up runs on every way out.
//
//   MatchSequence sequence;
//   sequence.Bind(SearchBody(sequence.steps(), self));           // built, not started
//   engine::Coroutine running = sequence.Start(*controller);     // runs at once up to its first wait
//   sequence.State();            // 1 while suspended at step 1, -1 while a step runs and after the end
//   sequence.DisposeRoutine();   // inside the guarded part: the clean-up runs and the sequence ends
//
// A body steps with its MatchSequence::Steps:
//
//   engine::Routine Body(MatchSequence::Steps steps, engine::Ref<OnlineGameController> self) {
//       MatchSequence::Guard guard = steps.Guarded([self] { if (self) self->requestBusy = false; });
//       auto wait = steps.Seconds(1, 2.0f);   // a named local: g++ 12 mishandles such temporaries
//       co_await wait;
//   }
//
// Rules:
//   - State: 0 before the first step, -1 while a step runs and after the end, the step number while suspended
//     (kInGuardedEnumeration for a wait inside a guarded enumeration).
//   - Current: what the suspended sequence waits for (nothing while a step runs).
//   - There is no reset: a finished or disposed sequence is not run again; build a new one.
//   - DisposeRoutine acts only while the sequence is suspended inside its guarded part: the state becomes -1,
//     the routine is stopped and the guard's clean-up runs. Anywhere else it leaves the sequence as it is.
//   - A guard's clean-up also runs when its scope ends normally and when the routine is stopped or its host
//     deactivated while inside it (stopping destroys the routine's frame), so it runs exactly once.
//   - Main thread only; the host is the behaviour the sequence was started on.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace mossgrove {

class MatchSequence {
public:
    static constexpr int kBeforeStart = 0;
    static constexpr int kRunning = -1;
    static constexpr int kInGuardedEnumeration = -3;

    enum class WaitKind { Nothing, Frame, Seconds, Tween, Routine };
    struct Current {
        WaitKind kind = WaitKind::Nothing;
        float seconds = 0;  // Seconds: how long the wait is
    };

    // What the body and the handle share.
    struct Record {
        int state = kBeforeStart;
        Current current;
        int guards = 0;  // guarded scopes the body is inside
        engine::Ref<engine::MonoBehaviour> host;
        engine::Coroutine running;
    };

    // One wait of a step, polled by the scheduler; records the step while it waits and -1 once it is over.
    class StepWait {
    public:
        bool KeepWaiting();

    private:
        friend class MatchSequence;
        friend class Steps;
        StepWait(std::shared_ptr<Record> record, int step, Current current);
        std::shared_ptr<Record> record_;
        std::int64_t frame_ = 0;  // the frame the wait began in: nothing resumes before the next one
        double until_ = 0;
        engine::Tween tween_;
        engine::Coroutine routine_;
    };

    // The clean-up of a guarded part, run when the guard goes (scope end, stop or dispose). Move-only.
    class Guard {
    public:
        Guard(Guard&& other) noexcept;
        Guard& operator=(Guard&&) = delete;
        Guard(const Guard&) = delete;
        ~Guard();

    private:
        friend class MatchSequence;
        friend class Steps;
        Guard(std::shared_ptr<Record> record, std::function<void()> cleanup);
        std::shared_ptr<Record> record_;
        std::function<void()> cleanup_;
    };

    // The body's side: each wait records its step number and what it waits for.
    class Steps {
    public:
        StepWait NextFrame(int step) const;
        // Scaled time; 0 or less resumes on the next frame.
        StepWait Seconds(int step, float seconds) const;
        // Until the tween completes or is killed.
        StepWait Tween(int step, engine::Tween tween) const;
        // Until the started routine ends (at once for an empty handle).
        StepWait Routine(int step, engine::Coroutine routine) const;
        Guard Guarded(std::function<void()> cleanup) const;
        // The behaviour the sequence runs on (null before it is started).
        engine::MonoBehaviour* Host() const { return record_->host.Get(); }

    private:
        friend class MatchSequence;
        explicit Steps(std::shared_ptr<Record> record) : record_(std::move(record)) {}
        std::shared_ptr<Record> record_;
    };

    MatchSequence();
    MatchSequence(MatchSequence&&) noexcept = default;
    MatchSequence& operator=(MatchSequence&&) noexcept = default;

    // The steps to hand to the body; then give the body's routine to Bind.
    Steps steps() const { return Steps(record_); }
    MatchSequence& Bind(engine::Routine body);

    // Starts the bound body on host; an empty handle when there is none or it was started already.
    engine::Coroutine Start(engine::MonoBehaviour& host);
    // The bound body, to run nested in another routine (`co_await sequence.TakeRoutine()`); such a sequence
    // has no host of its own, so DisposeRoutine leaves it to the routine it runs in.
    engine::Routine TakeRoutine() { return std::move(body_); }

    int State() const { return record_->state; }
    const Current& CurrentWait() const { return record_->current; }
    bool InGuardedPart() const { return record_->guards > 0; }
    const engine::Coroutine& Running() const { return record_->running; }
    // See the rules above; true when it disposed the sequence.
    bool DisposeRoutine();

private:
    std::shared_ptr<Record> record_;
    engine::Routine body_;
};

}  // namespace mossgrove

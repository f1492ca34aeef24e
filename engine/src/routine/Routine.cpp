/*
 * Turns what a routine awaits into a WaitSpec in its promise, and chains nested routines. Waits
 * for time, frames or conditions record their goal and suspend unless it is already met. Awaiting
 * another Routine links parent and child and switches straight to the child; when the child ends,
 * control goes straight back to the parent, which rethrows the child's error and frees it.
 */
#include "engine/routine/Routine.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "routine/Scheduler.h"

namespace engine {

using Promise = Routine::promise_type;

// Returning the parent's handle resumes it at once, in place of this coroutine, so long chains do
// not deepen the call stack. Without a parent, the no-op handle gives control back to whoever
// resumed the routine. The pop undoes the push made when the child started.
std::coroutine_handle<> Promise::FinalAwaiter::await_suspend(Handle self) noexcept {
    Promise& promise = self.promise();
    if (promise.parent) {
        if (promise.owner && !promise.owner->stack.empty()) promise.owner->stack.pop_back();
        return promise.parent;
    }
    return std::noop_coroutine();
}

namespace {
Promise::WaitAwaiter Suspend() {
    return Promise::WaitAwaiter{false};
}

// A timed wait in place of the last one, set field by field rather than by building and moving in a fresh
// WaitSpec: thousands of routines may set their next wait in one frame.
void SetTimed(WaitSpec& wait, WaitSpec::Kind kind, double until, std::int64_t frame) {
    // Every field is set or cleared, so nothing from the previous wait, such as a predicate
    // pointer, survives into this one.
    wait.kind = kind;
    wait.until = until;
    wait.frame = frame;
    wait.predicate = nullptr;
    if (wait.coroutine) wait.coroutine.reset();
    wait.custom = nullptr;
    wait.keepWaiting = nullptr;
}
}  // namespace

Promise::WaitAwaiter Promise::await_transform(NextFrame) {
    SetTimed(wait, WaitSpec::Kind::NextFrame, 0.0, Time::frameCount + 1);
    return Suspend();
}

Promise::WaitAwaiter Promise::await_transform(WaitForSeconds w) {
    // At time 3.5 a wait of 0.5 seconds sets `until` to 4.0; `frame` is the next frame even for a
    // wait of zero.
    SetTimed(wait, WaitSpec::Kind::Scaled, Time::timeAsDouble + w.seconds, Time::frameCount + 1);
    return Suspend();
}

Promise::WaitAwaiter Promise::await_transform(WaitForSecondsRealtime w) {
    SetTimed(wait, WaitSpec::Kind::Realtime, Time::unscaledTimeAsDouble + w.seconds, Time::frameCount + 1);
    return Suspend();
}

Promise::WaitAwaiter Promise::await_transform(WaitForEndOfFrame) {
    wait = WaitSpec{};
    wait.kind = WaitSpec::Kind::EndOfFrame;
    // A routine already running in the end phase aims for the next frame, or its wait would name
    // the phase it is in: at frame 10 it gets 11, from any other phase 10.
    bool inEndPhase =
        Runtime::Exists() && Runtime::Current().GetScheduler().CurrentPhase() == Scheduler::Phase::EndOfFrame;
    wait.frame = Time::frameCount + (inEndPhase ? 1 : 0);
    return Suspend();
}

Promise::WaitAwaiter Promise::await_transform(const WaitUntil& w) {
    wait = WaitSpec{};
    wait.kind = WaitSpec::Kind::Until;
    // Points into the awaited object without copying it. A temporary in a co_await expression
    // lives in the coroutine's frame until the expression is finished, so the pointer holds while
    // suspended.
    wait.predicate = &w.predicate;
    // Tested at once, so a condition that already holds costs no suspension. An empty predicate
    // counts as met.
    return WaitAwaiter{!w.predicate || w.predicate()};
}

Promise::WaitAwaiter Promise::await_transform(const WaitWhile& w) {
    wait = WaitSpec{};
    wait.kind = WaitSpec::Kind::While;
    wait.predicate = &w.predicate;
    return WaitAwaiter{!w.predicate || !w.predicate()};
}

Promise::WaitAwaiter Promise::await_transform(const Coroutine& coroutine) {
    wait = WaitSpec{};
    wait.kind = WaitSpec::Kind::Coroutine;
    // Keeps the other coroutine's state in the wait, so its end can be checked while this one is
    // suspended.
    wait.coroutine = coroutine.State();
    return WaitAwaiter{coroutine.IsDone()};
}

Promise::NestedAwaiter Promise::await_transform(Routine&& child) {
    // Release hands the child's frame to the awaiter, which destroys it.
    return NestedAwaiter{child.Release()};
}

// The child inherits the owner and goes on top of its stack, so the innermost routine is last. The
// parent's old wait is cleared, and returning the child starts it immediately, not in a later
// frame.
std::coroutine_handle<> Promise::NestedAwaiter::await_suspend(Handle self) noexcept {
    Promise& parentPromise = self.promise();
    Promise& childPromise = child.promise();
    childPromise.parent = self;
    childPromise.owner = parentPromise.owner;
    if (parentPromise.owner) parentPromise.owner->stack.push_back(child);
    parentPromise.wait = WaitSpec{};
    return child;
}

void Promise::NestedAwaiter::await_resume() {
    // Runs in the parent after the child ends, so the parent can catch the child's exception
    // around its co_await.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

// The awaiter lives in the parent's frame, so destroying a suspended parent also destroys the
// child, and so on down the chain.
Promise::NestedAwaiter::~NestedAwaiter() {
    if (child) child.destroy();
}

bool Coroutine::IsRunning() const {
    return state_ && !state_->finished;
}

}  // namespace engine

#include "engine/routine/Routine.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "routine/Scheduler.h"

namespace engine {

using Promise = Routine::promise_type;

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
}  // namespace

Promise::WaitAwaiter Promise::await_transform(NextFrame) {
    wait = WaitSpec{};
    wait.kind = WaitSpec::Kind::NextFrame;
    wait.frame = Time::frameCount + 1;
    return Suspend();
}

Promise::WaitAwaiter Promise::await_transform(WaitForSeconds w) {
    wait = WaitSpec{};
    wait.kind = WaitSpec::Kind::Scaled;
    wait.until = Time::timeAsDouble + w.seconds;
    wait.frame = Time::frameCount + 1;
    return Suspend();
}

Promise::WaitAwaiter Promise::await_transform(WaitForSecondsRealtime w) {
    wait = WaitSpec{};
    wait.kind = WaitSpec::Kind::Realtime;
    wait.until = Time::unscaledTimeAsDouble + w.seconds;
    wait.frame = Time::frameCount + 1;
    return Suspend();
}

Promise::WaitAwaiter Promise::await_transform(WaitForEndOfFrame) {
    wait = WaitSpec{};
    wait.kind = WaitSpec::Kind::EndOfFrame;
    bool inEndPhase =
        Runtime::Exists() && Runtime::Current().GetScheduler().CurrentPhase() == Scheduler::Phase::EndOfFrame;
    wait.frame = Time::frameCount + (inEndPhase ? 1 : 0);
    return Suspend();
}

Promise::WaitAwaiter Promise::await_transform(const WaitUntil& w) {
    wait = WaitSpec{};
    wait.kind = WaitSpec::Kind::Until;
    wait.predicate = &w.predicate;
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
    wait.coroutine = coroutine.State();
    return WaitAwaiter{coroutine.IsDone()};
}

Promise::NestedAwaiter Promise::await_transform(Routine&& child) {
    return NestedAwaiter{child.Release()};
}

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
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

Promise::NestedAwaiter::~NestedAwaiter() {
    if (child) child.destroy();
}

bool Coroutine::IsRunning() const {
    return state_ && !state_->finished;
}

}  // namespace engine

/*
 * Lets code outside a coroutine see where it is suspended and end it early. The handle, the body's
 * Steps, its waits and its guards share one Record through shared_ptr, so the Record outlives
 * whichever of them goes first. Building a wait writes the step and wait kind there, polling
 * clears them once the wait is over, and guards keep a count beside them; DisposeRoutine reads all
 * this before it stops the routine.
 */
#include "online/controller/MatchSequences.h"

#include <utility>

#include "engine/runtime/Time.h"

namespace mossgrove {

namespace {

// The scheduler's own slack for scaled-time waits, so a wait of N seconds ends on the same frame as
// WaitForSeconds{N} would.
constexpr double kTimeSlack = 1e-5;

}  // namespace

MatchSequence::StepWait::StepWait(std::shared_ptr<Record> record, int step, Current current)
    : record_(std::move(record)), frame_(engine::Time::frameCount) {
    record_->state = step;
    record_->current = current;
}

bool MatchSequence::StepWait::KeepWaiting() {
    bool keep = false;
    // The kind comes from the shared Record, not from this wait, so a body must await one wait
    // before building the next; a second one would overwrite the first one's kind.
    switch (record_->current.kind) {
        case WaitKind::Nothing:
            break;
        case WaitKind::Frame:
            keep = engine::Time::frameCount <= frame_;
            break;
        case WaitKind::Seconds:
            keep = engine::Time::frameCount <= frame_ || engine::Time::timeAsDouble + kTimeSlack < until_;
            break;
        case WaitKind::Tween:
            keep = tween_.KeepWaiting();
            break;
        case WaitKind::Routine:
            keep = routine_.IsRunning();
            break;
    }
    if (!keep) {
        record_->state = kRunning;
        record_->current = {};
    }
    return keep;
}

MatchSequence::Guard::Guard(std::shared_ptr<Record> record, std::function<void()> cleanup)
    : record_(std::move(record)), cleanup_(std::move(cleanup)) {
    ++record_->guards;
}

// A moved-from shared_ptr is null, which the destructor tests, so the count drops once and the
// clean-up runs once however often a guard is moved.
MatchSequence::Guard::Guard(Guard&& other) noexcept
    : record_(std::move(other.record_)), cleanup_(std::move(other.cleanup_)) {}

MatchSequence::Guard::~Guard() {
    if (!record_) return;  // moved from
    --record_->guards;
    // Taken out first: a clean-up that stops its own routine must not find itself again.
    if (std::function<void()> cleanup = std::exchange(cleanup_, {})) cleanup();
}

MatchSequence::StepWait MatchSequence::Steps::NextFrame(int step) const {
    return StepWait(record_, step, {WaitKind::Frame, 0});
}

MatchSequence::StepWait MatchSequence::Steps::Seconds(int step, float seconds) const {
    StepWait wait(record_, step, {WaitKind::Seconds, seconds});
    // The deadline counts from this call, not from the co_await. Called at time 10.0 with 2.0
    // seconds it is 12.0: a poll at 11.9 keeps waiting, one at 11.999995 ends thanks to
    // kTimeSlack.
    wait.until_ = engine::Time::timeAsDouble + seconds;
    return wait;
}

MatchSequence::StepWait MatchSequence::Steps::Tween(int step, engine::Tween tween) const {
    StepWait wait(record_, step, {WaitKind::Tween, 0});
    wait.tween_ = std::move(tween);
    return wait;
}

MatchSequence::StepWait MatchSequence::Steps::Routine(int step, engine::Coroutine routine) const {
    StepWait wait(record_, step, {WaitKind::Routine, 0});
    wait.routine_ = std::move(routine);
    return wait;
}

MatchSequence::Guard MatchSequence::Steps::Guarded(std::function<void()> cleanup) const {
    return Guard(record_, std::move(cleanup));
}

MatchSequence::MatchSequence() : record_(std::make_shared<Record>()) {}

MatchSequence& MatchSequence::Bind(engine::Routine body) {
    body_ = std::move(body);
    return *this;
}

engine::Coroutine MatchSequence::Start(engine::MonoBehaviour& host) {
    if (!body_.Valid()) return {};
    // Set before StartCoroutine, since the body runs at once up to its first wait and may call
    // Host() on the way.
    record_->host = &host;
    record_->running = host.StartCoroutine(std::move(body_));
    return record_->running;
}

bool MatchSequence::DisposeRoutine() {
    Record& record = *record_;
    const bool suspended = record.state > 0 || record.state == kInGuardedEnumeration;
    // IsRunning is needed because a routine stopped from outside leaves its last step number in
    // state.
    if (!suspended || record.guards == 0 || !record.running.IsRunning()) return false;
    // Cleared before stopping, so a clean-up that calls DisposeRoutine again gets false instead of
    // stopping the routine twice.
    record.state = kRunning;
    record.current = {};
    // Stopping destroys the routine's frame; the guard's destructor runs the clean-up.
    if (engine::MonoBehaviour* host = record.host.Get()) host->StopCoroutine(record.running);
    return true;
}

}  // namespace mossgrove

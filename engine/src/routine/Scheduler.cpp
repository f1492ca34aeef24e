/*
 * Advances coroutines and delayed calls frame by frame, and gives MonoBehaviour the calls that
 * start, stop and query them. Start runs a routine to its first wait at once; after that
 * RunRoutines or RunEndOfFrame resumes it when its innermost wait is over. While the scheduler
 * lives, a routine ends in Finish, whether it returned, threw or was stopped. Finished states and
 * cancelled invocations are only marked at first and erased after the loops, because the code
 * those loops run may itself start, stop or cancel entries.
 */
#include "routine/Scheduler.h"

#include <algorithm>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"
#include "object/World.h"

namespace engine {

namespace {
// Waits are given in float seconds (0.1f is a hair above 0.1) and frame steps add up with rounding: a due
// time within 10 µs counts as reached, so a wait ends on the frame its decimal value names.
constexpr double kTimeSlack = 1e-5;

std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

Scheduler::~Scheduler() {
    for (auto& state : routines_)
        if (!state->finished) {
            state->finished = true;
            if (!state->stack.empty()) state->stack.front().destroy();
            state->stack.clear();
        }
}

Coroutine Scheduler::Start(MonoBehaviour& host, Routine routine) {
    if (!routine.Valid()) return {};
    auto state = std::make_shared<CoroutineState>();
    state->host = &host;
    Routine::Handle handle = routine.Release();
    handle.promise().owner = state.get();
    state->stack.push_back(handle);
    // Entered in both lists before the first resume, because the routine may end within Resume and
    // Finish then removes it from the host's list.
    routines_.push_back(state);
    host.routines_.push_back(state.get());
    Resume(*state);
    return Coroutine(state);
}

void Scheduler::Resume(CoroutineState& state) {
    state.running = true;
    state.stack.back().resume();
    state.running = false;
    // The root decides: a nested routine reaching its end does not finish the coroutine. A stop
    // requested during the resume takes effect here, when the frame is suspended again.
    if (state.stack.front().done() || state.stopRequested) Finish(state);
}

void Scheduler::Finish(CoroutineState& state) {
    if (state.finished) return;
    // Set before the frame is destroyed: destructors of its locals may call Stop, which then
    // returns at once.
    state.finished = true;
    finishedSome_ = true;
    Routine::Handle root = state.stack.front();
    // A routine stopped midway is not done, so nothing is logged for it; only one that ran to its
    // end can carry an exception.
    if (root.done() && root.promise().error) {
        std::string where = state.host ? " on " + state.host->GetName() : std::string();
        Log::Error("Exception in routine" + where + ": " + ErrorText(root.promise().error));
    }
    root.destroy();  // destroys nested frames with it
    state.stack.clear();
    if (state.host) {
        // The host keeps raw pointers, so the entry has to go before Compact can release the
        // state.
        auto& list = state.host->routines_;
        list.erase(std::remove(list.begin(), list.end(), &state), list.end());
    }
}

void Scheduler::Stop(CoroutineState& state) {
    if (state.finished) return;
    if (state.running) {
        state.stopRequested = true;  // ends at its next wait; its frame cannot be destroyed while it runs
        return;
    }
    Finish(state);
}

bool Scheduler::Ready(const CoroutineState& state) const {
    const WaitSpec& wait = state.stack.back().promise().wait;
    switch (wait.kind) {
        case WaitSpec::Kind::None:
            return true;
        case WaitSpec::Kind::NextFrame:
            return Time::frameCount >= wait.frame;
        case WaitSpec::Kind::Scaled:
            // Both tests must hold. With until = 2.0 and the clock at 1.999995, the slack gives
            // 2.000005 and the time test passes, but the routine still waits for wait.frame.
            return Time::frameCount >= wait.frame && Time::timeAsDouble + kTimeSlack >= wait.until;
        case WaitSpec::Kind::Realtime:
            // Unscaled time keeps moving at timeScale 0, so this wait ends even while scaled waits
            // stand still.
            return Time::frameCount >= wait.frame && Time::unscaledTimeAsDouble + kTimeSlack >= wait.until;
        case WaitSpec::Kind::EndOfFrame:
            return false;
        case WaitSpec::Kind::Until:
            return !wait.predicate || (*wait.predicate)();
        case WaitSpec::Kind::While:
            return !wait.predicate || !(*wait.predicate)();
        case WaitSpec::Kind::Coroutine:
            return !wait.coroutine || wait.coroutine->finished;
        case WaitSpec::Kind::Custom:
            return !wait.keepWaiting(wait.custom);
    }
    return true;
}

void Scheduler::RunRoutines() {
    phase_ = Phase::Routines;
    auto pass = [&](bool coroutineWaitsOnly) {
        // The count is fixed up front, so routines started during this pass, which Start has
        // already run to their first wait, are not visited in it.
        const std::size_t count = routines_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A pointer to the state, not a reference to the vector slot: a routine that starts
            // another may make routines_ reallocate.
            CoroutineState* state = routines_[i].get();
            if (state->finished || state->running) continue;
            if (coroutineWaitsOnly && state->stack.back().promise().wait.kind != WaitSpec::Kind::Coroutine)
                continue;
            bool ready;
            try {
                ready = Ready(*state);
            } catch (const std::exception& error) {
                Log::Error(std::string("Exception in a routine's wait condition: ") + error.what());
                Finish(*state);
                continue;
            }
            if (ready) Resume(*state);
        }
    };
    finishedSome_ = false;
    pass(false);
    // A routine waiting on another resumes in the same frame that the other ends.
    while (finishedSome_) {
        // If A at index 0 waits on B at index 1, the first pass finds A not ready and then ends B;
        // this pass resumes A. Should A end too, one more pass serves whoever waits on A.
        finishedSome_ = false;
        pass(true);
    }
    Compact();
    phase_ = Phase::Other;
}

void Scheduler::RunEndOfFrame() {
    phase_ = Phase::EndOfFrame;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        CoroutineState* state = routines_[i].get();
        if (state->finished || state->running) continue;
        const WaitSpec& wait = state->stack.back().promise().wait;
        // Each routine gets one visit, so one that waits for the end of frame again stays
        // suspended until the next call. A routine waiting on one that ends here resumes in the
        // next RunRoutines.
        if (wait.kind == WaitSpec::Kind::EndOfFrame && wait.frame <= Time::frameCount) Resume(*state);
    }
    Compact();
    phase_ = Phase::Other;
}

void Scheduler::Compact() {
    // Must not run inside a pass, which walks routines_ by index and holds raw pointers to the
    // states.
    std::erase_if(routines_, [](const std::shared_ptr<CoroutineState>& state) { return state->finished; });
}

// ----- timed invocations -----

void Scheduler::Invoke(MonoBehaviour& host, std::string name, std::function<void()> call, double delay,
                       double rate) {
    invocations_.push_back(
        Invocation{&host, std::move(name), std::move(call), Time::timeAsDouble + delay, rate});
}

void Scheduler::CancelInvoke(const MonoBehaviour& host, const std::string* name) {
    // Marks instead of erasing, because a call made by RunInvokes may land here while that loop is
    // indexing the vector. A null name matches every invocation of the host.
    for (auto& invocation : invocations_)
        if (invocation.host == &host && (!name || invocation.name == *name)) invocation.cancelled = true;
}

bool Scheduler::IsInvoking(const MonoBehaviour& host, const std::string* name) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& invocation) {
        // A single call still counts as invoking while it runs, since it is marked cancelled only
        // afterwards.
        return !invocation.cancelled && invocation.host == &host && (!name || invocation.name == *name);
    });
}

void Scheduler::RunInvokes() {
    if (invocations_.empty()) return;
    // Entries added by a call lie beyond this count and wait for the next frame, even with a delay
    // of 0.
    const std::size_t count = invocations_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (invocations_[i].cancelled || Time::timeAsDouble + kTimeSlack < invocations_[i].due) continue;
        // The call may add or cancel invocations, so the entry is looked up again afterwards.
        std::function<void()> call = std::move(invocations_[i].call);
        try {
            call();
        } catch (const std::exception& error) {
            Log::Error("Exception in invoked method " + invocations_[i].name + ": " + error.what());
        }
        Invocation& invocation = invocations_[i];
        if (!invocation.cancelled && invocation.rate > 0) {
            // An entry fires at most once per run, and a late one catches up over the following
            // frames: due 1.0 with rate 0.5 at time 2.2 moves to 1.5, still overdue. Adding to the
            // due time, not to the current time, keeps the schedule from drifting.
            invocation.due += invocation.rate;
            invocation.call = std::move(call);
        } else {
            invocation.cancelled = true;
        }
    }
    std::erase_if(invocations_, [](const Invocation& invocation) { return invocation.cancelled; });
}

// ----- MonoBehaviour -----

MonoBehaviour::~MonoBehaviour() {
    if (!Runtime::Exists()) return;
    Scheduler& scheduler = Runtime::Current().GetScheduler();
    StopAllCoroutines();
    scheduler.CancelInvoke(*this, nullptr);
}

Behaviour::~Behaviour() {
    if (Runtime::Exists() && updateSlot_ >= 0) Runtime::Current().GetWorld().Unregister(this);
}

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + GetName() + "' is inactive",
                   this);
        return Coroutine(nullptr);
    }
    return Runtime::Current().GetScheduler().Start(*this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const Coroutine& coroutine) {
    CoroutineState* state = coroutine.State().get();
    if (state && state->host == this) Runtime::Current().GetScheduler().Stop(*state);
}

void MonoBehaviour::StopAllCoroutines() {
    if (routines_.empty()) return;
    // A copy, because Stop can reach Finish, which erases from routines_ during the loop.
    std::vector<CoroutineState*> running = routines_;
    Scheduler& scheduler = Runtime::Current().GetScheduler();
    for (CoroutineState* state : running) scheduler.Stop(*state);
}

void MonoBehaviour::Invoke(const std::string& method, float delay) {
    InvokeRepeating(method, delay, 0);
}

void MonoBehaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
    const TypeInfo* type = Type();
    const auto* call = type ? type->FindMethod(method) : nullptr;
    if (!call) {
        Log::Error("Trying to invoke method " + GetName() + "." + method + " that is not registered", this);
        return;
    }
    // The method name is resolved now, but the reference is tested again when the call comes due,
    // and an empty one makes the call do nothing.
    Ref<Component> self(this);
    InvokeRepeating(
        method,
        [self, call = *call] {
            if (self) call(*self);
        },
        delay, rate);
}

void MonoBehaviour::Invoke(const std::string& name, std::function<void()> call, float delay) {
    InvokeRepeating(name, std::move(call), delay, 0);
}

void MonoBehaviour::InvokeRepeating(const std::string& name, std::function<void()> call, float delay,
                                    float rate) {
    if (rate < 0) {
        Log::Error("Invoke repeat rate must not be negative: " + name, this);
        return;
    }
    Runtime::Current().GetScheduler().Invoke(*this, name, std::move(call), delay, rate);
}

void MonoBehaviour::CancelInvoke() {
    Runtime::Current().GetScheduler().CancelInvoke(*this, nullptr);
}
void MonoBehaviour::CancelInvoke(const std::string& name) {
    Runtime::Current().GetScheduler().CancelInvoke(*this, &name);
}
bool MonoBehaviour::IsInvoking() const {
    return Runtime::Current().GetScheduler().IsInvoking(*this, nullptr);
}
bool MonoBehaviour::IsInvoking(const std::string& name) const {
    return Runtime::Current().GetScheduler().IsInvoking(*this, &name);
}

}  // namespace engine

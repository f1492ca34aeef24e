/*
 * Declares the per-coroutine state and the scheduler that advances it. In each frame RunInvokes,
 * RunRoutines and RunEndOfFrame are called in that order; Start and Stop may come between them or
 * from code they run. Entries refer to their host by raw pointer, so a host has to stop its
 * coroutines and cancel its invocations before it goes away.
 */
#pragma once
// Runs started routines and timed invocations for one runtime.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class MonoBehaviour;

struct CoroutineState {
    MonoBehaviour* host = nullptr;
    std::vector<Routine::Handle> stack;  // [0] is owned here; the rest are nested routines, innermost last
    bool running = false;
    bool finished = false;
    // Set when Stop comes while running is true; Resume acts on it once control returns.
    bool stopRequested = false;
};

class Scheduler {
public:
    enum class Phase { Other, Routines, EndOfFrame };

    Scheduler() = default;
    ~Scheduler();

    Coroutine Start(MonoBehaviour& host, Routine routine);
    void Stop(CoroutineState& state);

    void Invoke(MonoBehaviour& host, std::string name, std::function<void()> call, double delay, double rate);
    void CancelInvoke(const MonoBehaviour& host, const std::string* name);
    bool IsInvoking(const MonoBehaviour& host, const std::string* name) const;

    void RunInvokes();
    void RunRoutines();
    void RunEndOfFrame();

    Phase CurrentPhase() const { return phase_; }
    std::size_t RoutineCount() const { return routines_.size(); }

private:
    bool Ready(const CoroutineState& state) const;
    void Resume(CoroutineState& state);
    void Finish(CoroutineState& state);
    void Compact();

    std::vector<std::shared_ptr<CoroutineState>> routines_;
    bool finishedSome_ = false;
    Phase phase_ = Phase::Other;

    struct Invocation {
        MonoBehaviour* host;
        std::string name;
        std::function<void()> call;
        // On the scaled clock, Time::timeAsDouble.
        double due;
        double rate;  // <= 0: once
        bool cancelled = false;
    };
    std::vector<Invocation> invocations_;
};

}  // namespace engine

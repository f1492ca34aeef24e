/*
 * Owns the clock, world, scheduler and services, and takes them through one frame at a time. Frame
 * first advances the static Time fields, then calls the phases in a fixed order. Step, RunFor,
 * RunUntil and RunRealtime all lead to Frame and differ in where the time step comes from and when
 * they stop. One Runtime may exist at a time, since current and the Time fields are global.
 */
#include "engine/runtime/Runtime.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/object/SceneManager.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/runtime/Time.h"
#include "object/World.h"
#include "routine/Scheduler.h"

namespace engine {

namespace {
Runtime* current = nullptr;
}

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
float Time::time = 0;
float Time::unscaledTime = 0;
double Time::timeAsDouble = 0;
double Time::unscaledTimeAsDouble = 0;
float Time::timeScale = 1;
std::int64_t Time::frameCount = 0;

double Time::realtimeSinceStartupAsDouble() {
    return current ? current->GetClock().Now() : 0.0;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}

Runtime::Runtime(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
    if (current) {
        std::fputs("engine: only one Runtime may exist at a time\n", stderr);
        std::abort();
    }
    // Set before the parts are built, so that the startup hooks and anything else run from here
    // can already call Current().
    current = this;
    Time::deltaTime = Time::unscaledDeltaTime = Time::time = Time::unscaledTime = 0;
    Time::timeAsDouble = Time::unscaledTimeAsDouble = 0;
    Time::timeScale = 1;
    Time::frameCount = 0;
    Application::ResetQuit();
    scheduler_ = std::make_unique<Scheduler>();
    world_ = std::make_unique<World>();
    StartupHooks::RunAll();
}

Runtime::~Runtime() {
    world_->Clear();  // objects go first: their messages may still use services and the scheduler
    while (!serviceOrder_.empty()) {
        RuntimeService* service = serviceOrder_.back();
        // Taken off the order list before it is destroyed, so that the list does not hold a dead
        // service.
        serviceOrder_.pop_back();
        for (auto it = services_.begin(); it != services_.end(); ++it)
            if (it->second.get() == service) {
                services_.erase(it);
                break;
            }
    }
    // The scheduler outlives the world because MonoBehaviour destructors reach for it through
    // Current(), which also needs current to be cleared last.
    world_.reset();
    scheduler_.reset();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) {
        std::fputs("engine: no Runtime exists; create one before using engine objects\n", stderr);
        std::abort();
    }
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::Step(double dt) {
    if (clock_->IsManual()) clock_->Advance(dt);
    Frame(dt);
}

void Runtime::Step() {
    double now = clock_->Now();
    // The step is whatever brings the accumulated unscaled time up to the clock.
    Frame(now - Time::unscaledTimeAsDouble);
}

void Runtime::Frame(double dt) {
    if (dt < 0) dt = 0;
    ++Time::frameCount;
    Time::unscaledDeltaTime = static_cast<float>(dt);
    Time::unscaledTimeAsDouble += dt;
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    // A negative scale acts as a pause. With dt 0.02 and scale 0.5, scaled time gains 0.01 and
    // unscaled time 0.02.
    double scaled = dt * (Time::timeScale > 0 ? Time::timeScale : 0.0);
    Time::deltaTime = static_cast<float>(scaled);
    Time::timeAsDouble += scaled;
    Time::time = static_cast<float>(Time::timeAsDouble);

    // Services may be added while others run; index against growth.
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->EarlyUpdate();
    world_->FlushPendingLoad();
    world_->RunStarts();
    world_->RunUpdates();
    scheduler_->RunInvokes();
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->AfterUpdate();
    scheduler_->RunRoutines();
    world_->RunLateUpdates();
    scheduler_->RunEndOfFrame();
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->EndOfFrame();
    world_->FlushDestroys();
}

void Runtime::RunFor(double seconds, double dt) {
    // The small margin absorbs rounding: ten steps of 0.1 from zero add up to slightly less than
    // 1.0, and RunFor(1.0, 0.1) would otherwise take an eleventh. dt must be above zero, or the
    // loop does not end.
    double end = Time::unscaledTimeAsDouble + seconds - 1e-9;
    while (Time::unscaledTimeAsDouble < end) Step(dt);
}

bool Runtime::RunUntil(const std::function<bool()>& done, double limitSeconds, double dt) {
    double end = Time::unscaledTimeAsDouble + limitSeconds;
    // The condition is tested before the limit, so success in the last step still counts.
    while (!done()) {
        if (Time::unscaledTimeAsDouble >= end) return false;
        Step(dt);
    }
    return true;
}

void Runtime::RunRealtime(const std::function<bool()>& stop) {
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    while (!Application::IsQuitRequested() && !(stop && stop())) {
        int rate = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
        // Deadlines build on each other, so small sleep errors do not add up; at 60 the interval
        // is 16,666,666 ns.
        next += std::chrono::nanoseconds(1'000'000'000LL / rate);
        Step();
        auto now = clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;  // a slow frame does not cause a burst of catch-up frames
    }
}

}  // namespace engine

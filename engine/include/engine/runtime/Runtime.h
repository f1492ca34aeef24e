#pragma once
// The frame loop. One Runtime exists at a time; it owns the scenes, the scheduler of routines and the kit
// services.
//
// One frame, in this order (tests and game code may rely on it):
//   1. time advances by the clock's step (Time::deltaTime is scaled, unscaledDeltaTime is not)
//   2. kit services' EarlyUpdate: input sampling, finished web requests
//   3. a scene load requested during the previous frame is carried out
//   4. Start of every component that is enabled and has not started (in creation order)
//   5. Update of every enabled behaviour on an active object (in creation order)
//   6. Invoke / InvokeRepeating calls that are due
//   7. kit services' AfterUpdate: tweens step and fire their callbacks
//   8. routines resume: next frame, seconds (scaled and real), until/while, tasks, finished routines, custom
//   waits
//   9. LateUpdate of every enabled behaviour
//  10. routines waiting for the end of the frame resume
//  11. deferred destroys: OnDisable, OnDestroy, then the object is freed and its Refs read as null
// Awake and OnEnable run when an object first becomes active (on creation, AddComponent or SetActive), not in
// a phase.
// Start-up hooks (engine/runtime/StartupHooks.h) run when the runtime is constructed, before any scene loads.
#include <chrono>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Clock;
class Scheduler;
class World;

// A kit's per-runtime state (tweens, input, web requests, ...). Created on first use, destroyed with the
// runtime after its scenes. Hooks run in the phases named above.
class RuntimeService {
public:
    virtual ~RuntimeService() = default;
    virtual void EarlyUpdate() {}
    virtual void AfterUpdate() {}
    virtual void EndOfFrame() {}
};

class Runtime {
public:
    explicit Runtime(std::unique_ptr<Clock> clock);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The live runtime; aborts with a clear message when there is none.
    static Runtime& Current();
    static bool Exists();

    // Runs one frame of `dt` seconds (unscaled) on a manual clock, or one frame of the clock's own time.
    void Step(double dt);
    void Step();
    // Steps frames of `dt` seconds until `seconds` of unscaled time have passed.
    void RunFor(double seconds, double dt = 1.0 / 60.0);
    // Steps frames of `dt` until `done()` holds (checked before each frame) or `limitSeconds` pass; true when
    // done.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds = 10.0, double dt = 1.0 / 60.0);
    // Real-time loop for the player: frames at Application::targetFrameRate until Quit or `stop()` says so.
    void RunRealtime(const std::function<bool()>& stop);

    Clock& GetClock() { return *clock_; }
    Scheduler& GetScheduler() { return *scheduler_; }
    World& GetWorld() { return *world_; }

    template <typename T>
    T& Service() {
        auto found = services_.find(std::type_index(typeid(T)));
        if (found != services_.end()) return static_cast<T&>(*found->second);
        auto service = std::make_unique<T>();
        T& ref = *service;
        serviceOrder_.push_back(service.get());
        services_.emplace(std::type_index(typeid(T)), std::move(service));
        return ref;
    }
    template <typename T>
    T* FindService() {
        auto found = services_.find(std::type_index(typeid(T)));
        return found == services_.end() ? nullptr : static_cast<T*>(found->second.get());
    }

private:
    void Frame(double dt);

    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<World> world_;
    std::unordered_map<std::type_index, std::unique_ptr<RuntimeService>> services_;
    std::vector<RuntimeService*> serviceOrder_;
};

}  // namespace engine

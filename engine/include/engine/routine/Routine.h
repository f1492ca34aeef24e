#pragma once
// Routines: resumable procedures written as C++20 coroutines.
//
//   Routine Blink(Ref<Image> image) {
//       while (image) {
//           image->enabled = !image->enabled;
//           co_await WaitForSeconds{0.5f};
//       }
//   }
//   Coroutine handle = behaviour.StartCoroutine(Blink(image));
//
// A Routine is created suspended and does nothing until a behaviour starts it; StartCoroutine runs it at once
// up to its first wait. A routine belongs to its host behaviour: it keeps running while the behaviour is
// disabled, and stops when its object is deactivated or destroyed, or on StopCoroutine/StopAllCoroutines.
// Stopping destroys the coroutine frame, so destructors of its locals run (RAII cleanup). An exception that
// escapes a routine is logged as an error and ends that routine (a nested routine's exception reaches its
// parent's co_await first).
//
// What a routine can wait on (`co_await X`):
// clang-format off
//   NextFrame{}                           the next frame's routine phase
//   WaitForSeconds{s}                     scaled time; s <= 0 resumes on the next frame; paused while
//                                         timeScale is 0
//   WaitForSecondsRealtime{s}             unscaled time
//   WaitForEndOfFrame{}                   this frame's end-of-frame phase (after LateUpdate)
//   WaitUntil{pred} / WaitWhile{pred}     predicate tested once per frame in the routine phase (first test
//                                         at once)
//   another Routine                       runs nested, at once; the parent resumes in the same frame the
//                                         child ends
//   a Coroutine handle                    resumes in the routine phase of the frame that coroutine ends (or
//                                         at once)
//   a Task<T>                             resumes in the first routine phase after the task finished (any
//                                         outcome)
//   any object with `bool KeepWaiting()`  polled once per routine phase (the kits' extension point: tweens,
//                                         web requests). The object lives in the routine's frame for the
//                                         whole wait.
// clang-format on
// With g++ 12, keep a wait that owns non-trivial state (a lambda capturing a shared_ptr, say) in a named
// local and `co_await` the local: the compiler mishandles such temporaries inside a co_await expression.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/routine/Task.h"

namespace engine {

class Behaviour;
class Scheduler;
struct CoroutineState;

struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

template <typename T>
concept YieldInstruction = requires(T& instruction) {
    { instruction.KeepWaiting() } -> std::convertible_to<bool>;
};

// What a suspended routine waits for; read by the scheduler.
struct WaitSpec {
    enum class Kind : std::uint8_t {
        None,
        NextFrame,
        Scaled,
        Realtime,
        EndOfFrame,
        Until,
        While,
        Coroutine,
        Custom
    };
    Kind kind = Kind::None;
    double until = 0.0;      // Scaled / Realtime: resume when the clock reaches this
    std::int64_t frame = 0;  // earliest frame on which a NextFrame / Scaled wait may resume
    const std::function<bool()>* predicate = nullptr;  // Until / While (lives in the routine's frame)
    std::shared_ptr<CoroutineState> coroutine;         // Coroutine
    void* custom = nullptr;                            // Custom: object and its poll function
    bool (*keepWaiting)(void*) = nullptr;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitSpec wait;
        std::exception_ptr error;
        Handle parent;                    // the routine that awaits this one, if nested
        CoroutineState* owner = nullptr;  // the started coroutine this frame runs in

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Waits. Each returns an awaiter that records the wait in the promise and suspends.
        struct WaitAwaiter {
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitForSeconds wait);
        WaitAwaiter await_transform(WaitForSecondsRealtime wait);
        WaitAwaiter await_transform(WaitForEndOfFrame);
        WaitAwaiter await_transform(const WaitUntil& wait);
        WaitAwaiter await_transform(const WaitWhile& wait);
        WaitAwaiter await_transform(const class Coroutine& coroutine);
        template <typename T>
        WaitAwaiter await_transform(const Task<T>& task) {
            // The task is shared state: keep a copy in the wait so the routine need not keep its own.
            auto held = std::make_shared<Task<T>>(task);
            heldTask_ = held;
            wait = WaitSpec{};
            wait.kind = WaitSpec::Kind::Custom;
            wait.custom = held.get();
            wait.keepWaiting = [](void* t) { return !static_cast<Task<T>*>(t)->IsCompleted(); };
            return WaitAwaiter{task.IsCompleted()};
        }
        template <typename T>
        requires YieldInstruction<std::remove_cvref_t<T>> WaitAwaiter await_transform(T&& instruction) {
            // A temporary in the co_await expression lives until the routine resumes, so its address is
            // stable.
            using I = std::remove_cvref_t<T>;
            wait = WaitSpec{};
            wait.kind = WaitSpec::Kind::Custom;
            wait.custom = const_cast<I*>(&instruction);
            wait.keepWaiting = [](void* i) { return static_cast<bool>(static_cast<I*>(i)->KeepWaiting()); };
            return WaitAwaiter{!wait.keepWaiting(wait.custom)};
        }

        // Nested routine: runs at once inside the same started coroutine.
        struct NestedAwaiter {
            Handle child;
            explicit NestedAwaiter(Handle handle) : child(handle) {}
            NestedAwaiter(NestedAwaiter&& other) noexcept : child(std::exchange(other.child, {})) {}
            NestedAwaiter(const NestedAwaiter&) = delete;
            NestedAwaiter& operator=(const NestedAwaiter&) = delete;
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume();
            ~NestedAwaiter();
        };
        NestedAwaiter await_transform(Routine&& child);

    private:
        std::shared_ptr<void> heldTask_;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Handle to a started routine. Copyable; reads as finished once the routine ended or was stopped.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<CoroutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    explicit operator bool() const { return state_ != nullptr; }
    const std::shared_ptr<CoroutineState>& State() const { return state_; }
    friend bool operator==(const Coroutine& a, const Coroutine& b) { return a.state_ == b.state_; }

private:
    std::shared_ptr<CoroutineState> state_;
};

}  // namespace engine

#pragma once
// Task<T> and TaskCompletionSource<T>: a result that another thread (or a later frame) supplies.
// Completion is thread-safe and happens once: the first of result, cancel or fault wins, later ones are
// ignored. Routines wait on a task with `co_await task`.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

enum class TaskStatus { Running, Completed, Canceled, Faulted };

namespace detail {
template <typename T>
struct TaskState {
    mutable std::mutex mutex;
    std::condition_variable changed;
    TaskStatus status = TaskStatus::Running;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::string error;
    std::vector<std::function<void()>> continuations;

    template <typename Assign>
    bool Finish(TaskStatus next, Assign&& assign) {
        std::vector<std::function<void()>> run;
        {
            std::lock_guard lock(mutex);
            if (status != TaskStatus::Running) return false;
            assign();
            status = next;
            run.swap(continuations);
        }
        changed.notify_all();
        for (auto& continuation : run) continuation();
        return true;
    }
};
}  // namespace detail

template <typename T = void>
class Task {
public:
    Task() = default;

    bool Valid() const { return state_ != nullptr; }
    TaskStatus Status() const {
        if (!state_) return TaskStatus::Canceled;
        std::lock_guard lock(state_->mutex);
        return state_->status;
    }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }  // finished in any way
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Completed; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    std::string Error() const {
        if (!state_) return "task has no source";
        std::lock_guard lock(state_->mutex);
        return state_->error;
    }

    // The result of a successfully completed task; throws std::logic_error otherwise.
    template <typename U = T>
    requires(!std::is_void_v<U>) const U& Result() const {
        std::lock_guard lock(state_->mutex);
        if (state_->status != TaskStatus::Completed)
            throw std::logic_error("task has no result: " + state_->error);
        return *state_->value;
    }

    // Blocks the calling thread until the task finishes or the timeout passes; true when finished.
    // Never call this on the main thread for a task that the frame loop completes.
    template <typename Duration>
    bool Wait(Duration timeout) const {
        if (!state_) return true;
        std::unique_lock lock(state_->mutex);
        return state_->changed.wait_for(lock, timeout, [&] { return state_->status != TaskStatus::Running; });
    }

    // Runs `continuation` once the task finishes: at once if it already has, otherwise on the completing
    // thread.
    void OnCompleted(std::function<void()> continuation) const {
        if (!state_) return continuation();
        {
            std::lock_guard lock(state_->mutex);
            if (state_->status == TaskStatus::Running) {
                state_->continuations.push_back(std::move(continuation));
                return;
            }
        }
        continuation();
    }

    static Task FromError(std::string error) {
        Task task(std::make_shared<detail::TaskState<T>>());
        task.state_->status = TaskStatus::Faulted;
        task.state_->error = std::move(error);
        return task;
    }

private:
    template <typename>
    friend class TaskCompletionSource;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(state_); }

    template <typename U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        return state_->Finish(TaskStatus::Completed, [&] { state_->value = std::move(value); });
    }
    template <typename U = T>
    requires std::is_void_v<U>
    bool TrySetResult() {
        return state_->Finish(TaskStatus::Completed, [&] { state_->value = true; });
    }
    bool TrySetCanceled(std::string reason = "canceled") {
        return state_->Finish(TaskStatus::Canceled, [&] { state_->error = std::move(reason); });
    }
    bool TrySetException(std::string error) {
        return state_->Finish(TaskStatus::Faulted, [&] { state_->error = std::move(error); });
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace engine

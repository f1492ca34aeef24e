#include "core/MainThreadDispatcher.h"

#include <deque>
#include <exception>
#include <mutex>
#include <string>

#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

namespace {
struct ActionQueue {
    std::mutex lock;
    std::deque<MainThreadDispatcher::Action> actions;
};
ActionQueue& Queue() {
    static ActionQueue* queue =
        new ActionQueue();  // socket threads may still enqueue during process teardown
    return *queue;
}
}  // namespace

void MainThreadDispatcher::Enqueue(Action action) {
    if (!action) return;
    auto& queue = Queue();
    std::lock_guard guard(queue.lock);
    queue.actions.push_back(std::move(action));
}

std::size_t MainThreadDispatcher::PendingCount() {
    auto& queue = Queue();
    std::lock_guard guard(queue.lock);
    return queue.actions.size();
}

void MainThreadDispatcher::Update() {
    // Each action is taken out under the lock and run outside it, so an action that waits for a socket thread
    // (which may be blocked in Enqueue) cannot deadlock against it.
    auto& queue = Queue();
    for (;;) {
        Action action;
        {
            std::lock_guard guard(queue.lock);
            if (queue.actions.empty()) return;
            action = std::move(queue.actions.front());
            queue.actions.pop_front();
        }
        try {
            action();
        } catch (const std::exception& error) {
            engine::Log::Exception(FormatText(core_texts::kDispatcherActionFailed, {error.what()}));
            return;
        } catch (...) {
            engine::Log::Exception(
                FormatText(core_texts::kDispatcherActionFailed, {core_texts::kDispatcherUnknownFailure}));
            return;
        }
    }
}

void MainThreadDispatcher::Initialize() {
    auto* host = engine::GameObject::Create(std::string(core_texts::kDispatcherHostName));
    host->AddComponent<MainThreadDispatcher>();
    engine::Object::DontDestroyOnLoad(host);
}

TERNWICK_COMPONENT(MainThreadDispatcher)
TERNWICK_ON_RUNTIME_START(MainThreadDispatcher::Initialize)

}  // namespace mossgrove

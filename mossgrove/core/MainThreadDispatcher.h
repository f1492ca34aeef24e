#pragma once
// Carries work from other threads (socket handlers, network continuations) onto the main thread. Enqueue from
// any thread; once per frame the dispatcher runs every queued action in queue order. An action that enqueues
// another on the main thread has it run in the same frame.
#include <functional>

#include "engine/object/Behaviour.h"

namespace mossgrove {

class MainThreadDispatcher : public engine::MonoBehaviour {
public:
    using Action = std::function<void()>;

    static void Enqueue(Action action);
    // Creates the host object that survives scene loads; runs once when a runtime starts.
    static void Initialize();
    // Actions waiting for the next drain.
    static std::size_t PendingCount();

protected:
    void Update() override;
};

}  // namespace mossgrove

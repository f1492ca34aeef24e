#pragma once
// The runtime service that moves web requests along: once per frame, in the early update, it runs every
// transfer as far as the network allows without blocking, finishes the completed ones and runs their
// callbacks. Requests find it through Runtime::Current(); it goes away with the runtime, aborting what is
// still running.
#include <chrono>
#include <cstddef>
#include <memory>

#include "engine/runtime/Runtime.h"

namespace engine {

namespace detail {
struct WebRequestState;
}

class WebRequestPump final : public RuntimeService {
public:
    WebRequestPump();
    ~WebRequestPump() override;
    WebRequestPump(const WebRequestPump&) = delete;
    WebRequestPump& operator=(const WebRequestPump&) = delete;

    // The current runtime's pump (created on first use).
    static WebRequestPump& Current();

    void EarlyUpdate() override;
    // Blocks up to `timeout` until a transfer has something to do (data arrived, a timer is due). For loops
    // that run frames in real time and would otherwise spin; returns at once when nothing is in flight.
    void WaitForActivity(std::chrono::milliseconds timeout);
    // Transfers started and not yet finished.
    std::size_t ActiveCount() const;

private:
    friend class WebRequest;
    friend class WebRequestAsyncOperation;
    void Start(const std::shared_ptr<detail::WebRequestState>& state);
    void Stop(detail::WebRequestState& state);
    void QueueNotification(std::shared_ptr<detail::WebRequestState> state);
    static void RunBlocking(detail::WebRequestState& state);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

#pragma once
// One event of the ads kit: handlers added and removed by the id Add returns, called in the order they were
// added. A handler removed while the event is being raised is not called from then on; one added while it is
// raised is first called by the next raise. Main thread only, like every part of the kit.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ads {

template <typename... Args>
class AdEvent {
public:
    using Handler = std::function<void(const Args&...)>;
    using HandlerId = std::uint64_t;

    // Never returns 0, so 0 can mean "no handler"; an empty handler is not added and gets 0.
    HandlerId Add(Handler handler) {
        if (!handler) return 0;
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }
    // False when no handler has that id (already removed, or never added here).
    bool Remove(HandlerId id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->first != id) continue;
            handlers_.erase(it);
            return true;
        }
        return false;
    }
    void RemoveAll() { handlers_.clear(); }
    std::size_t HandlerCount() const { return handlers_.size(); }

    // The kit raises its events; tests of callers may raise them too.
    void Raise(const Args&... args) {
        const std::vector<std::pair<HandlerId, Handler>> snapshot = handlers_;
        for (const auto& [id, handler] : snapshot)
            if (Contains(id)) handler(args...);
    }

private:
    bool Contains(HandlerId id) const {
        for (const auto& entry : handlers_)
            if (entry.first == id) return true;
        return false;
    }

    std::vector<std::pair<HandlerId, Handler>> handlers_;
    HandlerId nextId_ = 1;
};

}  // namespace engine::ads

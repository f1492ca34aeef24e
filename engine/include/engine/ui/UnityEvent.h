#pragma once
// An event with listeners. Listeners added in code get an id (to remove one); listeners wired in scene files
// are persistent: a target component and a registered method name. RemoveAllListeners removes the code
// listeners only. Invoke calls the persistent listeners first, then the code listeners, in the order they
// were added. Listeners added or removed during Invoke take effect from the next Invoke. In scene and prefab
// files an event field holds its persistent listeners:
//   "onClick": [{"target": {"ref": "Canvas/Panel", "type": "Shop"}, "method": "Buy"}]
// Instantiate copies the persistent listeners (targets inside the copied tree point to the copies), never the
// code listeners.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

struct PersistentCall {
    Ref<Component> target;
    std::string method;  // a method registered with TypeBuilder::Method (no arguments)
};

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    bool RemoveListener(ListenerId id) {
        return std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }) > 0;
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int GetListenerCount() const { return static_cast<int>(listeners_.size()); }

    std::vector<PersistentCall>& persistentCalls() { return persistent_; }
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }

    void Invoke(Args... args) {
        auto persistent = persistent_;
        auto listeners = listeners_;
        for (auto& call : persistent) InvokePersistent(call);
        for (auto& entry : listeners) entry.listener(args...);
    }

private:
    static void InvokePersistent(
        const PersistentCall& call);  // defined in UnityEvent.cpp for Event<>-style calls
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    std::vector<PersistentCall> persistent_;
    ListenerId lastId_ = 0;
};

namespace detail {
void InvokePersistentCall(const PersistentCall& call);
}

template <typename... Args>
void Event<Args...>::InvokePersistent(const PersistentCall& call) {
    detail::InvokePersistentCall(call);
}

using UnityEvent = Event<>;

namespace detail {
Json SavePersistentCalls(const std::vector<PersistentCall>& calls, SerialWriter& writer);
void LoadPersistentCalls(std::vector<PersistentCall>& calls, const Json& in, SerialReader& reader);
void CopyPersistentCalls(const std::vector<PersistentCall>& from, std::vector<PersistentCall>& to,
                         const CloneMap& map);
}  // namespace detail

template <typename... Args>
struct FieldCodec<Event<Args...>> {
    static Json Save(const Event<Args...>& value, SerialWriter& writer) {
        return detail::SavePersistentCalls(value.persistentCalls(), writer);
    }
    static void Load(Event<Args...>& value, const Json& in, SerialReader& reader) {
        detail::LoadPersistentCalls(value.persistentCalls(), in, reader);
    }
    static void Copy(const Event<Args...>& from, Event<Args...>& to, const CloneMap& map) {
        detail::CopyPersistentCalls(from.persistentCalls(), to.persistentCalls(), map);
    }
};

}  // namespace engine

#pragma once
// A named button action bound to controls by path: "<Keyboard>/escape", "<Keyboard>/digit5",
// "<Mouse>/leftButton" (also rightButton, middleButton), "<Touchscreen>/press" (the primary touch). Paths
// ignore case. The action is pressed while any bound control is pressed; it is updated at input sampling,
// and only while enabled.
//
//   InputAction back("Back", "<Keyboard>/escape");
//   auto id = back.performed.AddListener([](const InputAction::CallbackContext&) { CloseMenu(); });
//   back.Enable();
//
// On a press: started, then performed (both in the sampling that saw it); on the release: canceled.
// Enabling reads the bound controls' state without callbacks; disabling a pressed action cancels it.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/ButtonControl.h"

namespace engine {

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// Listeners by id; an exception thrown by one is logged and the others still run.
template <typename Context>
class InputEvent {
public:
    using Listener = std::function<void(const Context&)>;
    std::uint64_t AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(std::uint64_t id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }
    void Invoke(const Context& context) const;

private:
    std::vector<std::pair<std::uint64_t, Listener>> listeners_;
    std::uint64_t lastId_ = 0;
};

class InputAction {
public:
    struct CallbackContext {
        InputAction& action;
        InputActionPhase phase;
        bool ReadValueAsButton() const { return phase != InputActionPhase::Canceled; }
    };

    explicit InputAction(std::string name, std::string_view binding = {});
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    // Adds a binding; an unknown path logs a warning and binds nothing. True when bound.
    bool AddBinding(std::string_view path);
    const std::vector<std::string>& bindings() const { return paths_; }

    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }
    InputActionPhase phase() const;

    bool IsPressed() const { return state_.isPressed(); }
    bool WasPressedThisFrame() const { return state_.wasPressedThisFrame(); }
    bool WasReleasedThisFrame() const { return state_.wasReleasedThisFrame(); }
    bool WasPerformedThisFrame() const { return state_.wasPressedThisFrame(); }
    // Performed in this frame's sampling.
    bool triggered() const { return state_.wasPressedThisFrame(); }
    float ReadValue() const { return state_.ReadValue(); }

    InputEvent<CallbackContext> started;
    InputEvent<CallbackContext> performed;
    InputEvent<CallbackContext> canceled;

private:
    friend class InputService;
    struct Binding {
        int device;  // InputDevice
        int control;
    };
    // Reads the bound controls after the devices were sampled in `frame`, and calls listeners on a change.
    void Sample(std::int64_t frame);
    // True when a bound control is pressed; `pressedThisFrame` also when one was pressed and released.
    bool ReadControls(bool* pressedThisFrame) const;

    std::string name_;
    std::vector<std::string> paths_;
    std::vector<Binding> bindings_;
    bool enabled_ = false;
    ButtonControl state_;
};

namespace detail {
void LogListenerException(const std::exception& error);
}

template <typename Context>
void InputEvent<Context>::Invoke(const Context& context) const {
    // A listener may add or remove listeners: call the ones present when the event fired.
    auto listeners = listeners_;
    for (auto& [id, listener] : listeners) {
        try {
            listener(context);
        } catch (const std::exception& error) {
            detail::LogListenerException(error);
        }
    }
}

}  // namespace engine

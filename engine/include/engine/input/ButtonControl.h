#pragma once
// A two-state control: a key, a mouse button, a touch's press. "This frame" means the frame whose input
// sampling saw the change (InputFeed); a press and a release fed for the same frame both show.
#include <cstdint>
#include <string_view>

namespace engine {

class ButtonControl {
public:
    explicit ButtonControl(std::string_view name = {}) : name_(name) {}

    // The control's name: "escape", "digit5", "leftButton", "press".
    std::string_view name() const { return name_; }
    bool isPressed() const { return pressed_; }
    bool wasPressedThisFrame() const;
    bool wasReleasedThisFrame() const;
    float ReadValue() const { return pressed_ ? 1.0f : 0.0f; }

private:
    friend class InputService;
    friend class InputAction;
    // Applies a change sampled in `frame`; a change to the same state is no change.
    void Set(bool pressed, std::int64_t frame);

    std::string_view name_;
    bool pressed_ = false;
    std::int64_t pressedFrame_ = -1;
    std::int64_t releasedFrame_ = -1;
};

}  // namespace engine

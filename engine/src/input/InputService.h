#pragma once
// The input state of one runtime: the devices, the changes fed for the next sampling, and the enabled
// actions. Sampling runs in EarlyUpdate.
#include <string>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class InputService final : public RuntimeService {
public:
    struct Change {
        enum Kind {
            KeyDown,
            KeyUp,
            MouseMove,
            MouseDown,
            MouseUp,
            MouseScroll,
            TouchDown,
            TouchMove,
            TouchUp,
            TouchCancel,
            TextInput
        };
        Kind kind;
        int code;  // key, mouse button or touch id
        Vector2 value;
        std::string text;  // typed text
        InputDevice device() const;
    };

    InputService();
    ~InputService() override;

    // The current runtime's input, made on first use; null without a runtime.
    static InputService* Find();
    // The same, without making it.
    static InputService* FindExisting();

    void EarlyUpdate() override;

    bool Present(InputDevice device) const { return present_[static_cast<int>(device)]; }
    void SetPresent(InputDevice device, bool present);
    void Queue(Change change) { queue_.push_back(change); }

    // The control a binding names, or null while its device is absent.
    const ButtonControl* Control(int device, int control) const;

    void AddAction(InputAction* action);
    void RemoveAction(InputAction* action);

    Keyboard keyboard;
    Mouse mouse;
    Touchscreen touchscreen;

private:
    void Apply(const Change& change, std::int64_t frame);
    TouchControl* TouchInProgress(int id);
    static void Release(ButtonControl& control);

    bool present_[3] = {true, true, false};
    std::vector<Change> queue_;
    std::vector<InputAction*> actions_;
};

}  // namespace engine

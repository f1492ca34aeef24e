#pragma once
// The touchscreen, when there is one. touches() lists the touches in progress and those that ended this
// frame, oldest first; the list and its entries are valid until the next frame's input sampling. Positions
// are in screen pixels from the bottom-left corner.
//
//   for (const TouchControl& touch : Touchscreen::current()->touches())
//       if (touch.press().wasPressedThisFrame()) Tap(touch.position());
#include <vector>

#include "engine/input/ButtonControl.h"
#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };

class TouchControl {
public:
    int touchId() const { return id_; }
    TouchPhase phase() const { return phase_; }
    // Pressed while the finger is down; released in the frame it ends or is cancelled.
    const ButtonControl& press() const { return press_; }
    Vector2 position() const { return position_; }
    // Movement since the previous frame's sampling.
    Vector2 delta() const { return delta_; }
    Vector2 startPosition() const { return startPosition_; }
    bool isInProgress() const {
        return phase_ == TouchPhase::Began || phase_ == TouchPhase::Moved || phase_ == TouchPhase::Stationary;
    }

private:
    friend class InputService;
    int id_ = 0;
    TouchPhase phase_ = TouchPhase::None;
    ButtonControl press_{"press"};
    Vector2 position_;
    Vector2 lastPosition_;
    Vector2 delta_;
    Vector2 startPosition_;
};

class Touchscreen {
public:
    // Null when no touchscreen is connected (or no runtime exists).
    static Touchscreen* current();

    const std::vector<TouchControl>& touches() const { return touches_; }
    // The oldest touch of the list, or a touch in phase None when there is none.
    const TouchControl& primaryTouch() const;

private:
    friend class InputService;
    Touchscreen() = default;
    std::vector<TouchControl> touches_;
};

}  // namespace engine

#pragma once
// The mouse, when there is one. Positions are in screen pixels from the bottom-left corner.
#include "engine/input/ButtonControl.h"
#include "engine/math/Vector.h"

namespace engine {

enum class MouseButton { Left, Right, Middle };

class Mouse {
public:
    // Null when no mouse is connected (or no runtime exists).
    static Mouse* current();

    Vector2 position() const { return position_; }
    // Movement since the previous frame's sampling.
    Vector2 delta() const { return delta_; }
    // Wheel movement fed for this frame (y up is away from the user); zero in frames without any.
    Vector2 scroll() const { return scroll_; }

    const ButtonControl& leftButton() const { return buttons_[0]; }
    const ButtonControl& rightButton() const { return buttons_[1]; }
    const ButtonControl& middleButton() const { return buttons_[2]; }
    const ButtonControl& button(MouseButton which) const { return buttons_[static_cast<int>(which)]; }

private:
    friend class InputService;
    Mouse();
    Vector2 position_;
    Vector2 lastPosition_;
    Vector2 delta_;
    Vector2 scroll_;
    ButtonControl buttons_[3];
};

}  // namespace engine

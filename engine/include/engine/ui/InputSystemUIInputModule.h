#pragma once
// Feeds the input devices to the event system: put it beside the EventSystem. Each frame it forwards the
// mouse (moves, left/right/middle presses and releases, wheel) and every touch (touch id as the pointer id)
// to EventSystem::current(), so what a player does with the devices reaches buttons, scroll views and fields;
// the keyboard's text input and its editing keys (backspace, delete, enter, escape, arrows, home, end) go to
// the selected input field while it is being edited.
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"

namespace engine {

class InputSystemUIInputModule : public MonoBehaviour {
public:
    static void Reflect(TypeBuilder& type);

protected:
    void Update() override;

private:
    Vector2 lastMouse_{-1e9f, -1e9f};
};

}  // namespace engine

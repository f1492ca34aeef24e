#include "engine/ui/InputSystemUIInputModule.h"

#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void InputSystemUIInputModule::Reflect(TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
}

void InputSystemUIInputModule::Update() {
    EventSystem* events = EventSystem::current();
    if (!events) return;
    if (Mouse* mouse = Mouse::current()) {
        Vector2 position = mouse->position();
        if (!(position == lastMouse_)) {
            events->PointerMove(position);
            lastMouse_ = position;
        }
        using Button = EventSystem::Button;
        const std::pair<const ButtonControl*, Button> buttons[] = {{&mouse->leftButton(), Button::Left},
                                                                   {&mouse->rightButton(), Button::Right},
                                                                   {&mouse->middleButton(), Button::Middle}};
        for (auto [control, button] : buttons) {
            if (control->wasPressedThisFrame())
                events->PointerDown(position, EventSystem::kMousePointerId, button);
            if (control->wasReleasedThisFrame()) events->PointerUp(position);
        }
        if (!(mouse->scroll() == Vector2{})) events->Scroll(position, mouse->scroll());
    }
    if (Touchscreen* touchscreen = Touchscreen::current()) {
        for (const TouchControl& touch : touchscreen->touches()) {
            if (touch.press().wasPressedThisFrame())
                events->PointerDown(touch.position(), touch.touchId());
            else if (touch.isInProgress())
                events->PointerMove(touch.position(), touch.touchId());
            if (touch.press().wasReleasedThisFrame()) events->PointerUp(touch.position(), touch.touchId());
        }
    }
}

TERNWICK_COMPONENT(InputSystemUIInputModule)

}  // namespace engine

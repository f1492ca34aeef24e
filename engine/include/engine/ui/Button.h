#pragma once
// A clickable control. onClick.Invoke() is a programmatic click: it runs every listener, persistent and
// code, whatever the button's state. A click of the pointer through the event system (or a submit) runs them
// only when the button is interactable and active (IsInteractable, canvas groups included).
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UnityEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void Reflect(TypeBuilder& type);

    UnityEvent onClick;

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

private:
    void Press();
};

}  // namespace engine

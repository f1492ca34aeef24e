#pragma once
// Base of interactive UI controls: the interactable flag and the look of the current state.
// The event system keeps the pointer and selection state of a control (hovered, pressed, selected); a press
// selects the nearest interactable control above the object hit, as a click on a control focuses it.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public MonoBehaviour {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    static void Reflect(TypeBuilder& type);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable, enabled, active, and not blocked by a non-interactable canvas group above it.
    bool IsInteractable() const;

    // The graphic that shows the state (usually the control's own image).
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

    // Makes this control the event system's selection (or marks it selected when there is no event system).
    virtual void Select();
    // Disabled when not interactable; otherwise pressed, selected, highlighted (hovered) or normal.
    State currentState() const { return IsInteractable() ? state_ : State::Disabled; }
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return hasSelection_; }

protected:
    void OnDisable() override;

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    State state_ = State::Normal;

private:
    friend class EventSystem;
    void SetPointerInside(bool inside);
    void SetPointerDown(bool down);
    void SetHasSelection(bool selected);
    void RefreshState();

    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine

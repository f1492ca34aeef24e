#pragma once
// Base of interactive UI controls: the interactable flag and the look of the current state.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class Graphic;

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

    virtual void Select();
    State currentState() const { return state_; }

protected:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    State state_ = State::Normal;
};

}  // namespace engine

/*
 * Keeps an on/off state, shows it by enabling or disabling a graphic, and settles with an optional
 * group which toggles may be on. A click or submit flips the state; Set consults the group first,
 * then updates the graphic and calls the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/json/JsonFwd.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Reflect(TypeBuilder& type) {
    Selectable::Reflect(type);
    type.Field("isOn", &Toggle::isOn_)
        .Field("group", &Toggle::group_)
        .Field("graphic", &Toggle::graphic_)
        .Field("toggleTransition", &Toggle::toggleTransition)
        .Field("onValueChanged", &Toggle::onValueChanged);
}
TERNWICK_COMPONENT(Toggle)

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    // An inactive toggle only remembers its group; OnEnable comes back here to join it. Leaving
    // first and joining again is harmless, but moves the toggle to the end of the group's list.
    if (!group || !isActiveAndEnabled()) return;
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowState();
}

void Toggle::OnEnable() {
    SetGroup(group_.Get());
    ShowState();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    isOn_ = value;
    ToggleGroup* group = group_.Get();
    if (group && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // When switching off, isOn_ is already false, so AnyTogglesOn answers for the others.
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            bool refused = !isOn_;
            // Must be set before the others are told to go off: each of them asks the group
            // whether another toggle is on, and would refuse otherwise.
            isOn_ = true;
            group->NotifyToggleOn(this, notify);
            if (refused) return;  // the last toggle of a group that must keep one on stays on
        }
    }
    ShowState();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState() {
    if (Graphic* mark = graphic_.Get()) mark->SetEnabled(isOn_);
}

void Toggle::Flip() {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    Flip();
}

void Toggle::OnSubmit(BaseEventData&) {
    Flip();
}

void Toggle::DumpState(Json& out) const {
    out["isOn"] = isOn_;
}

}  // namespace engine

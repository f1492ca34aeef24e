/*
 * Keeps the toggles that exclude one another, in the order they joined, as references that may go
 * dead. When one comes on, NotifyToggleOn switches the others off through their own setters, and
 * those setters ask the group back through AnyTogglesOn and allowSwitchOff.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Reflect(TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
}
TERNWICK_COMPONENT(ToggleGroup)

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto& existing : toggles_)
        if (existing.Get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Dead references are cleared out on the same occasion.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Works on a copy, as a listener may add or remove toggles while the loop runs.
    auto toggles = toggles_;
    for (auto& other : toggles) {
        if (!other || other.Get() == toggle) continue;
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& toggle : toggles_)
        if (toggle && toggle->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& toggle : toggles_)
        if (toggle && toggle->isOn()) out.push_back(toggle.Get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool keep = allowSwitchOff_;
    // Without this permission the last toggle that is on would refuse to go off. The former value
    // is put back after the loop.
    allowSwitchOff_ = true;
    auto toggles = toggles_;
    for (auto& toggle : toggles) {
        if (!toggle) continue;
        if (sendCallback)
            toggle->SetIsOn(false);
        else
            toggle->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = keep;
}

// If one toggle must be on and none is, the first to have joined is chosen. If several are on, the
// earliest keeps its state: with the second and fourth on, the fourth goes off.
void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
        NotifyToggleOn(toggles_.front().Get());
    }
    auto active = ActiveToggles();
    for (std::size_t i = 1; i < active.size(); ++i) active[i]->SetIsOn(false);
}

}  // namespace engine

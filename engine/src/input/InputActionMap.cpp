/*
 * Owns a group of named actions and remembers whether the group is enabled.
 */
#include "engine/input/InputActionMap.h"

#include "input/NameMatch.h"

namespace engine {

InputAction& InputActionMap::AddAction(std::string name, std::string_view binding) {
    InputAction* action = FindAction(name);
    if (action) {
        // Adding a known name extends that action with another binding instead of creating a
        // duplicate.
        if (!binding.empty()) action->AddBinding(binding);
        return *action;
    }
    actions_.push_back(std::make_unique<InputAction>(std::move(name), binding));
    // An action added to an enabled map would otherwise stay off until the next Enable.
    if (enabled_) actions_.back()->Enable();
    return *actions_.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (auto& action : actions_)
        if (input_names::SameIgnoringCase(action->name(), name)) return action.get();
    return nullptr;
}

void InputActionMap::Enable() {
    enabled_ = true;
    for (auto& action : actions_) action->Enable();
}

void InputActionMap::Disable() {
    enabled_ = false;
    for (auto& action : actions_) action->Disable();
}

}  // namespace engine

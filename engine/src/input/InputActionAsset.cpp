/*
 * Owns action maps and finds maps and actions by name, ignoring case.
 */
#include "engine/input/InputActionAsset.h"

#include "input/NameMatch.h"

namespace engine {

InputActionMap& InputActionAsset::AddActionMap(std::string name) {
    // A name that differs only in case returns the existing map, so names stay unique.
    if (InputActionMap* map = FindActionMap(name)) return *map;
    maps_.push_back(std::make_unique<InputActionMap>(std::move(name)));
    return *maps_.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (auto& map : maps_)
        if (input_names::SameIgnoringCase(map->name(), name)) return map.get();
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view path) const {
    // "Player/Jump" searches only the map Player, while a plain "Jump" returns the first match in
    // the order the maps were added.
    if (auto slash = path.find('/'); slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(path.substr(0, slash));
        return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
    }
    for (auto& map : maps_)
        if (InputAction* action = map->FindAction(path)) return action;
    return nullptr;
}

void InputActionAsset::Enable() {
    for (auto& map : maps_) map->Enable();
}

void InputActionAsset::Disable() {
    for (auto& map : maps_) map->Disable();
}

}  // namespace engine

#pragma once
// A holder of action maps, as a game's input settings define them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"

namespace engine {

class InputActionAsset {
public:
    // A new map, or the existing one of that name.
    InputActionMap& AddActionMap(std::string name);
    // By name, ignoring case; null when missing.
    InputActionMap* FindActionMap(std::string_view name) const;
    // "Map/Action", or a bare action name searched in every map; null when missing.
    InputAction* FindAction(std::string_view path) const;
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }

    void Enable();
    void Disable();

private:
    std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace engine

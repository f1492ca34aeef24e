#pragma once
// A named set of actions, enabled and disabled together.
//
//   InputActionMap ui("UI");
//   ui.AddAction("Back", "<Keyboard>/escape");
//   ui.Enable();
//   if (ui.FindAction("Back")->WasPressedThisFrame()) ...
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine {

class InputActionMap {
public:
    explicit InputActionMap(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // A new action (enabled when the map is); an existing name gives the existing action, with the binding
    // added.
    InputAction& AddAction(std::string name, std::string_view binding = {});
    // By name, ignoring case; null when missing.
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }

private:
    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    bool enabled_ = false;
};

}  // namespace engine

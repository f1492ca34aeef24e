#pragma once
// Makes its toggles exclusive: turning one on turns the others off. Without allowSwitchOff one of them is
// always on: turning the last one off is refused, and at Start the first toggle is turned on when none is.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public MonoBehaviour {
public:
    static void Reflect(TypeBuilder& type);

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Keeps at most one toggle on, and one at least without allowSwitchOff.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine

#pragma once
// The feed popup panel of the lobby. For now it holds only what the tabs read: the side tabs of the
// panel.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class ExpandableTab;

class PopupPanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The panel that woke first in this scene, or null.
    static PopupPanel* Instance();

    std::vector<engine::Ref<ExpandableTab>> tabButtons;

protected:
    void Awake() override;
};

}  // namespace mossgrove

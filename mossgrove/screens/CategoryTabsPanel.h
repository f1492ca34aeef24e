#pragma once
// The category tabs panel of the lobby. For now it holds only what the UI kit reads: the tabs of its tab
// group.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class ExpandableTab;

class CategoryTabsPanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The panel that woke first in this scene, or null.
    static CategoryTabsPanel* Instance();

    std::vector<engine::Ref<ExpandableTab>> tabs;

protected:
    void Awake() override;
};

}  // namespace mossgrove

#pragma once
// The list screen of server records. For now it holds only what the UI kit reads: the tabs of its two tab
// groups.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class ExpandableTab;

class RecordListScreen : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The screen that woke first in this scene, or null.
    static RecordListScreen* Instance();

    std::vector<engine::Ref<ExpandableTab>> firstTabs;
    std::vector<engine::Ref<ExpandableTab>> secondTabs;

protected:
    void Awake() override;
};

}  // namespace mossgrove

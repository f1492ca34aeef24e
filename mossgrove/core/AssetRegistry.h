#pragma once
// The asset registry. For now it holds only what the tabs read: the tabs of its tab group; its first
// copy survives scene loads.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class ExpandableTab;

class AssetRegistry : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The kept instance, or null.
    static AssetRegistry* Instance();

    std::vector<engine::Ref<ExpandableTab>> tabSiblings;

protected:
    void Awake() override;
};

}  // namespace mossgrove

#pragma once
// A tab of a tab group that expands when chosen; for now only the component, so tab groups can list it.
#include "engine/object/Behaviour.h"

namespace mossgrove {

class ExpandableTab : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
};

}  // namespace mossgrove

#pragma once
// The tabbed screen. For now only its side panel's open flag and closing, which the click-outside closer
// uses: closing shows the closed state object in place of the open one.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class TabScreenController : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Shows the closed state object in place of the open one. Leaves isOpen as it is.
    void ClosePanelScaled();

    bool isOpen = false;  // the side panel is open
    engine::Ref<engine::GameObject> openStateObject;
    engine::Ref<engine::GameObject> closedStateObject;
};

}  // namespace mossgrove

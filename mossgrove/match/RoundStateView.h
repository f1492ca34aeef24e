#pragma once
// The round-state view of the match screen. For now it holds only what the item popups call: the two
// targeted helpers, which only log what they were used on.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace mossgrove {

// One action of the current round: its button, and whether the player may use it now.
struct RoundActionItem {
    engine::Ref<engine::Button> button;
    bool usable = false;
};

class RoundStateView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The view that woke first in this scene, or null.
    static RoundStateView* Instance();

    // The actions of an item popup's two marker buttons; `target` is the popup.
    void UseTargetedHelper1(engine::GameObject* target);
    void UseTargetedHelper2(engine::GameObject* target);

    // The round's actions, filled by the match controller.
    std::vector<RoundActionItem> actionItems;

protected:
    void Awake() override;
};

}  // namespace mossgrove

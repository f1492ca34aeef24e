#pragma once
// The round-state view of the match screen. For now it holds only what the item popups call: the two
// targeted helpers, which only log what they were used on.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

namespace mossgrove {

class RoundStateView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The view that woke first in this scene, or null.
    static RoundStateView* Instance();

    // The actions of an item popup's two marker buttons; `target` is the popup.
    void UseTargetedHelper1(engine::GameObject* target);
    void UseTargetedHelper2(engine::GameObject* target);

protected:
    void Awake() override;
};

}  // namespace mossgrove

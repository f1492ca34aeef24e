#pragma once
// The action board of the match screen. For now it holds only what the UI kit calls: the tabs of the
// action-board tab group and the reward request of a slot, answered at once.
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class ExpandableTab;

class ActionBoardView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The view that woke first in this scene, or null.
    static ActionBoardView* Instance();

    // When the index names a slot whose item the player holds (its count above zero), shows the slot's
    // reward parts and answers true; otherwise one error line and false. The answer is always called once.
    void PlayReward(int index, const std::function<void(bool)>& answer);

    std::vector<engine::Ref<ExpandableTab>> tabs;              // the action-board tab group
    std::vector<engine::Ref<engine::GameObject>> rewardParts;  // one per slot
    std::vector<int> slotCounts;                               // held items per slot

protected:
    void Awake() override;
};

}  // namespace mossgrove

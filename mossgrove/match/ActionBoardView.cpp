#include "match/ActionBoardView.h"

#include <string>

#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "match/MatchTexts.h"
#include "ui/panels/ExpandableTab.h"

namespace mossgrove {

void ActionBoardView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("tabs", &ActionBoardView::tabs);
    type.Field("rewardParts", &ActionBoardView::rewardParts);
    type.Field("slotCounts", &ActionBoardView::slotCounts);
}

TERNWICK_COMPONENT(ActionBoardView)

ActionBoardView* ActionBoardView::Instance() {
    return Singleton<ActionBoardView>::Get();
}

void ActionBoardView::Awake() {
    Singleton<ActionBoardView>::Claim(this, WakeRule::SceneKeepFirst);
}

void ActionBoardView::PlayReward(int index, const std::function<void(bool)>& answer) {
    const bool held = index >= 0 && static_cast<std::size_t>(index) < slotCounts.size() &&
                      slotCounts[static_cast<std::size_t>(index)] > 0;
    if (!held) {
        engine::Log::Error(FormatText(match_texts::kBoardNoReward, {std::to_string(index)}), this);
        if (answer) answer(false);
        return;
    }
    if (static_cast<std::size_t>(index) < rewardParts.size() && rewardParts[static_cast<std::size_t>(index)])
        rewardParts[static_cast<std::size_t>(index)]->SetActive(true);
    if (answer) answer(true);
}

}  // namespace mossgrove

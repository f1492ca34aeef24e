/*
 * Fills a reward label from one entry: the kind picks a sprite by its position in the shared kind
 * list, and the amount is written as digits. Icon and text are handled apart, so an unknown kind,
 * a missing sprite or a missing image still leaves the amount written.
 */
#include "ui/rewards/RewardLabelView.h"

#include <string>

#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"
#include "ui/rewards/RewardKinds.h"

namespace mossgrove {

namespace texts = ui_texts;

void RewardLabelView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("amountText", &RewardLabelView::amountText)
        .Field("iconImage", &RewardLabelView::iconImage)
        .Field("rewardSprites", &RewardLabelView::rewardSprites);
}

void RewardLabelView::SetData(const RewardEntry& entry) {
    if (const auto kind = RewardKindIndex(entry.kind)) {
        // The sprite list may be shorter than the kind list, so the index is checked first: with 5
        // sprites, position 6 gives null, and the old icon stays with a warning.
        engine::Sprite* sprite = *kind < rewardSprites.size() ? rewardSprites[*kind].Get() : nullptr;
        if (!sprite)
            engine::Log::Warning(FormatText(texts::kRewardLabelNoSprite, {entry.kind}), this);
        else
            SetIcon(sprite);
    }
    if (!amountText) return engine::Log::Warning(texts::kRewardLabelNoText, this);
    amountText->SetText(std::to_string(entry.amount));
}

void RewardLabelView::SetIcon(engine::Sprite* sprite) {
    if (!iconImage) return engine::Log::Warning(texts::kRewardLabelNoImage, this);
    iconImage->SetSprite(sprite);
}

TERNWICK_COMPONENT(RewardLabelView)

}  // namespace mossgrove

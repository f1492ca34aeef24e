/*
 * Passes a sprite on to the reward's icon image, and reflects that image so it can be set from
 * outside.
 */
#include "ui/RewardLabelView.h"

#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void RewardLabelView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("icon", &RewardLabelView::icon);
}

void RewardLabelView::SetIcon(engine::Sprite* sprite) {
    if (icon) icon->SetSprite(sprite);
}

TERNWICK_COMPONENT(RewardLabelView)

}  // namespace mossgrove

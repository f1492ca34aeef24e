#include "match/PlayerSlotView.h"

#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void PlayerSlot::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
}

void PlayerSlotView::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("slots", &PlayerSlotView::slots);
}

TERNWICK_COMPONENT(PlayerSlot)
TERNWICK_COMPONENT(PlayerSlotView)

}  // namespace mossgrove

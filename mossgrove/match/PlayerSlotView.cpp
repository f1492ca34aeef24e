#include "match/PlayerSlotView.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace mossgrove {

void PlayerSlot::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("counter", &PlayerSlot::counter)
        .Field("counterText", &PlayerSlot::counterText)
        .Field("image", &PlayerSlot::image)
        .Field("sprite", &PlayerSlot::sprite)
        .Field("recordId", &PlayerSlot::recordId)
        .Field("marker", &PlayerSlot::marker);
}

void PlayerSlotView::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("slots", &PlayerSlotView::slots);
}

void PlayerSlotView::SetSlotsActive(bool active) {
    for (auto& slot : slots)
        if (slot) slot->gameObject()->SetActive(active);
}

void PlayerSlotView::SetSlotActive(int index, bool active) {
    if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(index)]) return;
    slots[static_cast<std::size_t>(index)]->gameObject()->SetActive(active);
}

void PlayerSlotView::SetSlotValue(int index, int value) {
    if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(index)]) return;
    PlayerSlot& slot = *slots[static_cast<std::size_t>(index)];
    slot.counter = value;
    if (slot.counterText) slot.counterText->SetText(std::to_string(value));
}

bool PlayerSlotView::SetRecordMarker(int id, bool shown) {
    for (auto& slot : slots) {
        if (!slot || slot->recordId != id) continue;
        if (slot->marker) slot->marker->SetActive(shown);
        return true;
    }
    return false;
}

void PlayerSlotView::ResetSlotCounters() {
    for (auto& slot : slots) {
        if (!slot) continue;
        slot->counter = 0;
        if (slot->counterText) slot->counterText->SetText("0");
    }
}

void PlayerSlotView::RefreshSlotSprites() {
    for (auto& slot : slots)
        if (slot && slot->image) slot->image->SetSprite(slot->sprite.Get());
}

void PlayerSlotView::RefreshSlotRows() {
    for (auto& slot : slots)
        if (slot && slot->counterText) slot->counterText->SetText(std::to_string(slot->counter));
}

void PlayerSlotView::SetAllSlotsOff() {
    for (auto& slot : slots)
        if (slot && slot->image) slot->image->gameObject()->SetActive(false);
}

void PlayerSlotView::HideAllSlots() {
    for (auto& slot : slots)
        if (slot) slot->gameObject()->SetActive(false);
}

TERNWICK_COMPONENT(PlayerSlot)
TERNWICK_COMPONENT(PlayerSlotView)

}  // namespace mossgrove

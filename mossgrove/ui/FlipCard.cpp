/*
 * Turns a card by toggling one flag and setting both faces from it, so the two are never meant to
 * show together. A face that is not set is skipped, but the flag still changes.
 */
#include "ui/FlipCard.h"

#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void FlipCard::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("front", &FlipCard::front);
    type.Field("back", &FlipCard::back);
    type.Field("duration", &FlipCard::duration);
    type.Method("Flip", &FlipCard::Flip);
}

void FlipCard::Flip() {
    flipped_ = !flipped_;
    if (front) front->SetActive(!flipped_);
    if (back) back->SetActive(flipped_);
}

void FlipCard::FlipBackIfFlipped() {
    if (flipped_) Flip();
}

TERNWICK_COMPONENT(FlipCard)

}  // namespace mossgrove

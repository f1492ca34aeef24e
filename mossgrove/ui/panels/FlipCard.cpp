/*
 * Turns a card in two halves through an edge-on pose and swaps the faces there, where the swap is
 * least visible. Flip checks the preconditions and starts FlipRoutine, which ends in Finish;
 * OnDisable takes the same last steps when the routine is cut short. `flipped_` keeps the old side
 * until Finish toggles it, so during a flip it names the side being left.
 */
#include "ui/panels/FlipCard.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace {
const engine::Quaternion kMiddle = engine::Quaternion::Euler(0, 90, 0);
const engine::Quaternion kFront = engine::Quaternion::Euler(0, 0, 0);
const engine::Quaternion kBack = engine::Quaternion::Euler(0, 180, 0);
}  // namespace

void FlipCard::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("front", &FlipCard::front);
    type.Field("back", &FlipCard::back);
    type.Field("duration", &FlipCard::duration);
    type.Method("Flip", &FlipCard::Flip);
    type.Method("FlipBackIfFlipped", &FlipCard::FlipBackIfFlipped);
}

TERNWICK_COMPONENT(FlipCard)

void FlipCard::Flip() {
    if (flipping_) return;
    if (!front || !back) {
        engine::Log::Warning(ui_texts::kFlipCardNoFaces, this);
        return;
    }
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(FlipRoutine());
}

void FlipCard::FlipBackIfFlipped() {
    if (flipped_ && !flipping_) Flip();
}

void FlipCard::OnDisable() {
    if (!flipping_) return;
    StopAllCoroutines();
    // Must come before Finish: ShowFaces needs the old `flipped_`, which Finish inverts. In a
    // first flip it is false, so the back is shown and the card ends at (0, 180, 0) with
    // `flipped_` true.
    ShowFaces(flipped_);
    Finish();
}

void FlipCard::ShowFaces(bool frontShown) {
    if (front) front->SetActive(frontShown);
    if (back) back->SetActive(!frontShown);
}

void FlipCard::Finish() {
    transform()->SetRotation(flipped_ ? kFront : kBack);
    flipping_ = false;
    flipped_ = !flipped_;
}

engine::Routine FlipCard::FlipRoutine() {
    flipping_ = true;
    // A duration of 0.5 gives two halves of 0.25 s. With a duration of 0 neither loop runs, so
    // nothing is divided by zero and the card goes straight to its end pose.
    const float half = duration / 2;
    const engine::Quaternion start = transform()->rotation();
    const engine::Quaternion end = flipped_ ? kFront : kBack;
    float elapsed = 0;
    while (elapsed < half) {
        transform()->SetRotation(
            engine::Quaternion::Lerp(start, kMiddle, std::clamp(elapsed / half, 0.0f, 1.0f)));
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    transform()->SetRotation(kMiddle);
    ShowFaces(flipped_);
    elapsed = 0;
    while (elapsed < half) {
        transform()->SetRotation(
            engine::Quaternion::Lerp(kMiddle, end, std::clamp(elapsed / half, 0.0f, 1.0f)));
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    Finish();
}

}  // namespace mossgrove

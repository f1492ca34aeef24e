/*
 * Builds one looping sequence out of a small up-and-down sequence per item, and remembers where
 * each item stood in homes_. Those stored positions are both the base of the bounce and what a
 * rebuild restores.
 */
#include "ui/animators/WaveBouncer.h"

#include "engine/serial/TypeRegistry.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"

namespace mossgrove {

void WaveBouncer::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("items", &WaveBouncer::items)
        .Field("height", &WaveBouncer::height)
        .Field("bounceDuration", &WaveBouncer::bounceDuration)
        .Field("stagger", &WaveBouncer::stagger)
        .Field("loopDelay", &WaveBouncer::loopDelay);
}

void WaveBouncer::Start() {
    BuildWave();
}

void WaveBouncer::OnDestroy() {
    // The items may outlive this component; nobody could stop their wave afterwards.
    wave_.Kill();
}

engine::Sequence WaveBouncer::BuildWave() {
    wave_.Kill();
    // Restoring comes before the positions are read again: an item caught in mid-bounce would
    // otherwise record its raised position as its home.
    for (const auto& [item, home] : homes_)
        if (item) item->SetAnchoredPosition(home);
    homes_.clear();
    for (const auto& item : items)
        if (item) homes_.emplace_back(item, item->anchoredPosition());

    const float half = bounceDuration / 2;
    wave_ = engine::DOTween::Sequence();
    float start = 0;
    // Missing items were left out of homes_, so they use up no stagger. With the defaults the
    // second item starts at 0.15 s, peaks at 0.45 s and lands at 0.75 s.
    for (const auto& [item, home] : homes_) {
        engine::Sequence bounce = engine::DOTween::Sequence();
        bounce.Append(engine::DOAnchorPosY(item.Get(), home.y + height, half).SetEase(engine::Ease::OutSine))
            .Append(engine::DOAnchorPosY(item.Get(), home.y, half).SetEase(engine::Ease::InSine));
        wave_.Insert(start, bounce);
        start += stagger;
    }
    wave_.AppendInterval(loopDelay).SetLoops(-1, engine::LoopType::Restart);
    return wave_;
}

TERNWICK_COMPONENT(WaveBouncer)

}  // namespace mossgrove

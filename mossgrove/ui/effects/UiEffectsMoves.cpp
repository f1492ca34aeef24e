// The moves, flights and the shake of the UI-effects service.
#include <array>
#include <string>

#include "core/TextFormat.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

using engine::Ease;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
namespace texts = ui_texts;

namespace {

// Builds the tweens that move, turn, scale, fade and shake UI objects. A null pointer ends the
// call before a tween is made; a method that returns a tween or sequence then returns an empty
// one. End points are read once, at the call, so a target that moves later is not followed.
// MoveSequenceLinear, the two flights and the hop first kill tweens that have the item as their
// target; the other moves leave running tweens alone.
constexpr float kSlideInSeconds = 0.5f;
// An end value for the anchored y, not a distance: a panel at y 200 travels 800 units.
constexpr float kSlideInY = 1000;
constexpr float kAnchoredMoveSeconds = 1.0f;
// Ten offsets and one step home make 11 steps, so a shake lasts 0.55 s.
constexpr float kShakeStepSeconds = 0.05f;

void Warn(std::string_view pattern, std::string_view operation) {
    engine::Log::Warning(FormatText(pattern, {operation}));
}

}  // namespace

void UiEffects::MoveRotateFade(GameObject* target, Vector3 offset, float alpha, Vector3 rotation,
                               float duration, std::function<void()> onComplete) {
    // Returns without a warning, unlike the other moves, and onComplete is not called.
    if (!target) return;
    Transform* transform = target->transform();
    engine::Sequence sequence = engine::DOTween::Sequence();
    // Join sets the turn beside the move, so both span the same duration. FastBeyond360 keeps
    // turns past a full circle: from 0 to 720 degrees spins twice instead of standing still.
    sequence
        .Append(engine::DOMove(transform, transform->position() + offset, duration).SetEase(Ease::OutQuad))
        .Join(engine::DORotate(transform, rotation, duration, engine::RotateMode::FastBeyond360)
                  .SetEase(Ease::OutQuad));
    // The fade needs a CanvasGroup; without one alpha is ignored and the object still moves and
    // turns.
    if (auto* group = target->GetComponent<engine::CanvasGroup>())
        sequence.Join(engine::DOFade(group, alpha, duration).SetEase(Ease::OutQuad));
    if (onComplete) sequence.OnComplete(std::move(onComplete));
}

engine::Sequence UiEffects::BuildShakeSequence(Transform* target) {
    if (!target) {
        Warn(texts::kEffectsNoTarget, texts::kOpShake);
        return {};
    }
    // Offsets count from home, not from the step before, so going from -5 to 5 in x covers 10
    // units.
    static constexpr std::array<Vector2, 10> kOffsets{
        {{-5, 0}, {5, 0}, {-5, -5}, {5, 5}, {-5, 0}, {5, -5}, {5, 0}, {5, 5}, {5, 0}, {5, -5}}};
    const Vector3 home = target->localPosition();
    engine::Sequence shake = engine::DOTween::Sequence();
    for (Vector2 offset : kOffsets)
        shake.Append(
            engine::DOLocalMove(target, {home.x + offset.x, home.y + offset.y, home.z}, kShakeStepSeconds));
    shake.Append(engine::DOLocalMove(target, home, kShakeStepSeconds));
    return shake.SetEase(Ease::Linear);
}

engine::Tweener UiEffects::MoveAnchoredTo(engine::RectTransform* target, Vector2 position, float duration) {
    if (!target) {
        Warn(texts::kEffectsNoTarget, texts::kOpMoveAnchoredTo);
        return {};
    }
    return engine::DOAnchorPos(target, position, duration).SetEase(Ease::OutCubic);
}

engine::Tweener UiEffects::MoveAnchoredPosition(engine::RectTransform* target, Vector2 position) {
    return MoveAnchoredTo(target, position, kAnchoredMoveSeconds);
}

// An anchored position counts from the rect's own anchors, so the copied value puts the item on
// the target only when parent, anchors and pivot agree.
void UiEffects::MatchAnchoredPosition(engine::RectTransform* item, engine::RectTransform* target,
                                      float duration) {
    if (!item || !target) return Warn(texts::kEffectsNoItemOrTarget, texts::kOpFlyTo);
    MoveAnchoredTo(item, target->anchoredPosition(), duration);
}

namespace {
engine::Tweener SlideToY(GameObject* panel, float y) {
    engine::RectTransform* rect = panel ? panel->rectTransform() : nullptr;
    if (!rect) {
        Warn(panel ? texts::kEffectsNoRect : texts::kEffectsNoTarget, texts::kOpSlideIn);
        return {};
    }
    // Activated first so that the slide can be seen. The current x is passed back as its own end
    // value, which leaves only y to change.
    panel->SetActive(true);
    return engine::DOAnchorPos(rect, {rect->anchoredPosition().x, y}, kSlideInSeconds).SetEase(Ease::OutCubic);
}
}  // namespace

engine::Tweener UiEffects::SlideInFromOffset(GameObject* panel) { return SlideToY(panel, kSlideInY); }

engine::Tweener UiEffects::SlideToBaseline(GameObject* panel) { return SlideToY(panel, 0); }

engine::Tweener UiEffects::MoveTo(Transform* item, Transform* target, float duration) {
    if (!item || !target) {
        Warn(texts::kEffectsNoItemOrTarget, texts::kOpMoveTo);
        return {};
    }
    return engine::DOMove(item, target->position(), duration).SetEase(Ease::OutCubic);
}

engine::Sequence UiEffects::MoveSequenceLinear(Transform* item, Vector3 point, float duration) {
    if (!item) {
        Warn(texts::kEffectsNoTarget, texts::kOpMoveSequence);
        return {};
    }
    // Kept for the way back. Each leg takes the full duration, so 0.5 gives a round trip of 1 s.
    const Vector3 home = item->position();
    engine::DOKill(item);
    engine::Sequence there = engine::DOTween::Sequence();
    there.Append(engine::DOMove(item, point, duration).SetEase(Ease::Linear))
        .Append(engine::DOMove(item, home, duration).SetEase(Ease::Linear));
    return there;
}

void UiEffects::FlyTo(Transform* item, Transform* target, Vector3 scale, float duration, bool animate) {
    if (!item || !target) return Warn(texts::kEffectsNoItemOrTarget, texts::kOpFlyTo);
    // Has to precede both branches: a tween still running on the item would overwrite the place
    // and scale set directly below.
    engine::DOKill(item);
    if (!animate) {
        item->SetPosition(target->position());
        item->SetLocalScale(scale);
        return;
    }
    engine::DOTween::Sequence()
        .Append(engine::DOMove(item, target->position(), duration).SetEase(Ease::OutCubic))
        .Join(engine::DOScale(item, scale, duration).SetEase(Ease::OutBack));
}

void UiEffects::FlyToAndScale(Transform* item, Transform* target, Vector3 scale, float duration,
                              std::function<void()> onComplete) {
    if (!item || !target) return Warn(texts::kEffectsNoItemOrTarget, texts::kOpFlyTo);
    engine::DOKill(item);
    engine::Sequence flight = engine::DOTween::Sequence();
    flight.Append(engine::DOMove(item, target->position(), duration).SetEase(Ease::OutQuart))
        .Join(engine::DOScale(item, scale, duration).SetEase(Ease::OutBack));
    // Called on completion only; with a null item or target the method has already returned, so a
    // caller waiting for it must pass both.
    if (onComplete) flight.OnComplete(std::move(onComplete));
}

engine::Sequence UiEffects::MoveAndPopSequence(Transform* item, Transform* anchor, float jumpPower,
                                               float duration, Vector3 offset,
                                               std::function<void()> onComplete) {
    if (!item || !anchor) {
        Warn(texts::kEffectsNoItemOrTarget, texts::kOpMoveAndPop);
        return {};
    }
    const Vector3 end = anchor->position() + offset;
    engine::DOKill(item);
    engine::Sequence hop = engine::DOTween::Sequence();
    hop.Append(engine::DOJump(item, end, jumpPower, 1, duration).SetEase(Ease::InOutQuad))
        .Join(engine::DOScale(item, Vector3::one(), duration).SetEase(Ease::OutBack))
        .OnComplete([held = Ref<Transform>(item), end, done = std::move(onComplete)] {
            // The item may be destroyed during the hop, hence the Ref. Setting the end values
            // again makes the landing exact, and done runs even when the item is gone.
            if (held) {
                held->SetPosition(end);
                held->SetLocalScale(Vector3::one());
            }
            if (done) done();
        });
    return hop;
}

void UiEffects::CopyPosition(Transform* from, Transform* to) {
    if (!from || !to) return Warn(texts::kEffectsNoItemOrTarget, texts::kOpCopyPosition);
    to->SetPosition(from->position());
}

}  // namespace mossgrove

/*
 * Creates tweens in the shared TweenService and offers the calls that act on many of them at once.
 * A creator reserves a slot, sets up its record and returns a light handle of slot and generation.
 * The calls that kill or count use Find and answer zero or false when there is no service.
 */
#include "engine/tween/DOTween.h"

#include <string>

#include "engine/runtime/Log.h"
#include "engine/tween/TweenTexts.h"
#include "tween/TweenService.h"

namespace engine {

namespace tween_detail {

NewTweener CreateTweener(Object* target, const TweenerOps* ops, float duration, bool snapping) {
    TweenService& service = TweenService::Get();
    const std::uint32_t slot = service.Create(TweenKind::Tweener, target, duration);
    TweenRecord& record = service.At(slot);
    record.ops = ops;
    // Only a tweener with ops has something to write to its target; without ops the flag stays as
    // Create left it.
    if (ops) record.flags &= static_cast<std::uint16_t>(~kNoApply);
    if (snapping) record.flags |= kSnapping;
    // The data pointer is for filling the tweener's storage straight after creation, as MakeJump
    // and InitPath do.
    return {Tweener(slot, record.generation), &record.tweener};
}

Tweener NullTarget(const char* shortcut) {
    Log::Error(std::string(tween_texts::kNullTarget) + shortcut);
    // The empty handle lets a shortcut return normally after a null target, with the error in the
    // log.
    return {};
}

}  // namespace tween_detail

namespace DOTween {

using tween_detail::TweenService;

engine::Sequence Sequence() {
    TweenService& service = TweenService::Get();
    const std::uint32_t slot = service.Create(tween_detail::TweenKind::Sequence, nullptr, 0.0f);
    return engine::Sequence(slot, service.At(slot).generation);
}

Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    TweenService& service = TweenService::Get();
    // The delay is simply the duration of a tweener without target or ops, so nothing is animated
    // and the callback runs on completion.
    const std::uint32_t slot = service.Create(tween_detail::TweenKind::Tweener, nullptr, delay);
    service.SetEase(service.At(slot), Ease::Linear, kDefaultOvershoot, 0.0f);
    Tween tween(TweenBase(slot, service.At(slot).generation));
    return tween.SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
}

int Kill(Object* target, bool complete) {
    TweenService* service = TweenService::Find();
    return service ? service->KillTarget(target, complete) : 0;
}

int KillAll(bool complete) {
    TweenService* service = TweenService::Find();
    return service ? service->KillAll(complete) : 0;
}

bool IsTweening(Object* target) {
    TweenService* service = TweenService::Find();
    return service && service->IsTweening(target);
}

int TotalActiveTweens() {
    TweenService* service = TweenService::Find();
    return service ? service->CountActive(false) : 0;
}

int TotalPlayingTweens() {
    TweenService* service = TweenService::Find();
    return service ? service->CountActive(true) : 0;
}

void SetDefaultEase(Ease ease, float overshootOrAmplitude, float period) {
    TweenService& service = TweenService::Get();
    // Unset cannot itself be the default, so it selects OutQuad.
    service.defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease;
    service.defaultOvershoot = overshootOrAmplitude;
    service.defaultPeriod = period;
}

Ease DefaultEase() {
    return TweenService::Get().defaultEase;
}

}  // namespace DOTween

}  // namespace engine

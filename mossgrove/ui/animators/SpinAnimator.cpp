/*
 * Keeps one endless rotation tween in a single handle, which starting, stopping and destruction
 * all kill. Awake has to find the target first: without it StartSpin returns at once, while
 * StopSpin still kills the tween and logs.
 */
#include "ui/animators/SpinAnimator.h"

#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/Shortcuts.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void SpinAnimator::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("speed", &SpinAnimator::speed);
    type.Method("StartSpin", &SpinAnimator::StartSpin);
    type.Method("StopSpin", &SpinAnimator::StopSpin);
}

void SpinAnimator::Awake() {
    target = gameObject()->rectTransform();
    if (!target) engine::Log::Warning(ui_texts::kSpinNoTarget, this);
}

void SpinAnimator::OnDestroy() {
    spin_.Kill();
}

void SpinAnimator::StartSpin() {
    if (!target) return;
    // Killed before the speed check, so a rejected speed also ends a spin already running.
    spin_.Kill();
    std::string speedText = engine::Dump(engine::Json(speed));
    if (!(speed > 0)) {  // a turn would take forever, or run backwards in time
        engine::Log::Warning(FormatText(ui_texts::kSpinBadSpeed, {speedText}), this);
        return;
    }
    // A speed of 100 gives 3.6 s a turn. FastBeyond360 allows the whole turn; the shortest way
    // from upright to -360 would be no movement.
    spin_ = engine::DOLocalRotate(target.Get(), {0, 0, -360}, 360 / speed, engine::RotateMode::FastBeyond360)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart);
    engine::Log::Info(FormatText(ui_texts::kSpinStarted, {speedText}), this);
}

void SpinAnimator::StopSpin() {
    spin_.Kill();
    if (target) target->SetLocalRotation(engine::Quaternion::identity());
    engine::Log::Info(ui_texts::kSpinStopped, this);
}

TERNWICK_COMPONENT(SpinAnimator)

}  // namespace mossgrove

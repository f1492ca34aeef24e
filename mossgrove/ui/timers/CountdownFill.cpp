/*
 * Drains an image's fill with a linear tween held in drain_. AnimateFill, ResetFill, StopFill and
 * OnDestroy each begin by killing that tween, so one component has at most one drain and a killed
 * drain does not call back.
 */
#include "ui/timers/CountdownFill.h"

#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/UiShortcuts.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void CountdownFill::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("fillImage", &CountdownFill::fillImage)
        .Field("duration", &CountdownFill::duration)
        .Method("ResetFill", &CountdownFill::ResetFill)
        .Method("StopFill", &CountdownFill::StopFill);
}

void CountdownFill::Awake() {
    if (fillImage) fillImage->SetFillAmount(1);
}

void CountdownFill::OnDestroy() {
    drain_.Kill();
}

// Logs the missing image itself, so AnimateFill and ResetFill need only test the result.
bool CountdownFill::HasFill() {
    if (fillImage) return true;
    engine::Log::Error(ui_texts::kTimerNoFill, this);
    return false;
}

void CountdownFill::AnimateFill(std::function<void()> onDone) {
    drain_.Kill();
    // Without an image onDone is dropped uncalled, and the earlier drain has already been stopped.
    if (!HasFill()) return;
    fillImage->SetFillAmount(1);
    drain_ = engine::DOFillAmount(fillImage.Get(), 0.0f, duration)
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([onDone = std::move(onDone)] {
                     if (onDone) onDone();
                 });
}

void CountdownFill::ResetFill() {
    drain_.Kill();
    if (HasFill()) fillImage->SetFillAmount(1);
}

void CountdownFill::StopFill() {
    drain_.Kill();
}

TERNWICK_COMPONENT(CountdownFill)

}  // namespace mossgrove

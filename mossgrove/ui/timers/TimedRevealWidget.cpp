/*
 * Pulses one transform's scale with a coroutine that runs until it is stopped or its target is
 * gone. Begin starts that coroutine and keeps its handle, so a repeated call does not add a second
 * pulse. ResetState stops it and then restores scale, rotation and visibility by hand, because the
 * pulse leaves behind whatever scale its last frame set.
 */
#include "ui/timers/TimedRevealWidget.h"

#include <cmath>
#include <numbers>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace {
void Show(engine::Component* part) {
    if (part) part->gameObject()->SetActive(true);
}
}  // namespace

void TimedRevealWidget::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("pulseTarget", &TimedRevealWidget::pulseTarget)
        .Field("secondElement", &TimedRevealWidget::secondElement)
        .Field("minimumScale", &TimedRevealWidget::minimumScale)
        .Field("maximumScale", &TimedRevealWidget::maximumScale)
        .Field("frequency", &TimedRevealWidget::frequency)
        .Field("shownPart", &TimedRevealWidget::shownPart)
        .Method("Begin", &TimedRevealWidget::Begin)
        .Method("ResetState", &TimedRevealWidget::ResetState);
}

void TimedRevealWidget::Begin() {
    if (!secondElement || !pulseTarget) {
        engine::Log::Error(ui_texts::kRevealNoTargets, this);
        return;
    }
    if (!pulseRoutine_.IsRunning()) {
        // An inactive object loses only the pulse: the shown part below is still switched on.
        if (gameObject()->activeInHierarchy())
            pulseRoutine_ = StartCoroutine(PulseRoutine());
        else
            engine::Log::Warning(ui_texts::kRevealInactive, this);
    }
    Show(shownPart.Get());
}

void TimedRevealWidget::ResetState() {
    StopCoroutine(extraRoutine);
    extraRoutine = {};
    StopCoroutine(pulseRoutine_);
    pulseRoutine_ = {};
    Show(pulseTarget.Get());
    Show(secondElement.Get());
    Show(shownPart.Get());
    if (pulseTarget) pulseTarget->SetLocalScale({1, 1, 1});
    if (secondElement) {
        secondElement->SetLocalRotation(engine::Quaternion::identity());
        secondElement->gameObject()->SetActive(false);
    }
}

engine::Routine TimedRevealWidget::PulseRoutine() {
    for (;;) {
        // Tested again after every frame, since the target can go away while the routine is
        // suspended.
        if (!pulseTarget) co_return;
        pulseTarget->gameObject()->SetActive(true);
        // The sine is mapped from -1..1 to 0..1 and then to the scale range. With the defaults, a
        // clock of 0.25 s gives sine 1 and scale 1.1, and 0.75 s gives sine -1 and scale 1.0.
        const double phase = std::sin(engine::Time::timeAsDouble * frequency * 2 * std::numbers::pi);
        const float v = minimumScale + (maximumScale - minimumScale) *
                                           engine::Mathf::Clamp01(static_cast<float>((phase + 1) / 2));
        pulseTarget->SetLocalScale({v, v, 1});
        co_await engine::NextFrame{};
    }
}

TERNWICK_COMPONENT(TimedRevealWidget)

}  // namespace mossgrove

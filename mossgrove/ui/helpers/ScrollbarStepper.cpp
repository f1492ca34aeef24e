/*
 * Both directions share StepBy, which adds a signed step to the scrollbar's current value, so
 * moves made by dragging are taken into account.
 */
#include "ui/helpers/ScrollbarStepper.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void ScrollbarStepper::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("scrollbar", &ScrollbarStepper::scrollbar)
        .Field("step", &ScrollbarStepper::step)
        .Method("StepUp", &ScrollbarStepper::StepUp)
        .Method("StepDown", &ScrollbarStepper::StepDown);
}

void ScrollbarStepper::StepUp() {
    StepBy(step);
}

void ScrollbarStepper::StepDown() {
    StepBy(-step);
}

void ScrollbarStepper::StepBy(float delta) {
    if (!scrollbar) {
        engine::Log::Warning(ui_texts::kStepperNoScrollbar, this);
        return;
    }
    // Near an end the step is cut short: 0.95 + 0.1 gives 1, and the following step down starts
    // from 1.
    scrollbar->SetValue(engine::Mathf::Clamp01(scrollbar->value() + delta));
}

TERNWICK_COMPONENT(ScrollbarStepper)

}  // namespace mossgrove

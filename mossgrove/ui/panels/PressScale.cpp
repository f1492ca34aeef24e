/*
 * Scales a control down on press and puts back the scale stored in Awake on release, exit or
 * disable. The pointer handlers only forward to Press and Release, which can also be called
 * directly.
 */
#include "ui/panels/PressScale.h"

#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void PressScale::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("pressFactor", &PressScale::pressFactor);
    type.Method("Press", &PressScale::Press);
    type.Method("Release", &PressScale::Release);
}

TERNWICK_COMPONENT(PressScale)

void PressScale::Awake() {
    target_ = dynamic_cast<engine::RectTransform*>(transform());
    if (target_) savedScale_ = target_->localScale();
}

void PressScale::Press() {
    if (!target_) {
        engine::Log::Warning(ui_texts::kPressScaleNoTarget, this);
        return;
    }
    // Computed from the saved scale and not the current one, so two presses in a row give 0.9 and
    // not 0.81. The release then restores the exact value without dividing.
    target_->SetLocalScale(
        {savedScale_.x * pressFactor, savedScale_.y * pressFactor, savedScale_.z * pressFactor});
}

void PressScale::Release() {
    if (target_) target_->SetLocalScale(savedScale_);
}

void PressScale::OnPointerDown(engine::PointerEventData&) {
    Press();
}
void PressScale::OnPointerUp(engine::PointerEventData&) {
    Release();
}
void PressScale::OnPointerExit(engine::PointerEventData&) {
    Release();
}
void PressScale::OnDisable() {
    Release();
}

}  // namespace mossgrove

/*
 * Runs one endless yoyo rotation on a target that may be another object's transform. Starting,
 * stopping and waking all resolve the target first, and the single tween handle is killed before a
 * new swing or a reset.
 */
#include "ui/animators/SwingAnimator.h"

#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/Shortcuts.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void SwingAnimator::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("angle", &SwingAnimator::angle);
    type.Field("halfPeriod", &SwingAnimator::halfPeriod);
    type.Field("target", &SwingAnimator::target);
    type.Method("StartSwing", &SwingAnimator::StartSwing);
    type.Method("StopSwing", &SwingAnimator::StopSwing);
}

void SwingAnimator::Awake() {
    EnsureTarget();
}

void SwingAnimator::OnDestroy() {
    // The tween belongs to the target, which may outlive this component; nobody could stop it afterwards.
    swing_.Kill();
}

void SwingAnimator::EnsureTarget() {
    // A target that is already set wins; the fallback is looked up only while there is none.
    if (!target) target = gameObject()->rectTransform();
    if (!target) engine::Log::Warning(ui_texts::kSwingNoTarget, this);
}

void SwingAnimator::StartSwing() {
    EnsureTarget();
    if (!target) return;
    swing_.Kill();
    // The tween starts from the current rotation, so this line sets the lower extreme. With angle
    // 15 it runs from -15 to 15 in 0.5 s and is back after 1 s.
    target->SetLocalEulerAngles({0, 0, -angle});
    swing_ = engine::DOLocalRotate(target.Get(), {0, 0, angle}, halfPeriod, engine::RotateMode::Fast)
                 .SetEase(engine::Ease::InOutSine)
                 .SetLoops(-1, engine::LoopType::Yoyo);
    engine::Log::Info(FormatText(ui_texts::kSwingStarted, {engine::Dump(engine::Json(angle))}), this);
}

void SwingAnimator::StopSwing() {
    // Killed before the reset below, or the tween would turn the target away from upright again.
    swing_.Kill();
    EnsureTarget();
    if (target) target->SetLocalRotation(engine::Quaternion::identity());
}

TERNWICK_COMPONENT(SwingAnimator)

}  // namespace mossgrove

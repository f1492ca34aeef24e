/*
 * Runs one endless fade sequence on the object's canvas group, tied to enable and disable. Awake
 * finds or adds the group first, since StartBlink does nothing without one.
 */
#include "ui/animators/BlinkingGroup.h"

#include "engine/object/GameObject.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"

namespace mossgrove {

void BlinkingGroup::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("fadeInTime", &BlinkingGroup::fadeInTime)
        .Field("fadeOutTime", &BlinkingGroup::fadeOutTime)
        .Method("StartBlink", &BlinkingGroup::StartBlink)
        .Method("StopBlink", &BlinkingGroup::StopBlink);
}

void BlinkingGroup::Awake() {
    group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
}

void BlinkingGroup::OnEnable() {
    StartBlink();
}

void BlinkingGroup::OnDisable() {
    StopBlink();
}

// The endless sequence would never finish by itself, so it is killed with its component.
void BlinkingGroup::OnDestroy() {
    blink_.Kill();
}

void BlinkingGroup::StartBlink() {
    blink_.Kill();
    if (!group) return;
    // Each loop begins and ends at alpha 0, so the restart shows no jump. With the default times
    // one loop takes 0.6 seconds.
    group->SetAlpha(0);
    blink_ = engine::DOTween::Sequence();
    blink_.Append(engine::DOFade(group.Get(), 1.0f, fadeInTime).SetEase(engine::Ease::InOutSine))
        .Append(engine::DOFade(group.Get(), 0.0f, fadeOutTime).SetEase(engine::Ease::InOutSine))
        .SetLoops(-1, engine::LoopType::Restart);
}

void BlinkingGroup::StopBlink() {
    blink_.Kill();
}

TERNWICK_COMPONENT(BlinkingGroup)

}  // namespace mossgrove

/*
 * Builds an integer tween that writes each value to a label, and hands the tween back so the
 * caller can keep hold of it.
 */
#include "ui/timers/AnimateCountUp.h"

#include <string>

#include "engine/object/Ref.h"
#include "engine/runtime/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/UiTexts.h"

namespace mossgrove {

engine::Tweener AnimateCountUp(engine::TextMeshProUGUI* label, int target, float duration,
                               std::function<void()> onDone) {
    if (!label) {
        engine::Log::Error(ui_texts::kCountUpNoLabel);
        return {};
    }
    // Captured by value, so the getter reports 0, the start of the count.
    int value = 0;
    // The setter tests this Ref on each step, so a step that comes after the label is gone writes
    // nothing.
    engine::Ref<engine::TextMeshProUGUI> shown(label);
    engine::Tweener tween = engine::DOTween::To([value] { return value; },
                                                [shown](int current) {
                                                    if (shown) shown->SetText(std::to_string(current));
                                                },
                                                target, duration);
    tween.SetTarget(label);
    if (onDone) tween.OnComplete(std::move(onDone));
    return tween;
}

}  // namespace mossgrove

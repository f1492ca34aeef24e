/*
 * Runs a fill bar and a callback side by side: a tween empties the bar while a coroutine waits the
 * same duration and then calls onElapsed. The two have separate handles, so Restart has to stop
 * both before it starts the next countdown.
 */
#include "ui/timers/TimedToggle.h"

#include <string>

#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void TimedToggle::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("fillImage", &TimedToggle::fillImage)
        .Field("duration", &TimedToggle::duration)
        .Method("ShowOpaque", &TimedToggle::ShowOpaque)
        .Method("Restart", &TimedToggle::Restart);
}

void TimedToggle::OnDestroy() {
    drain_.Kill();
}

void TimedToggle::ShowOpaque() {
    gameObject()->SetActive(true);
    if (!fillImage) return engine::Log::Error(ui_texts::kTimerNoFill, this);
    // A drain still running would overwrite the full amount set below. The countdown routine is
    // not touched here, so its callback still comes.
    engine::DOKill(fillImage.Get());
    fillImage->SetColor(fillImage->color().WithAlpha(1));
    fillImage->SetFillAmount(1);
}

void TimedToggle::Restart() {
    StopCoroutine(runningRoutine);
    drain_.Kill();
    engine::Log::Info(FormatText(ui_texts::kToggleRestart, {engine::Dump(engine::Json(duration))}), this);
    runningRoutine = StartCoroutine(CountdownRoutine());
}

engine::Routine TimedToggle::CountdownRoutine() {
    if (fillImage) {
        fillImage->SetFillAmount(1);
        drain_ = engine::DOFillAmount(fillImage.Get(), 0.0f, duration).SetEase(engine::Ease::Linear);
    } else {
        engine::Log::Error(ui_texts::kTimerNoFill, this);
    }
    // Reached with or without a bar, and the wait does not look at the tween.
    co_await engine::WaitForSeconds{duration};
    if (onElapsed) onElapsed();
}

TERNWICK_COMPONENT(TimedToggle)

}  // namespace mossgrove

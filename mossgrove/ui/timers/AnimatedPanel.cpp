/*
 * Runs a draining bar as a coroutine around a linear tween, with one warning on the way.
 * RestartTimer starts TimerRoutine, whose tween hook watches the fill and calls OnWarning for the
 * colour pulse, the cue and the button swings; when the tween completes, the routine calls
 * onElapsed. Stopping the routine does not by itself stop the drain tween, the pulse or the
 * swings; ResetAnimations deals with all of them.
 */
#include "ui/timers/AnimatedPanel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/AudioManager.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "match/RoundStateView.h"
#include "ui/animators/SwingAnimator.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace {
// Answers whether the callback is missing, for the log lines: a callback that is set gives
// "false".
std::string_view Missing(const std::function<void()>& callback) {
    return callback ? "false" : "true";
}
}  // namespace

void AnimatedPanel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("fillImage", &AnimatedPanel::fillImage)
        .Field("duration", &AnimatedPanel::duration)
        .Field("warningImage", &AnimatedPanel::warningImage)
        .Field("pulseTime", &AnimatedPanel::pulseTime)
        .Field("warningColor", &AnimatedPanel::warningColor)
        .Field("swingRoot", &AnimatedPanel::swingRoot)
        .Method("RestartTimer", &AnimatedPanel::RestartTimer)
        .Method("ResetAnimations", &AnimatedPanel::ResetAnimations);
}

void AnimatedPanel::Awake() {
    if (!warningImage) engine::Log::Warning(ui_texts::kPanelNoWarningImage, this);
}

void AnimatedPanel::RestartTimer() {
    // Stops only the routine; the drain it was waiting on is killed by DOKill in the new
    // TimerRoutine.
    StopCoroutine(runningRoutine);
    engine::Log::Info(
        FormatText(ui_texts::kPanelRestart, {engine::Dump(engine::Json(duration)), Missing(onElapsed)}),
        this);
    runningRoutine = StartCoroutine(TimerRoutine());
}

engine::Routine AnimatedPanel::TimerRoutine() {
    if (!fillImage) {
        engine::Log::Error(ui_texts::kTimerNoFill, this);
        co_return;
    }
    // Shared with the drain's hooks, which may outlive this routine's frame.
    auto fired = std::make_shared<bool>(false);
    auto emptied = std::make_shared<bool>(false);
    // An earlier drain on this image must go first, or it would keep overwriting the full bar set
    // next.
    engine::DOKill(fillImage.Get());
    fillImage->SetFillAmount(1);
    engine::Ref<AnimatedPanel> self(this);
    engine::Ref<engine::Image> fill = fillImage;
    engine::Tweener drain = engine::DOFillAmount(fillImage.Get(), 0.0f, duration)
                                .SetEase(engine::Ease::Linear)
                                .OnUpdate([self, fill, fired] {
                                    // The fill stays at or under the threshold for the rest of the
                                    // drain, so fired limits the warning to one per run. With a
                                    // duration of 10 the fill reaches 0.4 after 6 seconds.
                                    if (*fired || !self || !fill || fill->fillAmount() > kWarningFill) return;
                                    *fired = true;
                                    self->OnWarning();
                                })
                                .OnComplete([emptied] { *emptied = true; });
    co_await drain;
    // The wait also ends when the drain is killed; emptied is set only by OnComplete, so it tells
    // the two apart.
    if (!*emptied) {
        engine::Log::Info(ui_texts::kPanelStopped, this);
        co_return;
    }
    engine::Log::Info(FormatText(ui_texts::kPanelElapsed, {Missing(onElapsed)}), this);
    if (onElapsed) onElapsed();
}

void AnimatedPanel::OnWarning() {
    StartWarningPulse();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(kWarningCue);
    if (swingRoot) SwingUsableButtons();
}

void AnimatedPanel::SwingUsableButtons() {
    RoundStateView* round = RoundStateView::Instance();
    if (!round) return engine::Log::Warning(ui_texts::kPanelNoRoundView, this);
    for (SwingAnimator* swing : swingRoot->GetComponentsInChildren<SwingAnimator>(true)) {
        engine::Button* button = swing->gameObject()->GetComponent<engine::Button>();
        // A swing starts only if its object has a Button that is listed in helperStates and marked
        // usable; the others are left as they are.
        if (!button) continue;
        const auto& items = round->helperStates;
        auto item = std::find_if(items.begin(), items.end(), [button](const HelperState& entry) {
            return entry.button.Get() == button;
        });
        if (item != items.end() && item->usable) swing->StartSwing();
    }
}

void AnimatedPanel::StartWarningPulse() {
    if (!warningImage) return;
    engine::DOKill(warningImage.Get());
    // One loop lasts twice pulseTime, 1 second at the default 0.5, and the loop count of -1
    // repeats it without end.
    pulseTween_ = engine::DOTween::Sequence();
    pulseTween_
        .Append(engine::DOColor(warningImage.Get(), warningColor, pulseTime).SetEase(engine::Ease::InOutSine))
        .Append(engine::DOColor(warningImage.Get(), engine::Color::white(), pulseTime)
                    .SetEase(engine::Ease::InOutSine))
        .SetLoops(-1, engine::LoopType::Restart);
}

void AnimatedPanel::StopWarningPulse() {
    if (!warningImage) return;
    pulseTween_.Kill();
    engine::DOKill(warningImage.Get());
    // Killing the tweens leaves the image at whatever tint the pulse had reached, so white is set
    // afterwards.
    warningImage->SetColor(engine::Color::white());
}

void AnimatedPanel::ResetAnimations() {
    engine::Log::Info(FormatText(ui_texts::kPanelReset, {Missing(onElapsed)}), this);
    // Routines stop first, so TimerRoutine does not resume when its drain is killed below.
    StopAllCoroutines();
    StopWarningPulse();
    gameObject()->SetActive(true);
    if (fillImage) {
        engine::DOKill(fillImage.Get());
        // Only alpha is replaced; the bar's own tint stays.
        fillImage->SetColor(fillImage->color().WithAlpha(1));
        fillImage->SetFillAmount(1);
    }
    if (swingRoot)
        for (SwingAnimator* swing : swingRoot->GetComponentsInChildren<SwingAnimator>(true))
            swing->StopSwing();
}

TERNWICK_COMPONENT(AnimatedPanel)

}  // namespace mossgrove

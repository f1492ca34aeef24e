#pragma once
// The timer panel of a turn: a bar that drains from full to empty over `duration` (linear) and then calls
// onElapsed. Once 40 % or less is left it gives one warning per run: the warning image pulses to the warning
// colour and back to white, sound cue 26 plays, and every usable action button under the swing root starts
// swinging. The pulse and the swings go on after the time is up, until ResetAnimations.
//
// With the default duration of 15 s the warning starts 9 s after the start.
#include <functional>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace mossgrove {

class AnimatedPanel : public engine::MonoBehaviour {
public:
    static constexpr float kWarningFill = 0.4f;
    static constexpr int kWarningCue = 26;

    static void Reflect(engine::TypeBuilder& type);

    // Stops the running timer and starts a new one.
    void RestartTimer();
    // Stops every routine of the panel, the warning pulse and the swings; shows the panel with a full,
    // opaque bar and a white warning image.
    void ResetAnimations();
    void StartWarningPulse();
    void StopWarningPulse();
    // Full bar, drain, then onElapsed. A drain stopped from outside before the bar is empty ends the timer
    // without the callback: the time is not up.
    engine::Routine TimerRoutine();

    bool IsWarningPulsing() const { return pulseTween_.IsActive(); }

    engine::Ref<engine::Image> fillImage;
    float duration = 15;  // drain time in seconds
    std::function<void()> onElapsed;
    engine::Coroutine runningRoutine;
    engine::Ref<engine::Image> warningImage;  // pulsed once the warning starts
    float pulseTime = 0.5f;                   // each half of the colour pulse
    engine::Color warningColor{1.0f, 0.6f, 0.6f, 1.0f};
    engine::Ref<engine::GameObject> swingRoot;  // parent of the action buttons that may swing

protected:
    // Warns when there is no warning image.
    void Awake() override;

private:
    void OnWarning();
    void SwingUsableButtons();
    engine::Sequence pulseTween_;
};

}  // namespace mossgrove

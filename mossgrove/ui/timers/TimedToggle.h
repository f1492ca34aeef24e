#pragma once
// A time-limit bar that calls back a fixed time after it starts: Restart refills the bar, drains it to empty
// over `duration` (linear) and calls onElapsed `duration` seconds (scaled) later, whatever became of the
// drain. A restart starts over: the earlier countdown and its drain stop, so one tween drives the bar.
//
//   toggle->onElapsed = [this] { EndTurn(); };
//   toggle->ShowOpaque();
//   toggle->Restart();
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"

namespace mossgrove {

class TimedToggle : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Shows this object with a full, opaque bar (the bar's tweens stop).
    void ShowOpaque();
    // Stops the running countdown and its drain, then starts a new countdown.
    void Restart();
    // Full bar, drain over `duration`, wait `duration`, call onElapsed. Without a fill image it still counts
    // down and calls back (one error line): the time limit matters more than the bar.
    engine::Routine CountdownRoutine();

    bool IsCounting() const { return runningRoutine.IsRunning(); }
    engine::Tweener drainTween() const { return drain_; }

    engine::Ref<engine::Image> fillImage;
    float duration = 15;  // seconds from start to callback
    std::function<void()> onElapsed;
    engine::Coroutine runningRoutine;

protected:
    void OnDestroy() override;

private:
    engine::Tweener drain_;
};

}  // namespace mossgrove

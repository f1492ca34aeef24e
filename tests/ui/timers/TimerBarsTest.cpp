// The draining timer bars on the manual clock: the toggle's callback and its single drain, the countdown
// fill's running state, and the timer panel's one warning per run with its pulse, cue and swings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "engine/math/Quaternion.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/object/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match/RoundStateView.h"
#include "support/EngineTest.h"
#include "ui/timers/AnimatedPanel.h"
#include "ui/timers/CountdownFill.h"
#include "ui/animators/SwingAnimator.h"
#include "ui/timers/TimedToggle.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;

namespace {

constexpr double kFrame = 0.1;
// Tolerance for values read mid-drain, where the added-up 0.1 steps carry rounding. The end values
// 0 and 1 are compared exactly instead, because the bar must land right on them.
constexpr float kNear = 1e-3f;

class TimerBars : public testing_support::EngineTest {
protected:
    // Plays the time in whole steps of dt. Repeated subtraction of 0.1 can leave a tiny remainder,
    // and the 1e-9 limit keeps that from adding a frame. A time that is no multiple of dt rounds
    // up: 0.25 takes three steps and advances 0.3.
    void Run(double seconds, double dt = kFrame) {
        for (double left = seconds; left > 1e-9; left -= dt) Step(dt);
    }
    static Image* MakeBar(const char* name) {
        auto* bar = GameObject::CreateUI(name)->AddComponent<Image>();
        bar->SetType(Image::Type::Filled);
        return bar;
    }
};

// ---- Timed toggle ----

class Toggle : public TimerBars {
protected:
    // The default member initialisers run before this body, so fill already points to the bar
    // although it is declared further down.
    Toggle() {
        toggle = GameObject::CreateUI("toggle")->AddComponent<TimedToggle>();
        toggle->fillImage = fill;
        toggle->onElapsed = [this] { ++elapsed; };
    }
    Image* fill = MakeBar("bar");
    TimedToggle* toggle = nullptr;
    int elapsed = 0;
};

TEST_F(Toggle, DrainsOverItsDurationAndCallsBackWhenTheTimeIsUp) {
    // Starts away from full, so the 1.0 checked below can only come from Restart.
    fill->SetFillAmount(0.2f);
    toggle->Restart();
    EXPECT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_TRUE(log.Contains("counting down 15"));
    Run(7.5);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, kNear);  // linear
    // 14.9 s in total, one frame short of the 15 s duration. The next 0.2 s ends one frame past
    // it, so no check depends on how the sum rounds at exactly 15.
    Run(7.4);
    EXPECT_EQ(elapsed, 0);
    Run(0.2);
    EXPECT_EQ(elapsed, 1);
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_FALSE(toggle->IsCounting());
    // More idle time after the end shows that the callback fires once per Restart and does not
    // repeat.
    Run(5);
    EXPECT_EQ(elapsed, 1);
}

TEST_F(Toggle, ARestartStopsTheEarlierDrainSoOneTweenDrivesTheBar) {
    toggle->Restart();
    Run(5);
    // Keeps a handle to the first drain, so that its end can be checked after Restart has put
    // another tween in its place.
    Tweener first = toggle->drainTween();
    ASSERT_TRUE(first.IsActive());
    toggle->Restart();
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(toggle->drainTween().IsActive());
    EXPECT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    Run(7.5);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, kNear);
    // 19.9 s since the first Restart but only 14.9 s since the second. A surviving first countdown
    // would have called back 10 s into the second run.
    Run(7.4);
    EXPECT_EQ(elapsed, 0);  // the first countdown's callback is gone with it
    EXPECT_GT(fill->fillAmount(), 0.0f);
    Run(0.2);
    EXPECT_EQ(elapsed, 1);

    toggle->Restart();  // the second run after an elapsed one drains and calls back the same way
    Run(15.1);
    EXPECT_EQ(elapsed, 2);
    EXPECT_EQ(fill->fillAmount(), 0.0f);
}

TEST_F(Toggle, TheCallbackDoesNotDependOnTheDrain) {
    // An alpha of 0.3 with three different colour channels shows that ShowOpaque raises the alpha
    // alone and keeps the rest.
    fill->SetColor({0.2f, 0.4f, 0.6f, 0.3f});
    toggle->Restart();
    Run(3);
    toggle->ShowOpaque();  // kills the drain
    EXPECT_EQ(fill->color(), Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_FALSE(DOTween::IsTweening(fill));
    // 3 + 11.9 = 14.9 s since Restart: the countdown keeps its original end time although its
    // drain is gone.
    Run(11.9);
    EXPECT_EQ(elapsed, 0);
    Run(0.2);
    EXPECT_EQ(elapsed, 1);
    EXPECT_EQ(fill->fillAmount(), 1.0f);
}

TEST_F(Toggle, ShowOpaqueActivatesAndWithoutABarTheTimeStillCounts) {
    toggle->gameObject()->SetActive(false);
    toggle->ShowOpaque();
    EXPECT_TRUE(toggle->gameObject()->activeSelf());

    toggle->fillImage = nullptr;
    toggle->duration = 2;
    toggle->Restart();
    Run(2.1);
    EXPECT_EQ(elapsed, 1);
    // The run covers 21 frames but logs a single error, so the missing bar is not reported on each
    // frame.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains(ui_texts::kTimerNoFill));
}

// ---- Countdown fill ----

TEST_F(TimerBars, CountdownFillRunsOnlyWhileDraining) {
    Image* fill = MakeBar("bar");
    fill->SetFillAmount(0.3f);
    GameObject* host = GameObject::CreateUI("countdown");
    // The host stays inactive until fillImage is set, so the component wakes with its bar in place
    // and can fill it.
    host->SetActive(false);
    auto* countdown = host->AddComponent<CountdownFill>();
    countdown->fillImage = fill;
    host->SetActive(true);
    EXPECT_EQ(fill->fillAmount(), 1.0f);  // full on wake
    EXPECT_FALSE(countdown->IsRunning());

    int done = 0;
    countdown->AnimateFill([&] { ++done; });
    EXPECT_TRUE(countdown->IsRunning());
    // Half empty after 2 s, so the default duration is 4 s; the 2.1 s that follow end one frame
    // past it.
    Run(2);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, kNear);
    Run(2.1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_FALSE(countdown->IsRunning());

    countdown->AnimateFill([&] { ++done; });
    Run(1);
    countdown->StopFill();
    EXPECT_FALSE(countdown->IsRunning());
    const float stopped = fill->fillAmount();
    EXPECT_NEAR(stopped, 0.75f, kNear);
    // Runs to 5 s after the start, beyond the 4 s at which this fill would have ended. The bar
    // stays at 0.75 and done keeps the 1 from the first run, so StopFill drops the callback as
    // well as the drain.
    Run(4);
    EXPECT_EQ(fill->fillAmount(), stopped);
    EXPECT_EQ(done, 1);
}

TEST_F(TimerBars, CountdownFillRestartOrResetDropsTheEarlierCallback) {
    Image* fill = MakeBar("bar");
    auto* countdown = GameObject::CreateUI("countdown")->AddComponent<CountdownFill>();
    countdown->fillImage = fill;
    int first = 0, second = 0;
    countdown->AnimateFill([&] { ++first; });
    Run(3);
    countdown->AnimateFill([&] { ++second; });
    EXPECT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    // The first fill would have ended 1 s into this stretch, so first staying 0 shows that its
    // callback was replaced and not merely delayed.
    Run(4.1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    countdown->AnimateFill([&] { ++second; });
    Run(1);
    countdown->ResetFill();
    EXPECT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_FALSE(countdown->IsRunning());
    Run(5);
    EXPECT_EQ(second, 1);
    countdown->AnimateFill();  // no callback is fine
    Run(4.1);
    EXPECT_FALSE(countdown->IsRunning());
}

// ---- Timer panel ----

// The panel with its bar and warning image, a sound manager with cue 26, and three action buttons under the
// swing root: one usable, one not, one the round-state view does not list.
class TimerPanel : public TimerBars {
protected:
    TimerPanel() {
        GameObject* sound = GameObject::Create("sound");
        // Held inactive while the entry is added, so the manager wakes with the cue already in its
        // list.
        sound->SetActive(false);
        sound->AddComponent<AudioManager>()->entries.push_back(
            {AnimatedPanel::kWarningCue, Object::Create<AudioClip>("warning", 1.0f)});
        sound->SetActive(true);

        // The view and the swing root must both exist before the AddAction calls, which parent to
        // one and append to the other.
        round = GameObject::Create("round")->AddComponent<RoundStateView>();
        swingRoot = GameObject::CreateUI("actions");
        usable = AddAction("usable", true);
        unusable = AddAction("unusable", false);
        unlisted = AddAction("unlisted", false);
        // AddAction lists every button it makes, so the entry just pushed for "unlisted" is taken
        // off again. This must directly follow that call; the button itself stays under the swing
        // root.
        round->helperStates.pop_back();

        GameObject* host = GameObject::CreateUI("timer");
        host->SetActive(false);
        panel = host->AddComponent<AnimatedPanel>();
        panel->fillImage = fill;
        panel->warningImage = warning;
        panel->swingRoot = swingRoot;
        panel->onElapsed = [this] { ++elapsed; };
        host->SetActive(true);
        // The play log is static, so plays recorded before this point would otherwise count in
        // Warnings().
        AudioPlayLog::Clear();
    }
    // Creates an inactive button with a swing under swingRoot and lists it in the round-state view
    // with the given usability. Returns the swing so that tests can ask whether it is moving.
    SwingAnimator* AddAction(const char* name, bool isUsable) {
        GameObject* button = GameObject::CreateUI(name, swingRoot->transform());
        button->SetActive(false);  // inactive buttons are found too
        auto* swing = button->AddComponent<SwingAnimator>();
        round->helperStates.push_back({button->AddComponent<Button>(), isUsable});
        return swing;
    }
    // Counts by clip name, which must match the clip made in the constructor. The log is not
    // cleared between runs, so the count adds up over a test.
    int Warnings() const {
        int played = 0;
        for (const AudioPlayEntry& entry : AudioPlayLog::Entries())
            if (entry.clip == "warning") ++played;
        return played;
    }

    Image* fill = MakeBar("bar");
    Image* warning = GameObject::CreateUI("warning")->AddComponent<Image>();
    RoundStateView* round = nullptr;
    GameObject* swingRoot = nullptr;
    SwingAnimator* usable = nullptr;
    SwingAnimator* unusable = nullptr;
    SwingAnimator* unlisted = nullptr;
    AnimatedPanel* panel = nullptr;
    int elapsed = 0;
};

TEST_F(TimerPanel, WarnsOnceAtNineSecondsAndCallsBackWhenEmpty) {
    panel->RestartTimer();
    EXPECT_TRUE(log.Contains("running for 15.0 s (callback missing: false)"));
    // 8.9 s and then 9.1 s bracket the warning point of the default 15 s run. Shorter durations
    // warn earlier, as the one-second run further down shows.
    Run(8.9);
    EXPECT_FALSE(panel->IsWarningPulsing());
    EXPECT_EQ(Warnings(), 0);
    Run(0.2);
    EXPECT_TRUE(panel->IsWarningPulsing());
    EXPECT_EQ(Warnings(), 1);
    EXPECT_TRUE(usable->IsSwinging());
    EXPECT_FALSE(unusable->IsSwinging());
    EXPECT_FALSE(unlisted->IsSwinging());
    Run(0.5);
    EXPECT_NE(warning->color(), Color::white());  // pulsing towards the warning colour

    Run(5.8);
    EXPECT_EQ(elapsed, 1);
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_EQ(Warnings(), 1);  // never again in the same run
    EXPECT_TRUE(log.Contains("time is up"));
    Run(2);
    EXPECT_TRUE(panel->IsWarningPulsing());  // the pulse and the swings go on until a reset
    EXPECT_TRUE(usable->IsSwinging());
}

TEST_F(TimerPanel, TheWarningPulseGoesToTheWarningColourAndBackToWhite) {
    // Starts the pulse directly, without a countdown. Each leg lasts 0.5 s: warning colour at 0.5,
    // white at 1.0, warning colour again at 1.5. Stopping there makes the return to white visible.
    panel->StartWarningPulse();
    Run(0.5);
    EXPECT_EQ(warning->color(), panel->warningColor);
    Run(0.5);
    EXPECT_EQ(warning->color(), Color::white());
    Run(0.5);
    EXPECT_EQ(warning->color(), panel->warningColor);
    panel->StopWarningPulse();
    EXPECT_EQ(warning->color(), Color::white());
    EXPECT_FALSE(DOTween::IsTweening(warning));
}

TEST_F(TimerPanel, ResetDuringTheWarningStopsEverythingAndTheNextRunWarnsAgain) {
    fill->SetColor({0.5f, 0.5f, 0.5f, 0.2f});
    panel->RestartTimer();
    Run(9.5);
    ASSERT_TRUE(usable->IsSwinging());
    // Switched off first, so the activeSelf check proves that ResetAnimations turns the panel back
    // on.
    panel->gameObject()->SetActive(false);
    panel->ResetAnimations();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(panel->IsWarningPulsing());
    EXPECT_EQ(warning->color(), Color::white());
    EXPECT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_EQ(fill->color().a, 1.0f);
    EXPECT_FALSE(usable->IsSwinging());
    EXPECT_EQ(usable->target->localRotation(), Quaternion::identity());
    // 19.5 s after the restart, well past 15, so a drain that survived the reset would have
    // emptied the bar and called back.
    Run(10);
    EXPECT_EQ(elapsed, 0);
    EXPECT_EQ(fill->fillAmount(), 1.0f);

    panel->RestartTimer();
    Run(9.1);
    // One cue from the run that was reset and one from this run: the once-per-run limit is lifted
    // for a new run.
    EXPECT_EQ(Warnings(), 2);
    EXPECT_TRUE(usable->IsSwinging());
    Run(6);
    EXPECT_EQ(elapsed, 1);
}

TEST_F(TimerPanel, ARestartMidRunDrainsOnceFromFull) {
    panel->RestartTimer();
    Run(5);
    panel->RestartTimer();
    EXPECT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);  // the earlier drain is gone
    Run(14.9);
    EXPECT_EQ(elapsed, 0);
    Run(0.2);
    EXPECT_EQ(elapsed, 1);
}

TEST_F(TimerPanel, ADrainStoppedFromOutsideIsNotATimeOut) {
    panel->RestartTimer();
    Run(3);
    // Kills by target, as outside code could. Unlike the toggle, whose callback outlives its
    // drain, the panel calls back only when the drain completes, so 18 s pass without a time-out.
    DOTween::Kill(fill);
    Run(15);
    EXPECT_EQ(elapsed, 0);
    EXPECT_TRUE(log.Contains("stopped before the bar emptied"));
}

TEST_F(TimerPanel, WithoutARoundStateViewOrSwingRootOnlyTheSwingsAreLeftOut) {
    // The round pointer must not be used in this test after this line.
    Object::DestroyImmediate(round->gameObject());
    panel->duration = 1;
    panel->RestartTimer();
    Run(1.1);
    EXPECT_EQ(Warnings(), 1);
    EXPECT_FALSE(usable->IsSwinging());
    EXPECT_TRUE(log.Contains("no round-state view"));
    EXPECT_EQ(elapsed, 1);

    panel->ResetAnimations();
    // The second run also lacks the root under which the swings are found; it must still time out
    // and log no error.
    panel->swingRoot = nullptr;
    panel->RestartTimer();
    Run(1.1);
    EXPECT_EQ(elapsed, 2);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TimerBars, TimerPanelWithoutAWarningImageWarnsOnWakeAndStillTimes) {
    Image* fill = MakeBar("bar");
    GameObject* host = GameObject::CreateUI("timer");
    host->SetActive(false);
    auto* panel = host->AddComponent<AnimatedPanel>();
    // onElapsed is left unset on purpose, which the "callback missing: true" log line below
    // reports.
    panel->fillImage = fill;
    host->SetActive(true);
    EXPECT_TRUE(log.Contains(ui_texts::kPanelNoWarningImage));
    panel->duration = 2;
    panel->RestartTimer();
    EXPECT_TRUE(log.Contains("callback missing: true"));
    Run(2.1);
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_FALSE(panel->IsWarningPulsing());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace

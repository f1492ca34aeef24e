// The self-starting attention motions (pulse, bob, blink, wave, random phase) and the pulsing hint, on the
// manual clock. Each motion is also started a second time mid-way: it must keep its range, not drift or stop.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/media/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"
#include "ui/animators/BlinkingGroup.h"
#include "ui/animators/FloatBob.h"
#include "ui/animators/PulseScale.h"
#include "ui/animators/RandomPhaseAnimator.h"
#include "ui/timers/TimedRevealWidget.h"
#include "ui/UiTexts.h"
#include "ui/animators/WaveBouncer.h"

using namespace engine;
using namespace mossgrove;

namespace {

constexpr double kFrame = 0.05;
constexpr float kNear = 1e-3f;

// Moves the manual clock in fixed frames, so a motion can be read at exact moments of its curve.
// Most checks below depend on the frames landing on the peaks and rests.
class AttentionAnimators : public testing_support::EngineTest {
protected:
    void Run(double seconds, double dt = kFrame) {
        // Repeated subtraction of 0.05 leaves a tiny remainder, and comparing with 1e-9 instead of
        // 0 keeps that from adding a frame: 0.25 s gives five frames. A time that is no multiple
        // of `dt` runs over, as 0.12 s gives three frames, 0.15 s.
        for (double left = seconds; left > 1e-9; left -= dt) Step(dt);
    }
    // Runs `seconds` and gives the smallest and largest value `read` showed after each frame.
    template <typename Read>
    std::pair<float, float> RangeOver(double seconds, Read read) {
        // The value before the first frame counts too, so a wrong starting point after a restart
        // widens the range.
        float low = read(), high = read();
        for (double left = seconds; left > 1e-9; left -= kFrame) {
            Step(kFrame);
            low = std::min(low, read());
            high = std::max(high, read());
        }
        return {low, high};
    }
};

// With the default settings the scale climbs from 1 to 1.2 in 0.5 s and returns in another 0.5 s.
// Half way up, InOutSine is at 0.5, which gives 1 + 0.2 * 0.5 = 1.1.
TEST_F(AttentionAnimators, PulseGrowsToItsFactorAndBackEndlessly) {
    auto* pulse = GameObject::Create("badge")->AddComponent<PulseScale>();
    Transform* badge = pulse->transform();
    Step(0.25);  // starts with the object, then half way up (InOutSine)
    EXPECT_NEAR(badge->localScale().x, 1.1f, kNear);
    Step(0.25);
    EXPECT_NEAR(badge->localScale().x, 1.2f, kNear);
    EXPECT_NEAR(badge->localScale().z, 1.2f, kNear);
    Step(0.5);
    EXPECT_NEAR(badge->localScale().x, 1.0f, kNear);
    // Ten seconds are ten full cycles of 20 frames, and both ends fall on a frame, so the range
    // can be checked closely.
    auto [low, high] = RangeOver(10.0, [&] { return badge->localScale().x; });
    EXPECT_NEAR(low, 1.0f, kNear);
    EXPECT_NEAR(high, 1.2f, kNear);
    EXPECT_TRUE(pulse->IsPulsing());
}

TEST_F(AttentionAnimators, PulseStartedAgainMidWayKeepsItsRange) {
    GameObject* badge = GameObject::Create("badge");
    badge->transform()->SetLocalScale({2, 2, 2});
    auto* pulse = badge->AddComponent<PulseScale>();
    // The factor is the scale reached, not a multiplier of the rest scale: from 2 with factor 3
    // the peak is 3, not 6.
    pulse->factor = 3;
    Run(0.25);
    pulse->StartPulse();  // from 2.5: a pulse that took that as its rest would stay above it
    // The restart must put the rest scale back at once, before any frame runs, and replace the old
    // tween; two tweens would both write the scale.
    EXPECT_EQ(badge->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    auto [low, high] = RangeOver(3.0, [&] { return badge->transform()->localScale().x; });
    EXPECT_NEAR(low, 2.0f, kNear);
    EXPECT_NEAR(high, 3.0f, kNear);
}

TEST_F(AttentionAnimators, BobMovesBetweenItsStartAndTheHeightAbove) {
    GameObject* arrow = GameObject::Create("arrow");
    arrow->transform()->SetLocalPosition({7, 5, 0});
    auto* bob = arrow->AddComponent<FloatBob>();
    // The default rise is 20 units in one second, so y goes from 5 to 25 while x stays as it was
    // placed.
    Step(1.0);
    EXPECT_NEAR(arrow->transform()->localPosition().y, 25.0f, kNear);
    EXPECT_EQ(arrow->transform()->localPosition().x, 7.0f);
    auto [low, high] = RangeOver(6.0, [&] { return arrow->transform()->localPosition().y; });
    EXPECT_NEAR(low, 5.0f, kNear);
    EXPECT_NEAR(high, 25.0f, kNear);

    // Half a second from an end leaves the arrow near 15. A restart that took this as its base
    // would range from 15 to 35.
    Run(0.5);
    bob->StartBob();  // mid-way up: the second bob starts from the first start's height
    EXPECT_NEAR(arrow->transform()->localPosition().y, 5.0f, kNear);
    // `low` and `high` are already declared as structured bindings, so std::tie is used to assign
    // the new pair to both.
    std::tie(low, high) = RangeOver(6.0, [&] { return arrow->transform()->localPosition().y; });
    EXPECT_NEAR(low, 5.0f, kNear);
    EXPECT_NEAR(high, 25.0f, kNear);
}

TEST_F(AttentionAnimators, BobUsesItsEase) {
    GameObject* arrow = GameObject::Create("arrow");
    // The component is added while the object is inactive, so the ease and the height are in place
    // before the bob starts on activation.
    arrow->SetActive(false);
    auto* bob = arrow->AddComponent<FloatBob>();
    bob->ease = Ease::Linear;
    bob->height = 10;
    arrow->SetActive(true);
    // Read at a quarter of the rise because the two eases agree half way: both would give 5 at 0.5
    // s.
    Step(0.25);
    EXPECT_NEAR(arrow->transform()->localPosition().y, 2.5f, kNear);  // InOutSine would be at 1.46
}

TEST_F(AttentionAnimators, BlinkFadesInAndOutFromInvisibleAndRestartsOnce) {
    GameObject* glow = GameObject::Create("glow");
    glow->SetActive(false);
    auto* blink = glow->AddComponent<BlinkingGroup>();
    glow->SetActive(true);  // wake makes it invisible, enabling starts the blink
    // The test adds no CanvasGroup itself, so finding one shows that the blink supplies it.
    CanvasGroup* group = glow->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(blink->group.Get(), group);
    EXPECT_EQ(group->alpha(), 0.0f);
    // Each fade takes 0.3 s, so 0.15 s into the next one the alpha is 0.5.
    Step(0.3);
    EXPECT_NEAR(group->alpha(), 1.0f, kNear);
    Step(0.3);
    EXPECT_NEAR(group->alpha(), 0.0f, kNear);
    Step(0.15);
    EXPECT_NEAR(group->alpha(), 0.5f, kNear);

    blink->StartBlink();  // twice: one blink, from alpha 0 again
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    Step(0.3);
    EXPECT_NEAR(group->alpha(), 1.0f, kNear);
}

TEST_F(AttentionAnimators, BlinkFreezesWhenDisabledAndBlinksAgainWhenEnabled) {
    GameObject* glow = GameObject::Create("glow");
    auto* blink = glow->AddComponent<BlinkingGroup>();
    CanvasGroup* group = blink->group.Get();
    Step(0.15);
    // Disabled half way through a fade, so a blink that jumped to either end on disabling would be
    // caught.
    glow->SetActive(false);
    const float frozen = group->alpha();
    EXPECT_NEAR(frozen, 0.5f, kNear);
    Run(1.0);
    // Compared exactly, since even a small write by a tween still running would count as a
    // failure.
    EXPECT_EQ(group->alpha(), frozen);
    EXPECT_FALSE(blink->IsBlinking());

    glow->SetActive(true);
    // Enabling starts over from invisible and does not resume from the frozen 0.5.
    EXPECT_EQ(group->alpha(), 0.0f);
    Step(0.3);
    EXPECT_NEAR(group->alpha(), 1.0f, kNear);
    // Stopped at the top of a fade: a blink still running would be back at 0 after the next 0.3 s.
    blink->StopBlink();
    Step(0.3);
    EXPECT_NEAR(group->alpha(), 1.0f, kNear);
}

class Waves : public AttentionAnimators {
protected:
    WaveBouncer* MakeRow(int count, float baseY = 10) {
        GameObject* row = GameObject::CreateUI("row");
        // The row stays inactive until every item is placed and listed, because the wave takes its
        // items and their rest heights when it wakes.
        row->SetActive(false);
        auto* wave = row->AddComponent<WaveBouncer>();
        for (int i = 0; i < count; ++i) {
            auto* item = GameObject::CreateUI("item", row->transform())->rectTransform();
            item->SetAnchoredPosition({100.0f * static_cast<float>(i), baseY});
            wave->items.emplace_back(item);
        }
        row->SetActive(true);
        return wave;
    }
    static float Y(WaveBouncer* wave, std::size_t i) { return wave->items[i]->anchoredPosition().y; }
};

TEST_F(Waves, OneItemBouncesUpAndDownThenRests) {
    WaveBouncer* wave = MakeRow(1);
    struct Point {
        double at;
        float y;
    };
    // Up over 0.3 s (OutSine), down over 0.3 s (InSine), rest 0.5 s, then again from 1.1 s.
    const std::vector<Point> points = {{0.3, 40}, {0.6, 10}, {0.8, 10}, {1.1, 10}, {1.4, 40}, {1.7, 10}};
    double now = 0;
    for (const Point& point : points) {
        // The gaps between the points are all multiples of the frame time, so each reading falls
        // exactly on a peak, a landing or a rest.
        Run(point.at - now);
        now = point.at;
        EXPECT_NEAR(Y(wave, 0), point.y, kNear) << "at " << point.at;
    }
    EXPECT_EQ(wave->items[0]->anchoredPosition().x, 0.0f);
}

TEST_F(Waves, FiveItemsFollowEachOtherAndTheWaveRepeats) {
    // Item i starts 0.15 * i seconds into the wave and bounces for 0.6 s. With five items the last
    // one lands at 0.6 + 0.6 = 1.2, and the 0.5 s rest makes the whole wave 1.7 s long.
    WaveBouncer* wave = MakeRow(5);
    Run(0.6);  // the last item starts now; the first is back down
    EXPECT_NEAR(Y(wave, 0), 10, kNear);
    EXPECT_NEAR(Y(wave, 2), 40, kNear);  // started at 0.3
    EXPECT_NEAR(Y(wave, 4), 10, kNear);
    Run(0.3);
    EXPECT_NEAR(Y(wave, 4), 40, kNear);
    Run(0.3);  // 1.2: the last bounce ends, the row rests until 1.7
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(Y(wave, i), 10, kNear) << i;
    Run(0.4);
    EXPECT_NEAR(Y(wave, 0), 10, kNear);
    Run(0.4);  // 2.0: 0.3 s into the second wave
    EXPECT_NEAR(Y(wave, 0), 40, kNear);
}

TEST_F(Waves, RebuiltMidBounceTheRowDoesNotDrift) {
    WaveBouncer* wave = MakeRow(3);
    Run(0.2);
    const float lifted = Y(wave, 0);
    // Makes sure the item is well off its rest height of 10 when the wave is rebuilt. At 0.2 s it
    // is near 36, so a rebuild taking that as its rest would peak near 66.
    ASSERT_GT(lifted, 20);
    wave->BuildWave();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Y(wave, i), 10) << i;
    // The whole row runs as one tween however many items it has, so a count above 1 means that the
    // old wave survived.
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    auto [low, high] = RangeOver(4.0, [&] { return Y(wave, 0); });
    EXPECT_NEAR(low, 10, kNear);
    EXPECT_NEAR(high, 40, kNear);
}

TEST_F(Waves, MissingItemsAreSkippedAndTheWaveDiesWithItsComponent) {
    WaveBouncer* wave = MakeRow(2);
    // The list keeps its entry for the destroyed item, so the rebuild meets a dead reference and
    // not a shorter list.
    Object::DestroyImmediate(wave->items[0]->gameObject());
    wave->BuildWave();
    Run(0.3);
    // The remaining item is at its peak after 0.3 s, so it started at once: a missing item takes
    // no 0.15 s slot in the wave.
    EXPECT_NEAR(Y(wave, 1), 40, kNear);
    // Only the component goes; the row and its item live on, so the wave has to be ended by the
    // component's own destruction.
    Object::DestroyImmediate(wave);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AttentionAnimators, RandomPhasePlaysTheIdleStateAtARandomPoint) {
    std::vector<float> phases;
    for (int i = 0; i < 8; ++i) {
        GameObject* copy = GameObject::Create("copy");
        auto* animator = copy->AddComponent<Animator>();
        auto* random = copy->AddComponent<RandomPhaseAnimator>();
        Step();
        EXPECT_EQ(random->animator.Get(), animator);
        EXPECT_EQ(animator->currentState(), ui_texts::kRandomPhaseState);
        EXPECT_GE(animator->currentNormalizedTime(), 0.0f);
        EXPECT_LE(animator->currentNormalizedTime(), 1.0f);
        phases.push_back(animator->currentNormalizedTime());
    }
    std::sort(phases.begin(), phases.end());
    // After sorting, the ends are the smallest and the largest phase, so this fails only if all
    // eight are equal. Nothing more is asked of random values.
    EXPECT_LT(phases.front(), phases.back());  // not all in step

    // Without an Animator on the object, the component must report it in the log.
    GameObject::Create("bare")->AddComponent<RandomPhaseAnimator>();
    Step();
    EXPECT_TRUE(log.Contains(ui_texts::kRandomPhaseNoAnimator));
}

// The hint with a pulse target, a second element and a shown part under it.
class RevealHint : public AttentionAnimators {
protected:
    // The parts are assigned after the widget is added, which is early enough because the tests
    // start the pulse themselves with Begin.
    RevealHint() {
        GameObject* root = GameObject::CreateUI("hint");
        widget = root->AddComponent<TimedRevealWidget>();
        pulse = GameObject::CreateUI("pulse", root->transform())->transform();
        second = GameObject::CreateUI("second", root->transform())->transform();
        shown = GameObject::CreateUI("shown", root->transform())->AddComponent<CanvasGroup>();
        widget->pulseTarget = pulse;
        widget->secondElement = second;
        widget->shownPart = shown;
    }
    // One sine cycle per second, moved from -1..1 to 0..1 and then to a scale of 1..1.1. For
    // example, t = 0.25 gives 1.1, t = 0.5 gives 1.05 and t = 0.75 gives 1.
    static float Expected(double t) {
        const double v = (std::sin(t * 2 * std::numbers::pi) + 1) / 2;
        return static_cast<float>(1.0 + 0.1 * v);
    }

    TimedRevealWidget* widget = nullptr;
    Transform* pulse = nullptr;
    Transform* second = nullptr;
    CanvasGroup* shown = nullptr;
};

TEST_F(RevealHint, PulsesWithTheGameClockWithinItsRange) {
    Run(0.3);  // the phase follows the game clock, not the begin
    shown->gameObject()->SetActive(false);
    widget->Begin();
    EXPECT_TRUE(widget->IsPulsing());
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    // Both start outside the possible range, so the first frame replaces them.
    float low = 2, high = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step(kFrame);
        const float s = pulse->localScale().x;
        EXPECT_NEAR(s, Expected(Time::timeAsDouble), kNear) << "at " << Time::timeAsDouble;
        EXPECT_EQ(pulse->localScale().y, s);
        // Only x and y pulse; z keeps its scale.
        EXPECT_EQ(pulse->localScale().z, 1.0f);
        low = std::min(low, s);
        high = std::max(high, s);
    }
    // The first two checks are hard limits, and the next two make sure that the pulse really
    // reaches both ends. Three seconds of frames include times such as 0.75 and 1.25, where the
    // ends lie.
    EXPECT_GE(low, 1.0f);
    EXPECT_LE(high, 1.1f);
    EXPECT_NEAR(low, 1.0f, 2e-3f);
    EXPECT_NEAR(high, 1.1f, 2e-3f);
}

TEST_F(RevealHint, BeginTwiceRunsOnePulseAndShowsThePartAgain) {
    widget->Begin();
    // Hidden between the two calls, so only the second Begin can have shown it again.
    shown->gameObject()->SetActive(false);
    widget->Begin();
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    pulse->gameObject()->SetActive(false);
    Step(kFrame);
    EXPECT_TRUE(pulse->gameObject()->activeSelf());  // the pulse shows its target every frame
    widget->ResetState();
    EXPECT_FALSE(widget->IsPulsing());  // one reset stops everything Begin started
    // A second pulse left over from the first Begin would go on writing the scale during this
    // time.
    Run(0.5);
    EXPECT_EQ(pulse->localScale(), Vector3(1, 1, 1));
}

TEST_F(RevealHint, ResetRestoresTheTargetsAndStopsTheExtraRoutine) {
    // Each part is first put in a state that differs from the one the reset must leave, so no
    // check passes by default.
    second->SetLocalEulerAngles({0, 0, 30});
    pulse->gameObject()->SetActive(false);
    shown->gameObject()->SetActive(false);
    bool extraRan = false;
    // The flag is passed as a parameter and not captured: the lambda object is gone after this
    // statement, while the coroutine resumes later and would then read a dead capture.
    widget->extraRoutine = widget->StartCoroutine([](bool& ran) -> Routine {
        co_await WaitForSeconds{0.5f};
        ran = true;
    }(extraRan));
    widget->Begin();
    // Shorter than the routine's 0.5 s wait, so the reset meets it still waiting; the further
    // second below would be enough for it to set the flag.
    Run(0.2);
    widget->ResetState();
    EXPECT_FALSE(widget->IsPulsing());
    EXPECT_EQ(pulse->localScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(pulse->gameObject()->activeSelf());
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    // Unlike the other two parts, the second element is left hidden by a reset.
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(second->localRotation(), Quaternion::identity());
    Run(1.0);
    EXPECT_FALSE(extraRan);
}

TEST_F(RevealHint, PulsesAgainAfterItsObjectWasHidden) {
    widget->Begin();
    widget->gameObject()->SetActive(false);  // stops the pulse routine from outside
    widget->gameObject()->SetActive(true);
    // Showing the object again does not resume the pulse, and the widget must not take the stopped
    // routine for a running one, or the next Begin would do nothing.
    EXPECT_FALSE(widget->IsPulsing());
    widget->Begin();
    EXPECT_TRUE(widget->IsPulsing());
    Run(0.25);
    EXPECT_NEAR(pulse->localScale().x, Expected(Time::timeAsDouble), kNear);
}

TEST_F(RevealHint, WithoutItsTargetsItOnlyLogsAnError) {
    widget->secondElement = nullptr;
    // Hidden first, to show that Begin gives up before it shows anything.
    shown->gameObject()->SetActive(false);
    widget->Begin();
    EXPECT_FALSE(widget->IsPulsing());
    EXPECT_FALSE(shown->gameObject()->activeSelf());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains("needs a pulse target and a second element"));
    widget->ResetState();  // still safe
    // The reset still restores the part it has, although the second element is missing.
    EXPECT_TRUE(shown->gameObject()->activeSelf());
}

}  // namespace

/*
 * Steps tweens through quarter-second frames and compares values, handle states and callback
 * traces with figures worked out by hand. A tween made in a test body gets its first update in the
 * next Frame call, which reads the start value through the getter and writes through the setter.
 * The setters capture locals by reference, so a tween still alive must not be stepped once its
 * local is gone. Completion, Kill and target destruction end a tween, and IsActive on its handle
 * shows that.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenTexts.h"

using namespace engine;
using tween_tests::FadeGroup;
using tween_tests::TweenTest;

namespace {

using Tweens = TweenTest;

// Moves its transform to x = 5 in Update: added after the behaviour that starts the tween, it runs later in
// the same frame, before the tween's first update.
struct Nudger : MonoBehaviour {
    // The frame check keeps this to one write; repeated, it would put x back to 5 and hide what
    // the tween does.
    void Update() override {
        if (Time::frameCount == 1) transform()->SetLocalPosition({5, 0, 0});
    }
};
// Makes its tween in frame 1 only, or every frame would add another one on the same transform.
struct Starter : MonoBehaviour {
    void Update() override {
        if (Time::frameCount == 1) DOLocalMoveX(transform(), 10, 1).SetEase(Ease::Linear);
    }
};

// With x = 5 as the start, a quarter of the way to 10 is 5 + 5 * 0.25 = 6.25. A start read at
// creation, when x was 0, would give 2.5.
TEST_F(Tweens, StartValueIsReadAtTheFirstUpdateNotAtCreation) {
    GameObject* go = GameObject::Create("mover");
    go->AddComponent<Starter>();
    go->AddComponent<Nudger>();
    Frame();  // the tween starts from the nudged x = 5
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 6.25f);
    Frame(3);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 10.0f);
}

// The frame that ends the delay has no time left over, so it reads the start value 2 and writes it
// back. The next one gives 2 + 8 * 0.25 = 4.
TEST_F(Tweens, StartValueWaitsForTheDelay) {
    float value = 0;
    Linear(value, 10, 1).SetDelay(0.5f);
    Frame();
    EXPECT_EQ(value, 0.0f);
    value = 2;  // changed during the delay: the tween starts from here
    Frame();    // the delay ends exactly now
    EXPECT_FLOAT_EQ(value, 2.0f);
    Frame();
    EXPECT_FLOAT_EQ(value, 4.0f);
}

// Creation writes nothing even when there is nothing to animate; the end value, the completion and
// the automatic kill all come in one frame.
TEST_F(Tweens, ZeroDurationAppliesOnItsFirstUpdate) {
    float value = 0;
    int completions = 0;
    Tweener tween = Linear(value, 1, 0).OnComplete([&] { ++completions; });
    EXPECT_EQ(value, 0.0f);
    Frame();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

// Half a second is two frames, hence two updates; the other two frames add nothing. OnStart still
// sees 0, so it runs before the first write, and the last update comes before completion.
TEST_F(Tweens, CallbacksRunInOrderAndCompletionSeesTheFinalValue) {
    float value = 0;
    std::vector<std::string> trace;
    Linear(value, 8, 0.5f)
        .OnStart([&] { trace.push_back("start " + std::to_string(value)); })
        .OnUpdate([&] { trace.push_back("update"); })
        .OnComplete([&] { trace.push_back("complete " + std::to_string(value)); })
        .OnKill([&] { trace.push_back("kill"); });
    Frame(4);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"start 0.000000", "update", "update", "complete 8.000000", "kill"}));
}

// Halfway, OutQuad gives 1 - 0.5 * 0.5 = 0.75, so 7.5, and InQuad gives 0.5 * 0.5 = 0.25, so 2.5.
// Tween a is made before the default changes, b and c after it.
TEST_F(Tweens, DefaultEaseIsOutQuadAndConfigurable) {
    float a = 0, b = 0, c = 0;
    DOTween::To([&] { return a; }, [&](float v) { a = v; }, 10.0f, 1.0f);
    Frame(2);
    EXPECT_FLOAT_EQ(a, 7.5f);
    DOTween::SetDefaultEase(Ease::InQuad);
    DOTween::To([&] { return b; }, [&](float v) { b = v; }, 10.0f, 1.0f);
    Linear(c, 10, 1).SetEase(Ease::Unset);  // back to the default
    Frame(2);
    EXPECT_FLOAT_EQ(b, 2.5f);
    EXPECT_FLOAT_EQ(c, 2.5f);
    EXPECT_EQ(DOTween::DefaultEase(), Ease::InQuad);
}

// Mid-way frames of plain tweens take a fast path; the ease's overshoot, amplitude and period must reach it.
TEST_F(Tweens, EaseParametersApplyMidway) {
    struct Case {
        const char* name;
        Ease ease;
        // For the elastic ease, the overshoot slot carries the amplitude.
        float overshoot, period;
        float expected;  // after half of a 1 s tween from 0 to 10
    };
    // Taken from EaseValue itself, so this case checks that the parameters arrive, not the elastic
    // formula.
    const float elastic = 10 * EaseValue(Ease::InElastic, 0.5f, 2.0f, 0.3f);
    // Without overshoot the back eases are plain cubics: 0.5 cubed is 0.125, giving 1.25 going in
    // and 10 - 1.25 = 8.75 going out.
    for (const Case& c : {Case{"in back, no overshoot: a cubic", Ease::InBack, 0.0f, 0.0f, 1.25f},
                          Case{"out back, no overshoot", Ease::OutBack, 0.0f, 0.0f, 8.75f},
                          Case{"in elastic, amplitude and period", Ease::InElastic, 2.0f, 0.3f, elastic}}) {
        float value = 0;
        Linear(value, 10, 1).SetEase(c.ease, c.overshoot, c.period);
        Frame(2);
        EXPECT_NEAR(value, c.expected, 1e-5f) << c.name;
        // The tween is only half done and its setter refers to this iteration's value, so it must
        // go before the next case steps a frame.
        DOTween::KillAll();
    }
}

struct LoopCase {
    const char* name;
    LoopType type;
    std::vector<float> values;  // after each quarter second of a 1 s tween from 0 to 10, two loops
};

// The fourth frame lands exactly on the loop boundary and already counts as the start of the
// second loop: restart shows 0 there, not 10. Yoyo turns round at 10, and incremental goes on from
// 10 with the same step. The eighth frame stays on the end of the last loop: 10, 0 and 20.
TEST_F(Tweens, LoopsRestartYoyoAndIncrement) {
    const LoopCase cases[] = {
        {"restart", LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10}},
        {"yoyo", LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}},
        {"incremental", LoopType::Incremental, {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0;
        int completions = 0;
        Tweener tween = Linear(value, 10, 1).SetLoops(2, c.type).OnComplete([&] { ++completions; });
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            // Checked before each step, so a completion earlier than the eighth frame fails.
            EXPECT_EQ(completions, 0);
            Frame();
            EXPECT_FLOAT_EQ(value, c.values[i]) << "after frame " << i + 1;
        }
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

// 100 s is 200 passes of half a second, and the tween is still playing after them.
TEST_F(Tweens, EndlessLoopsNeverComplete) {
    float value = 0;
    bool completed = false;
    Tweener tween = Linear(value, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    runtime->RunFor(100.0, kFrame);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(tween.Loops(), -1);
    tween.Complete();  // no effect on endless loops
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(completed);
}

// Relative adds the end to the start: 5 to 15, halfway 10. From swaps the ends: 10 to 3, halfway
// 6.5. From(true) starts at the current value plus the given one: 13 to 3, halfway 8.
TEST_F(Tweens, RelativeAndFrom) {
    float relative = 5, from = 3, fromRelative = 3;
    Linear(relative, 10, 1).SetRelative();
    Linear(from, 10, 1).From();
    Linear(fromRelative, 10, 1).From(true);
    EXPECT_EQ(from, 10.0f);  // jumps to the given value at once
    EXPECT_EQ(fromRelative, 13.0f);
    Frame(2);
    EXPECT_FLOAT_EQ(relative, 10.0f);
    EXPECT_FLOAT_EQ(from, 6.5f);
    EXPECT_FLOAT_EQ(fromRelative, 8.0f);
    Frame(2);
    EXPECT_FLOAT_EQ(relative, 15.0f);
    EXPECT_FLOAT_EQ(from, 3.0f);
    EXPECT_FLOAT_EQ(fromRelative, 3.0f);
}

// A delayed call ignores the time scale unless its last argument is false, while a tween follows
// it unless SetUpdate(true) is given. At scale 2 one frame counts as 0.5 s, just enough to finish
// both scaled ones.
TEST_F(Tweens, UnscaledTweensAndDelayedCallsRunAtTimeScaleZero) {
    Time::timeScale = 0;
    float scaled = 0, unscaled = 0;
    bool realtimeCall = false, scaledCall = false;
    Linear(scaled, 1, 0.5f);
    Linear(unscaled, 1, 0.5f).SetUpdate(true);
    DOTween::DelayedCall(0.5f, [&] { realtimeCall = true; });
    DOTween::DelayedCall(
        0.5f, [&] { scaledCall = true; }, false);
    Frame(2);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_TRUE(realtimeCall);
    EXPECT_FALSE(scaledCall);
    Time::timeScale = 2;
    Frame();
    EXPECT_EQ(scaled, 1.0f);
    EXPECT_TRUE(scaledCall);
}

// OnUpdate runs after the setter, so it reads the new number, the final 100 included.
TEST_F(Tweens, IntTweenReportsEveryStepThroughItsUpdate) {
    int shown = 0;
    std::vector<int> seen;
    DOTween::To([&] { return shown; }, [&](int v) { shown = v; }, 100, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { seen.push_back(shown); });
    Frame(4);
    EXPECT_EQ(seen, (std::vector<int>{25, 50, 75, 100}));
}

// Alpha is interpolated like the other channels, here downwards from 1 to 0.
TEST_F(Tweens, VectorAndColourValues) {
    Vector3 position;
    Color color = Color::black();
    DOTween::To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{4, -8, 2}, 1.0f)
        .SetEase(Ease::Linear);
    DOTween::To([&] { return color; }, [&](Color v) { color = v; }, Color::white().WithAlpha(0), 1.0f)
        .SetEase(Ease::Linear);
    Frame(2);
    EXPECT_EQ(position, (Vector3{2, -4, 1}));
    EXPECT_FLOAT_EQ(color.g, 0.5f);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
}

TEST_F(Tweens, TweensRunOnInactiveObjects) {
    GameObject* go = GameObject::Create("hidden");
    go->SetActive(false);
    DOScale(go->transform(), 3.0f, 0.5f);
    Frame(2);
    EXPECT_EQ(go->transform()->localScale(), Vector3::one() * 3.0f);
}

// The counter lives in the test because the component that raises it is freed on the way.
// Destruction skips even OnKill, unlike a call to Kill.
TEST_F(Tweens, DestroyedTargetIsDroppedWithoutTouchingItOrCallingBack) {
    int writes = 0;
    bool called = false;
    GameObject* go = GameObject::Create("row");
    auto* group = go->AddComponent<FadeGroup>();
    group->writes = &writes;
    Tweener tween = DOFade(group, 0.0f, 1.0f)
                        .OnUpdate([&] { called = true; })
                        .OnComplete([&] { called = true; })
                        .OnKill([&] { called = true; });
    Frame();
    ASSERT_EQ(writes, 1);
    // The first frame's OnUpdate has set this; from here on a callback is an error.
    called = false;
    Object::Destroy(go);  // destroying: not freed until the end of the next frame, already off-limits
    Frame(4);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(called);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log.Errors().empty());
}

// Both kills act at once, before another frame. A plain Kill leaves the value at 2.5; Kill(true)
// writes the end value first, so OnComplete sees 10.
TEST_F(Tweens, KillStopsWithoutCompletingAndKillCompleteFinishes) {
    float stopped = 0, finished = 0;
    std::vector<std::string> trace;
    Tweener a = Linear(stopped, 10, 1).OnComplete([&] { trace.push_back("a complete"); }).OnKill([&] {
        trace.push_back("a kill");
    });
    Tweener b = Linear(finished, 10, 1).OnComplete([&] {
        trace.push_back("b complete " + std::to_string(finished));
    });
    Frame();
    a.Kill();
    b.Kill(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"a kill", "b complete 10.000000"}));
    EXPECT_FLOAT_EQ(stopped, 2.5f);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    Frame(4);
    EXPECT_FLOAT_EQ(stopped, 2.5f);
}

// A shortcut's target is the component or transform handed to it. The anchor tween was made on the
// rect transform, and killing by the object's transform finds it. The fade and the untargeted
// tween are the two left for KillAll.
TEST_F(Tweens, KillByTargetFindsOnlyThatObjectsTweens) {
    GameObject* go = GameObject::CreateUI("button");
    auto* image = go->AddComponent<tween_tests::FillImage>();
    auto* group = go->AddComponent<FadeGroup>();
    Tweener move = DOAnchorPosX(go->rectTransform(), 100, 1);
    Tweener color = DOColor(image, Color::grey(), 1);
    Tweener fill = DOFillAmount(image, 1, 1);
    Tweener fade = DOFade(group, 0, 1);
    float free = 0;
    Tweener untargeted = Linear(free, 1, 1);
    EXPECT_TRUE(DOTween::IsTweening(image));
    EXPECT_EQ(DOKill(image), 2);
    EXPECT_FALSE(DOTween::IsTweening(image));
    EXPECT_FALSE(color.IsActive());
    EXPECT_FALSE(fill.IsActive());
    EXPECT_TRUE(move.IsActive());
    EXPECT_TRUE(fade.IsActive());
    EXPECT_EQ(DOTween::Kill(go->transform()), 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(fade.IsActive());
    EXPECT_EQ(DOTween::Kill(go), 0);  // the game object is not the animated object
    EXPECT_EQ(DOTween::TotalActiveTweens(), 2);
    EXPECT_EQ(DOTween::KillAll(), 2);
    EXPECT_FALSE(untargeted.IsActive());
}

TEST_F(Tweens, PausePlayRestartAndComplete) {
    float value = 0;
    Tweener tween = Linear(value, 10, 1).SetAutoKill(false);
    Frame();
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    Frame(2);
    EXPECT_FLOAT_EQ(value, 2.5f);
    tween.Play();
    Frame();
    EXPECT_FLOAT_EQ(value, 5.0f);
    // Paused frames do not count: one frame before the pause and one after it make 0.5 s.
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
    tween.Restart();
    EXPECT_EQ(value, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(value, 2.5f);
    tween.Complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive());  // auto-kill is off
    EXPECT_FALSE(tween.IsPlaying());
    // Possible only because auto-kill is off; otherwise completion would have ended the tween and
    // left the handle dead.
    tween.Restart();
    Frame(4);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
}

// The first run takes 0.5 s of delay plus 0.5 s of motion, four frames. After Restart, three
// frames are 0.75 s, which leaves 0.25 s of motion: halfway, 5. Restart(false) skips the delay, so
// one frame gets there.
TEST_F(Tweens, RestartRewindsAndWaitsForTheDelayAgain) {
    float value = 0;
    int starts = 0;
    Tweener tween = Linear(value, 10, 0.5f).SetDelay(0.5f).SetAutoKill(false).OnStart([&] { ++starts; });
    Frame(4);
    ASSERT_EQ(value, 10.0f);
    tween.Restart();
    EXPECT_EQ(value, 0.0f);
    Frame();
    EXPECT_EQ(value, 0.0f);  // in the delay again
    Frame(2);
    EXPECT_FLOAT_EQ(value, 5.0f);
    tween.Restart(false);
    Frame();
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(starts, 1);  // OnStart runs once in a tween's life
}

TEST_F(Tweens, OldHandlesNeverReachANewTween) {
    float a = 0, b = 0;
    Tweener old = Linear(a, 1, 1);
    old.Kill();
    Tweener fresh = Linear(b, 1, 1);  // reuses the freed record
    EXPECT_FALSE(old.IsActive());
    // Calls on a dead handle do nothing, and setters on it can still be chained; none of them may
    // reach the tween now using the record. A default handle behaves the same.
    old.Kill();
    old.Complete();
    old.SetEase(Ease::InBack).OnComplete([] {});
    EXPECT_TRUE(fresh.IsActive());
    Frame(4);
    EXPECT_EQ(b, 1.0f);
    Tweener empty;
    EXPECT_FALSE(empty.IsActive());
    empty.Kill();
}

TEST_F(Tweens, KillingAndCompletingFromCallbacksIsSafe) {
    float a = 0, b = 0, c = 0;
    Tweener other = Linear(b, 10, 1);
    // Declared ahead of its tween so that the callback can capture it; the callback first runs in
    // Frame, when the handle has been assigned.
    Tweener self;
    self = Linear(a, 10, 1).OnUpdate([&] {
        self.Kill();
        other.Complete();
    });
    int chained = 0;
    // The follow-up tween is made after KillAll returns, so it survives and takes c from 1 to 2 in
    // a later frame.
    Linear(c, 1, 0.25f).OnComplete([&] {
        ++chained;
        DOTween::KillAll();  // including the tween that is completing
        Linear(c, 2, 0.25f).OnComplete([&] { ++chained; });
    });
    Frame(3);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FLOAT_EQ(a, 2.5f);
    EXPECT_EQ(b, 10.0f);
    EXPECT_EQ(c, 2.0f);
    EXPECT_EQ(chained, 2);
}

// Killing many tweens hands their records back to the pool while the kill goes on; callbacks that make and
// kill tweens meanwhile must still see old handles dead and new tweens killed with the rest.
TEST_F(Tweens, KillAllOfManyTweensWithCallbacksThatMakeAndKillTweens) {
    // Sized once and never grown, since each setter keeps a reference to its element.
    std::vector<float> values(1000, 0.0f);
    std::vector<Tweener> tweens;
    for (float& value : values) tweens.push_back(Linear(value, 1, 1));
    float late = 0;
    Tweener made;
    int kills = 0;
    tweens[600].OnKill([&] { made = Linear(late, 1, 1).OnKill([&] { ++kills; }); });
    tweens[700].OnKill([&] { tweens[900].Kill(); });
    // 1000 tweens, less number 900 killed by the callback of 700, plus the one made by the
    // callback of 600, is 1000 again.
    EXPECT_EQ(DOTween::KillAll(), 1000);  // 900 went in a callback; the one made meanwhile counts
    EXPECT_EQ(kills, 1);
    // An empty handle is inactive too, so this shows that the callback really made a tween.
    EXPECT_TRUE(made != Tweener());
    EXPECT_FALSE(made.IsActive());
    for (const Tweener& tween : tweens) EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
    Frame(2);
    EXPECT_EQ(late, 0.0f);
    EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](float v) { return v == 0.0f; }));
}

// The callback throws in both frames, yet the value reaches its end: an exception costs neither
// the write nor the later updates.
TEST_F(Tweens, ExceptionInACallbackIsLoggedAndTheTweenGoesOn) {
    float value = 0;
    Linear(value, 1, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); });
    Frame(2);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(Tweens, NullTargetLogsAndGivesAnEmptyHandle) {
    Tweener tween = DOScale(static_cast<Transform*>(nullptr), 1.0f, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log.Contains(std::string(tween_texts::kNullTarget) + "DOScale"));
}

// Records the frame in which each wait ends, for awaiting the tween itself and for awaiting
// WaitForCompletion.
struct Waiter : MonoBehaviour {
    std::vector<std::int64_t> resumed;
    Routine Await(Tween tween) {
        co_await tween;
        resumed.push_back(Time::frameCount);
    }
    Routine AwaitCompletion(Tween tween) {
        co_await tween.WaitForCompletion();
        resumed.push_back(Time::frameCount);
    }
};

// The first tween completes in frame 2 and its routine resumes in that same frame. Kill is called
// between frames, and the waiting routine resumes in the next one, frame 3.
TEST_F(Tweens, RoutinesResumeWhenTheTweenCompletesOrIsKilled) {
    auto* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
    float a = 0, b = 0;
    Tweener completes = Linear(a, 1, 0.5f);
    Tweener killed = Linear(b, 1, 10.0f);
    waiter->StartCoroutine(waiter->Await(completes));
    waiter->StartCoroutine(waiter->AwaitCompletion(killed));
    Frame(2);
    EXPECT_EQ(waiter->resumed, (std::vector<std::int64_t>{2}));  // the frame it completed in
    killed.Kill();
    Frame();
    EXPECT_EQ(waiter->resumed, (std::vector<std::int64_t>{2, 3}));
    waiter->StartCoroutine(waiter->Await(completes));  // long dead: no wait at all
    // The third entry is there without another frame: the routine ran to its end inside
    // StartCoroutine.
    EXPECT_EQ(waiter->resumed.size(), 3u);
}

}  // namespace

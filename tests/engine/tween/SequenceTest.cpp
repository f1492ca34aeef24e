/*
 * Runs sequences of tweens in quarter-second frames and checks the animated floats, the callbacks
 * and whether the handles are still active. Items are placed on a timeline first, and the sequence
 * then drives them, so a nested tween has no life of its own. The tests cover placement, loops,
 * easing, completion, killing by handle or by target, and the loss of a target. A finished or
 * killed sequence gives up its handle and its nested tweens.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/TweenTexts.h"

using namespace engine;
using tween_tests::FadeGroup;

namespace {

using Sequences = tween_tests::TweenTest;

// What one item should do: hold 0 before its start, rise in a straight line, and hold 1 after its
// end.
struct Placed {
    const char* name;
    float* value;  // a linear 0 -> 1 tween
    float start;
    float length;
};

TEST_F(Sequences, ItemsRunAtTheirPlacesOnTheTimeline) {
    float a = 0, b = 0, c = 0, d = 0, e = 0;
    std::vector<float> calls;
    // The sequence is a named variable before any item is added because the callbacks read it by
    // reference.
    Sequence s = DOTween::Sequence();
    // Append starts at the current end and Join at the start of the item appended last. The
    // interval counts as such an item, and Insert does not move the place of the next Append.
    s.Append(Linear(a, 1, 1.0f))            // 0    - 1
        .Join(Linear(b, 1, 0.5f))           // 0    - 0.5
        .AppendInterval(0.5f)               // 1    - 1.5
        .Join(Linear(c, 1, 0.25f))          // 1    - 1.25: at the interval's start
        .Append(Linear(d, 1, 1.0f))         // 1.5  - 2.5
        .Insert(0.25f, Linear(e, 1, 0.5f))  // 0.25 - 0.75
        .InsertCallback(0.75f, [&] { calls.push_back(s.Elapsed()); })
        .AppendCallback([&] { calls.push_back(s.Elapsed()); })
        .OnComplete([&] { calls.push_back(-d); });  // after the final values
    const Placed placed[] = {
        {"a", &a, 0, 1}, {"b", &b, 0, 0.5f}, {"c", &c, 1, 0.25f}, {"d", &d, 1.5f, 1}, {"e", &e, 0.25f, 0.5f}};
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    for (int frame = 1; frame <= 10; ++frame) {
        Frame();
        const float time = static_cast<float>(frame * kFrame);
        for (const Placed& p : placed) {
            // At time 2, d is (2 - 1.5) / 1 = 0.5 while the four others are clamped to 1.
            const float expected = std::clamp((time - p.start) / p.length, 0.0f, 1.0f);
            EXPECT_FLOAT_EQ(*p.value, expected) << p.name << " at " << time;
        }
    }
    // The order matters as much as the values: the callback at the end runs before the completion,
    // which already sees d at 1.
    EXPECT_EQ(calls, (std::vector<float>{0.75f, 2.5f, -1.0f}));
    EXPECT_FALSE(s.IsActive());
}

// The completion's callback kills the sequence by its nested tween's target before Kill(true) returns.
TEST_F(Sequences, KillCompleteSurvivesACallbackThatKillsTheSequenceByTarget) {
    Transform* t = GameObject::Create("piece")->transform();
    bool completed = false;
    Sequence s = DOTween::Sequence();
    // This asks for completion again, by target, while the sequence is already completing. The
    // second request must not finish or release it twice.
    s.Append(DOLocalMoveX(t, 5, 1)).OnComplete([&] {
        completed = true;
        DOKill(t, true);
    });
    Frame();
    s.Kill(true);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FLOAT_EQ(t->localPosition().x, 5.0f);
    // The pool hands out each record once: two new tweens run side by side.
    float a = 0, b = 0;
    // If a record had been released twice, both tweens could share it and one of the floats would
    // not reach its own end value.
    Tweener first = Linear(a, 1, 1);
    Tweener second = Linear(b, 2, 1);
    Frame(8);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_FALSE(first.IsActive() || second.IsActive());
}

TEST_F(Sequences, NestedTweensReadTheirStartWhenReached) {
    Transform* t = GameObject::Create("piece")->transform();
    DOTween::Sequence()
        .Append(DOLocalMoveX(t, 5, 1).SetEase(Ease::Linear))
        .Append(DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear));
    Frame(6);
    // At 1.5 s the second move is half way from 5 to 10. Had it read its start when it was
    // created, at 0, the position would be 5.
    EXPECT_FLOAT_EQ(t->localPosition().x, 7.5f);
    Frame(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 10.0f);
}

TEST_F(Sequences, NestedSequencesAndDelaysKeepTheirPlaces) {
    float a = 0, b = 0, c = 0;
    Sequence inner = DOTween::Sequence().Append(Linear(a, 1, 0.5f)).Append(Linear(b, 1, 0.5f)).SetLoops(2);
    Sequence outer = DOTween::Sequence().Append(inner).Append(Linear(c, 1, 0.5f).SetDelay(0.25f));
    // Two loops of 1 s, then a delay of 0.25 and a tween of 0.5. The delay takes up room on the
    // outer timeline.
    EXPECT_FLOAT_EQ(outer.Duration(), 2.75f);
    Frame(5);  // 1.25: the inner sequence's second loop, replayed from the start
    // The second loop is 0.25 s old, half of a's length. b has been put back from 1 to 0, as its
    // turn has not come again.
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Frame(4);  // 2.25: the inner sequence is done; c is in its delay
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(c, 0.5f);
}

TEST_F(Sequences, EaseBendsTheWholeTimeline) {
    float a = 0;
    DOTween::Sequence().Append(Linear(a, 1, 1)).SetEase(Ease::OutQuad);
    Frame(2);
    // Half the time is OutQuad(0.5) = 0.75 of the timeline, and the item itself is linear, so it
    // shows that place directly.
    EXPECT_FLOAT_EQ(a, 0.75f);
}

TEST_F(Sequences, LoopsRestartOrYoyoTheTimeline) {
    struct Case {
        const char* name;
        LoopType type;
        std::vector<float> values;  // a 1 s linear item, two loops, after each quarter second
    };
    // On the frame that ends the first loop, restart already shows the new start, 0, while yoyo
    // shows the turning point, 1. The last loop has no successor, so restart stays at 1 and yoyo
    // ends at 0.
    const Case cases[] = {
        {"restart", LoopType::Restart, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1}},
        {"yoyo", LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float a = 0;
        int completions = 0;
        DOTween::Sequence().Append(Linear(a, 1, 1)).SetLoops(2, c.type).OnComplete([&] { ++completions; });
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            Frame();
            EXPECT_FLOAT_EQ(a, c.values[i]) << "after frame " << i + 1;
        }
        // Completion belongs to the whole run, not to each loop.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Sequences, EndlessSequenceRepeatsItsCallbacksAndNeverCompletes) {
    float a = 0;
    int pulses = 0;
    bool completed = false;
    Sequence s = DOTween::Sequence()
                     .Append(Linear(a, 1, 0.5f))
                     .AppendCallback([&] { ++pulses; })
                     .SetLoops(-1)
                     .OnComplete([&] { completed = true; });
    runtime->RunFor(10.0, kFrame);
    // 10 s hold twenty loops of 0.5 s, and the loop that ends on the last frame counts too.
    EXPECT_EQ(pulses, 20);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(Sequences, KillByTargetKillsEverySequenceThatAnimatesIt) {
    GameObject* piece = GameObject::Create("piece");
    GameObject* panel = GameObject::Create("panel");
    auto* group = panel->AddComponent<FadeGroup>();
    bool completed = false, killed = false;
    // This sequence has two targets, the piece's transform and the panel's fade group. The next
    // one reaches the panel's transform only through a sequence inside it.
    Sequence pulse = DOTween::Sequence()
                         .Append(DOScale(piece->transform(), 1.2f, 0.5f))
                         .Append(DOFade(group, 0, 0.5f))
                         .SetLoops(-1)
                         .OnKill([&] { killed = true; });
    Sequence deep = DOTween::Sequence()
                        .Append(DOTween::Sequence().Append(DOMoveX(panel->transform(), 3, 1)))
                        .OnComplete([&] { completed = true; });
    Frame();
    // The count is of top sequences, not of the tweens inside. A target is one component: the
    // group on the same panel is a different target, so pulse lives on.
    EXPECT_EQ(DOKill(panel->transform()), 1);
    EXPECT_FALSE(deep.IsActive());
    EXPECT_TRUE(pulse.IsActive());
    // At 0.25 s the fade has not been reached yet, but its target already counts.
    EXPECT_EQ(DOKill(group), 1);
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(Sequences, NestedTweensAreDrivenOnlyByTheirSequence) {
    float a = 0;
    Tweener nested = Linear(a, 1, 1);
    Sequence s = DOTween::Sequence().Append(nested);
    // Once appended, a tween ignores its own Kill and Pause. Only the sequence can stop it, and
    // killing the sequence ends the tween as well.
    nested.Kill();
    nested.Pause();
    Frame(2);
    EXPECT_TRUE(nested.IsActive());
    EXPECT_FLOAT_EQ(a, 0.5f);
    s.Kill();
    EXPECT_FALSE(nested.IsActive());
}

TEST_F(Sequences, LockedSequencesAndEndlessItemsAreReported) {
    float a = 0, b = 0, c = 0;
    Sequence s = DOTween::Sequence().Append(Linear(a, 1, 0.5f));
    // The first update locks the sequence: from here on Append is refused with a message, and the
    // refused tween goes on by itself.
    Frame();
    Tweener late = Linear(b, 1, 0.5f);
    s.Append(late);
    EXPECT_TRUE(log.Contains(tween_texts::kSequenceLocked));
    Sequence endless = DOTween::Sequence().Append(Linear(c, 1, 0.5f).SetLoops(-1));
    EXPECT_TRUE(log.Contains(tween_texts::kEndlessInSequence));
    // An endless item would leave the end of the timeline undefined, so it counts as a single loop
    // of 0.5 s.
    EXPECT_FLOAT_EQ(endless.Duration(), 0.5f);
    s.Append(s);
    Frame(2);
    EXPECT_FLOAT_EQ(b, 1.0f);  // still a tween of its own
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(Sequences, DestroyedTargetDropsTheSequenceSilently) {
    GameObject* row = GameObject::Create("row");
    bool called = false;
    Sequence s = DOTween::Sequence()
                     .Append(DOScale(row->transform(), 2.0f, 1.0f))
                     .AppendCallback([&] { called = true; })
                     .OnComplete([&] { called = true; })
                     .OnKill([&] { called = true; });
    Frame();
    Object::Destroy(row);
    // 1.5 s is beyond the sequence's natural end, so a surviving sequence would have run its
    // callbacks. Unlike a kill by hand, losing the target does not even call OnKill.
    Frame(6);
    EXPECT_FALSE(called);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, CompleteJumpsToTheEndAndRunsInnerCallbacksOnlyWhenAsked) {
    for (bool withCallbacks : {false, true}) {
        SCOPED_TRACE(withCallbacks ? "with callbacks" : "without callbacks");
        float a = 0, b = 0;
        int inner = 0, outer = 0;
        Sequence s = DOTween::Sequence()
                         .Append(Linear(a, 1, 1).OnComplete([&] { ++inner; }))
                         .InsertCallback(0.5f, [&] { ++inner; })
                         .Append(Linear(b, 1, 1))
                         .OnComplete([&] { outer += b == 1.0f ? 1 : 100; });
        s.Complete(withCallbacks);
        EXPECT_EQ(a, 1.0f);
        EXPECT_EQ(b, 1.0f);
        // The two are the nested tween's completion and the inserted callback. The sequence's own
        // OnComplete runs in both cases.
        EXPECT_EQ(inner, withCallbacks ? 2 : 0);
        EXPECT_EQ(outer, 1);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(Sequences, EmptyOrCallbackOnlySequencesCompleteOnTheFirstUpdate) {
    int calls = 0;
    DOTween::Sequence().AppendCallback([&] { ++calls; }).OnComplete([&] { ++calls; });
    DOTween::Sequence().OnComplete([&] { ++calls; });
    Frame();
    // One appended callback and two completions. With no duration there is nothing to wait for,
    // but an update is still needed.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

}  // namespace

/*
 * Checks a coroutine wrapper that reports which step it is on and what it waits for, and that runs
 * a clean-up when its guarded part is left in any way. Body() is the sample sequence: each
 * numbered step sets the state, and the trace shows how far it came. A sequence is bound first,
 * then started on a host behaviour, and from then on frames move it forward. The tests leave the
 * guarded part by finishing it, disposing it, stopping the coroutine and deactivating the host.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "online/controller/MatchSequences.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;

namespace {

constexpr double kFrame = 0.1;
using Kind = MatchSequence::WaitKind;

// A sequence that waits a frame (step 1), two seconds inside its guarded part (step 2), a tween (step 3),
// then leaves the guarded part and waits a routine (step 4). The trace records the steps and the clean-up.
Routine Body(MatchSequence::Steps steps, std::vector<std::string>* trace, Tween tween, Coroutine child) {
    trace->push_back("start");
    auto frame = steps.NextFrame(1);
    co_await frame;
    {
        // The guard lives until the end of this block, so the clean-up runs between the tween wait
        // and the routine wait.
        MatchSequence::Guard guard = steps.Guarded([trace] { trace->push_back("clean-up"); });
        auto seconds = steps.Seconds(2, 2.0f);
        co_await seconds;
        auto tweened = steps.Tween(3, tween);
        co_await tweened;
    }
    auto routine = steps.Routine(4, child);
    co_await routine;
    trace->push_back("end");
}

// Never ends by itself, so step 4 lasts until a test stops this coroutine.
Routine Forever() {
    for (;;) co_await NextFrame{};
}

class MatchSequenceTest : public testing_support::EngineTest {
protected:
    MatchSequenceTest() {
        host = GameObject::Create("host")->AddComponent<MonoBehaviour>();
        target = GameObject::Create("target")->transform();
        child = host->StartCoroutine(Forever());
        // The tween is made here and not at step 3, so its 3 s already run during the earlier
        // waits. After the 2 s wait about 1 s is left.
        sequence.Bind(Body(sequence.steps(), &trace, DOMoveX(target, 1.0f, 3.0f), child));
    }
    // The routines go before the traces their clean-ups write to.
    ~MatchSequenceTest() override { host->StopAllCoroutines(); }
    // Starts it and runs it into the guarded part's seconds wait.
    void RunIntoGuard() {
        sequence.Start(*host);
        // One frame ends the wait of step 1 and leaves the sequence at step 2.
        Step(kFrame);
    }

    MonoBehaviour* host = nullptr;
    Transform* target = nullptr;
    Coroutine child;
    MatchSequence sequence;
    // Declared after the sequence and so destroyed before it, which is why the destructor has to
    // stop the routines while the trace still exists.
    std::vector<std::string> trace;
};

TEST_F(MatchSequenceTest, StateAndCurrentWaitFollowTheSteps) {
    EXPECT_EQ(sequence.State(), MatchSequence::kBeforeStart);
    sequence.Start(*host);
    EXPECT_EQ(sequence.State(), 1);
    EXPECT_EQ(sequence.CurrentWait().kind, Kind::Frame);
    Step(kFrame);
    EXPECT_EQ(sequence.State(), 2);
    EXPECT_EQ(sequence.CurrentWait().kind, Kind::Seconds);
    EXPECT_FLOAT_EQ(sequence.CurrentWait().seconds, 2.0f);
    EXPECT_TRUE(sequence.InGuardedPart());
    runtime->RunFor(2.0, kFrame);
    EXPECT_EQ(sequence.State(), 3);
    EXPECT_EQ(sequence.CurrentWait().kind, Kind::Tween);
    runtime->RunFor(1.0, kFrame);  // the tween ends 3 s after it was made
    EXPECT_EQ(sequence.State(), 4);
    EXPECT_EQ(sequence.CurrentWait().kind, Kind::Routine);
    EXPECT_FALSE(sequence.InGuardedPart());
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "clean-up"}));  // left the guarded part
    // Stopping the child counts as its end for the sequence that waits on it, which then runs to
    // its last line.
    host->StopCoroutine(child);
    Step(kFrame);
    // A finished sequence keeps the running state with no wait, so only Running() tells that it is
    // over.
    EXPECT_EQ(sequence.State(), MatchSequence::kRunning);
    EXPECT_EQ(sequence.CurrentWait().kind, Kind::Nothing);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "clean-up", "end"}));
    EXPECT_FALSE(sequence.Running().IsRunning());
}

TEST_F(MatchSequenceTest, DisposingInsideTheGuardedPartRunsTheCleanUpOnceAndEndsIt) {
    RunIntoGuard();
    ASSERT_EQ(sequence.State(), 2);
    EXPECT_TRUE(sequence.DisposeRoutine());
    EXPECT_EQ(sequence.State(), MatchSequence::kRunning);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "clean-up"}));
    EXPECT_FALSE(sequence.Running().IsRunning());
    // The first call ended the sequence, so there is nothing left to dispose and the clean-up is
    // not repeated.
    EXPECT_FALSE(sequence.DisposeRoutine());
    // Runs well past the 2 s wait, so a sequence that was still alive would add to the trace.
    runtime->RunFor(5.0, kFrame);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "clean-up"}));
}

TEST_F(MatchSequenceTest, DisposingOutsideTheGuardedPartLeavesTheSequenceRunning) {
    sequence.Start(*host);  // waits its first frame, before the guard
    // Outside the guard the call is refused and changes nothing; the next frame still leads to
    // step 2.
    EXPECT_FALSE(sequence.DisposeRoutine());
    EXPECT_EQ(sequence.State(), 1);
    Step(kFrame);
    EXPECT_EQ(sequence.State(), 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
}

TEST_F(MatchSequenceTest, StoppingOrDeactivatingTheHostInsideTheGuardedPartStillCleansUp) {
    RunIntoGuard();
    host->StopCoroutine(sequence.Running());
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "clean-up"}));

    // The first sequence is used up, so deactivating the host needs a fresh one with its own
    // trace.
    MatchSequence second;
    std::vector<std::string> secondTrace;
    second.Bind(Body(second.steps(), &secondTrace, DOMoveX(target, 2.0f, 1.0f), child));
    second.Start(*host);
    Step(kFrame);
    host->gameObject()->SetActive(false);
    EXPECT_EQ(secondTrace, (std::vector<std::string>{"start", "clean-up"}));
}

TEST_F(MatchSequenceTest, ASequenceStartsOnceAndAnEmptyOneStartsNothing) {
    EXPECT_TRUE(sequence.Start(*host));
    EXPECT_FALSE(sequence.Start(*host));
    // Nothing is bound to it, so both calls return false.
    MatchSequence empty;
    EXPECT_FALSE(empty.Start(*host));
    EXPECT_FALSE(empty.DisposeRoutine());
}

}  // namespace

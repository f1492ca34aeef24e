/*
 * Runs coroutines on a host component under a manual clock and compares what they wrote with the
 * expected order. A test starts a routine, advances frames with Step, Steps or RunSeconds, and
 * then reads the shared trace, so the entries show both what ran and when. Frame numbers in the
 * entries count from 0, the state before the first Step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Host : MonoBehaviour {
    int ticks = 0;
    void Tick() { ++ticks; }
    // Gives Tick the name that the InvokeRepeating test passes as a string.
    static void Reflect(TypeBuilder& type) { type.Method("Tick", &Host::Tick); }
};

class Routines : public testing_support::EngineTest {
protected:
    Routines() {
        object = GameObject::Create("host");
        host = object->AddComponent<Host>();
    }
    // Frames run until the clock passes `seconds`, each 0.1 s long (exact in binary after rounding slack).
    void RunSeconds(double seconds) { runtime->RunFor(seconds, 0.1); }

    GameObject* object;
    Host* host;
    std::vector<std::string> trace;
};

// The coroutine keeps a reference to the vector, not a copy, so the caller's trace must outlive
// the routine.
Routine Sequence(std::vector<std::string>& trace) {
    trace.push_back("start");
    co_await NextFrame{};
    trace.push_back("frame " + std::to_string(Time::frameCount));
    co_await WaitForSeconds{0.5f};
    // Rounds to whole tenths: 0.6 s becomes 6.5 and is cut to 6, so the small error in a sum of
    // 0.1 s frames does not show.
    trace.push_back("seconds at " + std::to_string(static_cast<int>(Time::time * 10 + 0.5)));
}

TEST_F(Routines, StartRunsToTheFirstWaitAndResumesByTheFrame) {
    Coroutine handle = host->StartCoroutine(Sequence(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(handle.IsRunning());
    Step(0.1);
    EXPECT_EQ(trace.back(), "frame 1");
    // The wait began at 0.1 and is due at 0.6. Four frames bring the clock to 0.5, so nothing is
    // added yet.
    RunSeconds(0.35);
    EXPECT_EQ(trace.size(), 2u);
    RunSeconds(0.2);
    EXPECT_EQ(trace.back(), "seconds at 6");
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(Routines, ZeroSecondsResumeOnTheNextFrameAndPausedTimeHoldsScaledWaits) {
    auto routine = [](std::vector<std::string>& t) -> Routine {
        co_await WaitForSeconds{0};
        t.push_back("zero");
        co_await WaitForSeconds{1};
        t.push_back("scaled");
    };
    auto realtime = [](std::vector<std::string>& t) -> Routine {
        co_await WaitForSecondsRealtime{1};
        t.push_back("real");
    };
    host->StartCoroutine(routine(trace));
    Step(0.1);
    EXPECT_EQ(trace, (std::vector<std::string>{"zero"}));
    host->StartCoroutine(realtime(trace));
    // With a scale of 0 the scaled clock stands still, so the one-second scaled wait makes no
    // progress while the realtime wait runs out.
    Time::timeScale = 0;
    RunSeconds(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"zero", "real"}));
    Time::timeScale = 1;
    RunSeconds(1.05);
    EXPECT_EQ(trace.back(), "scaled");
}

TEST_F(Routines, WaitsOnConditionsTasksAndCustomInstructions) {
    bool flag = false;
    TaskCompletionSource<int> source;
    struct Countdown {
        int left;
        // Countdown{3} holds for two checks (left becomes 2, then 1) and lets go on the third. Two
        // Steps follow the one that logs "task", so the first check falls in that same frame.
        bool KeepWaiting() { return --left > 0; }
    };
    // A coroutine reaches a lambda's captures through the lambda object itself, so that object is
    // kept in a named local; a temporary would be gone by the first resume.
    auto routine = [&]() -> Routine {
        co_await WaitUntil{[&] { return flag; }};
        trace.push_back("until");
        co_await WaitWhile{[&] { return flag; }};
        trace.push_back("while");
        co_await source.GetTask();
        trace.push_back("task");
        co_await Countdown{3};
        trace.push_back("custom");
    };
    host->StartCoroutine(routine());
    Steps(3);
    EXPECT_TRUE(trace.empty());
    flag = true;
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"until"}));
    flag = false;
    Step();
    EXPECT_EQ(trace.back(), "while");
    // Joining the thread makes the completion certain before the next Step, in which the routine
    // has to notice it.
    std::thread([&] { source.TrySetResult(7); }).join();
    Step();
    EXPECT_EQ(trace.back(), "task");
    Step();
    EXPECT_EQ(trace.back(), "task");
    Step();
    EXPECT_EQ(trace.back(), "custom");
}

TEST_F(Routines, EndOfFrameComesAfterLateUpdate) {
    struct Late : MonoBehaviour {
        std::vector<std::string>* trace;
        void LateUpdate() override { trace->push_back("late"); }
    };
    auto* late = object->AddComponent<Late>();
    late->trace = &trace;
    auto routine = [&]() -> Routine {
        co_await WaitForEndOfFrame{};
        trace.push_back("end 1");
        // Asked for at the end of a frame, this wait lasts until the end of the next one, so "end
        // 2" is absent after the first Step.
        co_await WaitForEndOfFrame{};
        trace.push_back("end 2");
    };
    host->StartCoroutine(routine());
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"late", "end 1"}));
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"late", "end 1", "late", "end 2"}));
}

// With 0 frames the loop never suspends, and the routine runs to its end within the call that
// starts or awaits it.
Routine Child(std::vector<std::string>& trace, int frames) {
    trace.push_back("child in");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    trace.push_back("child out " + std::to_string(Time::frameCount));
}

TEST_F(Routines, NestedRoutinesRunInlineAndTheParentResumesTheSameFrame) {
    auto parent = [&]() -> Routine {
        co_await Child(trace, 0);  // finishes without waiting: no frame passes
        trace.push_back("after instant child " + std::to_string(Time::frameCount));
        co_await Child(trace, 2);
        trace.push_back("parent " + std::to_string(Time::frameCount));
    };
    host->StartCoroutine(parent());
    // No Step has run yet: the instant child, the parent's next line and the start of the second
    // child took place inside StartCoroutine, at frame 0.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"child in", "child out 0", "after instant child 0", "child in"}));
    Steps(2);
    EXPECT_EQ(trace.back(), "parent 2");
}

TEST_F(Routines, WaitingOnAnotherCoroutineResumesOnTheFrameItEnds) {
    GameObject* other = GameObject::Create("other");
    auto* otherHost = other->AddComponent<Host>();
    // The waiter starts first so it is checked before the one it waits for.
    Coroutine target;
    auto waiter = [&]() -> Routine {
        // Puts off reading target until the test has assigned it; without this wait it would be
        // read inside StartCoroutine, while still empty.
        co_await NextFrame{};
        co_await target;
        trace.push_back("waiter " + std::to_string(Time::frameCount));
    };
    host->StartCoroutine(waiter());
    target = otherHost->StartCoroutine(Child(trace, 3));
    Steps(3);
    // Child ends on frame 3, and the waiter must resume in that frame although its own check came
    // first.
    EXPECT_EQ(trace.back(), "waiter 3");
}

// Held as a local in a coroutine, it writes "cleanup" when the coroutine finishes or its suspended
// frame is destroyed.
struct Probe {
    std::vector<std::string>* trace;
    ~Probe() { trace->push_back("cleanup"); }
};

Routine Guarded(std::vector<std::string>& trace) {
    Probe probe{&trace};
    co_await Child(trace, 100);
    trace.push_back("never");
}

// The nested child wants 100 frames and each part runs at most one Step, so "cleanup" has to come
// from the stop: by handle, by deactivating the object, or by destroying it.
TEST_F(Routines, StoppingDestroysTheFramesSoCleanupRuns) {
    Coroutine handle = host->StartCoroutine(Guarded(trace));
    Step();
    host->StopCoroutine(handle);
    EXPECT_EQ(trace, (std::vector<std::string>{"child in", "cleanup"}));
    EXPECT_TRUE(handle.IsDone());

    trace.clear();
    host->StartCoroutine(Guarded(trace));
    object->SetActive(false);
    EXPECT_EQ(trace, (std::vector<std::string>{"child in", "cleanup"}));

    trace.clear();
    object->SetActive(true);
    host->StartCoroutine(Guarded(trace));
    Object::Destroy(object);
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"child in", "cleanup"}));
}

TEST_F(Routines, DisablingTheBehaviourKeepsItsRoutines) {
    Coroutine handle = host->StartCoroutine(Child(trace, 2));
    // Unlike deactivating the object, disabling the component lets the routine go on to its end on
    // frame 2.
    host->SetEnabled(false);
    Steps(2);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(trace.back(), "child out 2");
}

TEST_F(Routines, ARoutineMayStopItselfOrDeactivateItsHost) {
    Coroutine self;
    auto routine = [&]() -> Routine {
        Probe probe{&trace};
        co_await NextFrame{};
        // The routine is still executing here, so the stop takes hold at its next wait, and
        // "cleanup" follows within the same Step.
        host->StopCoroutine(self);
        trace.push_back("still running until the wait");
        co_await NextFrame{};
        trace.push_back("never");
    };
    self = host->StartCoroutine(routine());
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"still running until the wait", "cleanup"}));

    trace.clear();
    auto deactivating = [&]() -> Routine {
        Probe probe{&trace};
        co_await NextFrame{};
        object->SetActive(false);
        co_await NextFrame{};
        trace.push_back("never");
    };
    host->StartCoroutine(deactivating());
    Steps(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"cleanup"}));
}

TEST_F(Routines, StartOnAnInactiveObjectLogsAndStartsNothing) {
    object->SetActive(false);
    Coroutine handle = host->StartCoroutine(Sequence(trace));
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(handle.IsDone());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].text.find("inactive"), std::string::npos);
}

TEST_F(Routines, AnExceptionEndsOnlyItsRoutineAndANestedOneReachesTheParent) {
    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    auto catching = [&]() -> Routine {
        try {
            co_await failing();
        } catch (const std::runtime_error& error) {
            trace.push_back(std::string("caught ") + error.what());
        }
    };
    Coroutine bad = host->StartCoroutine(failing());
    Coroutine good = host->StartCoroutine(Child(trace, 3));
    host->StartCoroutine(catching());
    Step();
    EXPECT_TRUE(bad.IsDone());
    EXPECT_TRUE(good.IsRunning());
    // Two routines threw "boom" in this Step, but the nested one was caught by its parent. The
    // unhandled one accounts for the single error.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].text.find("boom"), std::string::npos);
    EXPECT_EQ(trace.back(), "caught boom");
}

TEST_F(Routines, InvokeRepeatingByNameAndByCallable) {
    host->InvokeRepeating("Tick", 0.2f, 0.5f);
    int calls = 0;
    host->InvokeRepeating(
        "count",
        [&] {
            if (++calls == 3) host->CancelInvoke("count");  // cancelling from inside the call
        },
        0.0f, 1.0f);
    EXPECT_TRUE(host->IsInvoking("Tick"));
    RunSeconds(0.1);
    EXPECT_EQ(host->ticks, 0);
    EXPECT_EQ(calls, 1);
    RunSeconds(1.0);  // due at 0.2, 0.7, 1.2
    EXPECT_EQ(host->ticks, 2);
    // "count" is due at 0, 1 and 2 s and cancels itself on the third call; the clock runs on past
    // 4 s, so a failed cancel would show as more calls.
    RunSeconds(3.0);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(host->IsInvoking("count"));
    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking());

    // The unknown name is reported by the call itself, with no Step needed.
    host->Invoke("Missing", 0);
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace

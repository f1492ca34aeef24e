/*
 * Checks four independent helpers: the random shuffle, the coroutine that turns a polled operation
 * into a finished task, the failure code carried inside an exception's text, and the holder that
 * reads text from native functions. The shuffle is judged by counts over many seeded runs. The
 * coroutine is driven frame by frame with a fake operation, and the native reader with small
 * functions that misbehave in chosen ways.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/SignInException.h"
#include "api/OperationStatusRoutine.h"
#include "core/NativeHandleHolder.h"
#include "core/Shuffle.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Random.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;

namespace {

// ---- Shuffle ----

TEST(Shuffle, ShortListsStayAsTheyAre) {
    std::vector<int> empty;
    Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<std::string> one{"only"};
    Shuffle(one);
    EXPECT_EQ(one, std::vector<std::string>{"only"});
}

TEST(Shuffle, TwoElementsSwapOrStayWithEqualChance) {
    // A fixed seed makes the counts the same on every run, so this test cannot fail by chance now
    // and then.
    Random::InitState(7);
    int swapped = 0;
    const int runs = 4000;
    for (int i = 0; i < runs; ++i) {
        std::vector<int> pair{1, 2};
        Shuffle(pair);
        if (pair[0] == 2) ++swapped;
    }
    // About 2000 swaps are expected. The standard deviation is the square root of 4000 * 0.5 *
    // 0.5, near 32, so a margin of 200 is wide for a fair shuffle yet catches a clear bias.
    EXPECT_GT(swapped, runs / 2 - 200);
    EXPECT_LT(swapped, runs / 2 + 200);
}

// Every element lands in every place about equally often (a draw that never picks the element itself, or
// misses the last place, fails this).
TEST(Shuffle, EveryPlaceIsEquallyLikelyForEveryElement) {
    Random::InitState(11);
    constexpr int kSize = 5;
    constexpr int kRuns = 10000;
    std::array<std::array<int, kSize>, kSize> counts{};
    for (int run = 0; run < kRuns; ++run) {
        std::vector<int> list(kSize);
        std::iota(list.begin(), list.end(), 0);
        Shuffle(list);
        // Sort a copy to prove that no element was lost or doubled; the shuffled order itself is
        // needed for the count below.
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
        for (int place = 0; place < kSize; ++place) ++counts[place][list[place]];
    }
    for (int place = 0; place < kSize; ++place) {
        for (int element = 0; element < kSize; ++element) {
            // Each of the 25 cells expects 10000 / 5 = 2000 hits with a deviation of about 40, so
            // the band from 1750 to 2250 leaves room for chance only.
            EXPECT_GT(counts[place][element], kRuns / kSize - 250) << place << " " << element;
            EXPECT_LT(counts[place][element], kRuns / kSize + 250) << place << " " << element;
        }
    }
}

// ---- Operation status routine ----

struct FakeOperation : OperationHandle<std::string> {
    // Tests change these two fields between frames to play the operation's progress; the result
    // text stays the same whatever the status.
    bool pending = true;
    int status = 0;
    bool IsPending() const override { return pending; }
    int Status() const override { return status; }
    std::string Result() const override { return "signed-in user"; }
};

class StatusRoutine : public testing_support::EngineTest {
protected:
    // Coroutines need a component to run on, so a bare MonoBehaviour serves as host.
    StatusRoutine() { host = GameObject::Create("sign-in host")->AddComponent<MonoBehaviour>(); }
    MonoBehaviour* host = nullptr;
};

TEST_F(StatusRoutine, CompletesTheTaskByStatusOnceTheOperationIsDone) {
    struct Case {
        int status;
        TaskStatus expected;
        int code;  // of the failure, when it fails
    };
    // Statuses 0 and -1 both count as success, 2 as cancelled, and the others tried here as
    // failures whose code is the status itself: 6 gives a fault with code 6.
    for (Case c : {Case{0, TaskStatus::Completed, 0}, Case{-1, TaskStatus::Completed, 0},
                   Case{2, TaskStatus::Canceled, 0}, Case{1, TaskStatus::Faulted, 1},
                   Case{6, TaskStatus::Faulted, 6}}) {
        auto operation = std::make_shared<FakeOperation>();
        operation->status = c.status;
        TaskCompletionSource<std::string> completion;
        Task<std::string> task = completion.GetTask();
        host->StartCoroutine(OperationStatusRoutine::Create<std::string>(operation, completion));
        // The status is set from the beginning, so these frames prove that the routine ignores it
        // while the operation is pending.
        Steps(3);
        EXPECT_FALSE(task.IsCompleted()) << c.status;  // still pending
        operation->pending = false;
        Step();
        ASSERT_EQ(task.Status(), c.expected) << c.status;
        if (c.expected == TaskStatus::Completed) {
            EXPECT_EQ(task.Result(), "signed-in user");
        }
        if (c.expected == TaskStatus::Faulted) {
            EXPECT_EQ(SignInException::CodeOf(task.Error()), c.code);
        }
    }
}

TEST_F(StatusRoutine, NoOperationFailsLikeASignInThatCouldNotStart) {
    TaskCompletionSource<std::string> completion;
    host->StartCoroutine(OperationStatusRoutine::Create<std::string>(nullptr, completion));
    // No Step comes first: the task has already failed when StartCoroutine returns, so a caller
    // without an operation does not wait a frame.
    ASSERT_TRUE(completion.GetTask().IsFaulted());
    EXPECT_EQ(SignInException::CodeOf(completion.GetTask().Error()), OperationStatusRoutine::kNotStarted);
}

TEST(SignInException, CarriesItsCodeInItsText) {
    EXPECT_EQ(SignInException(3).code(), 3);
    EXPECT_EQ(SignInException::CodeOf(SignInException(-7).what()), -7);
    // The message holds a code of its own, but the one given to the exception, 12, must be read
    // back and not the 5.
    EXPECT_EQ(SignInException::CodeOf(SignInException("browser closed (code 5)", 12).what()), 12);
    // A missing, empty, unclosed or non-numeric code yields no value, which keeps it apart from a
    // real code such as 0.
    for (const char* text : {"", "failed", "failed (code )", "failed (code 4", "failed (code x4)"})
        EXPECT_EQ(SignInException::CodeOf(text), std::nullopt) << text;
}

// ---- Native handle holder ----

TEST(NativeHandleHolder, HandsOutItsPairUntilReset) {
    int native = 0;
    NativeHandleHolder holder(&native);
    EXPECT_EQ(holder.GetHandle(), (NativeHandle{&holder, &native}));
    holder.Reset();
    EXPECT_THROW(holder.GetHandle(), std::logic_error);
}

// A native text function over `text` that may answer the second call with another size.
NativeHandleHolder::NativeTextFunction NativeText(std::string text, int secondSizeChange = 0) {
    // The call counter lives in the closure, hence the mutable lambda. The first call only reports
    // the size including the final zero, so "abc" answers 4; the second one fills the buffer.
    return [text, secondSizeChange, calls = 0](char* buffer, std::int32_t size) mutable {
        auto needed = static_cast<std::int32_t>(text.size() + 1);
        if (++calls == 1) return needed;
        // Copy no more than the buffer holds, whatever size the second call then claims.
        std::memcpy(buffer, text.c_str(),
                    std::min<std::size_t>(static_cast<std::size_t>(size), text.size() + 1));
        return needed + secondSizeChange;
    };
}

TEST(NativeHandleHolder, ReadsNativeTextAsUtf8) {
    LogCapture log;
    struct Case {
        const char* name;
        NativeHandleHolder::NativeTextFunction read;
        std::string expected;
        bool errorLogged;
    };
    // For "abc" the first answer is 4. A second answer of 8 exceeds the buffer, so the text is
    // dropped and an error logged; an answer of 3 keeps "ab" without one. Each invalid byte
    // becomes the replacement character EF BF BD, and text ends at its first zero. Useless sizes
    // and a null function give empty text silently, while a thrown exception is caught and logged.
    std::vector<Case> cases = {
        {"plain", NativeText("h\xC3\xA9llo"), "h\xC3\xA9llo", false},
        {"empty", NativeText(""), "", false},
        {"no size", [](char*, std::int32_t) { return 0; }, "", false},
        {"negative size", [](char*, std::int32_t) { return -5; }, "", false},
        {"absurd size", [](char*, std::int32_t) { return NativeHandleHolder::kMaxTextSize + 1; }, "", false},
        {"grew between calls", NativeText("abc", 4), "", true},
        {"shrank between calls", NativeText("abc", -1), "ab", false},
        {"invalid bytes",
         NativeText("a\xFF"
                    "b\xC3"),
         "a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD",
         false},
        {"embedded zero", NativeText(std::string("ab\0cd", 5)), "ab", false},
        {"throws", [](char*, std::int32_t) -> std::int32_t { throw std::runtime_error("native fault"); }, "",
         true},
        {"no function", nullptr, "", false},
    };
    for (const Case& c : cases) {
        // Forget the errors of earlier cases, since the count below is for this case alone.
        log.Clear();
        EXPECT_EQ(NativeHandleHolder::ReadNativeText(c.read), c.expected) << c.name;
        EXPECT_EQ(log.Errors().size(), c.errorLogged ? 1u : 0u) << c.name;
    }
}

}  // namespace

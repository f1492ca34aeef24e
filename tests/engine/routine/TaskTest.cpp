/*
 * Checks tasks and their completion sources directly, with no engine loop. A source is finished by
 * one of its Try calls, the first of which wins, and the tasks taken from it report the outcome,
 * run continuations or wake a waiting thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/routine/Task.h"

using namespace engine;

TEST(Task, TheFirstCompletionWinsAcrossThreads) {
    for (int round = 0; round < 50; ++round) {
        TaskCompletionSource<int> source;
        std::atomic<int> winners{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < 8; ++i)
            threads.emplace_back([&, i] {
                // Results (0, 3, 6), cancellations (1, 4, 7) and faults (2, 5) compete, so the
                // single winner must hold across different outcomes, not just among equal calls.
                bool won = i % 3 == 0
                               ? source.TrySetResult(i)
                               : (i % 3 == 1 ? source.TrySetCanceled() : source.TrySetException("fault"));
                if (won) ++winners;
            });
        for (auto& thread : threads) thread.join();
        EXPECT_EQ(winners.load(), 1);
        EXPECT_TRUE(source.GetTask().IsCompleted());
    }
}

TEST(Task, OutcomesAndContinuations) {
    TaskCompletionSource<std::string> source;
    Task<std::string> task = source.GetTask();
    int continued = 0;
    task.OnCompleted([&] { ++continued; });
    EXPECT_FALSE(task.IsCompleted());
    // Asking for the result early throws instead of blocking.
    EXPECT_THROW(task.Result(), std::logic_error);
    EXPECT_TRUE(source.TrySetResult("done"));
    EXPECT_FALSE(source.TrySetException("late"));
    EXPECT_EQ(task.Result(), "done");
    EXPECT_EQ(continued, 1);
    task.OnCompleted([&] { ++continued; });  // already finished: runs at once
    EXPECT_EQ(continued, 2);

    TaskCompletionSource<> faulted;
    faulted.TrySetException("no connection");
    EXPECT_TRUE(faulted.GetTask().IsFaulted());
    EXPECT_EQ(faulted.GetTask().Error(), "no connection");
    EXPECT_TRUE(Task<int>::FromError("x").IsFaulted());
    EXPECT_TRUE(Task<int>().IsCanceled());  // a task without a source never completes successfully
}

TEST(Task, WaitReturnsWhenAnotherThreadCompletes) {
    TaskCompletionSource<> source;
    // The thread may finish before or after Wait begins; both orders must return true. The
    // five-second bound keeps a lost wake-up from hanging the test.
    std::thread completer([&] { source.TrySetResult(); });
    EXPECT_TRUE(source.GetTask().Wait(std::chrono::seconds(5)));
    completer.join();
    TaskCompletionSource<> never;
    EXPECT_FALSE(never.GetTask().Wait(std::chrono::milliseconds(1)));
}

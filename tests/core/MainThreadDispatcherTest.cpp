/*
 * Pins down how MainThreadDispatcher hands work to the main thread: Enqueue may be called from any
 * thread, and the queued actions run when Step advances a frame. The fixture steps once before
 * each test, so an action left by an earlier test cannot add to the counts here.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "core/MainThreadDispatcher.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "support/EngineTest.h"

using namespace engine;
using mossgrove::MainThreadDispatcher;

namespace {

class Dispatcher : public testing_support::EngineTest {
protected:
    Dispatcher() { Step(); }  // drain whatever an earlier test left
    std::vector<int> order;
};

TEST_F(Dispatcher, TheHostExistsFromStartAndSurvivesSceneLoads) {
    auto hosts = FindObjectsOfType<MainThreadDispatcher>();
    ASSERT_EQ(hosts.size(), 1u);
    EXPECT_EQ(hosts[0]->gameObject()->scene()->name(), "DontDestroyOnLoad");
}

TEST_F(Dispatcher, ActionsFromAnotherThreadRunInOrderOnTheNextFrame) {
    std::thread producer([&] {
        // i is captured by value because the action runs after the loop has ended.
        for (int i = 1; i <= 3; ++i) MainThreadDispatcher::Enqueue([&, i] { order.push_back(i); });
    });
    // Joining first means all three actions are queued, so an empty order proves that Enqueue
    // itself runs nothing.
    producer.join();
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    Step();
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(Dispatcher, AnActionQueuedByAnActionRunsInTheSameFrame) {
    MainThreadDispatcher::Enqueue([&] {
        order.push_back(1);
        MainThreadDispatcher::Enqueue([&] { order.push_back(2); });
    });
    Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(Dispatcher, AThrowingActionEndsTheDrainAndTheRestRunNextFrame) {
    MainThreadDispatcher::Enqueue([&] { order.push_back(1); });
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("bad payload"); });
    MainThreadDispatcher::Enqueue([&] { order.push_back(3); });
    // The throwing action is dropped, not retried: this frame gives {1}, the next adds 3.
    Step();
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_TRUE(log.Contains("bad payload"));
    Step();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST_F(Dispatcher, AnActionMayWaitForAThreadThatEnqueues) {
    // The action joins a thread that enqueues meanwhile: the lock is not held while actions run.
    MainThreadDispatcher::Enqueue([&] {
        std::thread socketThread([&] { MainThreadDispatcher::Enqueue([&] { order.push_back(2); }); });
        socketThread.join();
        order.push_back(1);
    });
    // Action 2 is queued before 1 is recorded, yet runs after it, in the same drain.
    Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace

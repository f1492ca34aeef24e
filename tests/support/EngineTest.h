#pragma once
// A fresh engine runtime on a manual clock for each test, with the log captured.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // One frame of 1/60 s by default.
    void Step(double dt = 1.0 / 60.0) { runtime->Step(dt); }
    void Steps(int frames, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) runtime->Step(dt);
    }
    // Steps frames until `done()` holds; false when `limit` of real time passed first. Between frames it
    // waits up to `wait` for web-request activity: the peer's turn, not game time.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10),
                   std::chrono::milliseconds wait = std::chrono::milliseconds(20));

    engine::LogCapture log;
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace testing_support

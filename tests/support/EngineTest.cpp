/*
 * Drives frames on a manual clock, while PumpUntil measures its limit in real time.
 */
#include "support/EngineTest.h"

#include "engine/net/WebRequestPump.h"
#include "engine/runtime/Screen.h"

namespace testing_support {

EngineTest::EngineTest()
    : runtime(std::make_unique<engine::Runtime>(std::make_unique<engine::ManualClock>())) {
    engine::Screen::Reset();
}

EngineTest::~EngineTest() {
    runtime.reset();
}

// The condition is tested again right after the step, so a frame that fulfils it skips the wait.
// The limit is checked only between frames.
bool EngineTest::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                           std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Step();
        if (!done()) engine::WebRequestPump::Current().WaitForActivity(wait);
    }
    return true;
}

}  // namespace testing_support

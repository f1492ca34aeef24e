#include "support/EngineTest.h"

#include "engine/runtime/Screen.h"

namespace testing_support {

EngineTest::EngineTest()
    : runtime(std::make_unique<engine::Runtime>(std::make_unique<engine::ManualClock>())) {
    engine::Screen::Reset();
}

EngineTest::~EngineTest() {
    runtime.reset();
}

}  // namespace testing_support

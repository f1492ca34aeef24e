/*
 * Pins the wall clock to a chosen UTC instant and checks that it then advances with the manual
 * clock, and that local time is UTC plus a set number of minutes.
 */
#include <gtest/gtest.h>

#include "engine/runtime/WallClock.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class WallClockTest : public testing_support::EngineTest {
protected:
    // The pin and the offset are static, so they are undone even when a test fails midway.
    ~WallClockTest() override {
        WallClock::Unpin();
        WallClock::SetLocalOffsetMinutes(0);
    }
};

constexpr std::int64_t kNewYearUtc = 1'798'761'600;  // 2027-01-01 00:00:00 UTC

}  // namespace

TEST_F(WallClockTest, APinnedClockMovesWithTheManualClock) {
    // One microsecond before the new year; 1.5 s later that gives 1,499,999 microseconds past it.
    WallClock::PinUtc(kNewYearUtc * 1'000'000 - 1);
    EXPECT_EQ(WallClock::UtcNowSeconds(), kNewYearUtc - 1);  // rounded down
    runtime->RunFor(1.5, 0.5);
    EXPECT_EQ(WallClock::UtcNowMicros(), kNewYearUtc * 1'000'000 + 1'499'999);
    WallClock::Unpin();
    EXPECT_FALSE(WallClock::IsPinned());
    EXPECT_GT(WallClock::UtcNowSeconds(), 1'700'000'000);  // the system clock again
}

TEST_F(WallClockTest, TheLocalZoneIsOneOffsetFromUtc) {
    WallClock::PinUtc((kNewYearUtc - 3600) * 1'000'000);  // 23:00 UTC on New Year's Eve
    WallClock::SetLocalOffsetMinutes(90);
    EXPECT_EQ(WallClock::LocalNowSeconds(), kNewYearUtc + 1800);  // already 00:30 the next day, locally
    WallClock::SetLocalOffsetMinutes(-300);
    EXPECT_EQ(WallClock::LocalNowSeconds(), kNewYearUtc - 3600 - 5 * 3600);
}

// The countdown label on the manual clock: whole days and "HH:MM:SS" left, truncated, until the target; bad
// targets from the server give no countdown.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/runtime/WallClock.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EngineTest.h"
#include "ui/timers/CountdownLabel.h"
#include "ui/rows/RowFormat.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// The wall clock starts half a second before a whole Unix second, so that a target `seconds` after that
// second leaves `seconds` and a half at the first tick; it then runs with the manual clock, plus any jump a
// test makes.
constexpr std::int64_t kWholeSecond = 1'798'675'200;  // 2026-12-31 00:00:00 UTC

std::int64_t NextWholeSecond() { return kWholeSecond; }

class CountdownLabelTest : public testing_support::EngineTest {
protected:
    CountdownLabelTest() {
        WallClock::PinUtc(kWholeSecond * 1'000'000 - 500'000);
        GameObject* object = GameObject::CreateUI("Countdown");
        label = object->AddComponent<CountdownLabel>();
        for (int i = 0; i < 2; ++i) {
            label->dayTexts.emplace_back(AddText(object, "Days" + std::to_string(i)));
            label->timeTexts.emplace_back(AddText(object, "Time" + std::to_string(i)));
        }
        label->dayTexts.emplace_back(nullptr);  // a missing text is skipped
    }
    static TextMeshProUGUI* AddText(GameObject* parent, const std::string& name) {
        return GameObject::CreateUI(name, parent->transform())->AddComponent<TextMeshProUGUI>();
    }
    // Every day text and every time text, in that order; they must agree.
    std::pair<std::string, std::string> Shown() const {
        const std::string days = label->dayTexts[0]->text(), time = label->timeTexts[0]->text();
        EXPECT_EQ(label->dayTexts[1]->text(), days);
        EXPECT_EQ(label->timeTexts[1]->text(), time);
        return {days, time};
    }

    ~CountdownLabelTest() override { WallClock::Unpin(); }

    CountdownLabel* label = nullptr;
};

TEST_F(CountdownLabelTest, DaysAndTimeLeftAreTruncatedAndTickOncePerSecond) {
    label->StartCountdown(NextWholeSecond() + 86400 + 3600 + 60 + 1);
    Step();
    EXPECT_EQ(Shown(), std::make_pair(std::string("1"), std::string("01:01:01")));
    EXPECT_TRUE(label->IsTicking());
    runtime->RunFor(1.0);
    EXPECT_EQ(Shown(), std::make_pair(std::string("1"), std::string("01:01:00")));
    runtime->RunFor(61.0);
    EXPECT_EQ(Shown(), std::make_pair(std::string("1"), std::string("00:59:59")));
}

TEST_F(CountdownLabelTest, EachTickReadsTheWallClockAgain) {
    label->StartCountdown(NextWholeSecond() + 2 * 3600 + 10);
    Step();
    EXPECT_EQ(Shown().second, "02:00:10");
    WallClock::PinUtc(WallClock::UtcNowMicros() + 3600LL * 1'000'000);  // the system clock is set an hour ahead
    runtime->RunFor(1.0);
    EXPECT_EQ(Shown().second, "01:00:09");
    WallClock::PinUtc(WallClock::UtcNowMicros() + 2 * 3600LL * 1'000'000);  // past the target: zero, and the ticking ends
    runtime->RunFor(1.0);
    EXPECT_EQ(Shown().second, "00:00:00");
    EXPECT_FALSE(label->IsTicking());
}

TEST_F(CountdownLabelTest, ATargetInThePastShowsZeroOnceAndStops) {
    label->StartCountdown(NextWholeSecond() - 30);
    Step();
    EXPECT_EQ(Shown(), std::make_pair(std::string("0"), std::string("00:00:00")));
    EXPECT_FALSE(label->IsTicking());
}

TEST_F(CountdownLabelTest, TheCountdownStopsAtItsTarget) {
    label->StartCountdown(NextWholeSecond() + 2);
    Step();
    EXPECT_TRUE(label->IsTicking());
    runtime->RunFor(4.0);
    EXPECT_EQ(Shown(), std::make_pair(std::string("0"), std::string("00:00:00")));
    EXPECT_FALSE(label->IsTicking());
}

TEST_F(CountdownLabelTest, ASecondStartReplacesTheRunningCountdown) {
    label->StartCountdown(NextWholeSecond() + 100);
    runtime->RunFor(2.0);
    label->StartCountdown(NextWholeSecond() + 2 + 2 * 86400 + 10);  // two seconds have passed
    Step();
    EXPECT_EQ(Shown(), std::make_pair(std::string("2"), std::string("00:00:10")));
    runtime->RunFor(3.0);
    EXPECT_EQ(Shown(), std::make_pair(std::string("2"), std::string("00:00:07")));
}

TEST_F(CountdownLabelTest, TargetsOutsideTheRepresentableDatesGiveNoCountdown) {
    const std::vector<std::int64_t> bad{
        CountdownLabel::kMaxUnixSeconds + 1, CountdownLabel::kMinUnixSeconds - 1,
        std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()};
    for (std::int64_t target : bad) {
        SCOPED_TRACE(target);
        label->StartCountdown(NextWholeSecond() + 100);  // a running one is replaced by none
        Step();
        log.Clear();
        label->StartCountdown(target);
        Step();
        EXPECT_FALSE(label->IsTicking());
        EXPECT_EQ(Shown(), std::make_pair(std::string("0"), std::string("00:00:00")));
        ASSERT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
        EXPECT_TRUE(log.Contains(std::to_string(target)));
    }
    // The ends of the range are dates: the last one far ahead, the first one long past.
    label->StartCountdown(CountdownLabel::kMaxUnixSeconds);
    Step();
    EXPECT_TRUE(label->IsTicking());
    EXPECT_GT(std::stoll(Shown().first), 2'900'000);
    label->StartCountdown(CountdownLabel::kMinUnixSeconds);
    Step();
    EXPECT_FALSE(label->IsTicking());
}

TEST_F(CountdownLabelTest, AServerValueMustBeAWholeNumberOrItsText) {
    const std::int64_t target = NextWholeSecond() + 3600 + 5;
    for (const Json& good : {Json(target), Json(std::to_string(target)), Json(static_cast<double>(target))}) {
        SCOPED_TRACE(Dump(good));
        label->StartCountdown(good);
        Step();
        EXPECT_TRUE(label->IsTicking());
        EXPECT_EQ(Shown().second, "01:00:05");
    }
    const std::vector<Json> bad{Json(nullptr),
                                Json("12x"),
                                Json(" 12"),
                                Json(""),
                                Json(1.5),
                                Json(1e300),
                                Json("99999999999999999999"),
                                Json::object(),
                                Json::array({target}),
                                Json(true)};
    for (const Json& value : bad) {
        SCOPED_TRACE(Dump(value));
        label->StartCountdown(target);
        log.Clear();
        label->StartCountdown(value);
        Step();
        EXPECT_FALSE(label->IsTicking());
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
        EXPECT_EQ(Shown().second, "00:00:00");
    }
}

TEST_F(CountdownLabelTest, ASecondLabelRemovesItself) {
    auto* second = GameObject::Create("Countdown 2")->AddComponent<CountdownLabel>();
    Ref<GameObject> secondObject(second->gameObject());
    Step();
    EXPECT_EQ(CountdownLabel::Instance(), label);
    EXPECT_FALSE(secondObject);
}

}  // namespace

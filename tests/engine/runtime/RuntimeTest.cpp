/*
 * Checks the engine's global services: the clock, random numbers, the URL handler and screen
 * settings. They keep static state shared between tests, so several tests set it to a known value
 * first or put it back afterwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using RuntimeTest = testing_support::EngineTest;

TEST_F(RuntimeTest, TimeAdvancesByTheManualClockAndTimeScale) {
    Step(0.25);
    EXPECT_EQ(Time::frameCount, 1);
    EXPECT_FLOAT_EQ(Time::time, 0.25f);
    Time::timeScale = 0.5f;
    Step(0.25);
    // Scaling affects the frame it is set for and later ones, not time already passed: 0.25 + 0.25
    // * 0.5 = 0.375, while unscaled time reaches 0.5.
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.125f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.25f);
    EXPECT_FLOAT_EQ(Time::time, 0.375f);
    EXPECT_FLOAT_EQ(Time::unscaledTime, 0.5f);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble(), 0.5);
    int frames = 0;
    // The condition turns true on its fourth call, well inside the limit; the next one never does,
    // so RunUntil gives up and returns false.
    EXPECT_TRUE(runtime->RunUntil([&] { return ++frames > 3; }, 1.0));
    EXPECT_FALSE(runtime->RunUntil([] { return false; }, 0.5));
}

TEST(Random, RangesKeepTheirBoundsAndSeedsRepeat) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 100));
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 100), first[static_cast<std::size_t>(i)]);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is excluded for integers, leaving -2 to 2, the five values expected
        // below. For floats both ends are allowed.
        int value = Random::Range(-2, 3);
        EXPECT_GE(value, -2);
        EXPECT_LT(value, 3);
        seen.insert(value);
        float f = Random::Range(-15.0f, 15.0f);
        EXPECT_GE(f, -15.0f);
        EXPECT_LE(f, 15.0f);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(Application, OpenUrlGoesToTheInstalledHandler) {
    std::vector<std::string> opened;
    Application::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
    Application::OpenURL("https://example.invalid/store");
    // The handler refers to the local vector, so it is removed before that vector goes out of
    // scope.
    Application::SetUrlHandler(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.invalid/store"}));
    EXPECT_EQ(Application::version(), TERNWICK_VERSION);
}

TEST(Screen, ResolutionAndQualityReadBack) {
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    Screen::SetResolution(1280, 720, FullScreenMode::Windowed);
    EXPECT_EQ(Screen::currentResolution().width, 1280);
    EXPECT_FALSE(Screen::fullScreen());
    Screen::SetResolution(0, 720, FullScreenMode::Windowed);  // ignored
    EXPECT_EQ(Screen::width(), 1280);
    QualitySettings::SetQualityLevel(1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    Screen::Reset();
}

}  // namespace

#pragma once
// Frame time as the game reads it. Values change only between frames.
#include <cstdint>

namespace engine {

struct Time {
    static float deltaTime;          // scaled seconds of this frame
    static float unscaledDeltaTime;  // real seconds of this frame
    static float time;               // scaled seconds since start-up, at the start of this frame
    static float unscaledTime;       // unscaled seconds since start-up, at the start of this frame
    static double timeAsDouble;
    static double unscaledTimeAsDouble;
    static float timeScale;          // 0 pauses scaled time; set by the game
    static std::int64_t frameCount;  // frames begun since start-up
    // Seconds since start-up read from the clock now (moves within a frame on a real clock).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
};

}  // namespace engine

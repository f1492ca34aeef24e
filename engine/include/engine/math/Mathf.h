/*
 * Scalar float helpers that work only on their arguments and keep no state. The range functions
 * build on each other: Lerp and InverseLerp go through Clamp01, PingPong and DeltaAngle through
 * Repeat.
 */
#pragma once
// Float helpers with the engine's conventions.
#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.401298e-45f;

inline float Clamp(float value, float low, float high) {
    return std::clamp(value, low, high);
}
inline int Clamp(int value, int low, int high) {
    return std::clamp(value, low, high);
}
inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float value) {
    // Equal ends give 0 instead of dividing by zero; reversed ends work too, so (20, 10, 15) gives
    // 0.5.
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude; the Epsilon term keeps it above zero when
    // both are 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
inline float Repeat(float t, float length) {
    // floor wraps negatives upward, so Repeat(-30, 360) is 330; the clamp catches rounding past
    // either end.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With t = 5 and length 3, this gives 3 - |5 - 3| = 1.
    return length - std::fabs(t - length);
}
// Shortest signed difference between two angles in degrees, in [-180, 180].
inline float DeltaAngle(float current, float target) {
    // From 10 to 350 this is 340, returned as -20.
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}
// Rounds half to even, as the engine's RoundToInt does.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself prevents overshoot and lands on it exactly.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace engine::Mathf

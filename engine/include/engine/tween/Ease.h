#pragma once
// Eases: how a tween's progress (0 to 1 in time) maps to progress in value.
//
// The numbers are the tween kit's own, so game data that stores an ease as a number reads the same:
//   1 Linear; 2-4 Sine In, Out, InOut; 5-7 Quad; 8-10 Cubic; 11-13 Quart; 14-16 Quint; 17-19 Expo;
//   20-22 Circ; 23-25 Elastic; 26-28 Back; 29-31 Bounce.
// Back eases overshoot by 1.70158 unless told otherwise; elastic eases use that value as their amplitude and
// a period of 0.3 of the duration (0.45 for InOutElastic) unless a period is given.
#include <cmath>
#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Unset = 0,  // "the default ease" (DOTween::SetDefaultEase; OutQuad unless changed)
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// The ease with the kit's number 1..31; anything else gives Ease::Unset (the default ease).
constexpr Ease EaseFromNumber(int number) {
    return number >= 1 && number <= 31 ? static_cast<Ease>(number) : Ease::Unset;
}
constexpr int EaseNumber(Ease ease) {
    return static_cast<int>(ease);
}

// Eased progress for `t` in [0, 1]. `overshootOrAmplitude` is the back overshoot or the elastic amplitude;
// `period` is the elastic period as a fraction of the duration (0: the standard period). Ease::Unset
// evaluates as Linear here; tweens replace Unset with the default ease when they are made.
[[gnu::always_inline]] inline float EaseValue(Ease ease, float t,
                                              float overshootOrAmplitude = kDefaultOvershoot,
                                              float period = 0.0f);

// ---- implementation ---------------------------------------------------------------------------------------

namespace ease_detail {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kHalfPi = kPi * 0.5f;
inline constexpr float kTwoPi = kPi * 2.0f;

inline float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Phase shift of an elastic ease: an amplitude under 1 is raised to 1, as the standard formulation does.
inline void ElasticShape(float& amplitude, float period, float& shift) {
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        shift = period / 4.0f;
    } else {
        shift = period / kTwoPi * std::asin(1.0f / amplitude);
    }
}

inline float Elastic(Ease ease, float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float shift = 0;
    if (ease == Ease::InOutElastic) {
        if (period <= 0.0f) period = 0.3f * 1.5f;
        ElasticShape(amplitude, period, shift);
        t = t * 2.0f - 1.0f;
        if (t < 0.0f)
            return -0.5f * (amplitude * std::exp2(10.0f * t) * std::sin((t - shift) * kTwoPi / period));
        return amplitude * std::exp2(-10.0f * t) * std::sin((t - shift) * kTwoPi / period) * 0.5f + 1.0f;
    }
    if (period <= 0.0f) period = 0.3f;
    ElasticShape(amplitude, period, shift);
    if (ease == Ease::InElastic) {
        t -= 1.0f;
        return -(amplitude * std::exp2(10.0f * t) * std::sin((t - shift) * kTwoPi / period));
    }
    return amplitude * std::exp2(-10.0f * t) * std::sin((t - shift) * kTwoPi / period) + 1.0f;
}

}  // namespace ease_detail

// Always inlined: a tween kit calls it once per tween per frame, and an out-of-line call costs about as much
// as the easing itself.
[[gnu::always_inline]] inline float EaseValue(Ease ease, float t, float s, float period) {
    using namespace ease_detail;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            if (t < 0.5f) return 2.0f * t * t;
            t = 2.0f * t - 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            t -= 1.0f;
            return t * t * t + 1.0f;
        case Ease::InOutCubic:
            if (t < 0.5f) return 4.0f * t * t * t;
            t = 2.0f * t - 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            t -= 1.0f;
            return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            if (t < 0.5f) return 8.0f * t * t * t * t;
            t = 2.0f * t - 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t -= 1.0f;
            return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            t = 2.0f * t - 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        case Ease::InExpo:
            return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            if (t < 0.5f) return 0.5f * std::exp2(20.0f * t - 10.0f);
            return 0.5f * (2.0f - std::exp2(-20.0f * t + 10.0f));
        case Ease::InCirc:
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc:
            t -= 1.0f;
            return std::sqrt(1.0f - t * t);
        case Ease::InOutCirc:
            t *= 2.0f;
            if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
            t -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return Elastic(ease, t, s, period);
        case Ease::InBack:
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack:
            t -= 1.0f;
            return t * t * ((s + 1.0f) * t + s) + 1.0f;
        case Ease::InOutBack:
            s *= 1.525f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
            t -= 2.0f;
            return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f;
            return OutBounce(2.0f * t - 1.0f) * 0.5f + 0.5f;
    }
    return t;
}

}  // namespace engine

/*
 * Checks the easing curves, which map a time from 0 to 1 to a progress value. Eases are picked by
 * number, sampled at their ends and at points inside, and then compared with each other through
 * the symmetry within a family. The last test varies the optional overshoot, amplitude and period,
 * which the other tests leave at their defaults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// Linear is 1, and from 2 on each family takes three numbers in the order In, Out, InOut: Quad is
// 5 to 7, Back 26 to 28. The mirror test below steps through the numbers by this rule. Outside 1
// to 31 the answer is Unset.
TEST(Ease, NumbersFollowTheKitsOrder) {
    EXPECT_EQ(EaseFromNumber(1), Ease::Linear);
    EXPECT_EQ(EaseFromNumber(6), Ease::OutQuad);
    EXPECT_EQ(EaseFromNumber(9), Ease::OutCubic);
    EXPECT_EQ(EaseFromNumber(12), Ease::OutQuart);
    EXPECT_EQ(EaseFromNumber(26), Ease::InBack);
    EXPECT_EQ(EaseFromNumber(27), Ease::OutBack);
    EXPECT_EQ(EaseFromNumber(31), Ease::InOutBounce);
    EXPECT_EQ(EaseFromNumber(0), Ease::Unset);
    EXPECT_EQ(EaseFromNumber(32), Ease::Unset);
    EXPECT_EQ(EaseFromNumber(-4), Ease::Unset);
}

// The tolerance is tight enough to catch an unadjusted exponential: 2^(10(t - 1)) is still about
// 0.00098 at t = 0.
TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int n = 1; n <= 31; ++n) {
        SCOPED_TRACE("ease " + std::to_string(n));
        EXPECT_NEAR(EaseValue(EaseFromNumber(n), 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(EaseFromNumber(n), 1.0f), 1.0f, 1e-5f);
    }
}

struct Point {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, ValuesInsideTheCurve) {
    // The values follow from the usual formulas. InBack at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158)
    // = -0.0876975, so results may leave the range 0 to 1.
    const Point points[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        // Elastic with the standard amplitude 1.70158 and period 0.3.
        {Ease::OutElastic, 0.5f, 0.9783663f},
        {Ease::OutElastic, 0.1f, 1.8461398f},
        {Ease::InElastic, 0.5f, -0.0528837f},
        // Back with the standard overshoot 1.70158 (InOut scales it by 1.525).
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Point& p : points) {
        SCOPED_TRACE("ease " + std::to_string(EaseNumber(p.ease)) + " at " + std::to_string(p.t));
        EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 2e-5f);
    }
}

// Each family's In is its Out played backwards, and (but for Back) its InOut is In then Out at half size.
TEST(Ease, FamiliesAreMirrorsOfThemselves) {
    for (int in = 2; in <= 29; in += 3) {
        const Ease easeIn = EaseFromNumber(in), easeOut = EaseFromNumber(in + 1),
                   easeInOut = EaseFromNumber(in + 2);
        // The table above shows it: OutElastic gives 0.9783663 at 0.5, whose mirror would be
        // 0.0216337, but InElastic gives -0.0528837. The whole family is skipped.
        if (easeIn == Ease::InElastic) continue;  // the phase shift breaks the mirror
        // These samples keep clear of 0, 0.5 and 1, so rounding in t cannot move one across the
        // middle, where the formula changes.
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            SCOPED_TRACE("family " + std::to_string(in) + " at " + std::to_string(t));
            EXPECT_NEAR(EaseValue(easeIn, t), 1.0f - EaseValue(easeOut, 1.0f - t), 1e-5f);
            // Back's InOut uses a larger overshoot: at 0.25 it is -0.0996818, while half of InBack
            // at 0.5 is only -0.0438488.
            if (easeIn == Ease::InBack) continue;
            // For Quad at 0.75 this is 0.5 + OutQuad(0.5) / 2 = 0.5 + 0.375 = 0.875.
            const float expected =
                t < 0.5f ? EaseValue(easeIn, 2 * t) / 2 : 0.5f + EaseValue(easeOut, 2 * t - 1) / 2;
            EXPECT_NEAR(EaseValue(easeInOut, t), expected, 1e-5f);
        }
    }
}

TEST(Ease, OvershootAndElasticSettingsChangeTheCurve) {
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);  // no overshoot: a cubic
    EXPECT_LT(EaseValue(Ease::InBack, 0.5f, 3.0f), EaseValue(Ease::InBack, 0.5f));
    // An amplitude below 1 is raised to 1; a longer period swings more slowly.
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.3f, 0.5f), EaseValue(Ease::OutElastic, 0.3f, 1.0f), 1e-6f);
    EXPECT_NE(EaseValue(Ease::OutElastic, 0.3f, kDefaultOvershoot, 0.6f), EaseValue(Ease::OutElastic, 0.3f));
}

}  // namespace

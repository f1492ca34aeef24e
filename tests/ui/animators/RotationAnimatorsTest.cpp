/*
 * Steps a simulated clock through the swing, spin, braking and constant rotation components and
 * compares the rotation they leave on a transform with the angle due at that moment. A test builds
 * an object, lets its component pick up a target when it becomes active, moves time with Step or
 * Run, then reads localRotation. Objects that need settings in place before that moment are built
 * inactive and activated afterwards. Tween counts and the captured log show that stopping,
 * restarting and destroying leave nothing running and report no errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Time.h"
#include "engine/tween/DOTween.h"
#include "support/EngineTest.h"
#include "support/EntrySceneFixture.h"
#include "ui/animators/ConstantSpinner.h"
#include "ui/animators/DecelSpinner.h"
#include "ui/animators/SpinAnimator.h"
#include "ui/animators/SwingAnimator.h"

using namespace engine;
using namespace mossgrove;

namespace {

// An eighth of a second has an exact binary form, so sums such as 0.25 or 0.5 carry no rounding
// error and frames land exactly on the checked moments.
constexpr double kFrame = 0.125;

class RotationAnimators : public testing_support::EngineTest {
protected:
    static Quaternion Z(float degrees) { return Quaternion::Euler(0, 0, degrees); }
    // Runs `seconds` in frames of `dt`.
    void Run(double seconds, double dt = kFrame) {
        // Subtracting dt can leave a tiny rest, and the 1e-9 margin keeps that from adding a
        // frame: 0.275 s at 0.025 gives 11 steps. A duration that is not a multiple of dt
        // overshoots, so 0.3 s at 0.125 runs three frames, 0.375 s.
        for (double left = seconds; left > 1e-9; left -= dt) Step(dt);
    }
};

TEST_F(RotationAnimators, SwingRocksBetweenBothExtremesEndlessly) {
    auto* swing = GameObject::CreateUI("button")->AddComponent<SwingAnimator>();
    RectTransform* rect = swing->gameObject()->rectTransform();
    // The target is already filled in by AddComponent on an active object; no frame has run yet.
    ASSERT_EQ(swing->target.Get(), rect);
    swing->StartSwing();
    EXPECT_EQ(rect->localRotation(), Z(-15));  // jumps to the far side at once
    EXPECT_TRUE(log.Contains("swinging by 15"));
    Run(0.25);
    EXPECT_EQ(rect->localRotation(), Z(0));  // InOutSine: upright at half way
    Run(0.25);
    EXPECT_EQ(rect->localRotation(), Z(15));
    // The way back takes another 0.5 s, so the swing is at its starting side again one second
    // after the start.
    Run(0.5);
    EXPECT_EQ(rect->localRotation(), Z(-15));  // a full back-and-forth takes twice the half period
    Run(10.0);
    EXPECT_TRUE(swing->IsSwinging());
}

TEST_F(RotationAnimators, SwingStartedTwiceRunsOneTweenAndStopsUpright) {
    auto* swing = GameObject::CreateUI("button")->AddComponent<SwingAnimator>();
    swing->StartSwing();
    Run(0.25);
    // At this point the target is upright, so finding it at -15 below proves that the second start
    // began the swing again instead of letting the first carry on.
    swing->StartSwing();
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    EXPECT_EQ(swing->target->localRotation(), Z(-15));
    // Moves the target off the extreme but not as far as upright, so the identity check after the
    // stop can only pass if StopSwing resets the rotation.
    Run(0.125);
    swing->StopSwing();
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
    EXPECT_EQ(swing->target->localRotation(), Quaternion::identity());
}

TEST_F(RotationAnimators, SwingStopWithoutStartOnlyStraightensTheTarget) {
    auto* swing = GameObject::CreateUI("button")->AddComponent<SwingAnimator>();
    swing->target->SetLocalEulerAngles({0, 0, 40});
    swing->StopSwing();
    EXPECT_EQ(swing->target->localRotation(), Quaternion::identity());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RotationAnimators, SwingUsesTheTargetItWasGivenAndWarnsWithoutAny) {
    Transform* other = GameObject::CreateUI("icon")->transform();
    GameObject* holder = GameObject::Create("holder");
    // Adding the component to an inactive object delays its setup until SetActive(true), by which
    // time the target is assigned and must be kept.
    holder->SetActive(false);
    auto* swing = holder->AddComponent<SwingAnimator>();
    swing->target = other;
    holder->SetActive(true);
    swing->StartSwing();
    EXPECT_EQ(other->localRotation(), Z(-15));

    auto* bare = GameObject::Create("plain")->AddComponent<SwingAnimator>();  // no rect transform
    EXPECT_TRUE(log.Contains("no rect transform to swing"));
    // With no target the start is ignored: no swing and no error, just the warning from setup.
    bare->StartSwing();
    EXPECT_FALSE(bare->IsSwinging());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RotationAnimators, SwingDiesWithItsComponent) {
    Transform* other = GameObject::CreateUI("icon")->transform();
    auto* swing = GameObject::Create("holder")->AddComponent<SwingAnimator>();
    swing->target = other;
    swing->StartSwing();
    // The swung icon is a separate object that survives, so the tween has to end because its
    // component goes, not because its target does.
    Object::DestroyImmediate(swing->gameObject());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

// One speed in degrees per second with the matching time for a full turn, 360 / speed: 100 gives
// 3.6 s. The two fields must be changed together.
struct SpinCase {
    float speed;
    double secondsPerTurn;
};

TEST_F(RotationAnimators, SpinTurnsClockwiseAtItsSpeed) {
    for (SpinCase c : {SpinCase{100, 3.6}, SpinCase{360, 1.0}}) {
        SCOPED_TRACE(c.speed);
        auto* spin = GameObject::CreateUI("wheel")->AddComponent<SpinAnimator>();
        spin->speed = c.speed;
        spin->StartSpin();
        // A quarter turn is split into ten frames whatever the speed; at 100 degrees per second
        // that is 0.9 s in frames of 0.09 s.
        Run(c.secondsPerTurn / 4, c.secondsPerTurn / 40);
        EXPECT_EQ(spin->target->localRotation(), Z(-90));
        Run(c.secondsPerTurn / 4, c.secondsPerTurn / 40);
        EXPECT_EQ(spin->target->localRotation(), Z(180));
        // Half a turn is done and three quarters more make 1.25 turns, or 450 degrees clockwise,
        // which looks the same as -90. A jump or lost time where the loop restarts would show
        // here.
        Run(c.secondsPerTurn * 3 / 4, c.secondsPerTurn / 40);  // through a restart
        EXPECT_EQ(spin->target->localRotation(), Z(-90));
        spin->StopSpin();
        EXPECT_EQ(spin->target->localRotation(), Quaternion::identity());
        EXPECT_FALSE(spin->IsSpinning());
        // The log is not cleared between the speeds, which is why the message of the first case
        // can still be checked after the loop.
        Object::DestroyImmediate(spin->gameObject());
    }
    EXPECT_TRUE(log.Contains("spinning at 100"));
    EXPECT_TRUE(log.Contains("stopped"));
}

TEST_F(RotationAnimators, SpinAlwaysTurnsItsOwnRectAndRefusesANonPositiveSpeed) {
    GameObject* object = GameObject::CreateUI("wheel");
    object->SetActive(false);
    auto* spin = object->AddComponent<SpinAnimator>();
    // Assigned while inactive, like the swing's target above, but activation replaces it with the
    // component's own rect transform.
    spin->target = GameObject::CreateUI("elsewhere")->transform();
    object->SetActive(true);
    EXPECT_EQ(spin->target.Get(), object->transform());

    // A turn lasts 360 / speed seconds, so a speed of zero has no usable duration and the start is
    // refused with a log message.
    spin->speed = 0;
    spin->StartSpin();
    EXPECT_FALSE(spin->IsSpinning());
    EXPECT_TRUE(log.Contains("is not positive"));

    auto* bare = GameObject::Create("plain")->AddComponent<SpinAnimator>();
    EXPECT_TRUE(log.Contains("no rect transform to spin"));
    bare->StartSpin();
    bare->StopSpin();
    EXPECT_FALSE(bare->IsSpinning());
    EXPECT_TRUE(log.Errors().empty());
}

// Uneven frame times: 0.07, 0.013, 0.031, ... seconds.
double UnevenFrame(int i) {
    // The six times add up to 0.236 s and repeat, so frames seldom coincide with the end of a spin
    // or a pause, and any time carried over wrongly would build up from cycle to cycle.
    static const double frames[] = {0.07, 0.013, 0.031, 0.052, 0.004, 0.066};
    return frames[i % 6];
}

TEST_F(RotationAnimators, DecelSpinnerEndsEveryCycleAtExactlyItsAngle) {
    auto* spinner = GameObject::CreateUI("burst")->AddComponent<DecelSpinner>();
    Transform* t = spinner->transform();
    // A frame in which the rotation did not move at all is a pause; every pause sits on a multiple of 180
    // degrees, one half turn further than the one before.
    std::vector<float> rests;
    Quaternion before = t->localRotation();
    bool resting = false;
    for (int frame = 0; Time::timeAsDouble < 4.1; ++frame) {
        Step(UnevenFrame(frame));
        Quaternion now = t->localRotation();
        // Compares the components exactly, because the last frames of a braking spin move very
        // little and a tolerance could take them for a pause.
        bool still = now.x == before.x && now.y == before.y && now.z == before.z && now.w == before.w;
        // Records just the first still frame of a pause, so a pause that spans several frames
        // gives one entry.
        if (still && !resting) rests.push_back(t->localEulerAngles().z);
        resting = still;
        before = now;
    }
    ASSERT_EQ(rests.size(), 4u);
    for (std::size_t i = 0; i < rests.size(); ++i) {
        // The half turns add up to 180, 360, 540 and 720 degrees, which read as 180, 0, 180 and 0.
        float expected = i % 2 == 0 ? 180.0f : 0.0f;
        // remainder brings the difference into -180 to 180, so a reading of 359.995 against 0
        // counts as 0.005 off and not as almost a full turn.
        float off = std::fabs(std::remainder(rests[i] - expected, 360.0f));
        EXPECT_LT(off, 0.01f) << "pause " << i << " at " << rests[i];
    }
}

TEST_F(RotationAnimators, DecelSpinnerBrakesThroughTheSpin) {
    GameObject* object = GameObject::CreateUI("burst");
    object->SetActive(false);
    auto* spinner = object->AddComponent<DecelSpinner>();
    // This step happens while the spinner is inactive and merely sets the current frame time to
    // 0.025, which the pass at activation then uses.
    Step(0.025);
    object->SetActive(true);  // the first pass reads this frame time
    // Eleven frames and the pass at activation make twelve times 0.025, or 0.3 s. The angle
    // expected below is 0.458 * 180, about 82.4 degrees, give or take 2.
    Run(0.275, 0.025);        // half the spin time
    // Turned so far: angle * (x - x^3 / 3) at x = 1/2, 0.458 of the angle, where a steady turn gives 0.25.
    EXPECT_NEAR(Quaternion::Angle(spinner->transform()->localRotation(), Quaternion::identity()),
                0.458f * 180, 2);
}

TEST_F(RotationAnimators, DecelSpinnerStopsInAPauseAndStartsAFreshCycleFromThere) {
    auto* spinner = GameObject::CreateUI("burst")->AddComponent<DecelSpinner>();
    Transform* t = spinner->transform();
    Run(0.875);  // in the first pause
    // Stopping during the pause keeps the finished half turn, and the two seconds that follow must
    // not add to it.
    spinner->StopSpinning();
    EXPECT_FALSE(spinner->running());
    Run(2.0);
    EXPECT_EQ(t->localRotation(), Z(-180));

    // The new angle is added to the rotation reached so far: -180 and another 90 clockwise make
    // -270. A second routine running alongside would turn further.
    spinner->angle = 90;
    spinner->StartSpinning();
    spinner->StartSpinning();  // no second routine: the running cycle carries on
    Run(0.875);
    EXPECT_EQ(t->localRotation(), Z(-270));
}

TEST_F(RotationAnimators, DecelSpinnerRunsWhileItsObjectIsActive) {
    GameObject* object = GameObject::CreateUI("burst");
    auto* spinner = object->AddComponent<DecelSpinner>();
    spinner->angle = 90;
    spinner->axis = {1, 0, 0};
    Run(0.875);
    EXPECT_EQ(object->transform()->localRotation(), Quaternion::Euler(90, 0, 0));
    // Deactivating ends the routine but keeps the rotation of 90 degrees about x. The next
    // activation adds one turn of 90, so the idle two seconds count for nothing.
    object->SetActive(false);
    EXPECT_FALSE(spinner->running());
    Run(2.0);
    spinner->StartSpinning();  // inactive: waits for the enable
    object->SetActive(true);
    Run(0.875);
    EXPECT_EQ(object->transform()->localRotation(), Quaternion::Euler(180, 0, 0));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RotationAnimators, ConstantSpinnerTurnsAboutItsAxisInScaledTime) {
    auto* clockwise = GameObject::CreateUI("glow")->AddComponent<ConstantSpinner>();
    auto* doubled = GameObject::CreateUI("fast")->AddComponent<ConstantSpinner>();
    // The length of the axis scales the speed: the default turns 90 degrees in half a second, this
    // one 180. A zero axis, as below, does not turn at all.
    doubled->axis = {0, 0, 2};
    auto* still = GameObject::CreateUI("still")->AddComponent<ConstantSpinner>();
    still->axis = {0, 0, 0};
    Run(0.5);
    EXPECT_EQ(clockwise->transform()->localRotation(), Z(-90));
    EXPECT_EQ(doubled->transform()->localRotation(), Z(180));
    EXPECT_EQ(still->transform()->localRotation(), Quaternion::identity());
    Time::timeScale = 0;
    Run(0.5);
    // Time scale is global, so it goes back to 1 before the next half second; otherwise the frozen
    // clock would hide whether an inactive object still turns.
    Time::timeScale = 1;
    clockwise->gameObject()->SetActive(false);
    Run(0.5);
    EXPECT_EQ(clockwise->transform()->localRotation(), Z(-90));
}

// The shipped board header carries a spin the controller starts and a glow that turns by itself.
using AnimatorsInEntryScene = testing_support::EntrySceneFixture;

TEST_F(AnimatorsInEntryScene, TheHeaderRingSpinsOnRequestAndItsGlowTurnsWhileShown) {
    // Passing true includes inactive objects, which is needed as the header starts hidden. at(0)
    // throws if the scene has no such component, so the test fails cleanly.
    auto* ring = FindObjectsOfType<SpinAnimator>(true).at(0);
    auto* glow = FindObjectsOfType<ConstantSpinner>(true).at(0);
    GameObject* header = ring->transform()->parent()->gameObject();
    EXPECT_FALSE(header->activeSelf());
    header->SetActive(true);
    ring->StartSpin();
    Steps(60, 1.0 / 60);
    EXPECT_NE(ring->transform()->localRotation(), Quaternion::identity());
    // Sixty frames make one second, so the glow has turned by exactly its speed in degrees,
    // clockwise and hence negative.
    EXPECT_EQ(glow->transform()->localRotation(), Quaternion::Euler(0, 0, -glow->speed));
    ring->StopSpin();
    EXPECT_EQ(ring->transform()->localRotation(), Quaternion::identity());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace

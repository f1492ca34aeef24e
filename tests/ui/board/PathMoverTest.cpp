/*
 * Plays a marker along eight fixed waypoints on a stepped clock and checks where it stands, which
 * way it faces and which tweens are alive. The fixture builds the waypoints and one mover; a test
 * sets mode and direction, calls Play, runs the runtime forward and reads the transform and
 * pathTween. Time passes only through Step and RunFor, so positions can be worked out by hand from
 * the two-second duration. The last tests cover the automatic start and waypoint lists that cannot
 * be played.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "support/EngineTest.h"
#include "ui/board/PathMover.h"
#include "ui/UiTexts.h"

using namespace engine;
using mossgrove::PathMover;
namespace ui_texts = mossgrove::ui_texts;

namespace {

// A binary fraction, so steps add up without rounding: eight make exactly one second.
constexpr double kDt = 0.125;

// Waypoints 4..7 run along +X from the origin, 0..3 run down the Y axis, so the reversed path (3, 2, 1, 0)
// climbs +Y from (0, 200) to (0, 500). Evenly spaced collinear points make the curve a straight line.
class PathMoverTest : public testing_support::EngineTest {
protected:
    PathMoverTest() {
        const Vector3 points[8] = {{0, 500, 0}, {0, 400, 0}, {0, 300, 0}, {0, 200, 0},
                                   {0, 0, 0},   {100, 0, 0}, {200, 0, 0}, {300, 0, 0}};
        GameObject* holder = GameObject::Create("waypoints");
        for (const Vector3& point : points) {
            GameObject* waypoint = GameObject::Create("waypoint", holder->transform());
            waypoint->transform()->SetPosition(point);
            waypoints.emplace_back(waypoint->transform());
        }
        mover = GameObject::Create("marker")->AddComponent<PathMover>();
        mover->waypoints = waypoints;
        // This point is on neither path, so a correct position straight after Play proves that
        // Play itself put the marker on the first waypoint.
        mover->transform()->SetPosition({-50, -50, 0});
    }
    Vector3 Position() const { return mover->transform()->position(); }
    // Compares x and y to within half a unit; z is left out.
    void ExpectAt(Vector3 expected, const char* what) const {
        EXPECT_NEAR(Position().x, expected.x, 0.5f) << what;
        EXPECT_NEAR(Position().y, expected.y, 0.5f) << what;
    }

    std::vector<Ref<Transform>> waypoints;
    PathMover* mover;
};

// One mover serves all cases in turn, so each Play must also take over cleanly from the mode
// before it, including the loop that is still running.
TEST_F(PathMoverTest, EachModeEndsAsItSays) {
    struct Case {
        const char* name;
        int mode;
        bool reverse;
        Vector3 start, middle, end;
        // Total time after the three runs of 1, 1 and 2 seconds. The loop has then gone out and
        // back, while the single runs have rested at their end for two seconds.
        Vector3 afterFourSeconds;
        bool stillMoving;
    };
    const Case cases[] = {
        {"back and forth",
         PathMover::kLoopBackAndForth,
         false,
         {0, 0, 0},
         {150, 0, 0},
         {300, 0, 0},
         {0, 0, 0},
         true},
        {"run once and snap",
         PathMover::kRunOnceAndSnap,
         false,
         {0, 0, 0},
         {150, 0, 0},
         {300, 0, 0},
         {300, 0, 0},
         false},
        {"run once and snap, reversed",
         PathMover::kRunOnceAndSnap,
         true,
         {0, 200, 0},
         {0, 350, 0},
         {0, 500, 0},
         {0, 500, 0},
         false},
        {"run once", 7, false, {0, 0, 0}, {150, 0, 0}, {300, 0, 0}, {300, 0, 0}, false},
    };
    for (const Case& c : cases) {
        mover->mode = c.mode;
        mover->reverse = c.reverse;
        mover->Play();
        ExpectAt(c.start, c.name);
        // Half of the two seconds covers half the path: 150 of 300 units forward, or 200 + 150 =
        // 350 on the reversed climb.
        runtime->RunFor(1, kDt);
        ExpectAt(c.middle, c.name);
        runtime->RunFor(1, kDt);
        ExpectAt(c.end, c.name);
        runtime->RunFor(2, kDt);
        ExpectAt(c.afterFourSeconds, c.name);
        EXPECT_EQ(mover->pathTween().IsActive(), c.stillMoving) << c.name;
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PathMoverTest, EveryPlayTakesTheConfiguredDuration) {
    mover->mode = PathMover::kRunOnceAndSnap;
    for (int play = 0; play < 2; ++play) {
        mover->Play();
        // Read after each Play, because a Play that altered the field would change the speed of
        // the next one.
        EXPECT_FLOAT_EQ(mover->duration, 2.0f);
        runtime->RunFor(1, kDt);
        ExpectAt({150, 0, 0}, play == 0 ? "first play" : "second play");
        // Brings the play to 2.5 seconds, past its end, so the second Play starts from a finished
        // tween.
        runtime->RunFor(1.5, kDt);
        ExpectAt({300, 0, 0}, play == 0 ? "first play" : "second play");
    }
}

// Sampled halfway along, while the marker is moving: travel along +X means 0 degrees about z,
// travel along +Y means 90.
TEST_F(PathMoverTest, FacesAlongThePathInThePlane) {
    mover->mode = PathMover::kRunOnceAndSnap;
    mover->Play();
    runtime->RunFor(1, kDt);
    EXPECT_NEAR(mover->transform()->eulerAngles().z, 0.0f, 0.5f);
    mover->reverse = true;
    mover->Play();
    runtime->RunFor(1, kDt);
    EXPECT_NEAR(mover->transform()->eulerAngles().z, 90.0f, 0.5f);
}

TEST_F(PathMoverTest, APlayReplacesEveryTweenOfTheTransform) {
    // A tween unrelated to the path. No time passes in this test, so it can only become inactive
    // by being killed.
    Tweener scale = DOScale(mover->transform(), 3.0f, 5.0f);
    mover->Play();
    Tweener first = mover->pathTween();
    mover->Play();
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(mover->pathTween().IsActive());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
}

TEST_F(PathMoverTest, StartPlaysOnceUnlessAlreadyPlaying) {
    Step(kDt);
    EXPECT_TRUE(mover->pathTween().IsActive()) << "started by itself";

    GameObject* other = GameObject::Create("second marker");
    auto* played = other->AddComponent<PathMover>();
    // Filled in before the first step, since Start needs the waypoints.
    played->waypoints = waypoints;
    played->mode = PathMover::kRunOnceAndSnap;
    played->Play();
    Tweener tween = played->pathTween();
    Step(kDt);  // its Start runs here
    EXPECT_TRUE(tween.IsActive()) << "Start did not restart the play";
    // With the step above this makes 0.125 + 1.875 = 2 seconds, the full duration. A restart in
    // Start would leave the marker one step short.
    runtime->RunFor(1.875, kDt);
    EXPECT_NEAR(played->transform()->position().x, 300.0f, 0.5f);
}

TEST_F(PathMoverTest, TooFewOrDeadWaypointsLogAndLeaveItStill) {
    struct Case {
        const char* name;
        int keep;            // how many of the waypoints to keep
        int destroyedIndex;  // one waypoint destroyed, or -1
    };
    const Case cases[] = {
        {"none", 0, -1},
        {"seven", 7, -1},
        {"one destroyed", 8, 5},
    };
    for (const Case& c : cases) {
        log.Clear();
        auto* lone = GameObject::Create(c.name)->AddComponent<PathMover>();
        lone->waypoints.assign(waypoints.begin(), waypoints.begin() + c.keep);
        if (c.destroyedIndex >= 0) {
            GameObject* copy =
                Instantiate(waypoints[static_cast<std::size_t>(c.destroyedIndex)]->gameObject());
            // The reference is stored before the copy is destroyed, which leaves a dead entry in a
            // list of full length. Destroying a copy keeps the shared waypoints alive.
            lone->waypoints[static_cast<std::size_t>(c.destroyedIndex)] = copy->transform();
            Object::DestroyImmediate(copy);
        }
        lone->transform()->SetPosition({7, 7, 0});
        lone->Play();
        runtime->RunFor(1, kDt);
        EXPECT_EQ(lone->transform()->position(), Vector3(7, 7, 0)) << c.name;
        EXPECT_FALSE(lone->pathTween().IsActive()) << c.name;
        // Play fails first and Start runs during the second that follows, so a second attempt
        // there must not log again.
        ASSERT_EQ(log.Errors().size(), 1u) << c.name << ": Play and Start log once together";
        EXPECT_TRUE(log.Contains(ui_texts::kPathMoverTooFew)) << c.name;
        EXPECT_TRUE(log.Contains(c.name)) << c.name;
    }
}

}  // namespace

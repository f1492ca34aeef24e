/*
 * Checks the ready-made tweens for transforms, UI rectangles, fade groups and images. Each test
 * starts tweens on fresh objects, advances in quarter-second frames and reads the property back
 * part way and at the end. A table covers the plain moves, scales and sizes, and separate tests
 * cover snapping, rotation, jumps, paths and UI components. Ease is set to linear throughout, so
 * half the time means half the way and the expected values can be worked out by hand.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/object/RectTransform.h"

using namespace engine;
using tween_tests::FadeGroup;
using tween_tests::FillImage;

namespace {

using Shortcuts = tween_tests::TweenTest;

// These traits tell the component kinds apart at compile time. DOFade is used below on both kinds:
// it changes the alpha of a FadeGroup but the colour's alpha of an image.
static_assert(HasAlpha<FadeGroup> && !HasColor<FadeGroup>);
static_assert(HasColor<Graphic> && !HasAlpha<Graphic> && !HasFillAmount<Graphic>);
static_assert(HasFillAmount<FillImage> && HasColor<FillImage>);

// A UI object under a parent at (100, 50): world and local positions differ.
struct Scene {
    // The parent must be declared before the child: members are initialised in this order, and the
    // child's creation uses the parent.
    GameObject* parent = GameObject::Create("parent");
    GameObject* ui = GameObject::CreateUI("ui", parent->transform());
    // The child moves along with its parent, so its world position becomes (100, 50, 0) while its
    // local position stays at zero.
    Scene() { parent->transform()->SetPosition({100, 50, 0}); }
    Transform* t() const { return ui->transform(); }
    RectTransform* rect() const { return ui->rectTransform(); }
};

// One row of the table below. The functions take the scene as an argument because the rows are
// built before any scene exists, and each row later gets a new one.
struct ShortcutCase {
    const char* name;
    std::function<Tweener(const Scene&)> make;  // a 1 s tween
    std::function<Vector3(const Scene&)> read;
    Vector3 half;  // the value half way, with a linear ease
    Vector3 end;
};

TEST_F(Shortcuts, EachShortcutAnimatesItsProperty) {
    const ShortcutCase cases[] = {
        {"DOMove",
         [](const Scene& s) {
             // World space starts at (100, 50, 0), so half way is (105, 60, 5). The local moves
             // further down start at zero instead.
             return DOMove(s.t(), {110, 70, 10}, 1);
         },
         [](const Scene& s) { return s.t()->position(); },
         {105, 60, 5},
         {110, 70, 10}},
        {"DOMoveX",
         [](const Scene& s) { return DOMoveX(s.t(), 120, 1); },
         [](const Scene& s) { return s.t()->position(); },
         {110, 50, 0},
         {120, 50, 0}},
        {"DOMoveY",
         [](const Scene& s) { return DOMoveY(s.t(), 30, 1); },
         [](const Scene& s) { return s.t()->position(); },
         {100, 40, 0},
         {100, 30, 0}},
        {"DOLocalMove",
         [](const Scene& s) {
             return DOLocalMove(s.t(), {4, -4, 2}, 1);
         },
         [](const Scene& s) { return s.t()->localPosition(); },
         {2, -2, 1},
         {4, -4, 2}},
        {"DOLocalMoveX",
         [](const Scene& s) { return DOLocalMoveX(s.t(), 8, 1); },
         [](const Scene& s) { return s.t()->localPosition(); },
         {4, 0, 0},
         {8, 0, 0}},
        {"DOLocalMoveY",
         [](const Scene& s) { return DOLocalMoveY(s.t(), -8, 1); },
         [](const Scene& s) { return s.t()->localPosition(); },
         {0, -4, 0},
         {0, -8, 0}},
        {"DOScale",
         [](const Scene& s) {
             // From a scale of 1, half way to 3 is 2 and half way to 5 is 3; z stays at 1 because
             // both ends are 1.
             return DOScale(s.t(), {3, 5, 1}, 1);
         },
         [](const Scene& s) { return s.t()->localScale(); },
         {2, 3, 1},
         {3, 5, 1}},
        {"DOScale uniform",
         [](const Scene& s) { return DOScale(s.t(), 0.0f, 1); },
         [](const Scene& s) { return s.t()->localScale(); },
         {0.5f, 0.5f, 0.5f},
         {0, 0, 0}},
        {"DOScaleX",
         [](const Scene& s) { return DOScaleX(s.t(), -1, 1); },
         [](const Scene& s) { return s.t()->localScale(); },
         {0, 1, 1},
         {-1, 1, 1}},
        {"DOScaleY",
         [](const Scene& s) { return DOScaleY(s.t(), 3, 1); },
         [](const Scene& s) { return s.t()->localScale(); },
         {1, 2, 1},
         {1, 3, 1}},
        {"DOAnchorPos",
         [](const Scene& s) {
             return DOAnchorPos(s.rect(), {20, 40}, 1);
         },
         [](const Scene& s) { return Vector3(s.rect()->anchoredPosition()); },
         {10, 20, 0},
         {20, 40, 0}},
        {"DOAnchorPosX",
         [](const Scene& s) { return DOAnchorPosX(s.rect(), 1000, 1); },
         [](const Scene& s) { return Vector3(s.rect()->anchoredPosition()); },
         {500, 0, 0},
         {1000, 0, 0}},
        {"DOAnchorPosY",
         [](const Scene& s) { return DOAnchorPosY(s.rect(), -60, 1); },
         [](const Scene& s) { return Vector3(s.rect()->anchoredPosition()); },
         {0, -30, 0},
         {0, -60, 0}},
        {"DOSizeDelta",
         [](const Scene& s) {
             // The half value shows the starting size: (100, 100) to (300, 0) passes through (200,
             // 50).
             return DOSizeDelta(s.rect(), {300, 0}, 1);
         },
         [](const Scene& s) { return Vector3(s.rect()->sizeDelta()); },
         {200, 50, 0},
         {300, 0, 0}},
    };
    for (const ShortcutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Tweener tween = c.make(scene).SetEase(Ease::Linear);
        // Shortcuts on the rectangle also report the object's transform as target, so a kill by
        // that transform finds them.
        EXPECT_EQ(tween.Target(), static_cast<Object*>(scene.t()));
        // Two frames are half of the 1 s tween, and the next two finish it.
        Frame(2);
        EXPECT_EQ(c.read(scene), c.half);
        Frame(2);
        EXPECT_EQ(c.read(scene), c.end);
        // The tween has ended by now. The next row builds its own scene, so no value is carried
        // over.
        Object::DestroyImmediate(scene.parent);
    }
}

TEST_F(Shortcuts, SnappingRoundsToWholeNumbers) {
    Scene scene;
    // The last argument turns snapping on. The value is rounded on the way as well, not just at
    // the end.
    DOAnchorPosX(scene.rect(), 10, 1, true).SetEase(Ease::Linear);
    Frame();
    EXPECT_EQ(scene.rect()->anchoredPosition().x, 2.0f);  // 2.5 rounds to even
}

TEST_F(Shortcuts, RotationTakesTheShortWayOrSpinsBeyond360) {
    Transform* fast = GameObject::Create("fast")->transform();
    Transform* spin = GameObject::Create("spin")->transform();
    fast->SetEulerAngles({0, 0, 350});
    // The angles differ by 340 as numbers, but the short way from 350 to 10 is 20 degrees, so a
    // quarter of it gives 355.
    DORotate(fast, {0, 0, 10}, 1).SetEase(Ease::Linear);
    // 1080 degrees is three full turns, ending in the orientation it began with. The short way
    // would be no turn at all, so this mode must keep the angle as given: 270 after a quarter, 540
    // after half.
    DOLocalRotate(spin, {0, 0, 1080}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frame();
    EXPECT_EQ(fast->rotation(), Quaternion::Euler(0, 0, 355));  // forwards through 0, not back through 180
    EXPECT_EQ(spin->localRotation(), Quaternion::Euler(0, 0, 270));
    Frame();
    EXPECT_EQ(spin->localRotation(), Quaternion::Euler(0, 0, 180));  // 540
    EXPECT_EQ(fast->rotation(), Quaternion::Euler(0, 0, 0));
    Frame(2);
    EXPECT_EQ(fast->rotation(), Quaternion::Euler(0, 0, 10));
    EXPECT_EQ(spin->localRotation(), Quaternion::identity());
}

TEST_F(Shortcuts, FromRotationJumpsToTheGivenAnglesAtOnce) {
    Transform* swing = GameObject::Create("swing")->transform();
    // From turns the tween round: the given angle becomes the start and the current rotation the
    // end. The start is applied in the call itself, before any frame, so the object does not show
    // its old rotation first.
    DOLocalRotate(swing, {0, 0, -15}, 1).From().SetEase(Ease::Linear);
    EXPECT_EQ(swing->localRotation(), Quaternion::Euler(0, 0, -15));
    Frame(2);
    // Half way from -15 back to 0.
    EXPECT_EQ(swing->localRotation(), Quaternion::Euler(0, 0, -7.5f));
    Frame(2);
    EXPECT_EQ(swing->localRotation(), Quaternion::identity());
}

TEST_F(Shortcuts, JumpsHopOverTheStraightLine) {
    Transform* one = GameObject::Create("one")->transform();
    Transform* two = GameObject::Create("two")->transform();
    // The arguments after the end point are the height, the number of hops and the duration. The
    // hops are added to the straight way to the end point.
    DOJump(one, {10, 0, 0}, 4, 1, 1).SetEase(Ease::Linear);
    DOJump(two, {10, 0, 0}, 4, 2, 1).SetEase(Ease::Linear);
    Scene scene;
    DOJumpAnchorPos(scene.rect(), {0, 100}, 20, 1, 1).SetEase(Ease::Linear);
    Frame();
    // One hop is a parabola over the whole tween: at a quarter, 4 * 4 * 0.25 * 0.75 = 3.
    EXPECT_EQ(one->position(), (Vector3{2.5f, 3, 0}));
    EXPECT_EQ(two->position(), (Vector3{2.5f, 4, 0}));  // the top of the first of two hops
    Frame();
    EXPECT_EQ(one->position(), (Vector3{5, 4, 0}));
    EXPECT_EQ(two->position(), (Vector3{5, 0, 0}));  // between hops
    // The straight way from 0 to 100 is at 50 here, and the top of the hop adds 20.
    EXPECT_EQ(scene.rect()->anchoredPosition(), (Vector2{0, 70}));
    Frame(2);
    EXPECT_EQ(one->position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(scene.rect()->anchoredPosition(), (Vector2{0, 100}));
}

TEST_F(Shortcuts, PathsMoveAtConstantSpeedThroughTheirPoints) {
    Transform* linear = GameObject::Create("linear")->transform();
    // The path begins at the object's own position, which is not in the list: from 0 to (10, 0, 0)
    // and on to (10, 10, 0), 20 units in all.
    DOPath(linear, {{10, 0, 0}, {10, 10, 0}}, 1, PathType::Linear, PathMode::TopDown2D)
        .SetEase(Ease::Linear)
        .SetLookAt(0.01f);
    Frame();
    EXPECT_EQ(linear->position(), (Vector3{5, 0, 0}));
    EXPECT_EQ(linear->rotation(), Quaternion::identity());  // heading along +x
    Frame();
    // Half of the 20 units is exactly the corner. The heading changes there, so it is checked only
    // in the middle of each leg.
    EXPECT_EQ(linear->position(), (Vector3{10, 0, 0}));
    Frame();
    // 15 units are 10 along x and 5 up the second leg. With equal time per point instead of
    // constant speed, longer legs would run faster.
    EXPECT_EQ(linear->position(), (Vector3{10, 5, 0}));
    EXPECT_EQ(linear->rotation(), Quaternion::Euler(0, 0, 90));  // heading along +y

    Transform* curve = GameObject::Create("curve")->transform();
    DOPath(curve, {{5, 5, 0}, {10, 0, 0}, {15, 5, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
    float closestToWaypoint = 100;
    for (int i = 0; i < 80; ++i) {
        // Small steps are needed to catch the curve near its middle waypoint. A step covers
        // roughly 0.3 units, so a curve that really passes through the point must have a sample
        // closer than that.
        Step(1.0 / 80);
        closestToWaypoint = std::min(closestToWaypoint, Vector3::Distance(curve->position(), {10, 0, 0}));
    }
    EXPECT_LT(closestToWaypoint, 0.3f);
    EXPECT_EQ(curve->position(), (Vector3{15, 5, 0}));
    EXPECT_EQ(curve->rotation(), Quaternion::identity());  // no SetLookAt: not oriented
}

TEST_F(Shortcuts, UiShortcutsAnimateTheComponentTheyAreGiven) {
    GameObject* go = GameObject::CreateUI("icon");
    auto* group = go->AddComponent<FadeGroup>();
    auto* image = go->AddComponent<FillImage>();
    image->SetColor(Color(1, 0, 0, 1));
    Tweener fade = DOFade(group, 0, 1).SetEase(Ease::Linear);
    Tweener fill = DOFillAmount(image, 1, 1).SetEase(Ease::Linear);
    // Here the target is the component that was passed in, not the object's transform, so tweens
    // on the group and on the image can be killed separately.
    EXPECT_EQ(fade.Target(), static_cast<Object*>(group));
    EXPECT_EQ(fill.Target(), static_cast<Object*>(image));
    Frame(2);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    DOFade(image, 0, 0.5f).SetEase(Ease::Linear);  // the colour's alpha only
    Frame();
    // The fade lasts 0.5 s, so one frame is half of it; red stays at 1.
    EXPECT_EQ(image->color(), Color(1, 0, 0, 0.5f));
    // This ends both the fill and the fade on the image. A fade left running would keep writing
    // the alpha that the colour tween below also sets.
    DOKill(image);
    DOColor(image, Color(0, 0, 1, 1), 0.5f).SetEase(Ease::Linear);
    Frame();
    // The colour tween starts from the half-faded red, so after half its time alpha is between 0.5
    // and 1, at 0.75.
    EXPECT_EQ(image->color(), Color(0.5f, 0, 0.5f, 0.75f));
}

}  // namespace

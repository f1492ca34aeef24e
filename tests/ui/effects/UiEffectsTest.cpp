/*
 * Drives the UiEffects helpers on a bare UI object and compares positions, scales, alphas and
 * callback counts at chosen moments of simulated time. The Effects fixture supplies the service
 * and a panel, Fills adds an image, a canvas group and a sound, and PopIn and PopOut repeat one
 * test over several durations. Many checks sit just before or just after an expected end, since a
 * tween moves on only when a frame runs. Plain waits go through Run, while checks at fractions of
 * a duration call Mark once and then RunTo with rising times.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/CoreTexts.h"
#include "core/LoadingOverlay.h"
#include "core/TextFormat.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

constexpr double kFrame = 0.01;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class Effects : public testing_support::EngineTest {
protected:
    Effects() {
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        panel = GameObject::CreateUI("panel");
    }
    // Runs until `seconds` have passed since the call, in frames of kFrame.
    void Run(double seconds) { runtime->RunFor(seconds, kFrame); }
    // Marks the start of a timed check; RunTo(t) then runs frames until t seconds after the mark, so waits
    // do not add up their rounding.
    void Mark() { mark_ = Time::unscaledTimeAsDouble; }
    // The clock is the unscaled one. The 1e-6 margin stops a sum of 0.01 s frames that falls a
    // hair short of the goal from costing another frame, which would upset checks set one frame
    // from an end. Without a Mark the times count from clock zero.
    void RunTo(double seconds) {
        while (Time::unscaledTimeAsDouble - mark_ < seconds - 1e-6) Step(kFrame);
    }
    double mark_ = 0;
    Transform* Target() const { return panel->transform(); }

    UiEffects* effects = nullptr;
    GameObject* panel = nullptr;
};

// ---- Lifecycle ----

TEST_F(Effects, TheFirstCopyIsTheInstanceAndSurvivesSceneLoads) {
    ASSERT_EQ(UiEffects::Instance(), effects);
    EXPECT_EQ(effects->gameObject()->scene()->name(), "DontDestroyOnLoad");
    EXPECT_FLOAT_EQ(effects->punchScale, 1.3f);
    EXPECT_FLOAT_EQ(effects->punchDuration, 0.3f);
    GameObject* second = GameObject::Create("second");
    // The second copy has to remove itself. The Step lets a removal deferred to the end of the
    // frame happen before the objects are counted.
    second->AddComponent<UiEffects>();
    Step();
    EXPECT_EQ(UiEffects::Instance(), effects);
    EXPECT_EQ(FindObjectsOfType<UiEffects>().size(), 1u);
    Object::DestroyImmediate(effects->gameObject());
    EXPECT_EQ(UiEffects::Instance(), nullptr);
}

TEST_F(Effects, StartKeepsTheHomePositionOfEachTierObjectByKindName) {
    // The fixture's service holds the instance, so it goes first; otherwise the new component
    // would count as a duplicate. The host stays inactive while its fields are filled, because its
    // startup code reads them once it is activated.
    Object::DestroyImmediate(effects->gameObject());
    GameObject* host = GameObject::Create("other effects");
    host->SetActive(false);
    auto* other = host->AddComponent<UiEffects>();
    auto tier = [](float x) {
        GameObject* object = GameObject::CreateUI("tier");
        object->rectTransform()->SetAnchoredPosition({x, -x});
        return object;
    };
    other->tierObject1 = tier(10);
    other->tierObject3 = tier(30);
    other->tierObject2 = GameObject::Create("no rect");
    // Seeded with another value to show that startup overwrites an entry it finds. The object
    // without a RectTransform adds no entry, which leaves kinds 1 and 3 and a size of 2.
    other->kindHomePositions[std::string(core_texts::kKindName1)] = {1, 1};
    host->SetActive(true);
    Step();
    EXPECT_EQ(other->kindHomePositions.size(), 2u);
    EXPECT_EQ(other->kindHomePositions.at(std::string(core_texts::kKindName1)), Vector2(10, -10));
    EXPECT_EQ(other->kindHomePositions.at(std::string(core_texts::kKindName3)), Vector2(30, -30));
}

// ---- Pop-in and pop-out ----

struct PopCase {
    float duration;
    Vector3 scale;
};

class PopIn : public Effects, public ::testing::WithParamInterface<PopCase> {};

// For 1 s and scale 1 the scale is 0 at the start, 1.2 at 0.3 s, 0.9 at 0.5 s and 1 at 0.7 s. For
// 0.6 s and scale (2, 2, 1) the peak is (2.4, 2.4, 1.2) at 0.18 s and the end comes at 0.42 s. The
// starting scale of 5 must leave no trace.
TEST_P(PopIn, RisesPastTheScaleDipsBelowAndSettlesAtSevenTenthsOfTheDuration) {
    const auto [d, s] = GetParam();
    Target()->SetLocalScale({5, 5, 5});
    Mark();
    UiEffects::AnimateScale(Target(), d, s);
    EXPECT_EQ(Target()->localScale(), Vector3::zero());
    RunTo(0.3 * d);
    ExpectNear(Target()->localScale(), s * 1.2f, 0.02f);
    RunTo(0.5 * d);
    ExpectNear(Target()->localScale(), s * 0.9f, 0.02f);
    RunTo(0.7 * d - kFrame);
    EXPECT_TRUE(DOTween::IsTweening(Target()));
    RunTo(0.7 * d + kFrame);
    EXPECT_FALSE(DOTween::IsTweening(Target()));
    EXPECT_EQ(Target()->localScale(), s);
}

INSTANTIATE_TEST_SUITE_P(Durations, PopIn,
                         ::testing::Values(PopCase{0.7f, Vector3::one()}, PopCase{1.0f, Vector3::one()},
                                           PopCase{0.6f, Vector3{2, 2, 1}}));

TEST_F(Effects, PopInWithoutATargetScaleEndsAtOneAndANullTargetDoesNothing) {
    // The uneven starting scale shows that the default goal is one and not the scale the target
    // had. A duration of 0.7 s ends at 0.49 s, inside the 0.5 s run. Null targets stay silent
    // here, unlike in the helpers that log a warning.
    Target()->SetLocalScale({0.25f, 3, 1});
    UiEffects::AnimateScale(Target(), 0.7f);
    Run(0.5);
    EXPECT_EQ(Target()->localScale(), Vector3::one());
    UiEffects::AnimateScale(nullptr, 0.7f);
    UiEffects::AnimateScaleOut(nullptr, 0.7f, [] { FAIL(); });
    Run(0.5);
    EXPECT_TRUE(log.Entries().empty());
}

class PopOut : public Effects, public ::testing::WithParamInterface<float> {};

// From scale 2 the swell peaks at 2.2, a tenth above the current scale, at 0.2 of the duration.
// Zero and the callback come at half of it, so at 0.35 s for 0.7 s. The extra second at the end
// would expose a repeated call.
TEST_P(PopOut, SwellsThenShrinksToZeroAndCompletesOnceAtHalfTheDuration) {
    const float d = GetParam();
    Target()->SetLocalScale({2, 2, 2});
    int calls = 0;
    Mark();
    UiEffects::AnimateScaleOut(Target(), d, [&] { ++calls; });
    RunTo(0.2 * d);
    ExpectNear(Target()->localScale(), {2.2f, 2.2f, 2.2f}, 0.02f);
    RunTo(0.5 * d - kFrame);
    EXPECT_EQ(calls, 0);
    RunTo(0.5 * d + kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Target()->localScale(), Vector3::zero());
    Run(1);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Durations, PopOut, ::testing::Values(0.7f, 1.0f, 0.4f));

// The callback must not depend on a visible change of scale. For 0.7 s it is due at 0.35 s,
// between the checks at 0.33 s and 0.36 s.
TEST_F(Effects, APopOutAtScaleZeroStillCompletesOnTime) {
    Target()->SetLocalScale(Vector3::zero());
    int calls = 0;
    UiEffects::AnimateScaleOut(Target(), 0.7f, [&] { ++calls; });
    Run(0.33);
    EXPECT_EQ(calls, 0);
    Run(0.03);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Target()->localScale(), Vector3::zero());
}

TEST_F(Effects, APopupClosedInTheFrameItOpenedClosesAndStaysShut) {
    panel->SetActive(false);
    Target()->SetLocalScale(Vector3::zero());
    panel->SetActive(true);
    // The pop-in sets the scale to zero at once, so the close in the same frame starts with
    // nothing to shrink and must still reach its deactivation.
    UiEffects::AnimateScale(Target(), 0.7f);
    effects->ClosePopup(panel);
    Run(0.36);
    EXPECT_FALSE(panel->activeSelf());
    // The pop-in was stopped: nothing grows the closed panel afterwards.
    Run(1);
    EXPECT_EQ(Target()->localScale(), Vector3::zero());
}

TEST_F(Effects, ReopeningWhileClosingCancelsTheCloseAndItsDeactivation) {
    UiEffects::AnimateScale(Target(), 0.7f);
    // The pop-in ended at 0.49 s. The next one starts 0.1 s into the close and must stop the
    // closing tween together with its callback, which would otherwise switch the reopened panel
    // off.
    Run(0.6);
    effects->ClosePopup(panel);
    Run(0.1);
    UiEffects::AnimateScale(Target(), 0.7f);
    Run(1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Target()->localScale(), Vector3::one());
}

TEST_F(Effects, APopLeavesTheTargetsOtherTweensRunning) {
    // This move on the same transform must outlive two pops. If a pop stopped its predecessor by
    // killing every tween of the target, the panel would halt short of x = 100.
    DOMove(Target(), {100, 0, 0}, 0.5f);
    UiEffects::AnimateScale(Target(), 0.7f);
    UiEffects::AnimateScale(Target(), 0.7f);
    Run(0.6);
    ExpectNear(Target()->position(), {100, 0, 0});
    EXPECT_EQ(Target()->localScale(), Vector3::one());
}

TEST_F(Effects, ClosePopupReleasesTheOverlayKeyTheCallerShowedItWith) {
    GameObject* host = GameObject::CreateUI("overlay");
    auto* overlay = host->AddComponent<LoadingOverlay>();
    GameObject* shade = GameObject::CreateUI("shade", host->transform());
    overlay->primaryOverlay = shade;
    effects->loadingOverlay = overlay;
    auto* screen = panel->AddComponent<CanvasGroup>();  // any object serves as a requester key

    // The overlay counts holders by key. Closing with the default key leaves the screen's hold, a
    // count of 1; the matching key brings it to 0 and hides the shade.
    overlay->Show(screen);
    effects->ClosePopup(panel);  // the service's own key: the screen's stays held
    EXPECT_EQ(overlay->PrimaryCount(), 1u);
    EXPECT_TRUE(shade->activeSelf());
    effects->ClosePopup(panel, screen);
    EXPECT_EQ(overlay->PrimaryCount(), 0u);
    EXPECT_FALSE(shade->activeSelf());

    // A missing panel still releases the key, then warns.
    overlay->Show(effects);
    effects->ClosePopup(nullptr);
    EXPECT_EQ(overlay->PrimaryCount(), 0u);
    EXPECT_TRUE(log.Contains(std::string(texts::kOpClosePopup)));
}

TEST_F(Effects, ClosingACardByNameDestroysOnlyThatDirectChild) {
    GameObject* container = GameObject::CreateUI("cards");
    effects->cardContainer = container;
    GameObject* card = GameObject::CreateUI("room-7", container->transform());
    GameObject* nested = GameObject::CreateUI("inner", card->transform());
    GameObject::CreateUI("room-8", container->transform());

    effects->ClosePanelWithScaleOut("room-7/inner");  // a path is only a name here
    EXPECT_TRUE(log.Contains("room-7/inner"));
    Run(1);
    EXPECT_TRUE(Ref<GameObject>(nested));

    // A Ref turns false once its object is destroyed, which the raw pointer could not tell. The
    // card still exists at 0.45 s and is gone by 0.55 s, which leaves room-8 as the one child.
    Ref<GameObject> held(card);
    effects->ClosePanelWithScaleOut("room-7");
    Run(0.45);
    EXPECT_TRUE(held);
    Run(0.1);
    EXPECT_FALSE(held);
    EXPECT_EQ(container->transform()->childCount(), 1);
}

TEST_F(Effects, PopAtPositionPlacesTheItemAndScalesItUp) {
    GameObject* at = GameObject::Create("at");
    at->transform()->SetPosition({40, 50, 0});
    panel->SetActive(false);
    // The helper has to activate the item itself, and the scale must be zero before the first
    // frame, or the item would flash at full size.
    UiEffects::PopAtPosition(panel, at->transform());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Target()->position(), Vector3(40, 50, 0));
    EXPECT_EQ(Target()->localScale(), Vector3::zero());
    Run(0.51);
    EXPECT_EQ(Target()->localScale(), Vector3::one());

    UiEffects::PopAtPosition(GameObject::Create("plain"), at->transform());
    EXPECT_TRUE(log.Contains(FormatText(texts::kEffectsNoRect, {texts::kOpPopAtPosition})));
}

// ---- Missing arguments ----

TEST_F(Effects, EachHelperWithAMissingArgumentWritesOneWarningAndDoesNothing) {
    Transform* t = Target();
    auto* rect = panel->rectTransform();
    // An entry returns true if its call handed back an inactive tween. Helpers that return nothing
    // use the comma operator to yield true, so for them the warning count and the checks after the
    // loop decide. The callbacks that FAIL show that a refused call does not report completion
    // either.
    const std::vector<std::function<bool()>> calls = {
        [&] { return !UiEffects::BuildShakeSequence(nullptr).IsActive(); },
        [&] { return !UiEffects::MoveAnchoredTo(nullptr, {}, 1).IsActive(); },
        [&] { return !UiEffects::MoveAnchoredPosition(nullptr, {}).IsActive(); },
        [&] { return UiEffects::MatchAnchoredPosition(rect, nullptr, 1), true; },
        [&] { return !UiEffects::SlideInFromOffset(nullptr).IsActive(); },
        [&] { return !UiEffects::MoveTo(t, nullptr, 1).IsActive(); },
        [&] { return !UiEffects::MoveSequenceLinear(nullptr, {}, 1).IsActive(); },
        [&] { return UiEffects::FlyTo(nullptr, t, {}, 1, true), true; },
        [&] { return UiEffects::FlyToAndScale(t, nullptr, {}, 1, [] { FAIL(); }), true; },
        [&] { return !UiEffects::MoveAndPopSequence(t, nullptr, 1, 1, {}, [] { FAIL(); }).IsActive(); },
        [&] { return UiEffects::PopAtPosition(nullptr, t), true; },
        [&] { return UiEffects::CopyPosition(t, nullptr), true; },
        [&] { return UiEffects::FillImageWithColor(nullptr, {}, 1, true, true), true; },
        [&] { return UiEffects::DrainFill(nullptr, 1, [] { FAIL(); }), true; },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        log.Clear();
        EXPECT_TRUE(calls[i]()) << "call " << i;
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u) << "call " << i;
    }
    // Two seconds outlast the 1 s durations passed above, so a tween started by mistake would have
    // run its callback by now.
    Run(2);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
    EXPECT_EQ(t->localScale(), Vector3::one());
    EXPECT_TRUE(log.Errors().empty());
}

// ---- Moves and flights ----

TEST_F(Effects, MoveAndPopEndsExactlyAtTheAnchorPlusOffsetAtScaleOne) {
    GameObject* anchor = GameObject::Create("anchor");
    anchor->transform()->SetPosition({100, 20, 0});
    Target()->SetLocalScale({0.2f, 0.2f, 0.2f});
    int calls = 0;
    Sequence hop =
        UiEffects::MoveAndPopSequence(Target(), anchor->transform(), 50, 0.8f, {3, 4, 0}, [&] { ++calls; });
    EXPECT_FLOAT_EQ(hop.Duration(), 0.8f);
    // Halfway along, the straight line from the origin is at y = 12, so a height above 30 must
    // come from the jump of 50. The callback is due at 0.8 s and checked at 0.85 s.
    Run(0.4);
    EXPECT_GT(Target()->position().y, 30.0f);  // the jump rises above the straight line
    Run(0.45);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Target()->position(), Vector3(103, 24, 0));
    EXPECT_EQ(Target()->localScale(), Vector3::one());
}

TEST_F(Effects, FlightsKillTheItemsEarlierTweensAndEndOnTheTarget) {
    GameObject* goal = GameObject::Create("goal");
    goal->transform()->SetPosition({10, 10, 0});
    // This move lasts longer than the flight. Left alive, it would drag the item towards x = -500
    // after landing, which the further Run(2) would reveal.
    DOMove(Target(), {-500, 0, 0}, 2.0f);
    int calls = 0;
    UiEffects::FlyToAndScale(Target(), goal->transform(), {2, 2, 2}, 0.5f, [&] { ++calls; });
    Run(0.51);
    EXPECT_EQ(calls, 1);
    Run(2);
    EXPECT_EQ(Target()->position(), Vector3(10, 10, 0));
    EXPECT_EQ(Target()->localScale(), Vector3(2, 2, 2));

    // With false as the last argument the item is placed and scaled within the call, before a
    // frame has run.
    UiEffects::FlyTo(Target(), GameObject::Create("origin")->transform(), Vector3::one(), 0.5f, false);
    EXPECT_EQ(Target()->position(), Vector3::zero());
    EXPECT_EQ(Target()->localScale(), Vector3::one());
    UiEffects::FlyTo(Target(), goal->transform(), {3, 3, 3}, 0.5f, true);
    Run(0.51);
    EXPECT_EQ(Target()->position(), Vector3(10, 10, 0));
    EXPECT_EQ(Target()->localScale(), Vector3(3, 3, 3));
}

TEST_F(Effects, MoveSequenceLinearGoesToThePointAndBack) {
    Target()->SetPosition({5, 0, 0});
    // The duration is that of one leg, so there and back take 1 s. The item is at x = 55 after
    // 0.25 s, at 105 after 0.5 s and back at 5, where it stood at the call, after 1 s.
    Sequence there = UiEffects::MoveSequenceLinear(Target(), {105, 0, 0}, 0.5f);
    EXPECT_FLOAT_EQ(there.Duration(), 1.0f);
    Run(0.25);
    EXPECT_NEAR(Target()->position().x, 55, 1);  // linear: half way at half the time
    Run(0.25);
    EXPECT_NEAR(Target()->position().x, 105, 0.5);
    Run(0.51);
    EXPECT_EQ(Target()->position(), Vector3(5, 0, 0));
}

TEST_F(Effects, TheShakeVisitsItsElevenOffsetsAndEndsWhereItBegan) {
    Target()->SetLocalPosition({7, 8, 9});
    Sequence shake = UiEffects::BuildShakeSequence(Target());
    EXPECT_NEAR(shake.Duration(), 0.55f, 1e-5f);
    const std::vector<Vector2> offsets{{-5, 0}, {5, 0}, {-5, -5}, {5, 5},  {-5, 0}, {5, -5},
                                       {5, 0},  {5, 5}, {5, 0},   {5, -5}, {0, 0}};
    // Frames of 0.05 s make one frame one step, and eleven steps give 0.55 s. The offsets add to
    // the starting position and not to the step before: the first lands on (2, 8, 9), the second
    // on (12, 8, 9).
    for (Vector2 offset : offsets) {
        runtime->RunFor(0.05, 0.05);
        ExpectNear(Target()->localPosition(), {7 + offset.x, 8 + offset.y, 9}, 0.05f);
    }
    Run(0.1);
    EXPECT_EQ(Target()->localPosition(), Vector3(7, 8, 9));
}

TEST_F(Effects, AnchoredMovesKeepOrTakeTheirPositions) {
    auto* rect = panel->rectTransform();
    rect->SetAnchoredPosition({-30, 200});
    panel->SetActive(false);
    // The slide keeps the item's x and ends at a fixed y, so (-30, 200) becomes (-30, 1000).
    Tweener slide = UiEffects::SlideInFromOffset(panel);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(slide.Duration(), 0.5f);
    Run(0.51);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(-30, 1000));

    EXPECT_FLOAT_EQ(UiEffects::MoveAnchoredPosition(rect, {1, 2}).Duration(), 1.0f);
    Run(1.01);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(1, 2));

    auto* other = GameObject::CreateUI("other")->rectTransform();
    other->SetAnchoredPosition({9, 9});
    UiEffects::MatchAnchoredPosition(rect, other, 0.2f);
    Run(0.21);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(9, 9));

    GameObject* goal = GameObject::Create("goal");
    goal->transform()->SetPosition({-4, 4, 0});
    UiEffects::MoveTo(Target(), goal->transform(), 0.3f);
    Run(0.31);
    EXPECT_EQ(Target()->position(), Vector3(-4, 4, 0));
    // The source comes first and the destination second: the panel takes the new object's position
    // at the origin.
    UiEffects::CopyPosition(GameObject::Create("origin")->transform(), Target());
    EXPECT_EQ(Target()->position(), Vector3::zero());
}

TEST_F(Effects, MoveRotateFadeJoinsTheMoveTheTurnAndTheFade) {
    Target()->SetPosition({10, 0, 0});
    auto* group = panel->AddComponent<CanvasGroup>();
    int calls = 0;
    // The move is relative, from (10, 0, 0) by (0, 50, 0), while the alpha is a goal: halfway it
    // must still be above 0.25. The turn of 720 degrees ends at the angle it began with.
    UiEffects::MoveRotateFade(panel, {0, 50, 0}, 0.25f, {0, 0, 720}, 0.4f, [&] { ++calls; });
    Run(0.2);
    EXPECT_GT(group->alpha(), 0.25f);
    Run(0.21);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Target()->position(), Vector3(10, 50, 0));
    EXPECT_NEAR(group->alpha(), 0.25f, 1e-5f);
    EXPECT_NEAR(Target()->eulerAngles().z, 0, 0.01);  // two whole turns

    // Without a canvas group it still moves; without a callback it just ends.
    GameObject* plain = GameObject::Create("plain");
    UiEffects::MoveRotateFade(plain, {1, 1, 0}, 0, {0, 0, 90}, 0.1f, nullptr);
    Run(0.11);
    EXPECT_EQ(plain->transform()->position(), Vector3(1, 1, 0));
    EXPECT_NEAR(plain->transform()->eulerAngles().z, 90, 0.01);
}

// ---- Fills ----

class Fills : public Effects {
protected:
    Fills() {
        image = panel->AddComponent<Image>();
        image->SetType(Image::Type::Filled);
        image->SetFillAmount(0.25f);
        // The image is hidden twice over, by its colour's alpha and by the group's alpha, so a
        // fill has to raise both to be seen.
        image->SetColor({1, 1, 1, 0});
        group = panel->AddComponent<CanvasGroup>();
        group->SetAlpha(0);
        GameObject* sound = GameObject::Create("sound");
        // The manager stays inactive until its entry is in place, so its startup code finds the
        // clip. The play log is cleared last, so a test sees no sound from the setup.
        sound->SetActive(false);
        auto* manager = sound->AddComponent<AudioManager>();
        manager->entries.push_back({4, Object::Create<AudioClip>("fill", 1.0f)});
        sound->SetActive(true);
        AudioPlayLog::Clear();
    }
    Image* image = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(Fills, AnAnimatedFillShowsTheImageAndFillsFromWhereItIs) {
    panel->SetActive(false);
    UiEffects::FillImageWithColor(panel, {0.2f, 0.4f, 0.6f, 0.5f}, 1.0f, true, true);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_EQ(AudioPlayLog::Summary(), std::vector<std::string>{"Play fill"});
    Run(0.5);
    // The requested colour has an alpha of 0.5, yet the image ends up opaque. At half time a
    // linear fill would stand at 0.625, while OutQuad has covered three quarters of the way: 0.25
    // + 0.75 * 0.75 = 0.8125.
    EXPECT_FLOAT_EQ(image->color().a, 1);
    EXPECT_GT(image->fillAmount(), 0.25f + 0.75f * 0.5f);  // OutQuad runs ahead of linear
    EXPECT_LT(image->fillAmount(), 1);
    Run(0.51);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    EXPECT_FLOAT_EQ(image->color().r, 0.2f);
}

TEST_F(Fills, AFillWithoutAnimationIsWholeAtOnceAndSilentWithoutSound) {
    UiEffects::FillImageWithColor(panel, {1, 0, 0, 1}, 1.0f, false, false);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
    EXPECT_TRUE(AudioPlayLog::Entries().empty());
}

TEST_F(Fills, OnlyAFilledImageIsFilled) {
    for (Image::Type type : {Image::Type::Simple, Image::Type::Sliced, Image::Type::Tiled}) {
        image->SetType(type);
        log.Clear();
        // Both helpers check the image type before they touch anything, so each type gives two
        // warnings and leaves the fill amount and the group's alpha as they were.
        UiEffects::FillImageWithColor(panel, {1, 0, 0, 1}, 1.0f, true, false);
        UiEffects::DrainFill(panel, 1.0f, [] { FAIL(); });
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 2u);
        EXPECT_TRUE(log.Contains(FormatText(texts::kEffectsNotFilled, {texts::kOpFill})));
        EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
        EXPECT_FLOAT_EQ(group->alpha(), 0);
    }
    UiEffects::FillImageWithColor(GameObject::Create("no image"), {}, 1.0f, false, false);
    EXPECT_TRUE(log.Contains(FormatText(texts::kEffectsNoImage, {texts::kOpFill})));
    EXPECT_TRUE(AudioPlayLog::Entries().empty());
}

TEST_F(Fills, ADrainEmptiesAndFadesTheImageThenCallsBack) {
    image->SetFillAmount(1);
    image->SetColor({1, 1, 1, 1});
    int calls = 0;
    UiEffects::DrainFill(panel, 0.6f, [&] { ++calls; });
    // Halfway through, InQuad has covered a quarter of the way, so the fill stands at about 0.75;
    // a linear drain would be at 0.5.
    Run(0.3);
    EXPECT_GT(image->fillAmount(), 0.5f);  // InQuad starts slowly
    Run(0.31);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
    EXPECT_FLOAT_EQ(image->color().a, 0);
}

}  // namespace

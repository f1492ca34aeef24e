/*
 * Runs the panel transitions in frames of 1/8 s and checks alpha, scale and active state at exact
 * moments. Two kinds of motion are covered: routines, which need an active behaviour to run on,
 * and tweens, which need no host and are counted by DOTween. The fixture supplies a separate host
 * object for the routines, while some tests let the panel host its own. The kinds differ in
 * timing, so each test counts frames from the starting call: some routines move on within that
 * call, whereas the tweens first move on the next step.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Frames of 1/8 s, so elapsed times add up exactly.
constexpr double kFrame = 0.125;

class PanelTransitionsTest : public testing_support::EngineTest {
protected:
    // A routine's first pass runs inside the call that starts it, before the test has stepped a
    // frame, so it reads the frame time left behind by this constructor. The first alpha values of
    // the fade tests rest on that being 1/8 s.
    PanelTransitionsTest() {
        host = GameObject::Create("host")->AddComponent<MonoBehaviour>();
        Step(kFrame);  // the frame time the routines read from now on
    }
    // Adds no CanvasGroup, so the transition under test has to supply the one that Alpha reads.
    static GameObject* Panel(const char* name, bool active = true) {
        GameObject* panel = GameObject::CreateUI(name);
        panel->SetActive(active);
        return panel;
    }
    // The group is used unchecked: call this only once a transition or GetOrAddCanvasGroup has put
    // one on the panel.
    static float Alpha(GameObject* panel) { return panel->GetComponent<CanvasGroup>()->alpha(); }
    // Reads x alone. Tests that care about the other axes compare the whole vector.
    static float Scale(GameObject* panel) { return panel->transform()->localScale().x; }

    // Sits on an object of its own, so switching it off stops its routines without hiding a panel.
    MonoBehaviour* host = nullptr;
};

// The old panel grows from 1 to the zoom factor while the new one shrinks from that factor to 1.
// Right after the start both still have their starting values, so this routine's first pass adds
// no frame time, unlike the one of FadeIn.
TEST_F(PanelTransitionsTest, CrossFadeZoomsBothPanelsAndHidesTheOldOneAtRestSize) {
    GameObject* from = Panel("lobby");
    GameObject* to = Panel("session", false);
    host->StartCoroutine(PanelTransitions::CreateRoutine(from, to, 0.5f, 3.0f));
    EXPECT_TRUE(to->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(to), 0);
    EXPECT_FLOAT_EQ(Scale(to), 3);
    EXPECT_FLOAT_EQ(Alpha(from), 1);

    // Elapsed 0.25 of 0.5 s gives 0.5, so the old panel is at 1 + (3 - 1) * 0.5 = 2 and the new
    // one at 3 - (3 - 1) * 0.5 = 2.
    Steps(2, kFrame);  // half way
    EXPECT_FLOAT_EQ(Alpha(from), 0.5f);
    EXPECT_FLOAT_EQ(Scale(from), 2);
    EXPECT_FLOAT_EQ(Alpha(to), 0.5f);
    EXPECT_FLOAT_EQ(Scale(to), 2);
    EXPECT_FLOAT_EQ(to->transform()->localScale().z, 2);

    Steps(2, kFrame);
    EXPECT_FALSE(from->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(from), 0);
    EXPECT_EQ(from->transform()->localScale(), Vector3::one());  // not left three times its size
    EXPECT_TRUE(to->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(to), 1);
    EXPECT_EQ(to->transform()->localScale(), Vector3::one());
}

// No frame is stepped here: with a duration of zero the routine must set the end state and finish
// inside StartCoroutine.
TEST_F(PanelTransitionsTest, CrossFadeOverZeroSecondsEndsAtOnce) {
    GameObject* from = Panel("from");
    GameObject* to = Panel("to", false);
    Coroutine run = host->StartCoroutine(PanelTransitions::CreateRoutine(from, to, 0, 3));
    EXPECT_TRUE(run.IsDone());
    EXPECT_FALSE(from->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(from), 0);
    EXPECT_TRUE(to->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(to), 1);
    EXPECT_FLOAT_EQ(Scale(to), 1);
}

// The check for both panels comes before the new one is activated or given a CanvasGroup, so a
// failed call leaves no half-shown panel behind.
TEST_F(PanelTransitionsTest, CrossFadeWithAMissingPanelWarnsAndTouchesNothing) {
    GameObject* to = Panel("to", false);
    Coroutine run = host->StartCoroutine(PanelTransitions::CreateRoutine(nullptr, to, 0.3f, 3));
    EXPECT_TRUE(run.IsDone());
    EXPECT_FALSE(to->activeSelf());
    EXPECT_EQ(to->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_TRUE(log.Contains(texts::kTransitionMissingPanel));
}

// The new panel keeps fading after the old one is gone, reaching 0.25 / 0.5 = 0.5 on the second
// frame. Switching the host off then ends the routine with no clean-up: four more frames would
// have completed the fade, yet alpha and scale stay at their midway values.
TEST_F(PanelTransitionsTest, CrossFadeStopsWhereItIsWithItsHostAndSurvivesADestroyedPanel) {
    GameObject* from = Panel("from");
    GameObject* to = Panel("to", false);
    host->StartCoroutine(PanelTransitions::CreateRoutine(from, to, 0.5f, 3));
    Step(kFrame);
    Object::DestroyImmediate(from);
    Step(kFrame);
    EXPECT_FLOAT_EQ(Alpha(to), 0.5f);
    host->gameObject()->SetActive(false);
    Steps(4, kFrame);
    EXPECT_FLOAT_EQ(Alpha(to), 0.5f);
    EXPECT_FLOAT_EQ(Scale(to), 2);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PanelTransitionsTest, FadeInRunsOnTheTargetsOwnBehaviour) {
    GameObject* panel = Panel("header", false);
    panel->AddComponent<Image>();
    Coroutine run = PanelTransitions::FadeIn(panel, 0.5f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(run.IsRunning());
    EXPECT_FLOAT_EQ(Alpha(panel), 0.25f);  // the first pass already adds one frame time
    Step(kFrame);
    EXPECT_FLOAT_EQ(Alpha(panel), 0.5f);
    Steps(3, kFrame);
    EXPECT_FLOAT_EQ(Alpha(panel), 1);
    EXPECT_TRUE(run.IsDone());
    panel->SetActive(false);  // the routine belonged to the panel's image
    EXPECT_TRUE(log.Errors().empty());
}

// Three calls that cannot start a routine: no behaviour on the panel, an inactive parent, and no
// panel at all. Each returns an empty Coroutine and logs one warning, which makes the three
// counted at the end.
TEST_F(PanelTransitionsTest, FadeInWithoutAHostShowsThePanelAtFullAlpha) {
    GameObject* bare = Panel("bare", false);
    Coroutine run = PanelTransitions::FadeIn(bare, 0.5f);
    EXPECT_FALSE(run);
    EXPECT_TRUE(bare->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(bare), 1);

    // The child is active itself and has an Image, but under an inactive parent it cannot run a
    // routine. Full alpha means it is visible as soon as the parent is shown.
    GameObject* parent = Panel("hidden parent", false);
    GameObject* child = GameObject::CreateUI("child", parent->transform());
    child->AddComponent<Image>();
    EXPECT_FALSE(PanelTransitions::FadeIn(child, 0.5f));
    EXPECT_FLOAT_EQ(Alpha(child), 1);

    EXPECT_FALSE(PanelTransitions::FadeIn(nullptr, 0.5f));
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 3u);
    EXPECT_TRUE(log.Errors().empty());
}

// The fade scales the alpha it finds. From 0.5, the first pass gives 0.5 * (1 - 0.125 / 0.5) =
// 0.375 and the next 0.5 * (1 - 0.25 / 0.5) = 0.25.
TEST_F(PanelTransitionsTest, FadeOutRoutineStartsFromTheCurrentAlphaThenHidesAndCallsBack) {
    GameObject* panel = Panel("result");
    PanelTransitions::GetOrAddCanvasGroup(panel)->SetAlpha(0.5f);
    int done = 0;
    PanelTransitions::StartFadeOutRoutine(panel, host, 0.5f, [&] { ++done; });
    EXPECT_FLOAT_EQ(Alpha(panel), 0.375f);
    Step(kFrame);
    EXPECT_FLOAT_EQ(Alpha(panel), 0.25f);
    Steps(2, kFrame);
    EXPECT_FLOAT_EQ(Alpha(panel), 0);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(done, 0);
    // Hiding and the callback come one frame after alpha reaches 0, so the panel is active but
    // transparent for that frame.
    Step(kFrame);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(done, 1);
    Steps(3, kFrame);
    EXPECT_EQ(done, 1);
}

// Hiding the panel also switches off the behaviour that runs the routine, yet the callback must
// still arrive. The first pass covers 0.125 of 0.25 s, hence alpha 0.5 at once.
TEST_F(PanelTransitionsTest, FadeOutRoutineCanRunOnThePanelItHides) {
    GameObject* panel = Panel("self-hosted", false);
    auto* own = panel->AddComponent<MonoBehaviour>();
    int done = 0;
    PanelTransitions::StartFadeOutRoutine(panel, own, 0.25f, [&] { ++done; });  // activated first
    EXPECT_FLOAT_EQ(Alpha(panel), 0.5f);
    Steps(2, kFrame);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(done, 1);

    // Without a panel or without a host the call does nothing, callback included, so the count
    // stays at 1.
    PanelTransitions::StartFadeOutRoutine(nullptr, host, 0.25f, [&] { ++done; });
    PanelTransitions::StartFadeOutRoutine(panel, nullptr, 0.25f, [&] { ++done; });
    Steps(3, kFrame);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

// An inactive host cannot run the fade, so the call jumps to the end state and calls back before
// it returns. Code waiting for the callback is not left hanging.
TEST_F(PanelTransitionsTest, FadeOutWithAnInactiveHostEndsHiddenAtOnce) {
    GameObject* panel = Panel("panel");
    host->gameObject()->SetActive(false);
    int done = 0;
    PanelTransitions::StartFadeOutRoutine(panel, host, 0.25f, [&] { ++done; });
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(panel), 0);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Contains("is inactive"));
    EXPECT_TRUE(log.Errors().empty());
}

// OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75. After the second call both tweens end at 1, so
// the overlap does not change the final alpha.
TEST_F(PanelTransitionsTest, TweenFadeInRestartsFromZeroOnEachCall) {
    GameObject* panel = Panel("panel", false);
    PanelTransitions::TweenFadeIn(panel, 0.5f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(panel), 0);
    Steps(2, kFrame);
    EXPECT_FLOAT_EQ(Alpha(panel), 0.75f);  // OutQuad at half time
    PanelTransitions::TweenFadeIn(panel, 0.5f);
    EXPECT_FLOAT_EQ(Alpha(panel), 0);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 2);  // the first is not killed: both drive the alpha
    Steps(4, kFrame);
    EXPECT_FLOAT_EQ(Alpha(panel), 1);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
    PanelTransitions::TweenFadeIn(nullptr, 0.5f);
}

// One active tween after the call shows that the fade-in was killed. Alpha jumps to 1 instead of
// going on from the partly faded value, and half way OutQuad leaves 1 - 0.75 = 0.25. Unlike the
// routine, hiding and the callback happen in the frame that completes the fade.
TEST_F(PanelTransitionsTest, FadeOutKillsEarlierFadesAndHidesAtTheEnd) {
    GameObject* panel = Panel("panel", false);
    PanelTransitions::TweenFadeIn(panel, 1.0f);
    Step(kFrame);
    int done = 0;
    PanelTransitions::FadeOut(panel, 0.5f, [&] { ++done; });
    EXPECT_FLOAT_EQ(Alpha(panel), 1);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    Steps(2, kFrame);
    EXPECT_FLOAT_EQ(Alpha(panel), 0.25f);
    EXPECT_TRUE(panel->activeSelf());
    Steps(2, kFrame);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(panel), 0);
    EXPECT_EQ(done, 1);
}

// The test is for being active in the hierarchy: a panel that is active itself but has a hidden
// parent is skipped too, before a CanvasGroup is added. Callers must not count on the callback in
// these cases.
TEST_F(PanelTransitionsTest, FadeOutLeavesAnInactivePanelAloneAndNeverCallsBack) {
    GameObject* parent = Panel("hidden parent", false);
    GameObject* inside = GameObject::CreateUI("inside", parent->transform());
    GameObject* hidden = Panel("hidden", false);
    int done = 0;
    // The cast gives the braced list one element type; a bare nullptr would keep it from being
    // deduced.
    for (GameObject* panel : {inside, hidden, static_cast<GameObject*>(nullptr)})
        PanelTransitions::FadeOut(panel, 0.25f, [&] { ++done; });
    Steps(4, kFrame);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(inside->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_TRUE(inside->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
}

// Both panels start from scale 1, whatever they had before. The default target leaves z at 1, and
// the enlarged scale remains after the panel is hidden, so it is not at rest size afterwards.
TEST_F(PanelTransitionsTest, ExpandFadeOutGrowsFlatByDefaultAndVanishes) {
    GameObject* flat = Panel("flat", false);
    GameObject* custom = Panel("custom");
    custom->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
    PanelTransitions::ExpandFadeOut(flat, 0.5f);
    PanelTransitions::ExpandFadeOut(custom, 0.5f, Vector3{3, 3, 3});
    EXPECT_TRUE(flat->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(flat), 1);
    EXPECT_EQ(custom->transform()->localScale(), Vector3::one());
    Steps(2, kFrame);
    EXPECT_FLOAT_EQ(Scale(flat), 1 + 0.7f * 0.875f);  // OutCubic at half time
    EXPECT_FLOAT_EQ(Alpha(flat), 0.125f);
    Steps(2, kFrame);
    EXPECT_EQ(flat->transform()->localScale(), Vector3(1.7f, 1.7f, 1));
    EXPECT_EQ(custom->transform()->localScale(), Vector3(3, 3, 3));
    EXPECT_FALSE(flat->activeSelf());
    EXPECT_FALSE(custom->activeSelf());
    PanelTransitions::ExpandFadeOut(nullptr, 0.5f);
}

struct ScaleInCase {
    int ease;
    // Expected scale after 0.25 of 0.5 s, growing from 0 to 1: OutQuad gives 1 - 0.5^2 = 0.75 and
    // OutCubic 1 - 0.5^3 = 0.875.
    float halfWay;
};

TEST_F(PanelTransitionsTest, ScaleInWithEaseFollowsTheEaseNumber) {
    const ScaleInCase cases[] = {
        {1, 0.5f},    // linear
        {6, 0.75f},   // OutQuad
        {9, 0.875f},  // OutCubic
        {0, 0.75f},   // not an ease number: the default ease (OutQuad)
    };
    for (const ScaleInCase& c : cases) {
        SCOPED_TRACE(c.ease);
        GameObject* badge = Panel("badge", false);
        // A scale that is neither the start nor the end value, so the test sees the call reset it
        // to zero.
        badge->transform()->SetLocalScale({5, 5, 5});
        int done = 0;
        PanelTransitions::ScaleInWithEase(badge->transform(), 0.5f, c.ease, [&] { ++done; });
        EXPECT_TRUE(badge->activeSelf());
        EXPECT_EQ(badge->transform()->localScale(), Vector3::zero());
        Steps(2, kFrame);
        EXPECT_FLOAT_EQ(Scale(badge), c.halfWay);
        Steps(2, kFrame);
        EXPECT_EQ(badge->transform()->localScale(), Vector3::one());
        EXPECT_EQ(done, 1);
        Object::DestroyImmediate(badge);
    }
    PanelTransitions::ScaleInWithEase(nullptr, 0.5f, 1);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace

/*
 * Checks how a list of marker kinds becomes visible markers: the number of kinds picks one of
 * three layouts, and each kind gives the marker at its position a colour that fades in. The
 * fixture builds a view with its container and layouts by hand, and the tests call ShowMarkers,
 * read which objects are active, and step time to follow the fades. Other tests cover missing
 * parts, the rule that the first view stays the shared instance, and the view in the shipped
 * scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/EntrySceneFixture.h"
#include "ui/animators/DecelSpinner.h"
#include "ui/board/MarkerGroupView.h"
#include "ui/animators/SwingAnimator.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// These are the colours of kinds 1, 2 and 3 in that order; the tests rely on that mapping when
// they turn a list of kinds into expected colours.
const Color kRed{0.77f, 0, 0, 1};
const Color kGreen{0, 0.68f, 0, 1};
const Color kBlue{0.16f, 0.43f, 0.716f, 1};

// Compares channel by channel with a small tolerance, since a faded colour is the result of float
// interpolation.
void ExpectColour(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5);
    EXPECT_NEAR(actual.g, expected.g, 1e-5);
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
    EXPECT_NEAR(actual.a, expected.a, 1e-5);
}

class MarkerGroup : public testing_support::EngineTest {
protected:
    MarkerGroup() {
        view = MakeView("result markers");
        Step(0.1);
    }

    static MarkerGroupView* MakeView(const char* name) {
        GameObject* object = GameObject::CreateUI(name);
        // The view is added while its object is inactive, so the container and the layouts are
        // assigned before activation runs its setup.
        object->SetActive(false);
        auto* made = object->AddComponent<MarkerGroupView>();
        made->container = GameObject::CreateUI("Container", object->transform());
        made->oneMarkerLayout = Layout(made->container.Get(), "One", {texts::kMarkerOneName});
        made->twoMarkerLayout =
            Layout(made->container.Get(), "Two", {texts::kMarkerFirstName, texts::kMarkerTwoSecondName});
        made->threeMarkerLayout =
            Layout(made->container.Get(), "Three",
                   {texts::kMarkerFirstName, texts::kMarkerThreeSecondName, texts::kMarkerThreeThirdName});
        object->SetActive(true);
        return made;
    }
    static GameObject* Layout(GameObject* container, const char* name,
                              std::vector<std::string_view> markers) {
        // The children are created in the order of the names, so Marker(layout, i) returns the
        // marker meant for the i-th kind.
        GameObject* layout = GameObject::CreateUI(name, container->transform());
        for (std::string_view marker : markers)
            GameObject::CreateUI(std::string(marker), layout->transform())->AddComponent<Image>();
        return layout;
    }
    // Goes by child position, so after a marker is destroyed the later ones move down by one.
    static Image* Marker(const Ref<GameObject>& layout, int index) {
        return layout->transform()->GetChild(index)->GetComponent<Image>();
    }
    // Which of the container and the one-, two- and three-marker layouts are shown.
    std::vector<bool> Shown() const {
        return {view->container->activeSelf(), view->oneMarkerLayout->activeSelf(),
                view->twoMarkerLayout->activeSelf(), view->threeMarkerLayout->activeSelf()};
    }

    MarkerGroupView* view = nullptr;
};

TEST_F(MarkerGroup, TwoKindsShowTheTwoMarkerLayoutFadingIn) {
    view->ShowMarkers({2, 3});
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true, false}));
    // Kind 2 goes to the first marker and kind 3 to the second. Both get their full colour with
    // alpha 0 at once, so no frame shows a marker from an earlier call.
    ExpectColour(Marker(view->twoMarkerLayout, 0)->color(), kGreen.WithAlpha(0));
    ExpectColour(Marker(view->twoMarkerLayout, 1)->color(), kBlue.WithAlpha(0));
    // Two steps are 0.2 s, half of the 0.4 s fade. With the tween library's default OutQuad ease
    // the alpha is 1 - (1 - 0.5)^2 = 0.75.
    Steps(2, 0.1);
    EXPECT_FLOAT_EQ(Marker(view->twoMarkerLayout, 0)->color().a, 0.75f);  // the default ease, at half time
    Steps(2, 0.1);
    ExpectColour(Marker(view->twoMarkerLayout, 0)->color(), kGreen);
    ExpectColour(Marker(view->twoMarkerLayout, 1)->color(), kBlue);
}

struct CountCase {
    std::vector<int> kinds;
    std::vector<bool> shown;  // container, one, two, three
};

TEST_F(MarkerGroup, TheNumberOfKindsPicksTheLayout) {
    const CountCase cases[] = {
        {{}, {false, false, false, false}},
        {{1}, {true, true, false, false}},
        {{3, 1, 2}, {true, false, false, true}},
        {{1, 2, 3, 1}, {true, false, false, false}},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.kinds.size());
        // Starts each case from a visible two-marker layout, so the expected flags also prove that
        // the old layout was hidden. With four kinds the container stays on but no layout fits.
        view->ShowMarkers({1, 2});  // something shown before
        view->ShowMarkers(c.kinds);
        EXPECT_EQ(Shown(), c.shown);
    }
    EXPECT_TRUE(log.Contains("no layout for 4 markers"));
    // No time passed inside the loop, so the fades of the one- and three-marker layouts finish
    // here although both are hidden by now. Their colours follow the order of the kinds, {3, 1, 2}
    // giving blue, red, green.
    Steps(5, 0.1);
    ExpectColour(Marker(view->oneMarkerLayout, 0)->color(), kRed);
    ExpectColour(Marker(view->threeMarkerLayout, 0)->color(), kBlue);
    ExpectColour(Marker(view->threeMarkerLayout, 1)->color(), kRed);
    ExpectColour(Marker(view->threeMarkerLayout, 2)->color(), kGreen);
}

TEST_F(MarkerGroup, AnUnknownKindFadesInBlack) {
    view->ShowMarkers({7});
    Image* marker = Marker(view->oneMarkerLayout, 0);
    // An unknown kind has the colour clear, which is black with alpha 0. The fade raises just the
    // alpha, so the marker ends as opaque black.
    ExpectColour(marker->color(), Color::clear());
    Steps(5, 0.1);
    ExpectColour(marker->color(), Color::black());
}

TEST_F(MarkerGroup, KindColoursCarryTheAskedAlpha) {
    ExpectColour(MarkerGroupView::GetKindColour(1, 0.5f), kRed.WithAlpha(0.5f));
    ExpectColour(MarkerGroupView::GetKindColour(2, 1), kGreen);
    ExpectColour(MarkerGroupView::GetKindColour(3, 0), kBlue.WithAlpha(0));
    // For kinds outside 1 to 3 the asked alpha is ignored: even with 1 the result is fully
    // transparent.
    for (int kind : {0, 4, -1}) ExpectColour(MarkerGroupView::GetKindColour(kind, 1), Color::clear());
}

TEST_F(MarkerGroup, MissingMarkersAreSkippedAndAMissingLayoutOnlyWarns) {
    // Leaves the two-marker layout with a single child. The layout is still chosen by the number
    // of kinds, and the missing marker is passed over without a warning.
    Object::DestroyImmediate(view->twoMarkerLayout->transform()->GetChild(0)->gameObject());
    view->ShowMarkers({1, 2});
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    MarkerGroupView::SetMarkerColour(nullptr, 1);
    MarkerGroupView::SetMarkerColour(view->container->transform(), 1);  // no image

    // One missing layout is enough to stop the call, even though a single kind would not use this
    // one.
    view->threeMarkerLayout = nullptr;
    view->ShowMarkers({1});
    EXPECT_EQ(view->container->activeSelf(), true);  // left as it was
    EXPECT_TRUE(log.Contains(texts::kMarkerGroupMissingLayout));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MarkerGroup, TheFirstViewOfTheSceneStaysTheInstance) {
    EXPECT_EQ(MarkerGroupView::Instance(), view);
    MarkerGroupView* second = MakeView("second");
    // The duplicate is destroyed with its object, so the test keeps a Ref, which then turns false;
    // the raw pointer must not be used after the step.
    Ref<GameObject> secondObject = second->gameObject();
    Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(MarkerGroupView::Instance(), view);
}

// The shipped entry scene holds the result markers in a container that swings, with a braking burst
// behind them that turns while it is shown.
using MarkerGroupInEntryScene = testing_support::EntrySceneFixture;

TEST_F(MarkerGroupInEntryScene, ShowsTheKindsInTheShippedLayouts) {
    MarkerGroupView* shipped = MarkerGroupView::Instance();
    ASSERT_NE(shipped, nullptr);
    EXPECT_FALSE(shipped->container->activeSelf());
    shipped->ShowMarkers({3, 1, 2});
    EXPECT_TRUE(shipped->threeMarkerLayout->activeSelf());
    auto* swing = shipped->container->GetComponent<SwingAnimator>();
    ASSERT_NE(swing, nullptr);
    swing->StartSwing();
    auto* burst = shipped->container->GetComponentInChildren<DecelSpinner>();
    ASSERT_NE(burst, nullptr);
    // Half a second, longer than the fade, so the colour below is final. The markers show kinds 3,
    // 1 and 2, so the third one is green.
    Steps(30, 1.0 / 60);
    ExpectColour(shipped->threeMarkerLayout->transform()
                     ->Find(texts::kMarkerThreeThirdName)
                     ->GetComponent<Image>()
                     ->color(),
                 kGreen);
    EXPECT_TRUE(burst->running());
    EXPECT_NE(burst->transform()->localRotation(), Quaternion::identity());
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace

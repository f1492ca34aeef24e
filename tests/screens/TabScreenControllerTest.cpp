#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/ScreensTexts.h"
#include "screens/TabScreenController.h"
#include "support/EngineTest.h"

using namespace engine;
using mossgrove::TabScreenController;
namespace texts = mossgrove::screens_texts;

namespace {

constexpr double kDt = 0.125;

// Four tabs, the first on show; fades last half a second (four frames of 0.125 s).
class TabScreenControllerTest : public testing_support::EngineTest {
protected:
    TabScreenControllerTest() {
        GameObject* screen = GameObject::CreateUI("TabScreen");
        for (int i = 0; i < 4; ++i) {
            GameObject* tab = GameObject::CreateUI("Tab" + std::to_string(i + 1), screen->transform());
            tabs[i] = tab->AddComponent<CanvasGroup>();
            tab->SetActive(i == 0);
        }
        controller = screen->AddComponent<TabScreenController>();
        controller->fadeDuration = 0.5f;
        controller->tabPanels = {tabs[0], tabs[1], tabs[2], tabs[3]};
        Step(kDt);  // Start: the active tab is the one on show
    }
    static CanvasGroup* LooseGroup(const char* name) {
        return GameObject::CreateUI(name)->AddComponent<CanvasGroup>();
    }
    static bool Shown(const CanvasGroup* group) { return group->gameObject()->activeSelf(); }

    std::array<CanvasGroup*, 4> tabs{};
    TabScreenController* controller = nullptr;
};

TEST_F(TabScreenControllerTest, ASwitchFadesTheOldTabOutThenTheNewOneIn) {
    ASSERT_EQ(controller->shownPanel(), tabs[0]);
    controller->ShowTab(1);
    EXPECT_EQ(controller->shownPanel(), tabs[1]);
    EXPECT_TRUE(controller->runningRoutine().IsRunning());

    Step(kDt);
    EXPECT_FLOAT_EQ(tabs[0]->alpha(), 0.75f);
    Steps(2, kDt);
    EXPECT_FLOAT_EQ(tabs[0]->alpha(), 0.25f);
    EXPECT_FALSE(Shown(tabs[1]));
    Step(kDt);  // fade-out done: the old tab is hidden and lets clicks through
    EXPECT_FALSE(Shown(tabs[0]));
    EXPECT_FLOAT_EQ(tabs[0]->alpha(), 0.0f);
    EXPECT_FALSE(tabs[0]->interactable());
    EXPECT_FALSE(tabs[0]->blocksRaycasts());
    EXPECT_TRUE(Shown(tabs[1]));
    EXPECT_FLOAT_EQ(tabs[1]->alpha(), 0.0f);
    EXPECT_TRUE(tabs[1]->interactable());
    EXPECT_TRUE(tabs[1]->blocksRaycasts());
    EXPECT_TRUE(log.Contains("Tabs: 'Tab1' faded out, active false, alpha 0.00"));
    EXPECT_TRUE(log.Contains("Tabs: 'Tab2' fading in, active true, alpha 0.00"));

    Steps(2, kDt);
    EXPECT_FLOAT_EQ(tabs[1]->alpha(), 0.5f);
    Steps(2, kDt);
    EXPECT_FLOAT_EQ(tabs[1]->alpha(), 1.0f);
    EXPECT_TRUE(log.Contains("Tabs: 'Tab2' shown, active true, alpha 1.00, interactable true"));
    EXPECT_FALSE(controller->runningRoutine());
}

TEST_F(TabScreenControllerTest, ShortAndLongFramesEndAtTheEndValues) {
    struct Case {
        const char* name;
        float duration;
        double frame;
        int framesToEnd;
    };
    const Case cases[] = {
        {"no duration", 0.0f, kDt, 0},
        {"negative duration", -1.0f, kDt, 0},
        {"frames longer than the fades", 0.5f, 5.0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->fadeDuration = c.duration;
        CanvasGroup* from = controller->shownPanel();
        CanvasGroup* to = from == tabs[1] ? tabs[2] : tabs[1];
        controller->ShowPanel(to);
        Steps(c.framesToEnd, c.frame);
        EXPECT_FALSE(Shown(from));
        EXPECT_FLOAT_EQ(from->alpha(), 0.0f);
        EXPECT_TRUE(Shown(to));
        EXPECT_FLOAT_EQ(to->alpha(), 1.0f);
        EXPECT_FALSE(controller->runningRoutine());
    }
}

TEST_F(TabScreenControllerTest, MissingEndsAndLooseGroups) {
    // Without a panel to fade out the routine starts with the fade-in.
    CanvasGroup* loose = LooseGroup("Loose");
    loose->gameObject()->SetActive(false);
    Coroutine fadeIn = controller->StartCoroutine(controller->CrossFadeRoutine(nullptr, loose));
    EXPECT_TRUE(Shown(loose));
    EXPECT_FLOAT_EQ(loose->alpha(), 0.0f);
    Steps(4, kDt);
    EXPECT_FLOAT_EQ(loose->alpha(), 1.0f);
    EXPECT_TRUE(fadeIn.IsDone());

    // A group that is not one of the tabs is hidden but keeps its interactivity.
    Coroutine fadeOut = controller->StartCoroutine(controller->CrossFadeRoutine(loose, nullptr));
    Steps(4, kDt);
    EXPECT_FALSE(Shown(loose));
    EXPECT_TRUE(loose->interactable());
    EXPECT_TRUE(loose->blocksRaycasts());
    EXPECT_TRUE(fadeOut.IsDone());

    // Neither end: it only ends.
    EXPECT_TRUE(controller->StartCoroutine(controller->CrossFadeRoutine(nullptr, nullptr)).IsDone());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TabScreenControllerTest, ASwitchDuringAFadeStopsItAndLeavesOneTabOnShow) {
    controller->ShowTab(1);
    Steps(2, kDt);  // tab 1 half faded out
    ASSERT_FLOAT_EQ(tabs[0]->alpha(), 0.5f);
    controller->ShowTab(2);
    // The stopped fade's half-faded tab goes at once; tab 2 (never shown) fades out from where it is.
    EXPECT_FALSE(Shown(tabs[0]));
    EXPECT_FLOAT_EQ(tabs[0]->alpha(), 0.0f);
    EXPECT_FALSE(tabs[0]->interactable());
    Steps(8, kDt);
    EXPECT_FLOAT_EQ(tabs[2]->alpha(), 1.0f);

    // Half-way through a fade-in: that tab fades out from its current alpha, driven by one routine only.
    controller->ShowTab(3);
    Steps(6, kDt);
    ASSERT_FLOAT_EQ(tabs[3]->alpha(), 0.5f);
    controller->ShowTab(0);
    Step(kDt);
    EXPECT_FLOAT_EQ(tabs[3]->alpha(), 0.375f);
    Steps(8, kDt);
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(Shown(tabs[i])) << i;
    EXPECT_TRUE(Shown(tabs[0]));
    EXPECT_FLOAT_EQ(tabs[0]->alpha(), 1.0f);
    EXPECT_FALSE(controller->runningRoutine());
}

TEST_F(TabScreenControllerTest, AnOlderFadeEndingLeavesTheNewerHandle) {
    controller->fadeDuration = 0.25f;
    Coroutine older = controller->StartCoroutine(controller->CrossFadeRoutine(nullptr, LooseGroup("Banner")));
    controller->fadeDuration = 1.0f;
    controller->ShowTab(1);
    const Coroutine newer = controller->runningRoutine();
    Steps(4, kDt);
    ASSERT_TRUE(older.IsDone());
    EXPECT_TRUE(controller->runningRoutine() == newer);
    EXPECT_TRUE(newer.IsRunning());
    Steps(16, kDt);
    EXPECT_FALSE(controller->runningRoutine());
}

TEST_F(TabScreenControllerTest, ShowingTheTabOnShowOrNoTabChangesNothing) {
    controller->ShowTab(0);
    EXPECT_FALSE(controller->runningRoutine());
    controller->ShowTab(4);
    controller->ShowTab(-1);
    EXPECT_EQ(controller->shownPanel(), tabs[0]);
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 2u);
    EXPECT_TRUE(log.Contains("there is no tab 5"));
}

// The drawer slides in its own scale; closing overshoots, slides home and then hides the backdrop and its
// content; only the toggle flips the open flag.
TEST_F(TabScreenControllerTest, TheDrawerOpensAndClosesInItsScale) {
    auto* drawer = static_cast<RectTransform*>(GameObject::CreateUI("Drawer")->transform());
    drawer->SetLocalScale({2, 2, 1});
    GameObject* content = GameObject::CreateUI(std::string(texts::kTabDrawerChild), drawer);
    GameObject* backdrop = GameObject::Create("Backdrop");
    GameObject* openMarker = GameObject::Create("OpenMarker");
    GameObject* closeMarker = GameObject::Create("CloseMarker");
    backdrop->SetActive(false);
    closeMarker->SetActive(false);
    controller->drawer = drawer;
    controller->drawerBackdrop = backdrop;
    controller->openMarker = openMarker;
    controller->closeMarker = closeMarker;
    controller->referenceScale = 4;  // s = 0.5

    EXPECT_TRUE(controller->ToggleDrawer());
    EXPECT_TRUE(backdrop->activeSelf());
    EXPECT_FALSE(openMarker->activeSelf());
    EXPECT_TRUE(closeMarker->activeSelf());
    Steps(5, 0.125);
    EXPECT_FLOAT_EQ(drawer->anchoredPosition().x, 0.5f * 585);

    EXPECT_FALSE(controller->ToggleDrawer());
    EXPECT_TRUE(openMarker->activeSelf());  // at once
    EXPECT_FALSE(closeMarker->activeSelf());
    Step(0.1);
    EXPECT_FLOAT_EQ(drawer->anchoredPosition().x, 0.5f * 600);  // the overshoot
    EXPECT_TRUE(backdrop->activeSelf());
    Steps(5, 0.125);
    EXPECT_FLOAT_EQ(drawer->anchoredPosition().x, 0.5f * -11);
    EXPECT_FALSE(backdrop->activeSelf());
    EXPECT_FALSE(content->activeSelf());
    EXPECT_FALSE(controller->drawerTween().IsActive());

    // A close from outside leaves the flag: the next toggle closes again. A slide stops the one running.
    controller->OpenDrawer();
    Step(0.125);
    controller->ClosePanelScaled();
    EXPECT_FALSE(controller->drawerOpen);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    Steps(6, 0.125);
    EXPECT_FLOAT_EQ(drawer->anchoredPosition().x, 0.5f * -11);

    // Disabled mid-slide: the tween stops where it is.
    controller->OpenDrawer();
    Step(0.125);
    controller->gameObject()->SetActive(false);
    EXPECT_FALSE(controller->drawerTween().IsActive());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);

    controller->drawer = nullptr;
    controller->ClosePanelScaled();
    EXPECT_TRUE(log.Contains(texts::kTabNoSidePanel));
}

}  // namespace

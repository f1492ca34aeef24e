/*
 * Checks a panel that fades out over half a second, is then deactivated, and comes back at full
 * alpha when shown. The shared constructor puts the component on an active host, points it at a
 * separate child object and runs one frame so that start has happened. The tests then mix calls
 * with fixed 0.1 s frames and read the panel's active flag and its group's alpha.
 */
#include "ui/panels/FadingPanel.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;

namespace {

class FadingPanelTest : public testing_support::EngineTest {
protected:
    FadingPanelTest() {
        host = GameObject::CreateUI("awake keeper");
        fading = host->AddComponent<FadingPanel>();
        panel = GameObject::CreateUI("Panel", host->transform());
        fading->panel = panel;
        Step(0.1);  // Start takes the panel's group
    }
    float Alpha() const { return panel->GetComponent<CanvasGroup>()->alpha(); }

    GameObject* host = nullptr;
    GameObject* panel = nullptr;
    FadingPanel* fading = nullptr;
};

TEST_F(FadingPanelTest, HideFadesOverHalfASecondThenDeactivates) {
    ASSERT_NE(panel->GetComponent<CanvasGroup>(), nullptr);  // added on start
    fading->Hide();
    Steps(2, 0.1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_NEAR(Alpha(), 1 - 0.3f / 0.5f, 1e-4);  // the starting frame's 0.1 s counts too
    // Four more frames bring the counted time to 0.7 s, past the 0.5 s fade.
    Steps(4, 0.1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(FadingPanelTest, ShowAfterAFinishedHideIsVisibleAgain) {
    fading->Hide();
    runtime->RunFor(1.0, 0.1);
    ASSERT_FALSE(panel->activeSelf());
    fading->Show();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAbove(panel), 1);
}

TEST_F(FadingPanelTest, ShowDuringTheFadeKeepsThePanelShown) {
    fading->Hide();
    Steps(2, 0.1);
    fading->Show();
    EXPECT_FALSE(fading->fading());
    runtime->RunFor(1.0, 0.1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(FadingPanelTest, AFadePausesWithScaledTime) {
    fading->Hide();
    // The ten frames below make 1 s of unscaled time, twice the fade's length, so a fade that
    // ignored the scale would have ended. The scale is static and must return to 1 for the last
    // six frames to finish the fade.
    Time::timeScale = 0;
    Steps(10, 0.1);
    Time::timeScale = 1;
    EXPECT_TRUE(panel->activeSelf());
    Steps(6, 0.1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(FadingPanelTest, HideWithTheHostInactiveHidesAtOnce) {
    auto* other = GameObject::CreateUI("other panel");
    auto* sleeper = GameObject::CreateUI("asleep");
    sleeper->SetActive(false);
    auto* asleep = sleeper->AddComponent<FadingPanel>();
    asleep->panel = other;
    // No frame runs in this test, so the panel must be hidden, and its group present with alpha 0,
    // by the time the call returns.
    asleep->Hide();
    EXPECT_FALSE(other->activeSelf());
    EXPECT_FLOAT_EQ(other->GetComponent<CanvasGroup>()->alpha(), 0);
    asleep->Show();
    EXPECT_TRUE(other->activeSelf());
    EXPECT_FLOAT_EQ(other->GetComponent<CanvasGroup>()->alpha(), 1);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(FadingPanelTest, WithoutAPanelNothingHappens) {
    fading->panel = nullptr;
    fading->Hide();
    fading->Show();
    Steps(3);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace

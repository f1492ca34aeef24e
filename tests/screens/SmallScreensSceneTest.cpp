// The shipped entry scene wires the text request popup, the info panels' switchers and the row visibility
// groups as the game uses them.
#include <gtest/gtest.h>

#include "api/ApiService.h"
#include "api/session/SessionManager.h"
#include "core/LoadingOverlay.h"
#include "engine/object/GameObject.h"
#include "match/ServerRecordListView.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/switchers/ObjectTriToggle.h"
#include "screens/switchers/PanelPairSwitcher.h"
#include "screens/textrequest/FrameRateLabel.h"
#include "screens/textrequest/NoticeLogger.h"
#include "screens/textrequest/TextRequestPanel.h"
#include "support/EntrySceneFixture.h"

using namespace engine;
using namespace mossgrove;

using SmallScreensScene = testing_support::EntrySceneFixture;

// Both tests take components by type from the loaded scene and insist on exactly one popup, frame
// rate label, panel switcher and toggle, so a duplicate in the scene fails as well as a missing
// one. The first test only follows serialized references. The second checks the state left by
// waking the scene, then drives the switcher and the toggle through their own methods.
TEST_F(SmallScreensScene, TheTextRequestPopupReachesTheSessionForItsSignOut) {
    auto panels = FindObjectsOfType<TextRequestPanel>(true);
    ASSERT_EQ(panels.size(), 1u);
    TextRequestPanel* panel = panels.front();
    EXPECT_TRUE(panel->panel && panel->inputField && panel->submitButton && panel->closeButton);
    EXPECT_TRUE(panel->overlay && panel->api);
    // Asserted, since the next check reads through this reference.
    ASSERT_TRUE(panel->sessionManager);
    EXPECT_TRUE(panel->sessionManager->noticeLogger);
    auto rates = FindObjectsOfType<FrameRateLabel>(true);
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_TRUE(rates.front()->label);
}

TEST_F(SmallScreensScene, TheRowGroupsAreHiddenAtWakeAndTheInfoPanelsSwitch) {
    ServerRecordListView* view = ServerRecordListView::Instance();
    ASSERT_NE(view, nullptr);
    // An empty list would let the loop below pass without checking a row.
    ASSERT_FALSE(view->groups.empty());
    for (const RowGroup& group : view->groups) {
        ASSERT_FALSE(group.objects.empty()) << group.key;
        for (const auto& object : group.objects) {
            ASSERT_TRUE(object) << group.key;
            // This reads the object's own flag, so a hidden parent cannot make the check pass.
            EXPECT_FALSE(object->activeSelf()) << group.key;
        }
    }

    auto switchers = FindObjectsOfType<PanelPairSwitcher>(true);
    ASSERT_EQ(switchers.size(), 1u);
    PanelPairSwitcher* switcher = switchers.front();
    ASSERT_TRUE(switcher->source && switcher->firstTarget && switcher->secondTarget);
    switcher->gameObject()->SetActive(true);
    switcher->ShowFirst();
    // Half a second of scene time passes before the panels are checked; the toggle below gets
    // none, so its change has to happen within the call.
    runtime->RunFor(0.5);
    EXPECT_FALSE(switcher->source->activeSelf());
    EXPECT_TRUE(switcher->firstTarget->activeSelf());

    auto toggles = FindObjectsOfType<ObjectTriToggle>(true);
    ASSERT_EQ(toggles.size(), 1u);
    toggles.front()->ShowAlternate();
    EXPECT_TRUE(toggles.front()->objectC->activeSelf());
    EXPECT_FALSE(toggles.front()->objectA->activeSelf());
}

/*
 * Drives a PopupPanel through opening, closing, reopening and running with parts missing, in a
 * small scene built by hand. The fixture hands the popup its panel, overlay and tab button, while
 * the FeedListPanel merely exists in the scene and is never assigned to it. Tests call Open or
 * Close, check what changed in that same frame, then let the runtime advance and check where the
 * scale animation and the chat scroll ended up. The scroll is observed through the log alone, so
 * its count is a count of log entries.
 */
#include "ui/popups/PopupPanel.h"

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "core/LoadingOverlay.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "screens/ScreensTexts.h"
#include "screens/social/FeedListPanel.h"
#include "support/EngineTest.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;

namespace {

class PopupPanelTest : public testing_support::EngineTest {
protected:
    PopupPanelTest() {
        auto* overlayHost = GameObject::CreateUI("LoadingOverlay");
        overlay = overlayHost->AddComponent<LoadingOverlay>();
        overlay->primaryOverlay = GameObject::CreateUI("Primary", overlayHost->transform());
        overlay->primaryOverlay->SetActive(false);
        feed = GameObject::CreateUI("Feed")->AddComponent<FeedListPanel>();

        popup = GameObject::CreateUI("FeedPopup")->AddComponent<PopupPanel>();
        popup->panel = GameObject::CreateUI("Panel", popup->transform());
        popup->panel->SetActive(false);
        popup->busyOverlay = overlay;
        popup->defaultTab = GameObject::CreateUI("DefaultTab")->AddComponent<Button>();
        // Counts the clicks the popup makes itself; no test presses this button.
        popup->defaultTab->onClick.AddListener([this] { ++tabClicks; });
        Step();
    }
    Vector3 Scale() const { return popup->panel->transform()->localScale(); }
    // Each comparison yields a bool, so an entry adds 1 or 0, however often the text occurs in it.
    int Scrolls() const {
        int count = 0;
        for (const LogEntry& entry : log.Entries())
            count += entry.text.find(screens_texts::kPublicChatScrolled) != std::string::npos;
        return count;
    }

    LoadingOverlay* overlay = nullptr;
    FeedListPanel* feed = nullptr;
    PopupPanel* popup = nullptr;
    int tabClicks = 0;
};

TEST_F(PopupPanelTest, OpenPopsInHoldsTheOverlayClicksTheTabAndScrollsTheFeedsChat) {
    ASSERT_EQ(AdsManager::Instance(), nullptr);
    popup->Open();  // no ads manager in this scene
    EXPECT_TRUE(popup->panel->activeSelf());
    // The panel is active at once but invisible: the scale grows only as frames run.
    EXPECT_EQ(Scale(), Vector3::zero());
    EXPECT_EQ(overlay->PrimaryCount(), 1u);
    EXPECT_TRUE(overlay->primaryOverlay->activeSelf());
    EXPECT_EQ(tabClicks, 1);
    // The product is 0.49 s, so this run ends just past the pop-in.
    runtime->RunFor(0.5);  // 0.7 x 0.7 s
    EXPECT_EQ(Scale(), Vector3::one());
    EXPECT_EQ(Scrolls(), 1);  // the feed's public chat jumped to its newest message
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PopupPanelTest, OpensTheSameWithAnAdsManager) {
    GameObject::Create("ads")->AddComponent<AdsManager>();
    ASSERT_NE(AdsManager::Instance(), nullptr);
    popup->Open();
    runtime->RunFor(0.5);
    EXPECT_EQ(Scale(), Vector3::one());
    EXPECT_EQ(tabClicks, 1);
}

TEST_F(PopupPanelTest, OpenThenCloseReleasesTheOverlayAndEndsInactive) {
    popup->Open();
    runtime->RunFor(0.5);
    popup->Close();
    // Close frees the overlay immediately, while the panel stays active until its shrink of 0.35 s
    // has finished.
    EXPECT_EQ(overlay->PrimaryCount(), 0u);
    EXPECT_FALSE(overlay->primaryOverlay->activeSelf());
    EXPECT_TRUE(popup->panel->activeSelf());
    runtime->RunFor(0.4);  // 0.5 x 0.7 s
    EXPECT_FALSE(popup->panel->activeSelf());
}

TEST_F(PopupPanelTest, CloseAtScaleZeroStillDeactivates) {
    popup->Open();
    popup->Close();  // in the frame it opened: still at scale zero
    runtime->RunFor(0.4);
    EXPECT_FALSE(popup->panel->activeSelf());
    // A pop-in still running beside the close would have raised the scale above zero by now.
    EXPECT_EQ(Scale(), Vector3::zero());
    EXPECT_EQ(overlay->PrimaryCount(), 0u);
}

TEST_F(PopupPanelTest, OpeningTwiceHoldsTheOverlayOnceAndScrollsAgain) {
    popup->Open();
    Steps(3);
    popup->Open();
    // A second hold would leave the count at 1 after the single Close below.
    EXPECT_EQ(overlay->PrimaryCount(), 1u);
    EXPECT_EQ(tabClicks, 2);
    Steps(2);
    EXPECT_EQ(Scrolls(), 2);
    popup->Close();
    EXPECT_EQ(overlay->PrimaryCount(), 0u);
}

TEST_F(PopupPanelTest, MissingPartsAreSkippedOrReported) {
    popup->busyOverlay = nullptr;
    popup->defaultTab = nullptr;
    // Immediate destruction matters: Open runs in this same frame and must already find no feed.
    Object::DestroyImmediate(feed->gameObject());
    popup->Open();
    EXPECT_TRUE(popup->panel->activeSelf());
    EXPECT_TRUE(log.Contains(ui_texts::kPopupPanelNoFeedList));
    popup->panel = nullptr;
    popup->Close();
    EXPECT_TRUE(log.Contains(ui_texts::kPopupNoPanel));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PopupPanelTest, ALaterCopyRemovesItself) {
    // The Ref turns false once its component is destroyed; a raw pointer would dangle and could
    // not be tested.
    const Ref<PopupPanel> second(GameObject::Create("second")->AddComponent<PopupPanel>());
    Step();
    EXPECT_EQ(PopupPanel::Instance(), popup);
    EXPECT_FALSE(second);
}

}  // namespace

// The feed popup, the message popup with its code entry, the notice panel and the click-outside closer as the
// entry scene ships them.
#include <gtest/gtest.h>

#include "core/LoadingOverlay.h"
#include "core/TextFormat.h"
#include "engine/input/InputFeed.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/PlayerSlotView.h"
#include "screens/ScreensTexts.h"
#include "screens/social/FeedListPanel.h"
#include "screens/TabScreenController.h"
#include "support/EntrySceneFixture.h"
#include "ui/popups/ClickOutsideCloser.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/NoticePanel.h"
#include "ui/popups/PopupPanel.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;

namespace {

class PopupsInEntryScene : public testing_support::EntrySceneFixture {
protected:
    LoadingOverlay* Overlay() const { return FindObjectOfType<LoadingOverlay>(); }
    // A mouse press the closer sees in its frame, released a frame later.
    void PressAndRelease(Vector2 at) {
        InputFeed::MouseMove(at);
        InputFeed::MouseDown(MouseButton::Left);
        Step();
        InputFeed::MouseUp(MouseButton::Left);
        Step();
    }
    // A click through the event system, with the press seen by the closer in its frame.
    void Click(Vector2 at) {
        PressAndRelease(at);
        EventSystem::current()->Click(at);
    }
    static Vector2 Centre(const GameObject* object) {
        return object->GetComponent<RectTransform>()->worldRect().center();
    }
};

TEST_F(PopupsInEntryScene, TheFeedPopupOpensFromItsButtonAndClosesFromItsOwn) {
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    PopupPanel* popup = PopupPanel::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->panel && popup->busyOverlay && popup->defaultTab);
    EXPECT_FALSE(popup->panel->activeSelf());

    EventSystem::current()->Click({960 + 820, 540 - 460});  // the feed button
    EXPECT_TRUE(popup->panel->activeSelf());
    EXPECT_EQ(Overlay()->PrimaryCount(), 1u);
    ASSERT_NE(FeedListPanel::Instance(), nullptr);
    runtime->RunFor(0.6);
    EXPECT_TRUE(log.Contains(screens_texts::kPublicChatScrolled));

    EventSystem::current()->Click({960 + 430, 540 + 330});  // its close button, above the overlay
    EXPECT_EQ(Overlay()->PrimaryCount(), 0u);
    runtime->RunFor(0.6);
    EXPECT_FALSE(popup->panel->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PopupsInEntryScene, AServerMessageShowsAndAPressOutsideClosesIt) {
    MessagePopup* messages = MessagePopup::Instance();
    ASSERT_NE(messages, nullptr);
    ASSERT_TRUE(messages->messagePanel && messages->busyOverlay && messages->entryText);
    MessagePopupRecord record{"<b>Ten</b> coins for you", "Gift"};
    messages->PopUp(&record);
    runtime->RunFor(0.6);
    EXPECT_TRUE(messages->messagePanel->activeInHierarchy());
    EXPECT_FALSE(messages->messageLabel->richText());

    Click({960, 540 + 100});  // inside the message: it stays
    runtime->RunFor(0.6);
    EXPECT_TRUE(messages->messagePanel->activeSelf());
    Click({100, 100});  // outside it
    runtime->RunFor(0.6);
    EXPECT_FALSE(messages->messagePanel->activeSelf());

    messages->PopUp(&record);  // a later message pops in again
    runtime->RunFor(0.6);
    EXPECT_TRUE(messages->messagePanel->activeSelf());
}

TEST_F(PopupsInEntryScene, TheCodeEntryHoldsTheOverlayUntilClosed) {
    MessagePopup* messages = MessagePopup::Instance();
    ASSERT_NE(messages, nullptr);
    messages->ShowActionButton();
    EventSystem::current()->Click({960 - 820, 540 - 460});  // the action button opens the entry
    EXPECT_TRUE(messages->entryPanel->activeSelf());
    EXPECT_EQ(Overlay()->PrimaryCount(), 1u);
    runtime->RunFor(0.6);
    EventSystem::current()->Click({960 + 120, 540 - 120});  // its close button
    EXPECT_EQ(Overlay()->PrimaryCount(), 0u);
    runtime->RunFor(0.6);
    EXPECT_FALSE(messages->entryPanel->activeSelf());
}

TEST_F(PopupsInEntryScene, ATypedCodeIsSentFromTheSendButtonAndLoggedByLengthOnly) {
    MessagePopup* messages = MessagePopup::Instance();
    ASSERT_NE(messages, nullptr);
    messages->OpenPanel();
    runtime->RunFor(0.6);
    auto* input = messages->entryPanel->GetComponentInChildren<TMP_InputField>();
    ASSERT_NE(input, nullptr);
    input->ActivateInputField();
    input->ProcessTextInput("AB12");
    EXPECT_EQ(messages->entryText->text(), "AB12");  // the input's label is the entry text

    GameObject* send = messages->entryPanel->transform()->Find("Send")->gameObject();
    EventSystem::current()->Click(Centre(send));
    EXPECT_TRUE(log.Contains(FormatText(ui_texts::kCodeSubmitted, {"4"})));
    EXPECT_FALSE(log.Contains("AB12"));
    EXPECT_EQ(messages->entryText->text(), "AB12");  // kept, the panel stays open
    EXPECT_TRUE(messages->entryPanel->activeSelf());
    EXPECT_TRUE(log.Errors().empty());  // no socket connection in the scene: the manager warns, no more
}

TEST_F(PopupsInEntryScene, APressOutsideTheTabScreensSidePanelClosesIt) {
    auto* closer = FindObjectOfType<ClickOutsideCloser>();
    ASSERT_NE(closer, nullptr);
    ASSERT_TRUE(closer->tabScreen && closer->tabScreenArea1 && closer->tabScreenArea2 && closer->playerSlots);
    EXPECT_FALSE(closer->playerSlots->rows.empty());
    TabScreenController* tabs = closer->tabScreen.Get();
    tabs->gameObject()->SetActive(true);
    Step();
    tabs->ToggleDrawer();
    runtime->RunFor(0.6);
    ASSERT_TRUE(tabs->drawerOpen);

    PressAndRelease(Centre(closer->tabScreenArea1.Get()));  // on the drawer
    runtime->RunFor(0.6);
    EXPECT_TRUE(tabs->drawerOpen);
    // On the toggle: the toggle's own click closes the drawer, the closer leaves it be.
    PressAndRelease(Centre(closer->tabScreenArea2.Get()));
    runtime->RunFor(0.6);
    EXPECT_FALSE(tabs->drawerOpen);
    tabs->ToggleDrawer();
    runtime->RunFor(0.6);
    ASSERT_TRUE(tabs->drawerOpen);
    PressAndRelease({100, 100});
    runtime->RunFor(0.6);
    EXPECT_FALSE(tabs->drawerOpen);
    EXPECT_TRUE(tabs->openMarker->activeSelf());
    EXPECT_FALSE(tabs->closeMarker->activeSelf());
    EXPECT_FALSE(tabs->drawerBackdrop->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PopupsInEntryScene, TheNoticePanelShowsASignInNotice) {
    NoticePanel* notice = NoticePanel::Instance();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->panelRoot->activeSelf());
    NoticeRecord record{std::string(ui_texts::kNoticeTextKinds[0]), false, "Tonight", "22:00 UTC"};
    notice->ShowNotice(&record);
    EXPECT_TRUE(notice->panelRoot->activeInHierarchy());
    EXPECT_EQ(notice->headingLabel->text(), ui_texts::kNoticeHeadings[0]);
    EXPECT_EQ(notice->secondaryTextLabel->text(), "22:00 UTC");
    EXPECT_FALSE(notice->confirmButton->interactable());
    notice->confirmInput->SetText(std::string(ui_texts::kNoticeConfirmWord));
    EXPECT_TRUE(notice->confirmButton->interactable());
}

}  // namespace

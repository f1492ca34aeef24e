// The shipped entry scene's match panel: one answer input shared by the response panel, the helpers view
// and the keyboard watcher, and the controller objects the helpers change.
#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "engine/ui/Button.h"
#include "match/InputWatcher.h"
#include "match/MatchTexts.h"
#include "match/PlayerResponsePanel.h"
#include "match/RoundStateView.h"
#include "match/ModeSwitchView.h"
#include "match/PlayerSlotView.h"
#include "online/controller/OnlineGameController.h"
#include "screens/social/FeedListPanel.h"
#include "support/EntrySceneFixture.h"
#include "core/AudioManager.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/room/LayoutSnapshot.h"
#include "ui/room/RoomPlayersView.h"

using namespace engine;
using namespace mossgrove;

namespace {

using MatchScene = testing_support::EntrySceneFixture;

TEST_F(MatchScene, TheAnswerPartsShareOneInputAndTheHelpersReachTheControllersObjects) {
    PlayerResponsePanel* panel = PlayerResponsePanel::Instance();
    RoundStateView* view = RoundStateView::Instance();
    InputWatcher* watcher = InputWatcher::Instance();
    ASSERT_TRUE(panel && view && watcher);
    ASSERT_NE(panel->answerInput.Get(), nullptr);
    EXPECT_EQ(view->answerInput.Get(), panel->answerInput.Get());
    EXPECT_EQ(watcher->answerInput.Get(), panel->answerInput.Get());
    EXPECT_EQ(view->helperStates.size(), 4u);
    ASSERT_NE(view->controller.Get(), nullptr);
    EXPECT_EQ(panel->controller.Get(), view->controller.Get());
    OnlineGameController* controller = view->controller.Get();
    ASSERT_NE(controller->inputArea.Get(), nullptr);
    EXPECT_NE(controller->inputArea->transform()->Find(match_texts::kInputChild), nullptr);
    ASSERT_NE(controller->choicesBoard.Get(), nullptr);
    EXPECT_GT(controller->choicesBoard->transform()->Find(match_texts::kChoicesGroupChild)->childCount(), 0);
    ASSERT_NE(controller->roomPlayersView.Get(), nullptr);
    EXPECT_EQ(controller->roomPlayersView->controller.Get(), controller);
    ASSERT_NE(controller->playerSlots.Get(), nullptr);
    EXPECT_EQ(controller->playerSlots->rowsById.size(), 3u);
    EXPECT_NE(controller->playerSlots->layout.Get(), nullptr);
    EXPECT_NE(controller->playerSlots->audio.Get(), nullptr);

    // The player card, its end-friendship button served by the feed list panel alone.
    ModeSwitchView* card = ModeSwitchView::Instance();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->endFriendshipButton.Get(), nullptr);
    ASSERT_EQ(card->endFriendshipButton->onClick.GetPersistentEventCount(), 1);
    EXPECT_NE(dynamic_cast<FeedListPanel*>(card->endFriendshipButton->onClick.persistentCalls()[0].target.Get()),
              nullptr);
    EXPECT_EQ(card->pictureViews.size(), 1u);
    EXPECT_NE(card->imageCache.Get(), nullptr);

    // Typed on the keyboard while listening; the submit button reaches the panel (which, outside a turn's
    // mode, sends nothing and keeps the button usable).
    watcher->SetListening(1);
    InputFeed::KeyDown(Key::Digit3);
    Step();
    EXPECT_EQ(panel->answerInput->text(), "3");
    panel->submitButtonObject->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(panel->submitButtonObject->GetComponent<Button>()->interactable());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace

/*
 * Loads the entry scene through its fixture and checks the controller as the scene wires it, not
 * one built by hand. The first test compares its references with the services found in the scene.
 * The second walks through room reset, banner and panel changes, running simulated time between
 * steps so that each transition can end before the next begins. The last one presses the lobby
 * buttons through their click events, which also proves that the buttons are connected to the
 * controller.
 */
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/CoreTexts.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "engine/object/Object.h"
#include "online/room/RoomPanelController.h"
#include "online/router/CommandRouter.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "match/PlayerSlotView.h"
#include "online/OnlineTexts.h"
#include "support/EntrySceneFixture.h"
#include "ui/effects/UiJsonBinder.h"
#include "ui/room/LayoutSnapshot.h"
#include "ui/room/RoomPlayersView.h"
#include "ui/timers/TimedToggle.h"
#include "screens/KindTogglePanel.h"
#include "ui/images/RemoteImageCache.h"

using namespace engine;
using namespace mossgrove;

namespace {

class ControllerInEntryScene : public testing_support::EntrySceneFixture {};

TEST_F(ControllerInEntryScene, TheControllerIsWiredToTheScenesServicesAndStartsWithoutAnError) {
    auto* controller = FindObjectOfType<OnlineGameController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->socket.Get(), SocketManager::Instance());
    EXPECT_EQ(controller->audio.Get(), FindObjectOfType<AudioManager>());
    EXPECT_EQ(controller->imageSource.Get(), FindObjectOfType<RemoteImageCache>());
    // The fatal check has to come first, since the next line dereferences the router; the room
    // panel controller below is handled alike. Both must sit on the controller's own game object.
    ASSERT_NE(controller->commandRouter.Get(), nullptr);
    EXPECT_EQ(controller->commandRouter->gameObject(), controller->gameObject());
    EXPECT_FALSE(OnlineGameController::allowedUrlHosts.empty());
    ASSERT_NE(controller->roomPanelController.Get(), nullptr);
    EXPECT_EQ(controller->roomPanelController->gameObject(), controller->gameObject());
    EXPECT_NE(KindTogglePanel::Instance(), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ControllerInEntryScene, TheRoomResetBannersAndPanelStepsRunOnTheShippedPartsWithoutAWarning) {
    auto* controller = FindObjectOfType<OnlineGameController>();
    ASSERT_NE(controller, nullptr);
    // The parts have different types, so the list names the common base explicitly; a plain brace
    // list could not deduce one element type.
    for (const Object* part : std::initializer_list<const Object*>{
             controller->turnBanner.Get(), controller->bannerTimer.Get(),
                               controller->resultBoard.Get(), controller->playerListRoot.Get(),
                               controller->layoutSnapshot.Get(), controller->jsonBinder.Get(),
                               controller->playerSlots.Get(), controller->roomPlayersView.Get(),
                               controller->waitingPanel.Get(), controller->phraseLabel.Get(),
                               controller->roomPanel.Get(), controller->homePanel.Get()})
        EXPECT_NE(part, nullptr);
    EXPECT_EQ(controller->seatCards.size(), 5u);
    // Drops what scene start-up logged, so the loop at the end judges only the steps that follow.
    log.Clear();
    controller->ResetRoom(true);
    controller->ShowWaitBanner(core_texts::kKindName2);
    controller->OpenRoomPanel(false);
    // Runs 1.5 simulated seconds in steps of 0.05, about 30 frames, so the room panel's transition
    // is over before the next switch starts from it.
    runtime->RunFor(1.5, 0.05);
    EXPECT_EQ(controller->currentPanel, controller->roomPanel);
    // With false the switch has to end on altPanelA and leave the room panel hidden.
    controller->SwitchPanelWithPhrase(false);
    runtime->RunFor(0.5, 0.05);
    EXPECT_TRUE(controller->altPanelA->activeSelf());
    EXPECT_FALSE(controller->roomPanel->activeSelf());
    controller->ReturnToHomePanel();
    runtime->RunFor(0.5, 0.05);
    EXPECT_EQ(controller->currentPanel, controller->homePanel);
    for (const LogEntry& entry : log.Entries()) {  // nobody is signed in: the room panel says so
        if (entry.text.find(online_texts::kRoomPanelNoUser) == std::string::npos) {
            // Compares by severity, so errors fail here as well as warnings. The entry's text is
            // printed to show which step complained.
            EXPECT_LT(entry.level, LogLevel::Warning) << entry.text;
        }
    }
}

TEST_F(ControllerInEntryScene, TheLobbyButtonsStartAndCancelTheSearch) {
    auto* controller = FindObjectOfType<OnlineGameController>();
    ASSERT_NE(controller, nullptr);
    Transform* lobby = controller->lobbyPanel->transform();
    Transform* search = lobby->Find("SearchButton");
    Transform* cancel = lobby->Find("CancelButton");
    ASSERT_NE(search, nullptr);
    ASSERT_NE(cancel, nullptr);
    log.Clear();
    // Invokes the event that a real press would raise. The log line shows that the click reached
    // the controller, which the busy flag alone could not show, as it is false again by the time
    // it is read.
    search->gameObject()->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(log.Contains(online_texts::kRequestStarting));
    EXPECT_FALSE(controller->requestBusy);  // not connected: the request fails at once
    // Set by hand to give the cancel button something to clear; without it the last check would
    // pass even if the button did nothing.
    controller->searching = true;
    cancel->gameObject()->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(controller->searching);
}

}  // namespace

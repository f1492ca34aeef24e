#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "engine/object/Object.h"
#include "online/CommandRouter.h"
#include "online/RoomPanelController.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "support/EntrySceneFixture.h"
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
    ASSERT_NE(controller->commandRouter.Get(), nullptr);
    EXPECT_EQ(controller->commandRouter->gameObject(), controller->gameObject());
    EXPECT_FALSE(OnlineGameController::allowedUrlHosts.empty());
    ASSERT_NE(controller->roomPanelController.Get(), nullptr);
    EXPECT_EQ(controller->roomPanelController->gameObject(), controller->gameObject());
    EXPECT_NE(KindTogglePanel::Instance(), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace

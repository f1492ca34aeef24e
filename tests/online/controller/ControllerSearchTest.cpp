/*
 * Checks what the controller sends when a search is cancelled or a room is left, and which local
 * state it clears. Messages go through a real socket manager to a test peer, and the tests read
 * back what that peer received. A test that needs the connection must call ConnectSocket first,
 * since the fixture leaves that to it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "support/SocketManagerFixture.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = online_texts;

namespace {

const std::string kCancel(texts::kEvtCancelSearch);
const std::string kLeave(texts::kEvtLeaveRoom);

// A controller sending through a socket manager connected to the Socket.IO test peer.
class ControllerEmits : public testing_support::SocketManagerTest {
protected:
    ControllerEmits() {
        controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        controller->socket = socket;
        controller->searchIndicator = GameObject::Create("indicator");
        controller->exitPanel = GameObject::Create("exit");
        controller->confirmPanel = GameObject::Create("confirm");
    }

    OnlineGameController* controller = nullptr;
};

TEST_F(ControllerEmits, CancelSearchTellsTheServerAndClearsTheSearch) {
    ConnectSocket();
    // Every piece of search state is given a value first, so each check after the call proves a
    // change.
    controller->requestBusy = true;
    controller->searching = true;
    controller->searchRecord = Json{{"room", "r1"}};
    // This one is static and outlives the controller, so a value left here could reach a later
    // test; the cancel clears it.
    OnlineGameController::currentRoomId = "r1";
    controller->CancelSearch();
    ASSERT_TRUE(WaitReceived(kCancel, 1));
    EXPECT_EQ(Received(kCancel)[0], PeerJson::array({PeerJson::object()}));
    EXPECT_FALSE(controller->requestBusy);
    EXPECT_FALSE(controller->searching);
    EXPECT_TRUE(controller->searchRecord.is_null());
    EXPECT_TRUE(OnlineGameController::currentRoomId.empty());
    EXPECT_FALSE(controller->searchIndicator->activeSelf());
}

TEST_F(ControllerEmits, LeaveIsSentOnceAndClosesBothPanels) {
    ConnectSocket();
    controller->RequestLeave();
    controller->RequestLeave();
    ASSERT_TRUE(WaitReceived(kLeave, 1));
    // WaitReceived is satisfied by the first message. The extra second gives a wrongly repeated
    // leave time to arrive before the count is read.
    runtime->RunFor(1.0, 0.01);
    EXPECT_EQ(Received(kLeave).size(), 1u);
    EXPECT_TRUE(controller->leaveRequested);
    EXPECT_FALSE(controller->exitPanel->activeSelf());
    EXPECT_FALSE(controller->confirmPanel->activeSelf());
}

TEST_F(ControllerEmits, WithoutAConnectionNothingIsSentAndTheSearchIsStillCleared) {
    controller->searching = true;
    controller->CancelSearch();
    EXPECT_FALSE(controller->searching);
    ConnectSocket();
    // The probe is sent after connecting, and messages arrive in order. Once it is there, a cancel
    // that had been queued while offline would have arrived too, so the empty list is conclusive.
    socket->Emit("probe", 1);
    ASSERT_TRUE(WaitReceived("probe", 1));
    EXPECT_TRUE(Received(kCancel).empty());
}

}  // namespace

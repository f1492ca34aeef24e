// The social panel in the shipped entry scene, fed by the server's events from the Socket.IO test peer through
// the online controller: presence, a new friend, a friend request, a public and a private message.
#include <gtest/gtest.h>

#include <string>

#include "core/PlayerStore.h"
#include "engine/object/Transform.h"
#include "online/OnlineTexts.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "screens/ScreensTexts.h"
#include "screens/social/FeedListPanel.h"
#include "support/EntrySceneFixture.h"
#include "support/Peer.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;

namespace {

// Checks the whole path of a server event: Emit asks the peer to send it, the socket receives it,
// the online controller's handler passes it on, and the panel updates PlayerStore and its rows.
// One peer serves the suite and is reset before each scene is loaded. The order matters: the scene
// first runs past its start-up, then the socket connects to the peer, then the handlers are
// registered, and only then are events sent. The destructor disconnects the socket and resets
// PlayerStore, which would otherwise carry over.
class SocialScene : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { peer.Start(); }
    static void TearDownTestSuite() { peer.Stop(); }

    SocialScene() {
        peer->Post("/reset");
        testing_support::LoadEntryScene();
        runtime->RunFor(3.0);  // past the session's start-up, which drops the socket without a saved sign-in
        PlayerStore::playerId = 3;
        panel = FeedListPanel::Instance();
        controller = FindObjectOfType<OnlineGameController>();
    }
    ~SocialScene() override {
        if (SocketManager* live = SocketManager::Instance()) live->Disconnect();
        PlayerStore::ResetMemory();
    }

    // The payload is wrapped in an array because the peer takes a list of arguments; the handler
    // gets it as a single one.
    void Emit(std::string_view event, const PeerJson& payload) {
        peer->Post("/emit", {{"event", std::string(event)}, {"args", PeerJson::array({payload})}});
    }

    static inline engine::test::SuitePeer peer;
    FeedListPanel* panel = nullptr;
    OnlineGameController* controller = nullptr;
};

TEST_F(SocialScene, TheServersEventsReachTheSocialPanel) {
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(controller, nullptr);
    // The controller's reference was set by the scene itself, so this proves that events will
    // reach the same panel that the test reads.
    EXPECT_EQ(controller->feedList.Get(), panel);
    SocketManager* socket = SocketManager::Instance();
    ASSERT_NE(socket, nullptr);
    // Set before Connect, so that the connection goes to the peer and not to the address from the
    // scene.
    socket->serverAddress = peer->SocketUrl();
    auto connected = socket->Connect();
    ASSERT_TRUE(PumpUntil([&] { return connected.IsCompleted(); }));
    // Has to come before the first Emit: an event that arrives with no handler registered would
    // have no effect on the panel.
    controller->RegisterSocketEvents();
    PlayerSummary ann;
    ann.playerId = 41;
    ann.playerName = "Ann";
    // Ann is put in place by hand so that the first event finds a friend to update.
    PlayerStore::playerList = {ann};
    panel->Rebuild(PlayerStore::playerList);

    // This event carries presence: it sets the friend's rank to 2. Each event is awaited before
    // the next is sent, so a failure points to one handler.
    Emit(online_texts::kEvtFeedHighlight2, {{"playerId", 41}, {"playerName", "Ann"}});
    ASSERT_TRUE(PumpUntil([] { return PlayerStore::playerList[0].rank == 2; }));
    // Despite its name, this event adds a friend: the list grows from one to two and Bo gets a
    // row.
    Emit(online_texts::kEvtFeedItemRemove, {{"playerId", 42}, {"playerName", "Bo"}});
    ASSERT_TRUE(PumpUntil([] { return PlayerStore::playerList.size() == 2; }));
    EXPECT_TRUE(panel->friendRows.at(42));
    Emit(online_texts::kEvtFeedEntryAdd, {{"playerId", 50}, {"name", "Cy"}});
    ASSERT_TRUE(PumpUntil([&] { return panel->pendingRequests.size() == 1; }));
    EXPECT_TRUE(panel->requestIndicatorA->transform()->Find(screens_texts::kRequestMarker)->gameObject()->activeSelf());
    Emit(online_texts::kEvtFeedDetails, {{"messageId", 9}, {"authorId", 41}, {"text", "hello"}});
    ASSERT_TRUE(PumpUntil([&] { return panel->publicMessages.size() == 1; }));
    EXPECT_TRUE(panel->publicMessageRows.at(9));
    // Receiver 3 is the player, and no conversation is open, so the message shows as an unread
    // mark on the sender's row. That row was created by the earlier event for player 42.
    Emit(online_texts::kEvtFeedEntryUpdate, {{"senderId", 42}, {"receiverId", 3}, {"text", "psst"}});
    ASSERT_TRUE(PumpUntil([&] {
        return panel->friendRows.at(42)->transform()->Find(screens_texts::kFriendUnread)->gameObject()->activeSelf();
    }));
    // Pictures have no host to come from here; nothing else may fail.
    for (const LogEntry& entry : log.Errors())
        EXPECT_NE(entry.text.find("Picture cache"), std::string::npos) << entry.text;
}

}  // namespace

// A round state from the Socket.IO test peer reaches the router through the socket manager and the room
// record's continuation on the main thread, and its command list runs after the presenters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainThreadDispatcher.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "online/OnlineTexts.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "online/router/CommandRouter.h"
#include "support/EntrySceneFixture.h"
#include "support/Peer.h"
#include "support/TurnResultTrace.h"
#include "ui/effects/UiJsonBinder.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::online_texts;

namespace {

class RouterSocket : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { peer.Start(); }
    static void TearDownTestSuite() { peer.Stop(); }

    RouterSocket() {
        peer->Post("/reset");
        testing_support::LoadEntryScene();
        // Past the session's start-up: without a saved sign-in it resets the session, which drops the socket.
        runtime->RunFor(3.0);
        controller = FindObjectOfType<OnlineGameController>();
        router = FindObjectOfType<CommandRouter>();
        socket = SocketManager::Instance();
    }
    ~RouterSocket() override {
        if (SocketManager* live = SocketManager::Instance()) live->Disconnect();
    }

    static inline engine::test::SuitePeer peer;
    OnlineGameController* controller = nullptr;
    CommandRouter* router = nullptr;
    SocketManager* socket = nullptr;
};

TEST_F(RouterSocket, ACommandListFromTheServerRunsOnTheMainThreadAfterTheDelay) {
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(router, nullptr);
    ASSERT_NE(socket, nullptr);
    socket->serverAddress = peer->SocketUrl();
    auto connected = socket->Connect();
    ASSERT_TRUE(PumpUntil([&] { return connected.IsCompleted(); })) << "no connection to the test peer";
    controller->RegisterSocketEvents();
    ASSERT_NE(controller->roomPanel.Get(), nullptr);
    controller->roomPanel->SetActive(true);  // in the room: the room record runs the round state
    controller->commandTableReady = false;

    const std::vector<Image*> images = CommandRouter::CollectPartImages(router->jsonBinder->root.Get());
    ASSERT_GE(images.size(), 2u);
    for (Image* image : images) image->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    const std::string name(texts::kCommandName);
    const std::string args(texts::kCommandArgs);
    const PeerJson state{
        {"id", "room-1"},
        {"players", PeerJson::array({PeerJson{{"id", "7"}, {"seat", 1}, {"points", 30}}})},
        {"commands", PeerJson::array({PeerJson{{name, std::string(texts::kRouterKeyParts)}, {args, {3, 1}}},
                                      PeerJson{{name, "fromTheServer"}, {args, 1}}})}};
    const std::size_t before = MainThreadDispatcher::PendingCount();
    peer->Post("/emit", {{"event", std::string(texts::kEvtRoomRecord)}, {"args", PeerJson::array({state})}});
    ASSERT_TRUE(engine::test::WaitFor([&] { return MainThreadDispatcher::PendingCount() > before; }));
    // Queued on the network thread; nothing of the state has run before the main thread's drain.
    EXPECT_EQ(images[0]->color(), Color(0.5f, 0.5f, 0.5f, 1));

    ASSERT_TRUE(PumpUntil([&] { return log.Contains(FormatText(texts::kRouterStateReceived, {"1", "2"})); }));
    EXPECT_FALSE(controller->commandTableReady);
    runtime->RunFor(CommandRouter::kApplyDelaySeconds + 0.1);
    EXPECT_EQ(images[0]->color(), ThemeCatalog::GetColorByKind(3));
    EXPECT_EQ(images[1]->color(), ThemeCatalog::GetColorByKind(1));
    EXPECT_TRUE(log.Contains(FormatText(texts::kRouterUnknownKey, {"fromTheServer"})));
    EXPECT_TRUE(log.Contains(std::string(texts::kRouterStandingsPrefix) + "7 30"));
    EXPECT_TRUE(controller->commandTableReady);

    // With the table ready, an event named by a command key runs that command through the catch-all.
    peer->Post("/emit", {{"event", std::string(texts::kRouterKeyTurnResult)},
                         {"args", PeerJson::array({PeerJson{{args, {{"slot", -1}, {"from", "server"}}}}})}});
    ASSERT_TRUE(PumpUntil([&] { return !testing_support::TurnResultsIn(log).empty(); }));
    EXPECT_EQ(testing_support::TurnResultsIn(log), (std::vector<std::string>{R"({"slot":-1,"from":"server"})"}));
}

}  // namespace

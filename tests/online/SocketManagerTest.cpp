// The socket manager against the Socket.IO test peer on loopback.
#include <gtest/gtest.h>

#include <string>

#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "online/OnlineTexts.h"
#include "online/SocketManager.h"
#include "support/PatternLead.h"
#include "support/SocketManagerFixture.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::online_texts;

namespace {

class SocketManagerEmit : public testing_support::SocketManagerTest {};

TEST_F(SocketManagerEmit, WithoutAConnectionWarnsAndSendsNothing) {
    Task<void> before = socket->Emit("early", Json{{"a", 1}});
    EXPECT_TRUE(before.IsCompletedSuccessfully());
    EXPECT_FALSE(socket->IsConnected());

    ConnectSocket();
    socket->Disconnect();
    EXPECT_FALSE(socket->IsConnected());
    Task<void> after = socket->Emit("late", 5);
    EXPECT_TRUE(after.IsCompletedSuccessfully());

    int refusals = 0;
    for (const LogEntry& entry : log.Entries(LogLevel::Warning))
        refusals +=
            entry.text.starts_with(testing_support::PatternLead(texts::kSocketEmitNotConnected)) ? 1 : 0;
    EXPECT_EQ(refusals, 2);
    EXPECT_TRUE(log.Contains(FormatText(texts::kSocketEmitNotConnected, {"early"})));
    EXPECT_TRUE(log.Contains(std::string(texts::kSocketClosed)));
    EXPECT_TRUE(Received("early").empty());
    EXPECT_TRUE(Received("late").empty());
}

TEST_F(SocketManagerEmit, SendsThePayloadAsTheOneArgumentWithTheSavedToken) {
    PlayerStore::WriteStoredToken(PlayerStore::Token::Access, "socket-token-7");
    ConnectSocket();
    EXPECT_TRUE(socket->IsConnected());

    socket->Emit("pick", Json{{"cell", 4}, {"kind", "b"}});
    socket->Emit("plain", "abc");
    ASSERT_TRUE(WaitReceived("plain", 1));
    EXPECT_EQ(Received("pick").at(0), PeerJson::parse(R"([{"cell":4,"kind":"b"}])"));
    EXPECT_EQ(Received("plain").at(0), PeerJson::parse(R"(["abc"])"));

    PeerJson handshake = peer->Get("/connections").at(0);
    EXPECT_EQ(handshake["auth"][std::string(texts::kSocketAuthKey)], "socket-token-7");
    for (const LogEntry& entry : log.Entries()) EXPECT_EQ(entry.text.find("socket-token-7"), std::string::npos);
}

TEST_F(SocketManagerEmit, ASecondManagerRemovesItself) {
    auto* second = GameObject::Create("socket 2")->AddComponent<SocketManager>();
    Ref<GameObject> secondObject(second->gameObject());
    Step();
    EXPECT_EQ(SocketManager::Instance(), socket);
    EXPECT_FALSE(secondObject);
}

}  // namespace

#pragma once
// Game tests that send through the socket manager: one Socket.IO test peer per suite, a fresh runtime per
// test with a SocketManager connected to the peer. Frames are stepped while the test waits for the peer, with
// bounded real-time waits (the peer's time is real).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/PlayerStore.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/SocketManager.h"
#include "support/EngineTest.h"
#include "support/Peer.h"

namespace testing_support {

class SocketManagerTest : public EngineTest {
protected:
    static void SetUpTestSuite() { peer.Start(); }
    static void TearDownTestSuite() {
        peer.Stop();
    }

    SocketManagerTest() {
        peer->Post("/reset");
        engine::PlayerPrefs::DeleteAll();
        mossgrove::PlayerStore::ResetMemory();
        auto* host = engine::GameObject::Create("socket");
        host->SetActive(false);
        socket = host->AddComponent<mossgrove::SocketManager>();
        socket->serverAddress = peer->SocketUrl();
        host->SetActive(true);
    }
    ~SocketManagerTest() override {
        if (auto* live = mossgrove::SocketManager::Instance()) live->Disconnect();
    }

    // Connects the manager and steps frames until it reports the connection; fails the test otherwise.
    void ConnectSocket() {
        auto connected = socket->Connect();
        ASSERT_TRUE(PumpUntil([&] { return connected.IsCompleted(); })) << "no connection to the test peer";
    }

    // Steps frames of `dt` game seconds until `done()` holds; false when `limit` of real time passed first.
    // Frames of no time (dt 0) wait for the peer while the manual clock stands still.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10), double dt = 1.0 / 60.0) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the peer's turn, not game time
        }
        return true;
    }

    // What the peer received under `eventName`, each as its argument array, in arrival order.
    static std::vector<engine::test::PeerJson> Received(const std::string& eventName) {
        std::vector<engine::test::PeerJson> found;
        for (const auto& entry : peer->Get("/received"))
            if (entry["event"] == eventName) found.push_back(entry["args"]);
        return found;
    }
    // Waits (stepping frames) until the peer has `count` events under `eventName`.
    bool WaitReceived(const std::string& eventName, std::size_t count) {
        return PumpUntil([&] { return Received(eventName).size() >= count; });
    }

    static inline engine::test::SuitePeer peer;
    mossgrove::SocketManager* socket = nullptr;
};

}  // namespace testing_support

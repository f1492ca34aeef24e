#pragma once
// A manual-clock engine test with a live ApiService pointed at the HTTP side of the test peer (one peer per
// suite, reset for each test). Frames run until an awaited outcome, with bounded real-time waits.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "api/ApiService.h"
#include "core/PlayerStore.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"
#include "support/Peer.h"

namespace testing_support {

class ApiPeerTest : public EngineTest {
protected:
    static void SetUpTestSuite() { peer.Start(); }
    static void TearDownTestSuite() {
        peer.Stop();
    }

    ApiPeerTest() {
        peer->Post("/http/reset");
        engine::PlayerPrefs::DeleteAll();
        mossgrove::PlayerStore::ResetMemory();
        mossgrove::ApiService::SetTimeouts({});
        api = engine::GameObject::Create("api")->AddComponent<mossgrove::ApiService>();
        mossgrove::ApiService::SetBaseAddress(peer->HttpUrl());
    }

    // The reply of `path` (no leading slash needed).
    static void Script(std::string path, int status, const std::string& body, int delayMs = 0) {
        if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
        peer->Post("/http/script",
                   {{"path", path}, {"status", status}, {"body", body}, {"delayMs", delayMs}});
    }
    static std::vector<engine::test::PeerJson> Received(std::string path) {
        if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
        std::vector<engine::test::PeerJson> found;
        for (const engine::test::PeerJson& request : peer->Get("/http/requests"))
            if (request["path"] == path) found.push_back(request);
        return found;
    }

    void PumpFor(std::chrono::milliseconds duration) {
        PumpUntil([] { return false; }, duration);
    }

    static inline engine::test::SuitePeer peer;
    mossgrove::ApiService* api = nullptr;
};

}  // namespace testing_support

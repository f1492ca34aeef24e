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

inline std::string PeerPath(std::string path) {
    if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
    return path;
}
// The reply that the peer's HTTP side gives every later request to `path` (no leading slash needed).
inline void ScriptHttpReply(const engine::test::Peer& peer, const std::string& path, int status,
                            const std::string& body, int delayMs = 0) {
    peer.Post("/http/script",
              {{"path", PeerPath(path)}, {"status", status}, {"body", body}, {"delayMs", delayMs}});
}
// The requests that reached the peer's HTTP side under `path`, in arrival order.
inline std::vector<engine::test::PeerJson> HttpRequestsTo(const engine::test::Peer& peer,
                                                          const std::string& path) {
    const std::string wanted = PeerPath(path);
    std::vector<engine::test::PeerJson> found;
    for (const engine::test::PeerJson& request : peer.Get("/http/requests"))
        if (request["path"] == wanted) found.push_back(request);
    return found;
}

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

    static void Script(const std::string& path, int status, const std::string& body, int delayMs = 0) {
        ScriptHttpReply(*peer, path, status, body, delayMs);
    }
    static std::vector<engine::test::PeerJson> Received(const std::string& path) {
        return HttpRequestsTo(*peer, path);
    }

    void PumpFor(std::chrono::milliseconds duration) {
        PumpUntil([] { return false; }, duration);
    }

    static inline engine::test::SuitePeer peer;
    mossgrove::ApiService* api = nullptr;
};

}  // namespace testing_support

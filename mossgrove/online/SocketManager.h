#pragma once
// The game's one real-time connection: a Socket.IO client authenticated with the saved access token. Other
// code sends through Emit and checks IsConnected; nothing here touches the UI from the network thread.
//
//   if (auto* socket = SocketManager::Instance()) socket->Emit(online_texts::kEvtSomething, payload);
//
// Emit while not connected (or before Connect, or after Disconnect) logs one warning and sends nothing; it is
// never queued or retried.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/net/SocketIOClient.h"
#include "engine/object/Behaviour.h"
#include "engine/routine/Task.h"

namespace mossgrove {

class SocketManager : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The kept instance (the first to wake; it survives scene loads); null when there is none.
    static SocketManager* Instance();
    static SocketManager* GetInstance();

    // Creates a new client on serverAddress with the saved access token and starts connecting. The task
    // completes with true once connected; it is never completed with false.
    engine::Task<bool> Connect();
    // Closes and drops the client (one log line); nothing when there is none.
    void Disconnect();
    // Sends `eventName` with `payload` as its one argument when connected; otherwise one warning and a
    // completed task.
    engine::Task<void> Emit(std::string_view eventName, engine::Json payload = nullptr);
    bool IsConnected() const;
    // Handles the server's event `eventName` on this connection and every later one; a later On for the same
    // name replaces the handler. It runs on the network thread: hand work to the main thread.
    void On(std::string eventName, engine::SocketIOClient::EventHandler handler);

    // The server address; the scene (or a test) may point it elsewhere.
    std::string serverAddress;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<engine::SocketIOClient> client_;
    std::shared_ptr<engine::TaskCompletionSource<bool>> connectTask_;
    std::map<std::string, engine::SocketIOClient::EventHandler, std::less<>> handlers_;
};

}  // namespace mossgrove

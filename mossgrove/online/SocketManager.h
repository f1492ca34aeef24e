#pragma once
// The game's one real-time connection: a Socket.IO client authenticated with the saved access token.
//
//   SocketManager* socket = SocketManager::Instance();
//   engine::Task<bool> up = socket->Connect();  // subscribe after this, not before
//   socket->On(online_texts::kEvtSomething, [](const std::string& text) { /* Enqueue the work */ });
//   engine::Task<void> sent = socket->Emit(online_texts::kEvtOther, payload);
//
// Rules:
//   - One client at a time: Connect disconnects the client it holds before it creates the next one.
//   - The server address must be wss:// or https://; ws:// or http:// only with a loopback host. Any other
//     address, or none, is refused with one line and no client. The token is never logged.
//   - Emit sends only while connected. Otherwise it logs one warning and returns a faulted task; nothing is
//     queued or retried. The task of a send completes once the frame is written to the socket.
//   - On, OnAny and Off act on the current client. Without one they log and subscribe nothing: subscribe
//     after Connect. Connect and Disconnect forget every subscription.
//   - An authorisation error of the server starts the API service's token refresh (one refresh shared with
//     the web requests). On a new token the client is dropped and a new one connects 0.5 s later with that
//     token, the subscriptions and the pending Connect task carried over. When the refresh fails the client
//     is dropped and the session is reset, so no client retries a rejected token.
//   - Threads: the connection handlers and the On and OnAny wrappers run on the client's network thread. They
//     touch no component: the connection changes and every command for the controller reach the main thread
//     through MainThreadDispatcher. On callbacks run on the network thread with their own copy of the text.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/net/SocketIOClient.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"

namespace mossgrove {

class OnlineGameController;

class SocketManager : public engine::MonoBehaviour {
public:
    // The event's first value as text: an object, array or number as its JSON text, a string unquoted, true
    // and false as "True" and "False", null or no value at all as the empty text.
    using TextHandler = std::function<void(const std::string& text)>;
    // Every event: its name and a copy of its first value (null when it has none).
    using AnyHandler = std::function<void(const std::string& name, const engine::Json& value)>;
    using ConnectedHandler = std::function<void()>;

    static void Reflect(engine::TypeBuilder& type);
    // The kept instance (the first to wake; it survives scene loads); null when there is none.
    static SocketManager* Instance();
    static SocketManager* GetInstance();
    static void SetInstance(SocketManager* instance);

    // ---- Connection ----

    // Disconnects any client, creates a new one on serverAddress with the saved access token and starts
    // connecting. The task completes with true once connected (after a token refresh too); with false at once
    // when the address is refused, or when the client is dropped before it connected.
    engine::Task<bool> Connect();
    // Closes and drops the client (one log line), cancels a pending reconnect and forgets the subscriptions.
    void Disconnect();
    bool IsConnected() const;

    // Callbacks run on the main thread after every successful connection, reconnections included. Adding and
    // removing may happen on any thread; the id names the callback for RemoveConnected.
    int AddConnected(ConnectedHandler handler);
    void RemoveConnected(int id);

    // ---- Sending ----

    // Sends `eventName` with `payload` as its one argument.
    engine::Task<void> Emit(std::string_view eventName, engine::Json payload = nullptr);
    // Replaces the handler of `responseEvent` with `onResponse`, then emits `requestEvent` with `payload`
    // (OnAndEmit) or with no argument (OnAndEmitEmpty).
    engine::Task<void> OnAndEmit(std::string_view responseEvent, TextHandler onResponse,
                                 std::string_view requestEvent, std::string_view payload);
    engine::Task<void> OnAndEmitEmpty(std::string_view responseEvent, TextHandler onResponse,
                                      std::string_view requestEvent);

    // ---- Receiving ----

    // Handles `eventName` on the current client; a later On for the same name replaces the handler.
    void On(std::string_view eventName, TextHandler handler);
    // Sees every event of the current client (handlers add up). An event whose first value is an object also
    // reaches the controller's AcceptCommand on the main thread, as a copy carrying the event name under
    // online_texts::kCommandNameKey; the handler then gets that copy. With a `key`, a later OnAny under the same
    // key on the same client is ignored, so a subscriber that registers twice still sees (and forwards) each
    // event once.
    void OnAny(AnyHandler handler, std::string_view key = {});
    void Off(std::string_view eventName);

    // ---- Scene references ----

    // Where the real-time server listens; empty (not configured) in the shipped scene.
    std::string serverAddress;
    // Its room panel tells the connected step what to report and the disconnected step whether to reset it.
    engine::Ref<OnlineGameController> controller;
    // While it is active, a disconnection shows the UI effects' overlay object.
    engine::Ref<engine::GameObject> disconnectNotice;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using ConnectedList = std::vector<std::pair<int, ConnectedHandler>>;

    // Main-thread steps of the client's connection handlers; `generation` names the client that reported.
    engine::Task<bool> Open(bool carryOver);
    void DropClient();
    void Subscribe(engine::SocketIOClient& client) const;
    void OnConnectedStep(std::uint64_t generation);
    void OnErrorStep(std::uint64_t generation, const std::string& reason);
    void OnDisconnectedStep(const std::string& reason);
    void OnTokenRefreshed(bool refreshed);
    static engine::Routine ReconnectRoutine(engine::Ref<SocketManager> self);
    engine::Task<void> EmitArguments(std::string_view eventName, engine::Json arguments);
    bool RoomPanelShown() const;
    void RaiseConnected() const;

    struct ClientState {
        std::unique_ptr<engine::SocketIOClient> client;
        std::uint64_t generation = 0;  // counts the clients created; stale handler steps compare against it
        std::shared_ptr<engine::TaskCompletionSource<bool>> connectTask;
        std::string handshakeToken;  // what the current client authenticates with; kept in memory only
    } connection_;

    // What was subscribed on the current client, as handed to it, for the client that replaces it after a
    // token refresh.
    struct Subscriptions {
        std::vector<std::pair<std::string, engine::SocketIOClient::EventHandler>> named;
        std::vector<std::pair<std::string, engine::SocketIOClient::AnyHandler>> any;  // key, handler
    } subscriptions_;

    struct RefreshState {
        engine::Coroutine running;  // the refresh this manager started, until it answers or is stopped
        std::string rejectedToken;
        engine::Coroutine reconnect;
    } refresh_;

    struct ConnectedEvent {
        std::atomic<std::shared_ptr<const ConnectedList>> handlers{std::make_shared<const ConnectedList>()};
        std::atomic<int> nextId{1};
    } connected_;
};

}  // namespace mossgrove

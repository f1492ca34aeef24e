#pragma once
// SocketIOClient: a Socket.IO client (Socket.IO protocol 5 over Engine.IO protocol 4) on the WebSocket
// transport, for ws:// and wss:// servers (http:// and https:// addresses mean the same), default namespace
// "/" only.
//
//   SocketIOOptions options;
//   options.auth = {{"token", savedToken}};
//   SocketIOClient client("https://play.example.com", options);
//   client.OnConnected([] { ... });
//   client.On("roomJoined", [](const Json& args) { ... args[0] ... });
//   client.Connect();                                   // returns at once; the network thread connects
//   Task<void> sent = client.Emit("ready", Json::array({Json::object()}));
//
// Threads: the client owns one network thread. Every handler (connected, error, disconnected, On, OnAny) runs
// on it, one at a time; a handler must not block for long and must not destroy its own client. Every member
// function may be called from any thread and none of them waits for the network.
//
// Connection: Connect() starts connecting (a no-op while connecting or connected). The server pings; the
// client answers, and treats no ping within pingInterval + pingTimeout as a dead connection. After any drop
// (the server closing the connection, a server-side disconnect, a missed heartbeat) the client reconnects by
// itself when reconnection is on, waiting delay * 2^attempt, randomised by +-randomizationFactor and capped
// at reconnectionDelayMax; every failed attempt reports OnError. A connect error sent by the server (its auth
// check failed) reports OnError with the server's message and is not retried. Disconnect() closes and stops
// reconnecting; Connect() may be called again later. Destroying the client in any state is safe and bounded.
//
// Acknowledgements and binary packets are not supported: they are logged once and ignored. A lone surrogate
// escape in an event's JSON (half of an astral character, which JavaScript strings may hold) arrives as U+FFFD.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/routine/Task.h"

namespace engine {


struct SocketIOOptions {
    static constexpr int kUnlimitedAttempts = -1;

    Json auth = Json::object();                              // sent in the CONNECT packet; never logged
    std::vector<std::pair<std::string, std::string>> query;  // added to the handshake address
    std::vector<std::pair<std::string, std::string>> extraHeaders;  // sent with the WebSocket upgrade request
    bool reconnection = true;
    std::chrono::milliseconds reconnectionDelay{1000};
    std::chrono::milliseconds reconnectionDelayMax{5000};
    double randomizationFactor = 0.5;
    int reconnectionAttempts = kUnlimitedAttempts;  // negative: unlimited
    std::chrono::milliseconds connectTimeout{
        20000};  // from the first TCP packet to the server's CONNECT reply
    std::string path = "/socket.io/";
    // The largest frame an emit may send, in bytes ("42", the event name and the JSON of its arguments). A
    // socket.io server drops the connection on a frame over its maxHttpBufferSize, 1e6 bytes by default;
    // a larger emit faults at once instead, and the connection stays up.
    std::size_t maxOutgoingFrameSize = 1'000'000;
    std::string
        extraCertificatesFile;  // wss: PEM certificates trusted besides the system store (may be empty)
};

class SocketIOClient {
public:
    using ConnectedHandler = std::function<void()>;
    using ReasonHandler = std::function<void(const std::string& reason)>;
    using EventHandler = std::function<void(const Json& args)>;  // args: the event's argument array
    using AnyHandler = std::function<void(const std::string& name, const Json& args)>;

    // `url`: ws://, wss://, http:// or https://, host, optional port and query. Nothing connects until
    // Connect().
    explicit SocketIOClient(std::string url, SocketIOOptions options = {});
    ~SocketIOClient();
    SocketIOClient(const SocketIOClient&) = delete;
    SocketIOClient& operator=(const SocketIOClient&) = delete;

    // Connection handlers add up; each runs on the network thread.
    void OnConnected(ConnectedHandler handler);
    void OnError(ReasonHandler handler);  // connect failures, connect errors from the server (auth rejection)
    void OnDisconnected(
        ReasonHandler handler);  // after a connection that was up ends; the reason as in socket.io

    // One handler per event name: a later On replaces the earlier one.
    void On(const std::string& name, EventHandler handler);
    void Off(const std::string& name);
    // Catch-all handlers add up; they run before the named handler of the event.
    void OnAny(AnyHandler handler);

    void Connect();
    void Disconnect();
    bool Connected() const;

    // Sends event `name` with `args` (a JSON array). The task completes once the frame is written to the
    // socket: "sent" means handed to the operating system, not received by the server, and an event written in
    // the moment before a dropped connection is noticed is lost although its task succeeded (the drop itself
    // is reported to OnDisconnected). Emits queued together share one write. The task faults when the client
    // is not connected (the event is dropped, never queued), when the connection ends before the frame is
    // written, when `args` is not an array of valid UTF-8 JSON, or, at once, when the frame is larger than
    // maxOutgoingFrameSize.
    Task<void> Emit(std::string name, Json args = Json::array());

private:
    class Core;
    std::shared_ptr<Core> core_;
};

}  // namespace engine

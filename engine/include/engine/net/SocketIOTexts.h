/*
 * Holds the client's disconnect reasons, error and emit failure texts, and log texts as
 * compile-time views of string literals, one object each across the program. A text that ends in a
 * space is the front part of a message and needs a detail appended; the rest stand complete.
 * Handlers take a std::string, to which a view does not convert implicitly, so a reason has to be
 * copied into one explicitly.
 */
#pragma once
// Fixed texts of the Socket.IO client: the reasons handed to OnDisconnected and OnError (socket.io's own
// names where it has one) and the client's log lines.
#include <string_view>

namespace engine::socketio_texts {

// Disconnect reasons.
inline constexpr std::string_view kClientDisconnect = "io client disconnect";
inline constexpr std::string_view kServerDisconnect = "io server disconnect";
inline constexpr std::string_view kPingTimeout = "ping timeout";
inline constexpr std::string_view kTransportClose = "transport close";
inline constexpr std::string_view kTransportError = "transport error";

// Error reasons (a connect error from the server carries the server's own message instead).
inline constexpr std::string_view kConnectTimeout = "connect timeout";
// Applies only with a non-negative reconnectionAttempts, since a negative one means unlimited.
inline constexpr std::string_view kReconnectFailed = "reconnection attempts exhausted";
inline constexpr std::string_view kHandshakeFailed = "Engine.IO handshake failed";

// Emit failures.
inline constexpr std::string_view kNotConnected = "not connected: the event was dropped";
inline constexpr std::string_view kConnectionLost = "the connection ended before the event was written";
inline constexpr std::string_view kClientClosed = "the client was destroyed before the event was written";
inline constexpr std::string_view kArgsNotArray = "event arguments must be a JSON array";
inline constexpr std::string_view kInvalidPayload = "event payload cannot be written as JSON: ";
// Names the SocketIOOptions field inside the literal, so renaming that field means editing this
// text by hand.
inline constexpr std::string_view kFrameTooLarge = "event not sent: its frame exceeds maxOutgoingFrameSize";

// Log lines (prefixed with "socket.io: ").
inline constexpr std::string_view kLogPrefix = "socket.io: ";
inline constexpr std::string_view kLogConnected = "connected to ";
inline constexpr std::string_view kLogDisconnected = "disconnected: ";
inline constexpr std::string_view kLogConnectFailed = "connect attempt failed: ";
inline constexpr std::string_view kLogReconnecting = "reconnecting in ";
inline constexpr std::string_view kLogMalformed = "ignored a malformed packet: ";
// Leaves its parenthesis open: whoever builds the line appends the event name and then the closing
// one.
inline constexpr std::string_view kLogAckIgnored =
    "acknowledgements are not supported; ignored (first seen on event ";
inline constexpr std::string_view kLogBinaryIgnored = "binary packets are not supported; ignored";
inline constexpr std::string_view kLogOtherNamespace = "packets for namespaces other than / are ignored";
inline constexpr std::string_view kLogHandlerFailed = "a handler threw: ";
inline constexpr std::string_view kLogFrameTooLarge = "event not sent, its frame is larger than the limit: ";
inline constexpr std::string_view kLogBadUrl = "cannot connect, invalid address: ";
// In Socket.IO an address path names a namespace, so "/admin" after the host asks for namespace
// "/admin"; the HTTP endpoint is set separately by SocketIOOptions::path.
inline constexpr std::string_view kLogPathIgnored =
    "the address's path is not a namespace this client supports; using /";
// A std::thread cannot join itself, so a destructor running on the network thread cannot wait for
// that thread to end.
inline constexpr std::string_view kLogDestroyedOnOwnThread =
    "client destroyed by its own handler; closing in the background";

}  // namespace engine::socketio_texts

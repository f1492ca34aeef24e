#pragma once
// Engine.IO 4 and Socket.IO 5 packets as text, for the WebSocket transport (one packet per frame).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/SocketIOClient.h"

namespace engine::socketio {

// Engine.IO packet types: the first character of every text frame.
enum class EnginePacket : char {
    Open = '0',
    Close = '1',
    Ping = '2',
    Pong = '3',
    Message = '4',
    Upgrade = '5',
    Noop = '6'
};

// Socket.IO packet types: the first character of an Engine.IO message.
enum class PacketType : std::uint8_t {
    Connect,
    Disconnect,
    Event,
    Ack,
    ConnectError,
    BinaryEvent,
    BinaryAck
};

struct OpenPacket {
    std::string sid;
    std::chrono::milliseconds pingInterval{25000};
    std::chrono::milliseconds pingTimeout{20000};
};

struct Packet {
    PacketType type = PacketType::Event;
    std::string nsp = "/";
    int attachments = 0;
    std::optional<std::uint64_t> ackId;
    Json data;  // null when the packet carries none
};

// The deepest JSON nesting accepted from a peer; deeper documents are refused before parsing.
inline constexpr int kMaxJsonDepth = 256;

// Each returns nullopt and sets `error` (a short reason without the packet's text) when the input is
// malformed.
std::optional<OpenPacket> ParseOpen(std::string_view json, std::string& error);
std::optional<Packet> ParsePacket(std::string_view text,
                                  std::string& error);  // the text after the engine's '4'

// Whole frames, engine type included.
std::string EncodeConnect(const Json& auth);  // throws nlohmann::json::exception on invalid UTF-8
std::string EncodeDisconnect();
std::string EncodeEvent(const std::string& name, const Json& args);  // throws like EncodeConnect

// The text of a connect error's data: its "message" member, then its "data" member as JSON when present.
std::string ConnectErrorText(const Json& data);

}  // namespace engine::socketio

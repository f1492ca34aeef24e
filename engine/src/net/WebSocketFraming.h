#pragma once
// The WebSocket wire format (RFC 6455) for a client, without any I/O: the upgrade request and the check of
// its reply, the frame header of a server frame, and masked client frames. The transports drive it over TCP
// or TLS.
#include <boost/system/error_code.hpp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::socketio {

using error_code = boost::system::error_code;

enum class WebSocketError {
    closed = 1,         // the server closed the connection with a close frame
    upgradeDeclined,    // the reply to the upgrade request is not 101 Switching Protocols
    badUpgradeReply,    // a 101 reply that does not complete the WebSocket handshake
    replyTooLarge,      // no end of the upgrade reply's header within its size limit
    badHeader,          // an extra upgrade header whose name or value cannot be sent as is
    protocolViolation,  // a frame no conforming server sends
    messageTooBig,      // a message over the incoming size limit
};

const boost::system::error_category& WebSocketCategory();
inline error_code MakeError(WebSocketError error) {
    return {static_cast<int>(error), WebSocketCategory()};
}

// The peer ended the connection in an orderly way: a close frame, or the end of the stream.
bool IsClosed(const error_code& ec);

enum class Opcode : std::uint8_t { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

inline constexpr std::size_t kMaxUpgradeReply = 16u << 10;
inline constexpr std::size_t kMaxFrameHeader = 14;  // the largest header a client sends (a server's is 10)

struct UpgradeRequest {
    std::string text;            // the whole request, ready to write
    std::string expectedAccept;  // the Sec-WebSocket-Accept the reply must carry
};

// `hostHeader` is host[:port]. Extra headers replace a default header of the same name; one with CR, LF or
// NUL in its value or a name that is not a token fails with badHeader.
UpgradeRequest BuildUpgradeRequest(std::string_view hostHeader, std::string_view target,
                                   const std::vector<std::pair<std::string, std::string>>& extraHeaders,
                                   error_code& ec);

// The size of the reply's header (through the blank line) once `received` holds all of it, else 0.
std::size_t UpgradeReplyEnd(std::string_view received);
// Checks a complete reply header.
error_code CheckUpgradeReply(std::string_view header, std::string_view expectedAccept);

struct FrameHeader {
    bool fin = false;
    Opcode opcode = Opcode::Text;
    std::size_t headerSize = 0;
    std::uint64_t payloadSize = 0;
};

enum class HeaderStatus { Incomplete, Complete, Invalid };

// Reads the header of a server frame at the start of `data`: unmasked, no reserved bits (no extension is
// negotiated), a known opcode, control frames whole and at most 125 bytes.
HeaderStatus ParseFrameHeader(std::string_view data, FrameHeader& header);

// Random masking keys, drawn in blocks from OpenSSL's generator.
class MaskSource {
public:
    std::uint32_t Next();

private:
    std::uint32_t pool_[64] = {};
    std::size_t used_ = std::size(pool_);
};

// Appends one whole masked client frame to `out`.
void AppendFrame(std::string& out, Opcode opcode, std::string_view payload, std::uint32_t mask);

}  // namespace engine::socketio

template <>
struct boost::system::is_error_code_enum<engine::socketio::WebSocketError> : std::true_type {};

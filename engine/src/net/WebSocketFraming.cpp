#include "net/WebSocketFraming.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <boost/asio/error.hpp>
#include <boost/asio/ssl/error.hpp>
#include <cstring>
#include <random>

#include "net/HttpSyntax.h"

namespace engine::socketio {

namespace {

using http_syntax::EqualsIgnoringCase;

constexpr std::string_view kAcceptGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

// Boost's category base has a public non-virtual destructor; the one instance is never deleted through it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class WebSocketCategoryImpl final : public boost::system::error_category {
public:
    const char* name() const noexcept override { return "websocket"; }
    std::string message(int value) const override {
        switch (static_cast<WebSocketError>(value)) {
            case WebSocketError::closed:
                return "the WebSocket stream was closed";
            case WebSocketError::upgradeDeclined:
                return "the server declined the WebSocket upgrade";
            case WebSocketError::badUpgradeReply:
                return "the server's upgrade reply does not complete the WebSocket handshake";
            case WebSocketError::replyTooLarge:
                return "the server's upgrade reply is too large";
            case WebSocketError::badHeader:
                return "an extra header cannot be sent as is";
            case WebSocketError::protocolViolation:
                return "the server broke the WebSocket protocol";
            case WebSocketError::messageTooBig:
                return "a WebSocket message exceeds the size limit";
        }
        return "websocket error";
    }
};
#pragma GCC diagnostic pop

void FillRandom(void* data, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(data);
    if (RAND_bytes(bytes, static_cast<int>(size)) == 1) return;
    std::random_device device;  // OpenSSL's generator failed: the system's is the next best
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(device());
}

std::string Base64(const unsigned char* data, std::size_t size) {
    std::string out(4 * ((size + 2) / 3), '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::string AcceptFor(std::string_view key) {
    std::string input = std::string(key) + std::string(kAcceptGuid);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha1(), nullptr) != 1)
        return {};  // no reply matches: the handshake fails
    return Base64(digest, length);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A comma-separated header value holds `token`.
bool ListHolds(std::string_view list, std::string_view token) {
    while (!list.empty()) {
        auto comma = list.find(',');
        if (EqualsIgnoringCase(Trim(list.substr(0, comma)), token)) return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace

const boost::system::error_category& WebSocketCategory() {
    static const WebSocketCategoryImpl category;
    return category;
}

bool IsClosed(const error_code& ec) {
    return ec == MakeError(WebSocketError::closed) || ec == boost::asio::error::eof ||
           ec == boost::asio::ssl::error::stream_truncated;
}

UpgradeRequest BuildUpgradeRequest(std::string_view hostHeader, std::string_view target,
                                   const std::vector<std::pair<std::string, std::string>>& extraHeaders,
                                   error_code& ec) {
    unsigned char nonce[16];
    FillRandom(nonce, sizeof nonce);
    std::string key = Base64(nonce, sizeof nonce);
    std::vector<std::pair<std::string, std::string>> headers = {{"Host", std::string(hostHeader)},
                                                                {"Upgrade", "websocket"},
                                                                {"Connection", "Upgrade"},
                                                                {"Sec-WebSocket-Key", key},
                                                                {"Sec-WebSocket-Version", "13"}};
    for (const auto& [name, value] : extraHeaders) {
        if (!http_syntax::IsToken(name) ||
            value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            ec = MakeError(WebSocketError::badHeader);
            return {};
        }
        auto same = std::find_if(headers.begin(), headers.end(),
                                 [&](const auto& header) { return EqualsIgnoringCase(header.first, name); });
        if (same != headers.end())
            same->second = value;
        else
            headers.emplace_back(name, value);
    }
    UpgradeRequest request;
    request.text = "GET " + std::string(target) + " HTTP/1.1\r\n";
    for (const auto& [name, value] : headers) request.text += name + ": " + value + "\r\n";
    request.text += "\r\n";
    request.expectedAccept = AcceptFor(key);
    ec = {};
    return request;
}

std::size_t UpgradeReplyEnd(std::string_view received) {
    auto end = received.find("\r\n\r\n");
    return end == std::string_view::npos ? 0 : end + 4;
}

error_code CheckUpgradeReply(std::string_view header, std::string_view expectedAccept) {
    auto lineEnd = header.find("\r\n");
    std::string_view status = header.substr(0, lineEnd);
    if (status.substr(0, 5) != "HTTP/" || status.size() < 12 || status[8] != ' ')
        return MakeError(WebSocketError::badUpgradeReply);
    if (status.substr(9, 3) != "101") return MakeError(WebSocketError::upgradeDeclined);
    bool upgrade = false, connection = false, accepted = false;
    std::string_view rest = header.substr(lineEnd + 2);
    while (!rest.empty()) {
        auto end = rest.find("\r\n");
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
        auto colon = line.find(':');
        if (line.empty() || colon == std::string_view::npos) continue;
        std::string_view name = line.substr(0, colon);
        std::string_view value = Trim(line.substr(colon + 1));
        if (EqualsIgnoringCase(name, "Upgrade"))
            upgrade = EqualsIgnoringCase(value, "websocket");
        else if (EqualsIgnoringCase(name, "Connection"))
            connection = ListHolds(value, "upgrade");
        else if (EqualsIgnoringCase(name, "Sec-WebSocket-Accept"))
            accepted = !expectedAccept.empty() && value == expectedAccept;
        else if (EqualsIgnoringCase(name, "Sec-WebSocket-Extensions") ||
                 EqualsIgnoringCase(name, "Sec-WebSocket-Protocol"))
            return MakeError(WebSocketError::badUpgradeReply);  // none was offered
    }
    return upgrade && connection && accepted ? error_code() : MakeError(WebSocketError::badUpgradeReply);
}

HeaderStatus ParseFrameHeader(std::string_view data, FrameHeader& header) {
    if (data.size() < 2) return HeaderStatus::Incomplete;
    auto byte0 = static_cast<std::uint8_t>(data[0]);
    auto byte1 = static_cast<std::uint8_t>(data[1]);
    if ((byte0 & 0x70) != 0 || (byte1 & 0x80) != 0) return HeaderStatus::Invalid;
    header.fin = (byte0 & 0x80) != 0;
    unsigned opcode = byte0 & 0x0f;
    bool control = opcode >= 8;
    if (opcode > 2 && opcode != 8 && opcode != 9 && opcode != 10) return HeaderStatus::Invalid;
    header.opcode = static_cast<Opcode>(opcode);
    unsigned length7 = byte1 & 0x7f;
    if (control && (!header.fin || length7 > 125)) return HeaderStatus::Invalid;
    std::size_t extra = length7 == 126 ? 2 : length7 == 127 ? 8 : 0;
    if (data.size() < 2 + extra) return HeaderStatus::Incomplete;
    std::uint64_t length = length7;
    if (extra != 0) {
        length = 0;
        for (std::size_t i = 0; i < extra; ++i)
            length = (length << 8) | static_cast<std::uint8_t>(data[2 + i]);
        if ((extra == 8 && (length >> 63) != 0) || (extra == 2 && length < 126) ||
            (extra == 8 && length <= 0xffff))
            return HeaderStatus::Invalid;  // not the shortest form, or the top bit set
    }
    header.headerSize = 2 + extra;
    header.payloadSize = length;
    return HeaderStatus::Complete;
}

std::uint32_t MaskSource::Next() {
    if (used_ == std::size(pool_)) {
        FillRandom(pool_, sizeof pool_);
        used_ = 0;
    }
    return pool_[used_++];
}

void AppendFrame(std::string& out, Opcode opcode, std::string_view payload, std::uint32_t mask) {
    char header[kMaxFrameHeader];
    std::size_t size = 0;
    header[size++] = static_cast<char>(0x80 | static_cast<unsigned>(opcode));
    std::uint64_t length = payload.size();
    if (length < 126) {
        header[size++] = static_cast<char>(0x80 | length);
    } else if (length <= 0xffff) {
        header[size++] = static_cast<char>(0x80 | 126);
        for (int shift = 8; shift >= 0; shift -= 8)
            header[size++] = static_cast<char>((length >> shift) & 0xff);
    } else {
        header[size++] = static_cast<char>(0x80 | 127);
        for (int shift = 56; shift >= 0; shift -= 8)
            header[size++] = static_cast<char>((length >> shift) & 0xff);
    }
    unsigned char key[4];
    std::memcpy(key, &mask, 4);
    std::memcpy(header + size, key, 4);
    size += 4;
    std::size_t at = out.size();
    out.append(header, size);
    out.append(payload);
    char* body = out.data() + at + size;
    for (std::size_t i = 0; i < payload.size(); ++i) body[i] = static_cast<char>(body[i] ^ key[i & 3]);
}

}  // namespace engine::socketio

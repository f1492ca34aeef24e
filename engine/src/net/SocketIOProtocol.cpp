#include "net/SocketIOProtocol.h"

#include <charconv>
#include <limits>

namespace engine::socketio {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Nesting depth of a JSON text, counted outside strings; the parser itself is iterative, but copying and
// writing a document recurse, so a hostile depth must not get that far.
bool NestingWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

bool ReadHex4(std::string_view text, std::size_t at, unsigned& value) {
    if (at + 4 > text.size()) return false;
    auto [end, ec] = std::from_chars(text.data() + at, text.data() + at + 4, value, 16);
    return ec == std::errc() && end == text.data() + at + 4;
}

// JavaScript strings may hold half of a surrogate pair, and JSON.stringify writes it as a lone \uXXXX escape,
// which is not text. The parser refuses such documents whole, so each lone surrogate escape becomes U+FFFD,
// as a browser's UTF-8 decoder would make of it. Returns nullopt when the text holds none.
std::optional<std::string> ReplaceLoneSurrogates(std::string_view text) {
    std::optional<std::string> out;
    if (text.find("\\u") == std::string_view::npos) return out;
    std::size_t copied = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (!inString || c == '"') {
            inString = inString ? false : c == '"';
            continue;
        }
        if (c != '\\' || i + 1 >= text.size()) continue;
        unsigned unit = 0;
        if (text[i + 1] != 'u' || !ReadHex4(text, i + 2, unit)) {
            ++i;  // another escape; a broken one is the parser's to report
            continue;
        }
        bool high = unit >= 0xD800 && unit <= 0xDBFF;
        unsigned next = 0;
        if (high && text.substr(i + 6, 2) == "\\u" && ReadHex4(text, i + 8, next) && next >= 0xDC00 &&
            next <= 0xDFFF) {
            i += 11;  // a whole pair
            continue;
        }
        if (high || (unit >= 0xDC00 && unit <= 0xDFFF)) {
            if (!out) out.emplace();
            out->append(text.substr(copied, i - copied)).append("\\ufffd");
            copied = i + 6;
        }
        i += 5;
    }
    if (out) out->append(text.substr(copied));
    return out;
}

std::optional<Json> ParseJson(std::string_view text, std::string& error) {
    if (!NestingWithin(text, kMaxJsonDepth)) {
        error = "JSON nested deeper than " + std::to_string(kMaxJsonDepth);
        return std::nullopt;
    }
    auto repaired = ReplaceLoneSurrogates(text);
    if (repaired) text = *repaired;
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) {
        error = "invalid JSON";
        return std::nullopt;
    }
    return value;
}

template <typename Integer>
bool ReadNumber(std::string_view text, std::size_t& at, Integer& value) {
    std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    if (at == start) return false;
    auto [end, ec] = std::from_chars(text.data() + start, text.data() + at, value);
    return ec == std::errc() && end == text.data() + at;
}

std::string Dump(const Json& value) {
    return value.dump();
}  // strict: invalid UTF-8 throws

}  // namespace

std::optional<OpenPacket> ParseOpen(std::string_view json, std::string& error) {
    auto value = ParseJson(json, error);
    if (!value) return std::nullopt;
    if (!value->is_object()) {
        error = "open packet is not an object";
        return std::nullopt;
    }
    OpenPacket open;
    auto sid = value->find("sid");
    auto interval = value->find("pingInterval");
    auto timeout = value->find("pingTimeout");
    auto validTime = [](Json::const_iterator it, const Json& object) {
        return it != object.end() && it->is_number_integer() && it->get<std::int64_t>() > 0 &&
               it->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    };
    if (sid == value->end() || !sid->is_string() || !validTime(interval, *value) ||
        !validTime(timeout, *value)) {
        error = "open packet lacks sid, pingInterval or pingTimeout";
        return std::nullopt;
    }
    open.sid = sid->get<std::string>();
    open.pingInterval = std::chrono::milliseconds(interval->get<std::int64_t>());
    open.pingTimeout = std::chrono::milliseconds(timeout->get<std::int64_t>());
    return open;
}

std::optional<Packet> ParsePacket(std::string_view text, std::string& error) {
    if (text.empty() || text[0] < '0' || text[0] > '6') {
        error = "unknown packet type";
        return std::nullopt;
    }
    Packet packet;
    packet.type = static_cast<PacketType>(text[0] - '0');
    std::size_t at = 1;
    if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) {
        if (!ReadNumber(text, at, packet.attachments) || at >= text.size() || text[at] != '-') {
            error = "binary packet without attachment count";
            return std::nullopt;
        }
        ++at;
    }
    if (at < text.size() && text[at] == '/') {
        std::size_t comma = text.find(',', at);
        std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        packet.nsp = std::string(text.substr(at, end - at));
        at = comma == std::string_view::npos ? text.size() : comma + 1;
    }
    if (at < text.size() && IsDigit(text[at])) {
        std::uint64_t id = 0;
        if (!ReadNumber(text, at, id)) {
            error = "acknowledgement id out of range";
            return std::nullopt;
        }
        packet.ackId = id;
    }
    if (at < text.size()) {
        auto data = ParseJson(text.substr(at), error);
        if (!data) return std::nullopt;
        packet.data = std::move(*data);
    }
    bool valid = true;
    switch (packet.type) {
        case PacketType::Connect:
            valid = packet.data.is_null() || packet.data.is_object();
            break;
        case PacketType::Disconnect:
            valid = packet.data.is_null();
            break;
        case PacketType::Event:
        case PacketType::BinaryEvent:
            valid = packet.data.is_array() && !packet.data.empty() && packet.data[0].is_string();
            break;
        case PacketType::Ack:
        case PacketType::BinaryAck:
            valid = packet.data.is_array() && packet.ackId.has_value();
            break;
        case PacketType::ConnectError:
            valid = packet.data.is_object() || packet.data.is_string();
            break;
    }
    if (!valid) {
        error = "payload does not fit the packet type";
        return std::nullopt;
    }
    return packet;
}

std::string EncodeConnect(const Json& auth) {
    std::string frame = "40";
    if (auth.is_object() && !auth.empty()) frame += Dump(auth);
    return frame;
}

std::string EncodeDisconnect() {
    return "41";
}

std::string EncodeEvent(const std::string& name, const Json& args) {
    Json packet = Json::array();
    packet.push_back(name);
    for (const auto& arg : args) packet.push_back(arg);
    return "42" + Dump(packet);
}

std::string ConnectErrorText(const Json& data) {
    if (data.is_string()) return data.get<std::string>();
    std::string text;
    if (auto message = data.find("message"); message != data.end() && message->is_string())
        text = message->get<std::string>();
    else
        text = "connect error";
    if (auto extra = data.find("data"); extra != data.end() && !extra->is_null())
        text += " " + extra->dump(-1, ' ', false, Json::error_handler_t::replace);
    return text;
}

}  // namespace engine::socketio

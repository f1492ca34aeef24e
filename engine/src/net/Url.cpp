#include "engine/net/Url.h"

#include <algorithm>
#include <cstdint>

#include "net/HttpSyntax.h"

namespace engine {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsUnreserved(char c) {
    return IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool IsSubDelim(char c) {
    return c == '!' || c == '$' || c == '&' || c == '\'' || c == '(' || c == ')' || c == '*' || c == '+' ||
           c == ',' || c == ';' || c == '=';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), http_syntax::AsciiLower);
    return out;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

std::string Escape(std::string_view text, bool spaceAsPlus) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (IsUnreserved(c)) {
            out += c;
        } else if (c == ' ' && spaceAsPlus) {
            out += '+';
        } else {
            AppendEscaped(out, static_cast<unsigned char>(c));
        }
    }
    return out;
}

// Decodes %XX; `keep(byte)` says which decoded bytes stay escaped (normalised to upper-case hex).
template <typename Keep>
std::string Unescape(std::string_view text, bool plusAsSpace, Keep keep) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%' && i + 2 < text.size()) {
            int high = HexValue(text[i + 1]);
            int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                auto byte = static_cast<unsigned char>(high * 16 + low);
                if (keep(byte)) {
                    AppendEscaped(out, byte);
                } else {
                    out += static_cast<char>(byte);
                }
                i += 2;
                continue;
            }
        }
        out += (c == '+' && plusAsSpace) ? ' ' : c;
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t point = lead;
        if (lead < 0x80) {
            extra = 0;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            point = lead & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size() && extra > 0) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        if ((extra == 2 && (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF))) ||
            (extra == 3 && (point < 0x10000 || point > 0x10FFFF)))
            return false;
        i += extra + 1;
    }
    return true;
}

// Checks that every character is allowed in a URI component and every '%' starts a valid escape, then
// normalises the escapes: unreserved characters decoded, the rest in upper-case hex.
std::optional<std::string> NormaliseComponent(std::string_view text, std::string_view extraAllowed) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size()) return std::nullopt;
            if (HexValue(text[i + 1]) < 0 || HexValue(text[i + 2]) < 0) return std::nullopt;
            i += 2;
            continue;
        }
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F) return std::nullopt;
        if (!IsUnreserved(c) && !IsSubDelim(c) && c != ':' && c != '@' &&
            extraAllowed.find(c) == std::string_view::npos)
            return std::nullopt;
    }
    return Unescape(text, false, [](unsigned char byte) { return !IsUnreserved(static_cast<char>(byte)); });
}

// RFC 3986 section 5.2.4.
std::string RemoveDotSegments(std::string_view path) {
    std::vector<std::string_view> kept;
    bool absolute = !path.empty() && path.front() == '/';
    std::string_view rest = absolute ? path.substr(1) : path;
    bool trailingSlash = false;
    while (true) {
        auto slash = rest.find('/');
        std::string_view segment = rest.substr(0, slash);
        bool last = slash == std::string_view::npos;
        if (segment == ".") {
            trailingSlash = last;
        } else if (segment == "..") {
            if (!kept.empty()) kept.pop_back();
            trailingSlash = last;
        } else {
            kept.push_back(segment);
            trailingSlash = false;
        }
        if (last) break;
        rest = rest.substr(slash + 1);
    }
    std::string out = absolute ? "/" : "";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) out += '/';
        out += kept[i];
    }
    if (trailingSlash && !kept.empty() && !out.empty() && out.back() != '/') out += '/';
    return out;
}

int DefaultPort(std::string_view scheme) {
    if (scheme == "http" || scheme == "ws") return 80;
    if (scheme == "https" || scheme == "wss") return 443;
    return -1;
}

// Structural characters stay escaped in the display form so that it still splits the same way.
bool KeepForDisplay(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F ||
           std::string_view("%/?#[]@&=+;").find(static_cast<char>(byte)) != std::string_view::npos;
}

std::string DisplayComponent(const std::string& escaped) {
    std::string shown = Unescape(escaped, false, KeepForDisplay);
    return IsValidUtf8(shown) ? shown : escaped;
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
    return Escape(text, true);
}
std::string EscapeDataString(std::string_view text) {
    return Escape(text, false);
}
std::string UnescapeUrl(std::string_view text) {
    return Unescape(text, true, [](unsigned char) { return false; });
}
std::string UnescapeDataString(std::string_view text) {
    return Unescape(text, false, [](unsigned char) { return false; });
}

std::optional<Uri> Uri::Parse(std::string_view text) {
    Uri uri;
    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
    auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(text[0])) return std::nullopt;
    for (std::size_t i = 1; i < colon; ++i) {
        char c = text[i];
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
    }
    uri.scheme_ = ToLower(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);

    auto hash = rest.find('#');
    if (hash != std::string_view::npos) {
        auto fragment = NormaliseComponent(rest.substr(hash + 1), "/?");
        if (!fragment) return std::nullopt;
        uri.fragment_ = *fragment;
        uri.hasFragment_ = true;
        rest = rest.substr(0, hash);
    }
    auto question = rest.find('?');
    if (question != std::string_view::npos) {
        auto query = NormaliseComponent(rest.substr(question + 1), "/?");
        if (!query) return std::nullopt;
        uri.query_ = *query;
        uri.hasQuery_ = true;
        rest = rest.substr(0, question);
    }

    if (rest.starts_with("//")) {
        uri.hasAuthority_ = true;
        rest = rest.substr(2);
        auto pathStart = rest.find('/');
        std::string_view authority = rest.substr(0, pathStart);
        rest = pathStart == std::string_view::npos ? std::string_view() : rest.substr(pathStart);

        auto at = authority.rfind('@');
        if (at != std::string_view::npos) {
            auto userInfo = NormaliseComponent(authority.substr(0, at), "");
            if (!userInfo) return std::nullopt;
            uri.userInfo_ = *userInfo;
            authority = authority.substr(at + 1);
        }
        std::string_view host = authority;
        std::string_view port;
        if (authority.starts_with('[')) {
            auto close = authority.find(']');
            if (close == std::string_view::npos) return std::nullopt;
            host = authority.substr(0, close + 1);
            std::string_view after = authority.substr(close + 1);
            if (!after.empty()) {
                if (after.front() != ':') return std::nullopt;
                port = after.substr(1);
            }
            for (char c : host.substr(1, host.size() - 2)) {
                if (HexValue(c) < 0 && c != ':' && c != '.') return std::nullopt;
            }
        } else {
            auto portColon = authority.rfind(':');
            if (portColon != std::string_view::npos) {
                host = authority.substr(0, portColon);
                port = authority.substr(portColon + 1);
            }
            if (host.find(':') != std::string_view::npos) return std::nullopt;
        }
        if (host.empty()) return std::nullopt;
        auto normalisedHost = NormaliseComponent(host, "[]");
        if (!normalisedHost) return std::nullopt;
        uri.host_ = ToLower(*normalisedHost);
        if (!port.empty()) {
            if (port.size() > 5 || !std::all_of(port.begin(), port.end(), IsDigit)) return std::nullopt;
            int value = std::stoi(std::string(port));
            if (value > 65535) return std::nullopt;
            if (value != DefaultPort(uri.scheme_)) uri.explicitPort_ = value;
        }
    }

    auto path = NormaliseComponent(rest, "/");
    if (!path) return std::nullopt;
    uri.path_ =
        uri.hasAuthority_ || (!path->empty() && path->front() == '/') ? RemoveDotSegments(*path) : *path;
    if (uri.hasAuthority_ && uri.path_.empty()) uri.path_ = "/";
    if (!uri.hasAuthority_ && uri.path_.empty()) return std::nullopt;  // "x:" alone names nothing
    return uri;
}

int Uri::Port() const {
    return explicitPort_ ? *explicitPort_ : DefaultPort(scheme_);
}

std::vector<std::string> Uri::Segments() const {
    std::vector<std::string> segments;
    std::string_view rest = path_;
    if (rest.starts_with('/')) rest.remove_prefix(1);
    if (rest.empty()) return segments;
    while (true) {
        auto slash = rest.find('/');
        segments.push_back(UnescapeDataString(rest.substr(0, slash)));
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    return segments;
}

std::string Uri::LastSegment() const {
    auto slash = path_.rfind('/');
    return UnescapeDataString(slash == std::string::npos ? std::string_view(path_)
                                                         : std::string_view(path_).substr(slash + 1));
}

std::string Uri::Build(bool unescaped) const {
    auto show = [&](const std::string& part) { return unescaped ? DisplayComponent(part) : part; };
    std::string out = scheme_ + ":";
    if (hasAuthority_) {
        out += "//";
        if (!userInfo_.empty()) out += userInfo_ + "@";
        out += host_;
        if (explicitPort_) out += ":" + std::to_string(*explicitPort_);
    }
    out += show(path_);
    if (hasQuery_) out += "?" + show(query_);
    if (hasFragment_) out += "#" + show(fragment_);
    return out;
}

std::string Uri::AbsoluteUri() const {
    return Build(false);
}
std::string Uri::ToString() const {
    return Build(true);
}

}  // namespace engine

#pragma once
// URL text helpers: the two escapings, unescaping, and a small absolute-URI parser.
//
//   EscapeUrl("a b&c")         == "a+b%26c"      form style (query values, form fields)
//   EscapeDataString("a b/c")  == "a%20b%2Fc"    RFC 3986 data: everything but A-Z a-z 0-9 - . _ ~ is escaped
//   Uri::Parse("HTTP://Host:80/a/./b%7e")->ToString() == "http://host/a/b~"
//
// Escaping works on bytes: text is taken as UTF-8 and each byte outside the kept set becomes %XX (upper-case
// hex).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Form-style escaping: unreserved characters kept, space as '+', every other byte as %XX.
std::string EscapeUrl(std::string_view text);
// RFC 3986 data escaping: unreserved characters kept, every other byte as %XX (a space is %20).
std::string EscapeDataString(std::string_view text);
// Decodes %XX sequences, and '+' as a space. A '%' not followed by two hex digits is kept as it is.
std::string UnescapeUrl(std::string_view text);
// Decodes %XX sequences only; '+' stays '+'.
std::string UnescapeDataString(std::string_view text);

// An absolute URI, split and normalised: scheme and host in lower case, the scheme's default port dropped,
// "." and ".." path segments resolved, percent-escapes of unreserved characters decoded and the others in
// upper-case hex. A host-based URI (scheme "://" host) with an empty path gets "/".
class Uri {
public:
    // The URI, or nothing when `text` is not an absolute URI (no scheme, bad port, bad escape, spaces or
    // control characters, an authority without a host).
    static std::optional<Uri> Parse(std::string_view text);
    // True when `text` parses as an absolute URI.
    static bool IsAbsolute(std::string_view text) { return Parse(text).has_value(); }

    const std::string& Scheme() const { return scheme_; }
    const std::string& UserInfo() const { return userInfo_; }
    const std::string& Host() const { return host_; }  // IPv6 literals keep their brackets
    // The explicit port, or the scheme's default (http 80, https 443, ws 80, wss 443), or -1 when neither.
    int Port() const;
    bool IsDefaultPort() const { return !explicitPort_.has_value(); }
    // The path in escaped form ("/a%20b/c").
    const std::string& Path() const { return path_; }
    // The path's segments, unescaped, without slashes: "/a%20b/c/" gives {"a b", "c", ""}.
    std::vector<std::string> Segments() const;
    // The text after the last '/' of the path, unescaped ("" when the path ends with '/').
    std::string LastSegment() const;
    const std::string& Query() const { return query_; }  // escaped, without the '?'
    bool HasQuery() const { return hasQuery_; }
    const std::string& Fragment() const { return fragment_; }  // escaped, without the '#'
    bool HasFragment() const { return hasFragment_; }

    // The normalised URI in escaped form.
    std::string AbsoluteUri() const;
    // The normalised URI with its path, query and fragment unescaped, for display and file names.
    std::string ToString() const;

private:
    std::string Build(bool unescaped) const;

    std::string scheme_;
    bool hasAuthority_ = false;
    std::string userInfo_;
    std::string host_;
    std::optional<int> explicitPort_;
    std::string path_;
    std::string query_;
    bool hasQuery_ = false;
    std::string fragment_;
    bool hasFragment_ = false;
};

}  // namespace engine

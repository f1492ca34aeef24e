/*
 * Checks the two escaping flavours and the absolute URI parser with tables of input and expected
 * output. The form and data functions are compared side by side on the same text, first escaping,
 * then unescaping, then as a round trip. The URI tests hand text to Uri::Parse, which yields an
 * optional Uri, and compare its parts, its normalised text and its display text. Text that is not
 * an absolute URI must give an empty optional, and IsAbsolute must agree.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/net/Url.h"

using namespace engine;

namespace {

// The two expected columns differ in one row only: "a b" becomes "a+b" as form text and "a%20b" as
// data.
struct EscapeCase {
    std::string text;
    std::string form;  // EscapeUrl
    std::string data;  // EscapeDataString
};

// Letters, digits and "-._~" pass through, everything else turns into upper-case hex, one escape
// per byte, so a two-byte character gives two escapes. A literal plus must become %2B even in form
// text, or it would come back as a space.
TEST(Escaping, FormAndDataEscapingTable) {
    const std::vector<EscapeCase> cases = {
        {"", "", ""},
        {"AZaz09-._~", "AZaz09-._~", "AZaz09-._~"},
        {"a b", "a+b", "a%20b"},
        {"a+b", "a%2Bb", "a%2Bb"},
        {"&=?/#%:@", "%26%3D%3F%2F%23%25%3A%40", "%26%3D%3F%2F%23%25%3A%40"},
        {"*!'()", "%2A%21%27%28%29", "%2A%21%27%28%29"},
        {"\n\t\x7f", "%0A%09%7F", "%0A%09%7F"},
        {"\xC3\xA9", "%C3%A9", "%C3%A9"},                                          // é
        {"\xE6\x97\xA5\xE6\x9C\xAC", "%E6%97%A5%E6%9C%AC", "%E6%97%A5%E6%9C%AC"},  // 日本
        {"\xF0\x9F\x98\x80", "%F0%9F%98%80", "%F0%9F%98%80"},                      // an emoji, four bytes
        {"http://127.0.0.1:5000/cb/", "http%3A%2F%2F127.0.0.1%3A5000%2Fcb%2F",
         "http%3A%2F%2F127.0.0.1%3A5000%2Fcb%2F"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeUrl(c.text), c.form) << c.text;
        EXPECT_EQ(EscapeDataString(c.text), c.data) << c.text;
    }
}

// Only the form function reads a plus as a space. In "%2B" the decoded plus must survive, so
// escapes and pluses have to be handled in a single pass.
TEST(Escaping, UnescapeTable) {
    struct Case {
        std::string text;
        std::string form;  // UnescapeUrl
        std::string data;  // UnescapeDataString
    };
    // The zero-byte row gives its length explicitly because a string built from a plain literal
    // would end at the first zero and be empty.
    const std::vector<Case> cases = {
        {"a+b%20c", "a b c", "a+b c"},
        {"%c3%A9", "\xC3\xA9", "\xC3\xA9"},  // either hex case
        {"100%", "100%", "100%"},            // broken escapes stay as they are
        {"%4", "%4", "%4"},
        {"%zz%2", "%zz%2", "%zz%2"},
        {"%2B", "+", "+"},
        {"%00x", std::string("\0x", 2), std::string("\0x", 2)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnescapeUrl(c.text), c.form) << c.text;
        EXPECT_EQ(UnescapeDataString(c.text), c.data) << c.text;
    }
}

// Covers the zero byte and bytes that are not valid UTF-8, so escaping has to work on raw bytes.
// The counter is an int because an eight-bit one could not reach 256 and the loop would not end.
TEST(Escaping, EveryByteRoundTrips) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    EXPECT_EQ(UnescapeUrl(EscapeUrl(all)), all);
    EXPECT_EQ(UnescapeDataString(EscapeDataString(all)), all);
}

// Path and query are expected in normalised but still escaped form, the query without its question
// mark. A port of -1 stands for none given and no default for the scheme, as in the ftp row.
struct UriCase {
    std::string text;
    std::string scheme;
    std::string host;
    int port;
    std::string path;
    std::string query;
    std::string absolute;  // AbsoluteUri()
    std::string shown;     // ToString()
    std::string last;      // LastSegment()
};

// In the first row scheme and host are lower-cased, port 80 vanishes from the text,
// "/a/./b/../c%7e" shrinks to "/a/c~", and %2f is only upper-cased. ToString decodes %20 and valid
// UTF-8 but keeps %2F, which would add a path separator, and %FF, which is not valid UTF-8.
// LastSegment decodes those too, so "a%2Fb" gives "a/b".
TEST(Uri, ParsesAndNormalisesTable) {
    const std::vector<UriCase> cases = {
        {"HTTP://Example.COM:80/a/./b/../c%7e?q=1&r=%2f#top", "http", "example.com", 80, "/a/c~", "q=1&r=%2F",
         "http://example.com/a/c~?q=1&r=%2F#top", "http://example.com/a/c~?q=1&r=%2F#top", "c~"},
        {"https://h:8443", "https", "h", 8443, "/", "", "https://h:8443/", "https://h:8443/", ""},
        {"https://cdn.example.com/img/a%20b.png", "https", "cdn.example.com", 443, "/img/a%20b.png", "",
         "https://cdn.example.com/img/a%20b.png", "https://cdn.example.com/img/a b.png", "a b.png"},
        {"http://h/a%2Fb", "http", "h", 80, "/a%2Fb", "", "http://h/a%2Fb", "http://h/a%2Fb", "a/b"},
        {"http://h/%E6%97%A5.png", "http", "h", 80, "/%E6%97%A5.png", "", "http://h/%E6%97%A5.png",
         "http://h/\xE6\x97\xA5.png", "\xE6\x97\xA5.png"},
        {"http://h/%FF.png", "http", "h", 80, "/%FF.png", "", "http://h/%FF.png", "http://h/%FF.png",
         "\xFF.png"},
        {"http://[::1]:8080/x/", "http", "[::1]", 8080, "/x/", "", "http://[::1]:8080/x/",
         "http://[::1]:8080/x/", ""},
        {"http://h/../../a", "http", "h", 80, "/a", "", "http://h/a", "http://h/a", "a"},
        {"ftp://files.example.com/pub", "ftp", "files.example.com", -1, "/pub", "",
         "ftp://files.example.com/pub", "ftp://files.example.com/pub", "pub"},
        {"mailto:someone@example.com", "mailto", "", -1, "someone@example.com", "",
         "mailto:someone@example.com", "mailto:someone@example.com", "someone@example.com"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<Uri> uri = Uri::Parse(c.text);
        // A failed parse must stop here, since the lines below dereference the optional.
        ASSERT_TRUE(uri.has_value());
        EXPECT_EQ(uri->Scheme(), c.scheme);
        EXPECT_EQ(uri->Host(), c.host);
        EXPECT_EQ(uri->Port(), c.port);
        EXPECT_EQ(uri->Path(), c.path);
        EXPECT_EQ(uri->Query(), c.query);
        EXPECT_EQ(uri->AbsoluteUri(), c.absolute);
        EXPECT_EQ(uri->ToString(), c.shown);
        EXPECT_EQ(uri->LastSegment(), c.last);
        // Normalising is idempotent.
        EXPECT_EQ(Uri::Parse(uri->AbsoluteUri())->AbsoluteUri(), c.absolute);
    }
}

// Segments are decoded, and the trailing slash adds an empty last one, while a bare root path has
// none. A lone question mark still counts as a query.
TEST(Uri, SegmentsAndPortsAndParts) {
    auto uri = Uri::Parse("https://user@h:444/a%20b/c/?x#y");
    ASSERT_TRUE(uri);
    EXPECT_EQ(uri->Segments(), (std::vector<std::string>{"a b", "c", ""}));
    EXPECT_EQ(uri->UserInfo(), "user");
    EXPECT_FALSE(uri->IsDefaultPort());
    EXPECT_TRUE(uri->HasQuery());
    EXPECT_EQ(uri->Fragment(), "y");
    EXPECT_TRUE(Uri::Parse("https://h:443/")->IsDefaultPort());
    EXPECT_TRUE(Uri::Parse("http://h")->Segments().empty());
}

// Unlike the unescape functions, which leave a broken escape such as "%zz" alone, the parser
// refuses the whole text. Raw spaces, control bytes and unescaped non-ASCII bytes are refused as
// well.
TEST(Uri, RejectsWhatIsNotAnAbsoluteUri) {
    const std::vector<std::string> bad = {
        "",
        "/relative/path",
        "relative/path",
        "example.com",
        "1http://x",
        "ht tp://x",
        "http://",
        "http://:80/",
        "http://h:99999/",
        "http://h:8o/",
        "http://h/a b",
        "http://h/%zz",
        "http://h/%4",
        "http://h/\x01",
        "http://h/\xC3\xA9",
        "http://[::1/",
        "http://a:b:c/",
        "x:",
    };
    for (const auto& text : bad) {
        EXPECT_FALSE(Uri::Parse(text).has_value()) << text;
        EXPECT_FALSE(Uri::IsAbsolute(text)) << text;
    }
}

}  // namespace

/*
 * Finds rich-text tags in a byte string and either removes them or reports their length. ReadTag
 * judges only the shape of a tag; the two public functions then look its name up in their own
 * table, so `<quad>` can be a tag for one and ordinary text for the other. Nothing is kept between
 * calls.
 */
#include "ui/TextMarkup.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine::text {

namespace {

// Bounds the search for '>' so that a long text with many lone '<' stays cheap to scan. Both
// brackets count: a tag of 256 bytes is found, one of 257 is not.
constexpr std::size_t kLongestTag = 256;

struct Tag {
    std::size_t length = 0;  // bytes from '<' to '>' inclusive; 0 when no tag starts here
    bool closing = false;
    std::string name;  // lower case; "#" for a colour shorthand such as <#ff0000>
};

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Splits "<name...>" or "</name>" at `pos`; the caller decides whether the name is known.
Tag ReadTag(std::string_view text, std::size_t pos) {
    Tag tag;
    if (pos >= text.size() || text[pos] != '<') return tag;
    const std::size_t limit = std::min(text.size(), pos + kLongestTag);
    // A second '<' ends the attempt, so in "<x <i>" the first bracket stays text and `<i>` is
    // still read when the caller gets there.
    std::size_t end = pos + 1;
    while (end < limit && text[end] != '>' && text[end] != '<') ++end;
    if (end >= limit || text[end] != '>') return tag;
    std::size_t i = pos + 1;
    if (i < end && text[i] == '/') {
        tag.closing = true;
        ++i;
    }
    // For `<#ff0000>` at 0, i is 1 and end is 8, which gives 6 digits. The shorthand has no
    // closing form: "</#fff>" takes the other branch, finds no name and is rejected.
    if (i < end && text[i] == '#' && !tag.closing) {
        const std::size_t digits = end - i - 1;
        if (digits != 3 && digits != 4 && digits != 6 && digits != 8) return {};
        for (std::size_t d = i + 1; d < end; ++d)
            if (!std::isxdigit(static_cast<unsigned char>(text[d]))) return {};
        tag.name = "#";
    } else {
        while (i < end && IsNameChar(text[i])) tag.name.push_back(Lower(text[i++]));
        // After the name: the end, a value ("=..."), or attributes (" ...").
        if (tag.name.empty() || (i < end && text[i] != '=' && text[i] != ' ')) return {};
        if (tag.closing && i != end) return {};
    }
    tag.length = end - pos + 1;
    return tag;
}

bool IsKnown(std::string_view name, const auto& names) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

constexpr std::array<std::string_view, 42> kTextKitTags = {
    "#",           "a",           "align",  "allcaps",     "alpha",     "b",           "br",
    "color",       "cspace",      "font",   "font-weight", "gradient",  "i",           "indent",
    "line-height", "line-indent", "link",   "lowercase",   "margin",    "margin-left", "margin-right",
    "mark",        "material",    "mspace", "nobr",        "noparse",   "page",        "pos",
    "rotate",      "s",           "size",   "smallcaps",   "space",     "sprite",      "strikethrough",
    "style",       "sub",         "sup",    "u",           "uppercase", "voffset",     "width"};

constexpr std::array<std::string_view, 6> kLegacyTags = {"b", "i", "size", "color", "material", "quad"};

}  // namespace

std::string StripRichTextTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool literal = false;  // inside <noparse>
    for (std::size_t pos = 0; pos < text.size();) {
        if (text[pos] == '<') {
            Tag tag = ReadTag(text, pos);
            const bool known = tag.length > 0 && IsKnown(tag.name, kTextKitTags);
            // Inside noparse only its own closing tag counts. Other known tags drop to the copy
            // below, which takes just the '<' and goes on from the next byte.
            if (known && literal) {
                if (tag.closing && tag.name == "noparse") {
                    literal = false;
                    pos += tag.length;
                    continue;
                }
            } else if (known) {
                if (tag.name == "noparse" && !tag.closing) literal = true;
                // A closing br is removed like other known tags but adds no line break.
                if (tag.name == "br" && !tag.closing) out.push_back('\n');
                pos += tag.length;
                continue;
            }
        }
        out.push_back(text[pos++]);
    }
    return out;
}

// A `pos` at or past the end gives 0, because ReadTag checks it before reading.
std::size_t LegacyTagLength(std::string_view text, std::size_t pos) {
    Tag tag = ReadTag(text, pos);
    return tag.length > 0 && IsKnown(tag.name, kLegacyTags) ? tag.length : 0;
}

}  // namespace engine::text

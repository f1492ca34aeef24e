#pragma once
// UTF-8 <-> UTF-32 for the text widgets. Text arrives from peers and files, so decoding never fails: each
// ill-formed sequence (stray continuation byte, truncated or overlong sequence, surrogate, value past
// U+10FFFF) becomes one U+FFFD, as the Unicode "maximal subpart" practice has it.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Inclusive ranges of code points, for the small character tables of the text widgets.
struct CodePointRange {
    char32_t first, last;
};
template <std::size_t N>
bool InRanges(char32_t c, const CodePointRange (&ranges)[N]) {
    for (const CodePointRange& range : ranges)
        if (c >= range.first && c <= range.last) return true;
    return false;
}

// Decodes the character at `pos` and moves `pos` past it. `pos` must be below text.size().
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view text);
// The text with every ill-formed sequence replaced, safe for JSON output.
std::string SanitizeUtf8(std::string_view text);
std::size_t CountCodePoints(std::string_view text);

// Letters of the scripts the game meets (Latin, Greek, Cyrillic, Arabic, Hebrew, CJK...), as a rough stand-in
// for a Unicode category table: ASCII and Latin-1 letters exactly, and every character from U+0100 up except
// known spaces, punctuation, digits, marks and symbols.
bool IsLetter(char32_t c);
bool IsDigit(char32_t c);  // ASCII 0-9 only
// Case mapping of ASCII and Latin-1 letters; other characters come back unchanged.
char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);
bool IsUpper(char32_t c);
bool IsLower(char32_t c);

}  // namespace engine::text

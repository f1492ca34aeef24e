/*
 * Converts between UTF-8 and code points and sorts characters into letters, digits and cases. All
 * decoding runs through NextCodePoint and all encoding through AppendUtf8, so the two alone decide
 * what is well formed; the whole-string functions are loops around them. There is no shared state,
 * and the caller's `pos` is the only cursor.
 */
#include "ui/TextUnicode.h"

namespace engine::text {

namespace {
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
}  // namespace

// The lead byte gives the length and the top bits, and each further byte adds six. For E2 82 AC
// the value goes 0x2, 0x82, 0x20AC. At least one byte is consumed per call, so loops over a text
// end.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    ++pos;
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t value = 0;
    // The allowed range of the second byte rules out overlongs, surrogates and values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Bytes 0x80 to 0xC1 and 0xF5 to 0xFF cannot start a character; just that one byte is
        // consumed.
        return kReplacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        if (pos >= text.size()) return kReplacementCharacter;
        const auto byte = static_cast<unsigned char>(text[pos]);
        // The offending byte is not consumed, since it may start the next character: E2 41 gives
        // U+FFFD and then 'A'.
        if (i == 1 ? (byte < low || byte > high) : !IsContinuation(byte)) return kReplacementCharacter;
        value = (value << 6) | (byte & 0x3F);
        ++pos;
    }
    return value;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) out.push_back(NextCodePoint(text, pos));
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values past the Unicode range are replaced here, so what is appended is well
    // formed whatever the input.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+00E9, for example, becomes C3 A9: 0xE9 >> 6 is 3, and the low six bits are 0x29.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

std::string SanitizeUtf8(std::string_view text) {
    std::string out;
    // Only a first guess: one bad byte grows to the three bytes of U+FFFD, so the result can be
    // longer than the input.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) AppendUtf8(out, NextCodePoint(text, pos));
    return out;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    // Counts an ill-formed sequence as one, which matches the length of DecodeUtf8's result.
    for (std::size_t pos = 0; pos < text.size(); ++count) NextCodePoint(text, pos);
    return count;
}

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the Latin-1
    // letters.
    if (c < 0x100) return c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
    // Not letters: modifier symbols, combining marks, Greek and Arabic punctuation, digits and marks of
    // Arabic, general punctuation up to the symbol blocks, CJK punctuation, private use, presentation-form
    // punctuation, specials and the emoji planes.
    static constexpr CodePointRange kNotLetters[] = {
        {0x02C2, 0x02C5}, {0x02D2, 0x02DF}, {0x0300, 0x036F},  {0x037E, 0x037E}, {0x0387, 0x0387},
        {0x0483, 0x0489}, {0x0591, 0x05C7}, {0x0600, 0x061F},  {0x064B, 0x066D}, {0x0670, 0x0670},
        {0x06D4, 0x06D4}, {0x06D6, 0x06ED}, {0x06F0, 0x06F9},  {0x0966, 0x096F}, {0x1AB0, 0x1AFF},
        {0x1DC0, 0x1DFF}, {0x2000, 0x2BFF}, {0x2E00, 0x2E7F},  {0x3000, 0x303F}, {0xE000, 0xF8FF},
        {0xFD3E, 0xFD3F}, {0xFE00, 0xFE6F}, {0xFEFF, 0xFEFF},  {0xFF00, 0xFF20}, {0xFF3B, 0xFF40},
        {0xFF5B, 0xFF65}, {0xFFF0, 0xFFFF}, {0x1F000, 0x1FAFF}};
    return !InRanges(c, kNotLetters) && c <= 0x10FFFF;
}

bool IsUpper(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

bool IsLower(char32_t c) {
    // Includes U+00DF and U+00FF, which ToUpper leaves alone because their capitals lie outside
    // Latin-1. A lower-case letter may therefore come back from ToUpper unchanged.
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7);
}

char32_t ToUpper(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    return c;
}

char32_t ToLower(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    return c;
}

}  // namespace engine::text

/*
 * Turns UTF-8 text from typing order into visual order with joined Arabic letter forms, using
 * FriBidi. ShapeRightToLeft caps the length, splits the text at line feeds and sends each line
 * through ShapeLine, so reordering never carries characters from one line to another.
 * ContainsRightToLeft applies the same letter test without shaping anything.
 */
#include "engine/ui/RtlTextShaper.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "engine/runtime/Log.h"
#include "ui/TextUnicode.h"

namespace engine {

namespace {

constexpr std::string_view kOrderFailed = "Right-to-left text could not be ordered; it is shown as typed";

// Both tests are needed: Latin letters are letters but not right-to-left, and an explicit
// right-to-left embedding mark is right-to-left but no letter.
bool IsStrongRightToLeft(char32_t c) {
    const FriBidiCharType type = fribidi_get_bidi_type(c);
    return FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type);
}

// Characters that only steer joining or direction; a renderer draws nothing for them. U+FEFF is also what
// FriBidi leaves in the slot of the second letter of a ligature.
bool IsControlToDrop(char32_t c) {
    return c == 0xFEFF || c == 0x061C || (c >= 0x200C && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// One line as a right-to-left paragraph: levels, joining, shaping, then visual order.
void ShapeLine(std::u32string& line) {
    // A line without such letters stays exactly as it is, including its control characters.
    if (line.empty() || std::none_of(line.begin(), line.end(), IsStrongRightToLeft)) return;
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    // The work is done on a copy, so the early returns below leave the line as typed.
    std::vector<FriBidiChar> chars(line.begin(), line.end());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    std::vector<FriBidiArabicProp> joining(line.size());

    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    // The base direction is fixed, not detected, so a Latin word that opens a mixed line is shown
    // at its right end.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0) {
        Log::Warning(kOrderFailed);
        return;
    }
    fribidi_get_joining_types(chars.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    // Shaping has to precede the reordering, since letter forms depend on neighbours in typing
    // order.
    fribidi_shape(flags, levels.data(), length, joining.data(), chars.data());
    if (fribidi_reorder_line(flags, types.data(), length, 0, direction, levels.data(), chars.data(),
                             nullptr) == 0) {
        Log::Warning(kOrderFailed);
        return;
    }
    line.clear();
    for (FriBidiChar c : chars)
        if (!IsControlToDrop(c)) line.push_back(c);
}

}  // namespace

bool ContainsRightToLeft(std::string_view utf8) {
    // NextCodePoint itself moves pos forward, so the loop has no step of its own.
    for (std::size_t pos = 0; pos < utf8.size();)
        if (IsStrongRightToLeft(text::NextCodePoint(utf8, pos))) return true;
    return false;
}

std::string ShapeRightToLeft(std::string_view utf8) {
    if (utf8.size() > kRtlShapeLimitBytes) {
        // The cut steps back over continuation bytes so that it never splits a character: a limit
        // that falls on the third byte of one moves back by two.
        std::size_t cut = kRtlShapeLimitBytes;
        while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
        Log::Warning("Right-to-left text of " + std::to_string(utf8.size()) + " bytes: only the first " +
                     std::to_string(cut) + " bytes are shaped and shown");
        utf8 = utf8.substr(0, cut);
    }
    std::string out;
    out.reserve(utf8.size());
    std::u32string line;
    for (std::size_t pos = 0;;) {
        // The end of the text acts as a final line feed, so the last line is shaped by the same
        // branch, but no line feed is written for it. Empty input gives empty output.
        const bool end = pos >= utf8.size();
        const char32_t c = end ? U'\n' : text::NextCodePoint(utf8, pos);
        if (c == U'\n') {
            ShapeLine(line);
            for (char32_t shaped : line) text::AppendUtf8(out, shaped);
            line.clear();
            if (end) break;
            out.push_back('\n');
        } else {
            line.push_back(c);
        }
    }
    return out;
}

}  // namespace engine

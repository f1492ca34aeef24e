/*
 * Splits text into lines using estimated character widths instead of a real font. Populate first
 * walks the text once and collects the byte offset at which each line starts, then works out how
 * many lines fit, where the block sits vertically and how many characters are visible. Rich text
 * tags take no width and are not counted.
 */
#include "engine/ui/TextGenerator.h"

#include <cmath>
#include <string>

#include "ui/TextMarkup.h"
#include "ui/TextUnicode.h"

namespace engine {

namespace {

// Widths are compared with a little slack so that a line that fits exactly is not broken by rounding.
constexpr float kSlack = 1e-3f;

// Tab is left out of the ranges because GlyphAdvance gives it a width.
bool IsZeroWidth(char32_t c) {
    static constexpr text::CodePointRange kRanges[] = {
        {0x0000, 0x0008}, {0x000A, 0x001F}, {0x007F, 0x009F}, {0x0300, 0x036F}, {0x0483, 0x0489},
        {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2}, {0x05C4, 0x05C5}, {0x05C7, 0x05C7},
        {0x0610, 0x061A}, {0x061C, 0x061C}, {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC},
        {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
        {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2069}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F},
        {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF}};
    return text::InRanges(c, kRanges);
}

// These characters take a full fontSize, and Populate allows a line break on either side of them.
bool IsWide(char32_t c) {
    static constexpr text::CodePointRange kRanges[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},  {0x4E00, 0x9FFF},
        {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},  {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD}};
    return text::InRanges(c, kRanges);
}

bool IsSpace(char32_t c) {
    // The no-break space is not listed, so words joined by it stay together.
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Code points between two byte offsets, without line breaks and (with rich text) legacy tags.
int CountCharacters(std::string_view text, std::size_t from, std::size_t to, bool richText) {
    int count = 0;
    for (std::size_t pos = from; pos < to;) {
        if (richText && text[pos] == '<')
            if (std::size_t tag = text::LegacyTagLength(text, pos)) {
                pos += tag;
                continue;
            }
        if (text::NextCodePoint(text, pos) != U'\n') ++count;
    }
    return count;
}

// Share of the free height that goes above the text; the default case covers the upper anchors.
float AnchorShare(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

}  // namespace

float TextGenerator::GlyphAdvance(char32_t c, float fontSize) {
    // At fontSize 20 a tab or an ordinary letter is 10 wide and a wide character 20.
    if (c == U'\t') return fontSize * 0.5f;
    if (IsZeroWidth(c)) return 0;
    return IsWide(c) ? fontSize : fontSize * 0.5f;
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    lines_.clear();
    characterCount_ = characterCountVisible_ = visibleLineCount_ = 0;
    if (settings.fontSize <= 0) return false;

    const auto size = static_cast<float>(settings.fontSize);
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float maxWidth = settings.generationExtents.x + kSlack;
    // Starts with one entry, so even empty text yields a line.
    std::vector<std::size_t> starts{0};
    float lineWidth = 0;
    std::size_t breakAt =
        std::string_view::npos;  // where the line may break, with the width after that point
    float widthAfterBreak = 0;
    auto startLine = [&](std::size_t at, float width) {
        starts.push_back(at);
        lineWidth = width;
        breakAt = std::string_view::npos;
    };

    for (std::size_t pos = 0; pos < text.size();) {
        if (settings.richText && text[pos] == '<')
            if (std::size_t tag = text::LegacyTagLength(text, pos)) {
                pos += tag;
                continue;
            }
        const std::size_t at = pos;
        const char32_t c = text::NextCodePoint(text, pos);
        if (c == U'\n') {
            // The break character stays with the line it ends, so text ending in a line break gets
            // an empty last line.
            startLine(pos, 0);
            continue;
        }
        if (!wrap) continue;
        const float advance = GlyphAdvance(c, size);
        if (IsSpace(c)) {  // spaces hang past the edge and open a break after them
            // No width check here: a space at the edge never starts a new line.
            lineWidth += advance;
            breakAt = pos;
            widthAfterBreak = 0;
            continue;
        }
        const bool wide = IsWide(c);
        // Skipped at the start of a line, where a break would leave an empty line behind.
        if (wide && at > starts.back()) {
            breakAt = at;
            widthAfterBreak = 0;
        }
        // At fontSize 20 and width 60, "ab cdef" reaches 60 at e. The f would make 70, so the line
        // breaks after the space and the new one starts with the 30 already used by "cde".
        // Requiring lineWidth above 0 lets at least one character onto a line, however narrow the
        // box, and marks of zero width stay with their base character.
        if (advance > 0 && lineWidth > 0 && lineWidth + advance > maxWidth) {
            if (breakAt != std::string_view::npos && breakAt > starts.back())
                startLine(breakAt, widthAfterBreak);
            // The word alone is still too wide: break it before this character.
            if (lineWidth > 0 && lineWidth + advance > maxWidth) startLine(at, 0);
        }
        lineWidth += advance;
        widthAfterBreak += advance;
        if (wide || c == U'-') {
            breakAt = pos;
            widthAfterBreak = 0;
        }
    }

    const float lineHeight = size * settings.lineSpacing;
    const int total = static_cast<int>(starts.size());
    visibleLineCount_ = total;
    if (settings.verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0)
        visibleLineCount_ = std::min(
            total, static_cast<int>(std::floor((settings.generationExtents.y + kSlack) / lineHeight)));
    const float blockHeight = static_cast<float>(visibleLineCount_) * lineHeight;
    // For a height of 100 and two lines of 20, the middle anchors leave 60 * 0.5 = 30 above, so
    // the tops are at -30 and -50. Text taller than the box gives a negative offset for middle and
    // lower anchors and sticks out at the top.
    const float offset = (settings.generationExtents.y - blockHeight) * AnchorShare(settings.textAnchor);

    // Hidden lines are recorded too, so a caller can find where the last visible one ends.
    for (int i = 0; i < total; ++i) {
        const std::size_t from = starts[static_cast<std::size_t>(i)];
        const std::size_t to = i + 1 < total ? starts[static_cast<std::size_t>(i) + 1] : text.size();
        const int characters = CountCharacters(text, from, to, settings.richText);
        characterCount_ += characters;
        if (i < visibleLineCount_) characterCountVisible_ += characters;
        lines_.push_back(
            {static_cast<int>(from), lineHeight, -(offset + static_cast<float>(i) * lineHeight)});
    }
    return true;
}

}  // namespace engine

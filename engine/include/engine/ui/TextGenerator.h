#pragma once
// Lays out legacy UI text into lines without a font, with a fixed glyph metric so layouts are the same on
// every machine:
//   advance = 0                   for combining marks and zero-width characters (they stay with their base)
//   advance = fontSize            for wide characters (CJK, Hangul, kana, full-width forms, emoji)
//   advance = fontSize * 0.5      for everything else (ASCII, Latin, Arabic...; a tab counts as a space)
//   line height = fontSize * lineSpacing; bold and italic change nothing.
// Lines break at '\n', and with horizontal Wrap before a word that would pass the box's width: after spaces
// (which may hang past the edge), after '-', and on either side of a wide character. A word wider than the
// box breaks between characters. A line always takes at least one character, so a zero-width box gives one
// character per line. With rich text, the legacy tags (b, i, size, color, material, quad) take no room.
//
//   TextGenerator generator;
//   generator.Populate(label->text(), label->GetGenerationSettings(label->rectTransform()->rect().size()));
//   for (const UILineInfo& line : generator.lines()) ...  // line.startCharIdx is a byte offset into the text
#include <string_view>
#include <vector>

#include "engine/ui/TextGenerationSettings.h"

namespace engine {

struct UILineInfo {
    int startCharIdx =
        0;  // byte offset of the line's first character in the UTF-8 text (a character boundary)
    float height = 0;
    float topY =
        0;  // the line's top, from the box's top edge downward (0, -height, ...), after vertical anchoring
};

class TextGenerator {
public:
    // Lays out `text`; false (and no lines) when the font size is not positive.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);

    int lineCount() const { return static_cast<int>(lines_.size()); }
    // Every line of the text, including those below the box when vertical Truncate hides them.
    const std::vector<UILineInfo>& lines() const { return lines_; }
    // Characters (code points) of the text, without line breaks and rich-text tags.
    int characterCount() const { return characterCount_; }
    // The same for the lines that fit the box's height (all of them with vertical Overflow).
    int characterCountVisible() const { return characterCountVisible_; }
    int visibleLineCount() const { return visibleLineCount_; }

    // The advance of one character at this size, per the metric above.
    static float GlyphAdvance(char32_t c, float fontSize);

private:
    std::vector<UILineInfo> lines_;
    int characterCount_ = 0;
    int characterCountVisible_ = 0;
    int visibleLineCount_ = 0;
};

}  // namespace engine

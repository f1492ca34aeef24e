#pragma once
// The text kit's UI label. It keeps the text exactly as set (read back returns it byte for byte) and works
// out the display text a renderer would draw: rich-text tags removed when richText is on, and the case styles
// applied. Rich-text tags are interpreted only when richText is on, so peer text is shown with it off.
//
//   auto* label = object->AddComponent<TextMeshProUGUI>();
//   label->SetText("<b>42</b> points");
//   label->GetParsedText();   // "42 points"
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// Style flags; combine with |.
enum class FontStyles : int {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    LowerCase = 8,
    UpperCase = 16,
    SmallCaps = 32,
    Strikethrough = 64,
    Superscript = 128,
    Subscript = 256,
    Highlight = 512,
};
constexpr FontStyles operator|(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr FontStyles operator&(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr FontStyles operator~(FontStyles a) {
    return static_cast<FontStyles>(~static_cast<int>(a));
}
constexpr bool HasStyle(FontStyles styles, FontStyles flag) {
    return (styles & flag) != FontStyles::Normal;
}

enum class TextAlignmentOptions {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

enum class TextOverflowModes { Overflow, Ellipsis, Masking, Truncate, ScrollRect, Page, Linked };

class TextMeshProUGUI : public Graphic {
public:
    static void Reflect(TypeBuilder& type);

    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }

    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    FontStyles fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyles styles) { fontStyle_ = styles; }
    TextAlignmentOptions alignment() const { return alignment_; }
    void SetAlignment(TextAlignmentOptions alignment) { alignment_ = alignment; }
    bool richText() const { return richText_; }
    void SetRichText(bool value) { richText_ = value; }
    bool enableWordWrapping() const { return enableWordWrapping_; }
    void SetEnableWordWrapping(bool value) { enableWordWrapping_ = value; }
    TextOverflowModes overflowMode() const { return overflowMode_; }
    void SetOverflowMode(TextOverflowModes mode) { overflowMode_ = mode; }

    // The text without its rich-text tags when richText is on (the text itself when off); ill-formed UTF-8
    // shows as U+FFFD.
    std::string GetParsedText() const;
    // What a renderer draws: the parsed text with the case styles applied (ASCII and Latin-1 letters) and, in
    // the right-to-left component, shaped. Worked out again when the text or a style changes.
    const std::string& displayText() const;
    // There is no mesh; this only brings the display text up to date now.
    void ForceMeshUpdate() { displayText(); }

    void DumpState(Json& out) const override;

protected:
    // Builds the display text from the parsed text; the right-to-left component shapes it.
    virtual std::string BuildDisplayText(std::string parsed) const;

    std::string text_;
    float fontSize_ = 36;
    FontStyles fontStyle_ = FontStyles::Normal;
    TextAlignmentOptions alignment_ = TextAlignmentOptions::TopLeft;
    bool richText_ = true;
    bool enableWordWrapping_ = true;
    TextOverflowModes overflowMode_ = TextOverflowModes::Overflow;

private:
    // The display text and what it was built from; fields may be loaded or copied without the setters, so
    // the cache checks its inputs rather than relying on invalidation.
    struct DisplayCache {
        bool valid = false;
        std::string source;
        bool richText = false;
        FontStyles styles = FontStyles::Normal;
        std::string display;
    };
    mutable DisplayCache cache_;
};

// The text kit's common name for its text components.
using TMP_Text = TextMeshProUGUI;

}  // namespace engine

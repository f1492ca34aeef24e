/*
 * Holds the settings of a text component and derives from them the string to show: ill-formed
 * UTF-8 is replaced, tags are removed if rich text is on, then the case styles are applied. The
 * result is kept in cache_ and worked out again only when the text, the rich-text switch or the
 * styles differ.
 */
#include "engine/ui/TextMeshProUGUI.h"

#include "engine/json/JsonFwd.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/TextMarkup.h"
#include "ui/TextUnicode.h"

namespace engine {

void TextMeshProUGUI::Reflect(TypeBuilder& type) {
    Graphic::Reflect(type);
    type.Field("text", &TextMeshProUGUI::text_)
        .Field("fontSize", &TextMeshProUGUI::fontSize_)
        .Field("fontStyle", &TextMeshProUGUI::fontStyle_)
        .Field("alignment", &TextMeshProUGUI::alignment_)
        .Field("richText", &TextMeshProUGUI::richText_)
        .Field("enableWordWrapping", &TextMeshProUGUI::enableWordWrapping_)
        .Field("overflowMode", &TextMeshProUGUI::overflowMode_);
}

std::string TextMeshProUGUI::GetParsedText() const {
    std::string clean = text::SanitizeUtf8(text_);
    return richText_ ? text::StripRichTextTags(clean) : clean;
}

const std::string& TextMeshProUGUI::displayText() const {
    // Inputs are compared by value, so a change is noticed however the fields were written. The
    // returned reference is to the cache, whose content changes with the next rebuild.
    if (!cache_.valid || cache_.source != text_ || cache_.richText != richText_ ||
        cache_.styles != fontStyle_) {
        cache_.valid = true;
        cache_.source = text_;
        cache_.richText = richText_;
        cache_.styles = fontStyle_;
        cache_.display = BuildDisplayText(GetParsedText());
    }
    return cache_.display;
}

std::string TextMeshProUGUI::BuildDisplayText(std::string parsed) const {
    // Small caps are shown as plain capitals, and upper case wins when lower case is set as well.
    const bool upper =
        HasStyle(fontStyle_, FontStyles::UpperCase) || HasStyle(fontStyle_, FontStyles::SmallCaps);
    const bool lower = !upper && HasStyle(fontStyle_, FontStyles::LowerCase);
    if (!upper && !lower) return parsed;
    std::string out;
    out.reserve(parsed.size());
    // Case is mapped by code point, not by byte, so a letter such as U+00E9 is changed whole. Tags
    // were removed before this step.
    for (std::size_t pos = 0; pos < parsed.size();) {
        const char32_t c = text::NextCodePoint(parsed, pos);
        text::AppendUtf8(out, upper ? text::ToUpper(c) : text::ToLower(c));
    }
    return out;
}

void TextMeshProUGUI::DumpState(Json& out) const {
    Graphic::DumpState(out);
    out["text"] = text::SanitizeUtf8(text_);
    out["displayText"] = displayText();
}

TERNWICK_COMPONENT(TextMeshProUGUI)

}  // namespace engine

/*
 * Stores a string with its style and hands both to TextGenerator to find the line breaks. The
 * state dump runs the same layout and lists the text of the visible lines.
 */
#include "engine/ui/Text.h"

#include "engine/json/JsonFwd.h"
#include "engine/object/RectTransform.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/TextGenerator.h"
#include "ui/TextUnicode.h"

namespace engine {

void Text::Reflect(TypeBuilder& type) {
    Graphic::Reflect(type);
    type.Field("text", &Text::text_)
        .Field("fontSize", &Text::fontSize_)
        .Field("fontStyle", &Text::fontStyle_)
        .Field("lineSpacing", &Text::lineSpacing_)
        .Field("supportRichText", &Text::supportRichText_)
        .Field("alignment", &Text::alignment_)
        .Field("horizontalOverflow", &Text::horizontalOverflow_)
        .Field("verticalOverflow", &Text::verticalOverflow_);
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings settings;
    settings.color = color_;
    settings.fontSize = fontSize_;
    settings.fontStyle = fontStyle_;
    settings.lineSpacing = lineSpacing_;
    settings.richText = supportRichText_;
    settings.textAnchor = alignment_;
    settings.horizontalOverflow = horizontalOverflow_;
    settings.verticalOverflow = verticalOverflow_;
    settings.generationExtents = extents;
    // Without a rectangle the pivot stays at the default of the settings.
    if (RectTransform* rect = rectTransform()) settings.pivot = rect->pivot();
    return settings;
}

void Text::DumpState(Json& out) const {
    Graphic::DumpState(out);
    RectTransform* rect = rectTransform();
    TextGenerationSettings settings = GetGenerationSettings(rect ? rect->rect().size() : Vector2{});
    // The extents are zero in this case, so wrapping would break after each character and
    // truncation would hide the lines.
    if (!rect) settings.horizontalOverflow = HorizontalWrapMode::Overflow;  // no box: nothing to wrap or cut
    if (!rect) settings.verticalOverflow = VerticalWrapMode::Overflow;
    TextGenerator generator;
    generator.Populate(text_, settings);
    Json lines = Json::array();
    const auto& info = generator.lines();
    for (int i = 0; i < generator.visibleLineCount(); ++i) {
        const auto from = static_cast<std::size_t>(info[static_cast<std::size_t>(i)].startCharIdx);
        // Looks at the following line even if it is hidden; otherwise the last visible line would
        // swallow the truncated text. Only the final line runs to the end of the string.
        const std::size_t to =
            static_cast<std::size_t>(i) + 1 < info.size()
                ? static_cast<std::size_t>(info[static_cast<std::size_t>(i) + 1].startCharIdx)
                : text_.size();
        // Line starts are byte offsets into the source, so tags and the closing line break are
        // still in the slice. JSON strings need valid UTF-8, which text_ may not hold.
        lines.push_back(text::SanitizeUtf8(std::string_view(text_).substr(from, to - from)));
    }
    out["lines"] = std::move(lines);
}

TERNWICK_COMPONENT(Text)

}  // namespace engine

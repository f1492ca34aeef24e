/*
 * Lays a text out the way its box will wrap it, cuts the string at the line starts and writes the
 * pieces back last first. The layout comes from a separate generator fed with the text's own
 * settings. The shared instance is held by Singleton, which Awake and SetInstance both write.
 */
#include "ui/helpers/TextFitHelper.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/object/RectTransform.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace mossgrove {

namespace {

// An empty value counts as blank, since all_of is true for an empty range.
bool IsBlank(std::string_view value) {
    return std::all_of(value.begin(), value.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

}  // namespace

TextFitHelper* TextFitHelper::Instance() {
    return Singleton<TextFitHelper>::Get();
}

void TextFitHelper::SetInstance(TextFitHelper* helper) {
    Singleton<TextFitHelper>::Set(helper);
}

void TextFitHelper::Awake() {
    Singleton<TextFitHelper>::Claim(this, WakeRule::Overwrite);
}

void TextFitHelper::ReverseWrappedLines(engine::Text* text, std::string_view value) {
    if (!text || IsBlank(value)) return;
    text->SetText(std::string(value));
    // Brings pending layout up to date first, because the wrapping depends on the box size read
    // below.
    engine::Canvas::ForceUpdateCanvases();
    engine::RectTransform* box = text->rectTransform();
    if (!box) return;
    const std::string& laidOut = text->text();
    engine::TextGenerator generator;
    generator.Populate(laidOut, text->GetGenerationSettings(box->rect().size()));
    const auto& lines = generator.lines();
    if (lines.size() < 2) return;
    // Line starts are byte offsets at character boundaries, so no character is cut.
    std::vector<std::string_view> pieces;
    // Each line runs up to the next one's start: starts 0, 8 and 14 in an 18-byte text give the
    // ranges 0-8, 8-14 and 14-18. Clamping keeps every start inside the string.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto begin = std::min(static_cast<std::size_t>(std::max(lines[i].startCharIdx, 0)), laidOut.size());
        auto end =
            i + 1 < lines.size()
                ? std::min(static_cast<std::size_t>(std::max(lines[i + 1].startCharIdx, 0)), laidOut.size())
                : laidOut.size();
        pieces.emplace_back(laidOut.data() + begin, end > begin ? end - begin : 0);
    }
    // The pieces are views into laidOut, so the new string is built in full before SetText
    // replaces the text.
    std::string reversed;
    reversed.reserve(laidOut.size());
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) reversed.append(*piece);
    text->SetText(std::move(reversed));
}

TERNWICK_COMPONENT(TextFitHelper)

}  // namespace mossgrove

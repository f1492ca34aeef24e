#pragma once
// The legacy UI text: a string drawn in its rect, laid out by TextGenerator (see TextGenerator.h for the
// metric). Kept for the screens that still use it; new screens use TextMeshProUGUI.
//
//   TextGenerator generator;
//   generator.Populate(label->text(), label->GetGenerationSettings(label->rectTransform()->rect().size()));
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextGenerationSettings.h"

namespace engine {

class Text : public Graphic {
public:
    static void Reflect(TypeBuilder& type);

    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool value) { supportRichText_ = value; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor) { alignment_ = anchor; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }

    // This text's style over a box of `extents` (usually its rect's size), with the rect's pivot.
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;

    // The lines as laid out in the current rect.
    void DumpState(Json& out) const override;

private:
    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1;
    bool supportRichText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
};

}  // namespace engine

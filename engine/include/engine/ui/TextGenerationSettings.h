#pragma once
// What the legacy text generator lays text out with, and the legacy text's style enumerations.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Alignment.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
    Color color = Color::white();
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;  // line height = fontSize * lineSpacing
    bool richText = true;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Vector2
        generationExtents;  // the box: width breaks lines, height (with Truncate) limits the visible lines
    Vector2 pivot{0.5f, 0.5f};
};

}  // namespace engine

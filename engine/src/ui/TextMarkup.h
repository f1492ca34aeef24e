#pragma once
// Rich-text tags of the two text components. A tag is recognised only by a known name; anything else between
// angle brackets is ordinary text and is shown as typed.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

// The text as the text kit draws it with rich text on: known tags removed, <br> as a line break, and the
// content of <noparse>...</noparse> kept literally.
std::string StripRichTextTags(std::string_view text);

// The byte length of a tag of the legacy text (b, i, size, color, material, quad, open or closing) starting
// at `pos`, or 0 when there is none. Such tags take no room on a line.
std::size_t LegacyTagLength(std::string_view text, std::size_t pos);

}  // namespace engine::text

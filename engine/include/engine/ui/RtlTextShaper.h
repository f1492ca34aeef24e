#pragma once
// Right-to-left shaping with GNU FriBidi, as the right-to-left text component uses it; callable on its own.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Longest input shaped, in bytes of UTF-8. Longer text is cut at a character boundary below this (one
// warning in the log) so peer text cannot make a frame arbitrarily slow.
inline constexpr std::size_t kRtlShapeLimitBytes = 16 * 1024;

// True when the text has a strong right-to-left character (Arabic, Persian, Hebrew letters). Digits alone
// do not count.
bool ContainsRightToLeft(std::string_view utf8);

// The text in visual order, ready to draw left to right: Arabic and Persian letters joined into their
// presentation forms (isolated, initial, medial, final, and the lam-alef ligatures), each line ('\n' ends a
// line) reordered as a right-to-left paragraph, brackets mirrored inside right-to-left runs. Digits stay as
// typed (no substitution either way). Joining and direction marks (ZWJ, ZWNJ, LRM, RLM, embeddings,
// isolates) are used and then removed. Text without a right-to-left character comes back unchanged.
// Ill-formed UTF-8 becomes U+FFFD.
std::string ShapeRightToLeft(std::string_view utf8);

}  // namespace engine

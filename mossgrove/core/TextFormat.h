#pragma once
// Fills the "{}" holes of a fixed log text, left to right. Holes without a value stay as they are; values
// without a hole are dropped.
//
//   FormatText("level {} of {}", {"3", "10"})   -> "level 3 of 10"
#include <initializer_list>
#include <string>
#include <string_view>

namespace mossgrove {

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace mossgrove

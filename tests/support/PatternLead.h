#pragma once
// The fixed text before the first "{}" hole of a log pattern: what every line made from it starts with,
// for tests that cannot know the value the hole is filled with.
#include <string_view>

namespace testing_support {

constexpr std::string_view PatternLead(std::string_view pattern) {
    return pattern.substr(0, pattern.find("{}"));
}

}  // namespace testing_support

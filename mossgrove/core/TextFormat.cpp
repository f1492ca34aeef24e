/*
 * Copies the pattern piece by piece, resuming each search behind the hole just filled, so a "{}"
 * inside an inserted value goes out as plain text and takes no value itself.
 */
#include "core/TextFormat.h"

namespace mossgrove {

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size() + 16 * values.size());
    auto value = values.begin();
    std::size_t at = 0;
    while (at < pattern.size()) {
        std::size_t hole = pattern.find("{}", at);
        if (hole == std::string_view::npos || value == values.end()) break;
        out.append(pattern.substr(at, hole - at));
        out.append(*value++);
        at = hole + 2;
    }
    out.append(pattern.substr(at));
    return out;
}

}  // namespace mossgrove

#pragma once
// Small text operations the forms share: entries are trimmed, compared ignoring case and measured in
// characters (code points), never in bytes; a dropdown's choice is read as its option's text.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/ui/Dropdown.h"

namespace mossgrove::forms {

inline std::string Trimmed(std::string_view text) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// ASCII letters only: keys and fragments are ASCII, and other letters are left as they are.
inline std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Lower(a) == Lower(b);
}

// UTF-8 continuation bytes do not start a character.
inline std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The selected option's text, trimmed; empty without a dropdown or a selection inside its options.
inline std::string SelectedOptionText(const engine::TMP_Dropdown* dropdown) {
    if (!dropdown || dropdown->value() < 0 || static_cast<std::size_t>(dropdown->value()) >= dropdown->options().size())
        return {};
    return Trimmed(dropdown->options()[static_cast<std::size_t>(dropdown->value())].text);
}

}  // namespace mossgrove::forms

/*
 * Draws an index into the fixed phrase table and gives the label a trimmed copy.
 */
#include "screens/RandomPhrasePicker.h"

#include <string>
#include <string_view>

#include "engine/runtime/Random.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/ScreensTexts.h"

namespace mossgrove {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // For two spaces, "ab" and a space, first is 2 and last is 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void RandomPhrasePicker::ShowRandomPhrase(engine::TextMeshProUGUI* text) {
    const auto& phrases = screens_texts::kRandomPhrases;
    if (!text || phrases.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(phrases.size()));
    text->SetText(std::string(Trim(phrases[static_cast<std::size_t>(index)])));
}

}  // namespace mossgrove

#pragma once
// Puts one of the twelve fixed phrases, chosen at random, into a text.
//
//   RandomPhrasePicker::ShowRandomPhrase(panelPhraseLabel);
namespace engine {
class TextMeshProUGUI;
}  // namespace engine

namespace mossgrove {

class RandomPhrasePicker {
public:
    RandomPhrasePicker() = delete;
    // Nothing for a missing text; otherwise a uniformly drawn phrase, trimmed.
    static void ShowRandomPhrase(engine::TextMeshProUGUI* text);
};

}  // namespace mossgrove

#pragma once
// The panel on which the player answers a result: the match controller's result handlers give it the text
// to answer and the mode, and the panel compares the player's input with them later.
#include <string>

#include "engine/object/Behaviour.h"

namespace mossgrove {

class PlayerResponsePanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Keeps the text first, then the mode text.
    void SetModeTexts(std::string text, std::string modeText);

    const std::string& expectedText() const { return expectedText_; }
    const std::string& modeText() const { return modeText_; }

private:
    std::string expectedText_;
    std::string modeText_;
};

}  // namespace mossgrove

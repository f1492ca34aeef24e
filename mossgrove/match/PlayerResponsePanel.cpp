#include "match/PlayerResponsePanel.h"

#include <utility>

#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void PlayerResponsePanel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
}

void PlayerResponsePanel::SetModeTexts(std::string text, std::string modeText) {
    expectedText_ = std::move(text);
    modeText_ = std::move(modeText);
}

TERNWICK_COMPONENT(PlayerResponsePanel)

}  // namespace mossgrove

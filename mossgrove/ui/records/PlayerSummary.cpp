#include "ui/records/PlayerSummary.h"

#include <exception>

#include "core/TextFormat.h"
#include "engine/net/Url.h"
#include "engine/runtime/Log.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void PlayerSummary::BuildEscaped() {
    pictureAddress.reset();
    if (pictureRef.empty()) return;
    try {
        pictureAddress = std::string(ui_texts::kPlayerPicturePrefix) + engine::EscapeDataString(pictureRef);
    } catch (const std::exception& error) {
        engine::Log::Error(FormatText(ui_texts::kPlayerPictureError, {playerName, error.what()}));
        pictureAddress.reset();
    }
}

}  // namespace mossgrove

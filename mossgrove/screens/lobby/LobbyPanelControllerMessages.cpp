/*
 * Sends the lobby's short texts as one and the same room-message event, whether typed, preset or
 * quick text, and closes the list that a preset or quick text was picked from.
 */
#include <string>

#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "engine/ui/InputField.h"
#include "screens/ScreensTexts.h"
#include "screens/lobby/LobbyPanelController.h"

namespace mossgrove {

namespace texts = screens_texts;

void LobbyPanelController::SendTypedMessage(engine::TMP_InputField* field) {
    if (!field) return engine::Log::Warning(FormatText(texts::kLobbyMissingPart, {"messageInput"}), this);
    Emit(texts::kEvtLobbyRoomMessage, engine::Json(field->text()));
    field->SetText("");
}

void LobbyPanelController::SendPreset(engine::GameObject* clicked) {
    // A null click does not return here: it matches no preset, and the list still closes at the
    // end.
    if (!clicked) engine::Log::Warning(texts::kLobbyNoSelection, this);
    const std::string name = clicked ? clicked->GetName() : std::string();
    for (const auto& [presetName, text] : texts::kLobbyPresets) {
        if (name != presetName) continue;
        Emit(texts::kEvtLobbyRoomMessage, engine::Json(std::string(text)));
        break;
    }
    ClosePresetPanel();
}

void LobbyPanelController::SendQuickText(engine::GameObject* clicked) {
    if (!clicked) engine::Log::Warning(texts::kLobbyNoSelection, this);
    if (clicked) {
        // Looked up in the component's own map, not in the fixed table, so a change made to
        // quickTexts at run time is what gets sent.
        if (auto found = quickTexts.find(clicked->GetName()); found != quickTexts.end())
            Emit(texts::kEvtLobbyRoomMessage, engine::Json(found->second));
    }
    CloseQuickTextPanel();
}

}  // namespace mossgrove

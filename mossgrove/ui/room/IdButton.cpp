/*
 * Passes a chosen id on to the real-time server as one event; no state is kept, so choosing the
 * same id twice sends it twice.
 */
#include "ui/room/IdButton.h"

#include <string>

#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "online/SocketManager.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

void SocketIdButton::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("button", &SocketIdButton::button);
}

void SocketIdButton::OnClick(int id) {
    // Looked up on each click instead of being kept, so a manager that comes or goes between
    // clicks is noticed.
    SocketManager* socket = SocketManager::Instance();
    if (!socket) {
        engine::Log::Warning(FormatText(texts::kIdNoSocket, {std::to_string(id)}), this);
        return;
    }
    engine::Log::Info(FormatText(texts::kIdChosen, {std::to_string(id)}), this);
    socket->Emit(texts::kEvtIdChosen, id);
}

TERNWICK_COMPONENT(SocketIdButton)

}  // namespace mossgrove

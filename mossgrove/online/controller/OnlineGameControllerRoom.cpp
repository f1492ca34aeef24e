#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"

namespace mossgrove {

void OnlineGameController::ShowRoomPanel(const ListingRecord& record) {
    engine::Log::Info(FormatText(online_texts::kRoomPanelShown, {record.id}), this);
}

void OnlineGameController::ResetRoom(bool playCue) {
    engine::Log::Info(FormatText(online_texts::kRoomReset, {playCue ? "on" : "off"}), this);
}

}  // namespace mossgrove

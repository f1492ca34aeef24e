#include "online/OnlineGameController.h"

#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "online/OnlineTexts.h"

namespace mossgrove {

void OnlineGameController::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("groupRoot", &OnlineGameController::groupRoot);
    type.Field("resultObject", &OnlineGameController::resultObject)
        .Field("boardObject", &OnlineGameController::boardObject)
        .Field("centerAnchor", &OnlineGameController::centerAnchor);
}

void OnlineGameController::ShowRoomPanel(const ListingRecord& record) {
    engine::Log::Info(std::string(online_texts::kRoomPanelShown) + record.id);
}

TERNWICK_COMPONENT(OnlineGameController)

}  // namespace mossgrove

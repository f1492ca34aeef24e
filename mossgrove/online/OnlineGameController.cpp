#include "online/OnlineGameController.h"

#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void OnlineGameController::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("rankingListContainer", &OnlineGameController::rankingListContainer);
    type.Field("rankingRowPrefab", &OnlineGameController::rankingRowPrefab);
    type.Field("rankingHeader", &OnlineGameController::rankingHeader);
}

TERNWICK_COMPONENT(OnlineGameController)

}  // namespace mossgrove

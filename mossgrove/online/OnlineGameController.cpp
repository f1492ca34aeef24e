#include "online/OnlineGameController.h"

#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void OnlineGameController::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("groupRoot", &OnlineGameController::groupRoot);
}

TERNWICK_COMPONENT(OnlineGameController)

}  // namespace mossgrove

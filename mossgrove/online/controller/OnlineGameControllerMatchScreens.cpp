#include "online/controller/OnlineGameController.h"

#include "engine/serial/TypeRegistry.h"
#include "ui/room/RoomPlayersView.h"
#include "ui/timers/AnimatedPanel.h"

namespace mossgrove {

void OnlineGameController::ReflectMatchScreens(engine::TypeBuilder& type) {
    using C = OnlineGameController;
    type.Field("inputArea", &C::inputArea)
        .Field("inputGroup", &C::inputGroup)
        .Field("choicesBoard", &C::choicesBoard)
        .Field("percentPanel", &C::percentPanel)
        .Field("turnIndicator", &C::turnIndicator)
        .Field("turnAnimatedPanel", &C::turnAnimatedPanel)
        .Field("roomPlayersView", &C::roomPlayersView);
}

}  // namespace mossgrove

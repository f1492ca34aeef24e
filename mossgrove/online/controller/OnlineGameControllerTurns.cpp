#include <string>

#include "online/controller/OnlineGameController.h"

namespace mossgrove {

void OnlineGameController::BeginLocalTurn(std::string_view kind) {
    TurnKind = std::string(kind);
    IsLocalTurn = true;
}

void OnlineGameController::EndLocalTurn() { IsLocalTurn = false; }

}  // namespace mossgrove

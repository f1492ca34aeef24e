// Least forms of the steps that the round and board sequences, the match results and the controller's panel
// steps complete: each does nothing yet, and each factory returns a sequence that ends at once.
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/routine/Routine.h"
#include "online/controller/OnlineGameController.h"

namespace mossgrove {

using engine::Json;
using engine::Routine;

void OnlineGameController::CaptureLayoutOnce() {}
void OnlineGameController::ResetRoundView(const Json&) {}
void OnlineGameController::ShowListedEffect(const Json&) {}
void OnlineGameController::SetActiveTurnLabel(std::string_view) {}
void OnlineGameController::ShowMatchResult(const Json&, const Json&, std::string_view, const Json&, const Json&,
                                           std::string_view) {}

Routine OnlineGameController::CreateClaimRoutine(Json) { co_return; }
Routine OnlineGameController::CreateNumberStepRoutine(int) { co_return; }
Routine OnlineGameController::CreateScoreRevealRoutine(Json) { co_return; }
Routine OnlineGameController::CreateScoreRevealRoutine3(Json) { co_return; }
Routine OnlineGameController::CreateScoredClaimRoutine(Json) { co_return; }
Routine OnlineGameController::CreateCellResultRoutine(Json) { co_return; }
Routine OnlineGameController::CreateCaptureRoutine(Json, std::string) { co_return; }
Routine OnlineGameController::CreateExchangeRoutine(Json) { co_return; }

}  // namespace mossgrove

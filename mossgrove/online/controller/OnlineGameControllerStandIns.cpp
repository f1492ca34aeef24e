// Least forms of the steps that the match results, the room's timed sequence and the controller's panel steps
// complete: each does nothing yet, and the factory returns a sequence that ends at once.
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

Routine OnlineGameController::CreateTimedRoutine(Json) { co_return; }

}  // namespace mossgrove

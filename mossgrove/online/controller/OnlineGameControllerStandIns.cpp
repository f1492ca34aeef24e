// Least forms of the round, board and result sequences: each factory returns a sequence that ends at once.
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/routine/Routine.h"
#include "online/controller/OnlineGameController.h"

namespace mossgrove {

using engine::Json;
using engine::Routine;

// SeatHighlightSequence completes it.
Routine OnlineGameController::CreateResultRoutine() { co_return; }

Routine OnlineGameController::CreateScoreRevealRoutine(Json) { co_return; }
Routine OnlineGameController::CreateScoreRevealRoutine3(Json) { co_return; }
Routine OnlineGameController::CreateCellResultRoutine(Json) { co_return; }
Routine OnlineGameController::CreateTimedRoutine(Json) { co_return; }
Routine OnlineGameController::CreateMatchSummaryRoutine(Json) { co_return; }

}  // namespace mossgrove

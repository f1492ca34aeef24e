// The least form of the room's timed sequence: its factory returns a sequence that ends at once.
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/routine/Routine.h"
#include "online/controller/OnlineGameController.h"

namespace mossgrove {

using engine::Json;
using engine::Routine;

Routine OnlineGameController::CreateTimedRoutine(Json) { co_return; }

}  // namespace mossgrove

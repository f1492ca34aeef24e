/*
 * Brings up the lobby panel, and starts the API service's session continuation as a coroutine on
 * this controller, logging whether it succeeded.
 */
#include <string>
#include <utility>

#include "api/ApiService.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "online/controller/ControllerTexts.h"
#include "online/controller/EventTexts.h"
#include "online/controller/OnlineGameController.h"

namespace mossgrove {

namespace texts = online_texts;

void OnlineGameController::GoToLobbyPanel() {
    // Checked before the comparison below, where two unset panels could otherwise count as equal.
    if (!lobbyPanel) return engine::Log::Warning(texts::kNoLobbyPanel, this);
    // A room record for the room in view refreshes it in place; no fade of the panel into itself.
    if (currentPanel == lobbyPanel && lobbyPanel->activeInHierarchy()) return;
    TransitionTo(lobbyPanel.Get());
}

void OnlineGameController::StartSocketContinuation(std::string text) {
    ApiService* api = ApiService::Instance();
    if (!api) return engine::Log::Error(texts::kContinuationNoService, this);
    // The callbacks outlive this call, so they hold the controller through a Ref and test it
    // before logging. A raw this would dangle if the controller were destroyed while the request
    // is running.
    engine::Ref<OnlineGameController> self(this);
    StartCoroutine(api->SocketContinuationRoutine(
        self, std::move(text),
        [self](const SessionContinuationReply&) {
            if (self) engine::Log::Info(texts::kContinuationApplied, self.Get());
        },
        [self](const std::string& error) {
            if (self) engine::Log::Error(FormatText(texts::kContinuationFailed, {error}), self.Get());
        },
        1));
}

}  // namespace mossgrove

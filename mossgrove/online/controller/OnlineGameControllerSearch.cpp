/*
 * Stops or cancels a running search and sends the leave request. CancelSearch emits its event
 * first, then ends the pending routine through StopSearchIndicator and resets the request state.
 * RequestLeave emits once and closes the exit and confirm panels.
 */
#include <string>

#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "online/OnlineTexts.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"

namespace mossgrove {

namespace texts = online_texts;

namespace {

// Emits through the scene's socket manager, or the kept one; without either, one warning.
void EmitEmpty(OnlineGameController& self, std::string_view event) {
    SocketManager* socket = self.socket ? self.socket.Get() : SocketManager::Instance();
    if (!socket) return engine::Log::Warning(FormatText(texts::kNoSocket, {event}), &self);
    socket->Emit(event, engine::Json::object());
}

}  // namespace

// StartSearch also calls this before each new request, so it has to cope with no search running.
void OnlineGameController::StopSearchIndicator() {
    searching = false;
    if (searchIndicator) searchIndicator->SetActive(false);
    StopCoroutine(pendingRoutine);
    pendingRoutine = {};
    engine::Log::Info(texts::kSearchStopped, this);
}

void OnlineGameController::CancelSearch() {
    engine::Log::Info(texts::kSearchCancelling, this);
    EmitEmpty(*this, texts::kEvtCancelSearch);
    StopSearchIndicator();
    // Local state is reset even when no socket was found, so StartSearch is not held back by the
    // busy flag.
    requestBusy = false;
    searchRecord = nullptr;
    currentRoomId.clear();
    engine::Log::Info(texts::kSearchCancelled, this);
}

void OnlineGameController::RequestLeave() {
    // Without this check a repeated call would emit the leave event again.
    if (leaveRequested) return;
    EmitEmpty(*this, texts::kEvtLeaveRoom);
    engine::Log::Info(texts::kLeaveSent, this);
    leaveRequested = true;
    ScaleOutAndHide(exitPanel.Get(), kLeavePanelSeconds);
    engine::Log::Info(texts::kLeavePanelsClosed, this);
    ScaleOutAndHide(confirmPanel.Get(), kLeavePanelSeconds);
}

}  // namespace mossgrove

/*
 * Carries out the lobby's room actions: requesting a match, leaving the room and opening a listed
 * entry. Messages to the server go through Emit, which other parts of the class use too, while
 * changes on screen go through the online controller. A request is emitted before the controller
 * is checked, so a missing controller stops only the screen steps.
 */
#include <string>

#include "core/AudioManager.h"
#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "online/OnlineTexts.h"
#include "online/room/RoomPanelController.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "screens/ScreensTexts.h"
#include "screens/lobby/LobbyPanelController.h"
#include "ui/effects/UiEffects.h"
#include "ui/records/EmptyPayload.h"

namespace mossgrove {

namespace texts = screens_texts;

void LobbyPanelController::Emit(std::string_view eventName, engine::Json payload) {
    SocketManager* socket = SocketManager::Instance();
    // The warning names the event that was dropped; callers get no result and carry on.
    if (!socket) return engine::Log::Warning(FormatText(texts::kLobbyNoSocket, {eventName}), this);
    socket->Emit(eventName, std::move(payload));
}

void LobbyPanelController::ResetSeatMarkers() {
    if (!onlineController) return engine::Log::Warning(texts::kLobbyNoController, this);
    onlineController->ResetSeatMarkers();
}

void LobbyPanelController::RequestModeA() { RequestMode(texts::kLobbyModeA); }
void LobbyPanelController::RequestModeB() { RequestMode(texts::kLobbyModeB); }

void LobbyPanelController::RequestMode(std::string_view mode) {
    SessionDataStore* session = SessionDataStore::Instance();
    // Without a session store the request goes out with number 0.
    Emit(texts::kEvtLobbyModeRequest,
         engine::ToJson(LobbyModeRequest{session ? session->currentNumber : 0, std::string(mode)}));
    if (!onlineController) return engine::Log::Warning(texts::kLobbyNoController, this);
    if (engine::GameObject* panel = onlineController->ModePanel()) panel->SetActive(false);
}

void LobbyPanelController::LeaveRoom() {
    // Sound and the leave event do not depend on the controller, so they come before its check.
    if (AudioManager* audio = AudioManager::Instance()) audio->StopAll();
    Emit(online_texts::kEvtLeaveRoom, engine::ToJson(EmptyPayload{}));
    if (!onlineController) return engine::Log::Warning(texts::kLobbyNoController, this);
    // Cancelled before the panel change and the reset, so that the routine is no longer pending
    // when the room's state is cleared.
    onlineController->CancelPendingRoutine();
    onlineController->ReturnToHomePanel();
    onlineController->ResetRoom(true);
}

void LobbyPanelController::OpenRoomEntry(engine::GameObject* clicked) {
    if (!clicked) return engine::Log::Warning(texts::kLobbyNoSelection, this);
    if (!onlineController) return engine::Log::Warning(texts::kLobbyNoController, this);
    RoomPanelController* room = onlineController->RoomView();
    if (!room) return engine::Log::Warning(FormatText(texts::kLobbyMissingPart, {"RoomView"}), this);
    const std::string name = clicked->GetName();
    // Set before the lookup, so the selection changes even when no entry is held under that name
    // and the method stops below.
    room->SelectedEntryId = name;
    const auto held = room->EntriesByName.find(name);
    if (held == room->EntriesByName.end()) return engine::Log::Info(FormatText(texts::kLobbyEntryNotHeld, {name}), this);
    // A copy: showing the room may refill the room view's entries.
    const ListingRecord entry = held->second;
    // Logged in full as JSON, from the copy. A missing effects service costs only the scale-out;
    // the room is still shown.
    engine::Log::Info(FormatText(texts::kLobbyEntryOpened, {engine::Dump(engine::ToJson(entry))}), this);
    if (UiEffects* effects = UiEffects::Instance())
        effects->ClosePanelWithScaleOut(name);
    else
        engine::Log::Warning(texts::kLobbyNoEffects, this);
    onlineController->ShowRoomPanel(entry);
}

}  // namespace mossgrove

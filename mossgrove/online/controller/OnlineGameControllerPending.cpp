// Least forms of the room, turn and search steps the event effects call; the room reset and seat views, the
// turn banners and panel navigation, and the search sequences complete them.
#include <string>
#include <string_view>
#include <utility>

#include "core/AudioManager.h"
#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "online/controller/OnlineGameController.h"

namespace mossgrove {

namespace {

engine::Routine SearchTimeout(engine::Ref<OnlineGameController> self, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (self) self->CancelSearch();
}

}  // namespace

void OnlineGameController::ResetRoomView() {}

void OnlineGameController::GoToLobbyPanel() {
    if (!lobbyPanel) return;
    lobbyPanel->SetActive(true);
    currentPanel = lobbyPanel;
}

void OnlineGameController::BeginSearch() {
    searching = true;
    if (searchIndicator) searchIndicator->SetActive(true);
}

void OnlineGameController::ApplyModeLayout(const engine::Json&) {}

void OnlineGameController::ShowPanelFromEventA() { OpenPanel(eventPanel1.Get(), 2); }
void OnlineGameController::ShowPanelFromEventB() { OpenPanel(eventPanel2.Get(), 2); }
void OnlineGameController::ShowPanelFromEventC() { OpenPanel(eventPanel3.Get(), 2); }

engine::Routine OnlineGameController::CreateTextRoutine(std::string) {
    return SearchTimeout(engine::Ref<OnlineGameController>(this), searchTimeout);
}

engine::Routine OnlineGameController::CreateListRoutine(engine::Json) { co_return; }

void OnlineGameController::StartSocketContinuation(std::string) {}

void OnlineGameController::ShowWaitBanner(std::string_view) {}
void OnlineGameController::ShowTurnBanner(int, std::string_view, std::string_view) {}

}  // namespace mossgrove

/*
 * Moves the player between the main panels and runs the timed panels that slide in, wait and slide
 * out again. Main panels go through TransitionTo, which keeps currentPanel up to date;
 * OpenRoomPanel relies on that to tell whether the room panel is already up. Timed panels go
 * through OpenPanel and leave currentPanel alone, so they lie over whichever main panel is
 * showing. The start of a search and the lookup of rows by id are handled here too.
 */
#include <string>

#include "core/AssetRegistry.h"
#include "core/CoreTexts.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/object/RectTransform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "online/OnlineTexts.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "screens/RandomPhrasePicker.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/effects/ChildLookup.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/room/RoomPlayersView.h"

namespace mossgrove {

namespace texts = online_texts;

namespace {

constexpr float kTransitionSeconds = 0.3f;
constexpr float kTransitionScale = 3.0f;
constexpr float kOverlayFadeSeconds = 0.4f;
constexpr float kSlideInSeconds = 0.5f;
constexpr float kSlideOutSeconds = 0.8f;
constexpr float kSlideOutOffset = 1000.0f;
constexpr float kInfoFadeSeconds = 0.5f;
constexpr int kPanelSlideCue = 2;

// The slide-out at the end of a timed panel: it moves off to the right and hides.
void SlidePanelOut(engine::Ref<engine::GameObject> panel) {
    if (!panel) return;
    OnlineGameController::FadeInPanel(panel.Get(), kOverlayFadeSeconds);
    auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform());
    if (!rect) return panel->SetActive(false);
    const engine::Vector2 from = rect->anchoredPosition();
    engine::DOAnchorPos(rect, {from.x + kSlideOutOffset, from.y}, kSlideOutSeconds)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([panel] {
            // Hiding waits for the end of the 0.8 second slide, or the panel would vanish before
            // it moved. The reference is tested again because the panel may be gone by then.
            if (panel) panel->SetActive(false);
        });
}

}  // namespace

// A null target leaves currentPanel as it was and returns an empty coroutine.
engine::Coroutine OnlineGameController::TransitionTo(engine::GameObject* target) {
    if (!target) {
        engine::Log::Warning(texts::kNoTransitionTarget, this);
        return {};
    }
    // The old panel is saved before currentPanel is overwritten, since the routine needs both
    // ends. currentPanel names the target from the start of the transition, not its end, so a call
    // made in between already leaves from the new panel.
    engine::Ref<engine::GameObject> from = currentPanel;
    currentPanel = target;
    return StartCoroutine(PanelTransitions::CreateRoutine(from, target, kTransitionSeconds, kTransitionScale));
}

void OnlineGameController::PrepareOnStart() {
    currentPanel = startPanel;
    if (!socket) socket = SocketManager::Instance();
    // Without a socket the method stops here, and the saved choice in the players view is not
    // restored.
    if (!socket) return engine::Log::Error(texts::kNoSocketInScene, this);
    if (roomPlayersView) roomPlayersView->RestoreSavedChoice();
}

void OnlineGameController::ShowStartPanel() { TransitionTo(startPanel.Get()); }

void OnlineGameController::ReturnToHomePanel() {
    CancelPendingRoutine();
    TransitionTo(homePanel.Get());
}

void OnlineGameController::SwitchPanelWithPhrase(bool second) {
    engine::GameObject* panel = second ? altPanelB.Get() : altPanelA.Get();
    TransitionTo(panel);
    // A missing panel has already been reported by TransitionTo, so the warning below is kept for
    // a panel that exists but has no phrase label.
    if (auto* label = panel ? child_lookup::ChildComponent<engine::TextMeshProUGUI>(panel, texts::kPhraseLabelChild) : nullptr)
        RandomPhrasePicker::ShowRandomPhrase(label);
    else if (panel)
        engine::Log::Warning(texts::kNoPhrasePicker, this);
    if (second && assetRegistry) assetRegistry->RequestAll();
}

void OnlineGameController::OpenRoomPanel(bool emit) {
    const int number = engine::PlayerPrefs::GetInt(core_texts::kKeyPlayerId, 0);
    // Being signed in only decides which line is logged; the panel opens either way.
    if (PlayerStore::IsSignedIn() && PlayerStore::currentRecord)
        engine::Log::Info(FormatText(texts::kRoomPanelFor, {PlayerStore::playerName}), this);
    else
        engine::Log::Warning(texts::kRoomPanelNoUser, this);
    // The first test keeps two null references from counting as an open room panel. Returning here
    // also skips the emit, so a repeated call with emit set sends the number no second time.
    if (currentPanel && currentPanel == roomPanel) return engine::Log::Info(texts::kRoomPanelAlreadyOpen, this);
    TransitionTo(roomPanel.Get());
    if (!emit) return;
    SocketManager* manager = socket ? socket.Get() : SocketManager::Instance();
    if (!manager) return engine::Log::Warning(FormatText(texts::kNoSocket, {texts::kEvtPlayerNumber}), this);
    manager->Emit(texts::kEvtPlayerNumber, engine::Json{{std::string(texts::kPlayerNumberKey), number}});
}

// The wait is counted from the end of the slide-in, not from the call. With seconds at 3, the
// panel takes 0.5 to arrive, stays 3 and needs 0.8 to leave, so it is hidden about 4.3 seconds
// after the call.
void OnlineGameController::OpenPanel(engine::GameObject* panel, float seconds) {
    if (!panel) return engine::Log::Warning(texts::kNoPanel, this);
    FadeInPanel(overlayPanel.Get(), kOverlayFadeSeconds);
    panel->SetActive(true);
    PlayCue(kPanelSlideCue);
    auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform());
    // A panel without a RectTransform stays active where it is: neither the slide nor the timed
    // close is set up for it.
    if (!rect) return;
    engine::DOAnchorPos(rect, {rect->anchoredPosition().x, 0.0f}, kSlideInSeconds)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([held = engine::Ref<engine::GameObject>(panel), seconds] {
            engine::DOTween::DelayedCall(seconds, [held] { SlidePanelOut(held); });
        });
}

void OnlineGameController::ShowPanelFromEventA() {
    engine::Log::Info(texts::kEventPanelA, this);
    PlayCue(27);
    // Two cues are started, 27 above and the slide cue inside OpenPanel. If the panel is missing,
    // 27 is still played, because the null check comes later.
    OpenPanel(eventPanel1.Get(), kEventPanelSeconds);
    PanelTransitions::FadeOut(infoPanel.Get(), kInfoFadeSeconds);
}

void OnlineGameController::ShowPanelFromEventB() {
    engine::Log::Info(texts::kEventPanelB, this);
    PlayCue(28);
    OpenPanel(eventPanel2.Get(), kEventPanelSeconds);
}

void OnlineGameController::ShowPanelFromEventC() {
    engine::Log::Info(texts::kEventPanelC, this);
    PlayCue(29);
    OpenPanel(eventPanel3.Get(), kEventPanelSeconds);
}

void OnlineGameController::BeginSearch() {
    // A call during a running search returns before the timeout is touched, so asking again does
    // not extend it.
    if (searching) return engine::Log::Info(texts::kSearchUnderWay, this);
    searching = true;
    if (searchIndicator) searchIndicator->SetActive(true);
    // pendingRoutine holds one routine at a time, so the earlier one is stopped before its handle
    // is overwritten.
    StopCoroutine(pendingRoutine);
    pendingRoutine = SearchTimeoutSequence().Start(*this);
    engine::Log::Info(texts::kSearchStarted, this);
}

void OnlineGameController::HideResultBoard() {
    if (resultBoard) resultBoard->SetActive(false);
}

// Also false when the id is known but its row reference is empty. The out parameter is written in
// both cases, so after a failure it is null and not a stale row.
bool OnlineGameController::TryGetRow(std::string_view id, engine::GameObject*& row) const {
    const auto found = rowsById_.find(id);
    row = found != rowsById_.end() ? found->second.row.Get() : nullptr;
    return row != nullptr;
}

}  // namespace mossgrove

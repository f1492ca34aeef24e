/*
 * Runs the online flow as coroutine sequences: the request with its timeout, the search timeout,
 * and the moves to the room and waiting panels. Each body takes its waits from
 * MatchSequence::Steps and holds the controller as a Ref, which it tests again after every
 * co_await because the controller may be gone by then. SendRequestBody does not receive the reply
 * itself; it polls response fields on the controller that have to be set from elsewhere while it
 * waits. StartSearch is what launches that request.
 */
#include <string>

#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "engine/routine/Task.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "online/OnlineTexts.h"
#include "online/SocketManager.h"
#include "online/controller/MatchSequences.h"
#include "online/controller/OnlineGameController.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/RandomPhrasePicker.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/effects/UiEffects.h"
#include "ui/room/RoomPlayersView.h"

namespace mossgrove {

namespace texts = online_texts;

namespace {

using Self = engine::Ref<OnlineGameController>;

constexpr float kTransitionSeconds = 0.3f;
constexpr float kTransitionScale = 3.0f;
constexpr float kAnnounceDelaySeconds = 1.0f;
// Stopped on entering the room panel and played on switching to the waiting panel.
constexpr int kPanelMusicCue = 1;

// Without a UiEffects instance the text is dropped silently.
void InfoToast(std::string_view text) {
    if (UiEffects* effects = UiEffects::Instance()) effects->ShowToast(text, false, UiEffects::kToastSeconds);
}

// The emit through the controller's socket manager (the kept one when the scene set none); a faulted task
// when there is neither.
engine::Task<void> Send(OnlineGameController& self, std::string_view event, engine::Json payload) {
    SocketManager* manager = self.socket ? self.socket.Get() : SocketManager::Instance();
    if (!manager) return engine::Task<void>::FromError(FormatText(texts::kNoSocket, {event}));
    return manager->Emit(event, std::move(payload));
}

// The cross-fade from the current panel into `target`, started on the controller.
engine::Coroutine StartTransition(OnlineGameController& self, engine::GameObject* target) {
    return self.StartCoroutine(
        PanelTransitions::CreateRoutine(self.currentPanel, target, kTransitionSeconds, kTransitionScale));
}

engine::Routine SendRequestBody(MatchSequence::Steps steps, Self self) {
    // This exit comes before the guard exists, so a run refused as busy does not clear the flag or
    // close the popup of the request in progress.
    if (!self || self->requestBusy) co_return;
    self->requestBusy = true;
    self->OpenBusyPopup();
    // Reset before the emit: a reply handled inside it would otherwise be wiped, and the loop
    // below would wait until the timeout.
    self->responseReceived = false;
    self->responseOk = false;
    self->responseError = std::string(texts::kReplyErrorInitial);
    // Every way out from here, a stop included, lets the next request start.
    MatchSequence::Guard guard = steps.Guarded([self] {
        if (!self) return;
        self->requestBusy = false;
        self->CloseBusyPopup();
    });

    // Only a fault already known when Send returns is caught here. The task is not awaited, so an
    // emit that fails later shows up as a missing reply.
    if (engine::Task<void> sent = Send(*self, texts::kEvtRequest, engine::Json::object()); sent.IsFaulted()) {
        engine::Log::Error(FormatText(texts::kRequestEmitFailed, {sent.Error()}), self.Get());
        InfoToast(texts::kRequestFailedToast);
        co_return;
    }

    // A reply in the frame of the emit is seen before any wait.
    const float timeout = OnlineGameController::kRequestSeconds;
    float elapsed = 0;
    // Time is added before each wait, so with 0.5 s frames a 2 s limit would allow four waits.
    while (!self->responseReceived && timeout > elapsed) {
        elapsed += engine::Time::deltaTime;
        auto frame = steps.NextFrame(1);
        co_await frame;
        if (!self) co_return;
    }
    // Judged by the flag and not by elapsed, so a reply that arrives in the last frame still
    // counts.
    if (!self->responseReceived) {
        engine::Log::Error(FormatText(texts::kRequestTimedOut, {std::to_string(static_cast<int>(timeout))}),
                           self.Get());
        InfoToast(texts::kRequestFailedToast);
        co_return;
    }
    if (!self->responseOk) {
        engine::Log::Error(FormatText(texts::kRequestRefused, {self->responseError}), self.Get());
        InfoToast(texts::kRequestFailedToast);
        co_return;
    }
    engine::Log::Info(texts::kRequestAnswered, self.Get());
    // The follow-up is best effort: the check below tells the player when the room did not come up.
    Send(*self, texts::kEvtPlayerReady, engine::Json{{std::string(texts::kPlayerReadyKey), true}});
    // The guard is still held during this pause, so requestBusy keeps further requests out until
    // the room check is done.
    auto settle = steps.Seconds(2, OnlineGameController::kReplySettleSeconds);
    co_await settle;
    if (!self) co_return;
    if (!self->roomPanel || !self->roomPanel->activeSelf()) {
        engine::Log::Warning(texts::kRequestNoRoom, self.Get());
        InfoToast(texts::kRequestFailedToast);
    }
}

engine::Routine SearchTimeoutBody(MatchSequence::Steps steps, Self self) {
    if (!self) co_return;
    auto wait = steps.Seconds(1, self->searchTimeout);
    co_await wait;
    if (!self) co_return;
    engine::Log::Info(texts::kSearchTimedOut, self.Get());
    // Tells the server, stops the indicator and this routine (it ends once this step is done), clears the
    // search record and the room id.
    self->CancelSearch();
    self->CancelPendingRoutine();
    InfoToast(texts::kNoMatchToast);
    engine::Log::Info(texts::kSearchTimeoutDone, self.Get());
}

engine::Routine RoomPanelEntryBody(MatchSequence::Steps steps, Self self) {
    if (!self) co_return;
    self->StopCue(kPanelMusicCue);
    self->ClearRecordRows();
    if (self->roomListPanel) self->roomListPanel->SetActive(true);
    auto transition = steps.Routine(1, StartTransition(*self, self->roomPanel.Get()));
    co_await transition;
    if (!self) co_return;
    // Updated only once the transition is over, since StartTransition reads currentPanel as the
    // panel to leave. A sequence stopped midway keeps the old value.
    self->currentPanel = self->roomPanel;
    engine::Log::Info(texts::kRoomPanelEntered, self.Get());
    if (self->roomPlayersView) self->roomPlayersView->ClearRows();
}

engine::Routine PanelSwitchBody(MatchSequence::Steps steps, Self self) {
    if (!self) co_return;
    self->PlayCue(kPanelMusicCue);
    auto transition = steps.Routine(1, StartTransition(*self, self->waitingPanel.Get()));
    co_await transition;
    if (!self) co_return;
    self->currentPanel = self->waitingPanel;
    auto pause = steps.Seconds(2, kAnnounceDelaySeconds);
    co_await pause;
    if (!self) co_return;
    SessionDataStore* session = SessionDataStore::Instance();
    // The announcement follows both the transition and the pause. Without a session store, a
    // default Json takes the place of value1.
    Send(*self, texts::kEvtPlayerAnnounce,
         engine::Json{{std::string(texts::kPlayerAnnounceKey), session ? session->value1 : engine::Json()}});
    if (self->phraseLabel)
        RandomPhrasePicker::ShowRandomPhrase(self->phraseLabel.Get());
    else
        engine::Log::Warning(texts::kNoPhrasePicker, self.Get());
}

// The sequence is made first because the body needs its steps; Bind then gives the routine to that
// same sequence. A new body must take the same two parameters to be built here.
MatchSequence Build(engine::Routine (*body)(MatchSequence::Steps, Self), OnlineGameController* self) {
    MatchSequence sequence;
    sequence.Bind(body(sequence.steps(), Self(self)));
    return sequence;
}

}  // namespace

MatchSequence OnlineGameController::SendRequestWithTimeout() { return Build(&SendRequestBody, this); }

MatchSequence OnlineGameController::SearchTimeoutSequence() { return Build(&SearchTimeoutBody, this); }

MatchSequence OnlineGameController::RoomPanelEntrySequence() { return Build(&RoomPanelEntryBody, this); }

MatchSequence OnlineGameController::PanelSwitchSequence() { return Build(&PanelSwitchBody, this); }

MatchSequence OnlineGameController::CreateTextRoutine(std::string_view) { return SearchTimeoutSequence(); }

void OnlineGameController::StartSearch() {
    if (requestBusy) return engine::Log::Info(texts::kRequestBusy, this);
    engine::Log::Info(texts::kRequestStarting, this);
    // Ends a pending routine from an earlier search, so that its timeout cannot cancel the request
    // started next.
    StopSearchIndicator();
    SendRequestWithTimeout().Start(*this);
}

}  // namespace mossgrove

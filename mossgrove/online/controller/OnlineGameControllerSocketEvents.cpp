/*
 * Connects the server's socket events to the controller through one constant table, where each row
 * gives the event name, the form its payload must have and the function that applies it.
 * RegisterSocketEvents subscribes the rows; a handler only copies the text and queues it, and
 * ApplySocketEvent then reads, logs and applies it on the main thread. Row functions can therefore
 * touch the UI and rely on the payload's form, because ReadPayload refuses a wrong one first. The
 * pong stays outside the table, since its time has to be taken on arrival, and a catch-all handler
 * logs other traffic.
 */
#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "api/session/SessionManager.h"
#include "core/AudioManager.h"
#include "core/MainThreadDispatcher.h"
#include "core/TextFormat.h"
#include "engine/json/JsonRecord.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "match/ModeSwitchView.h"
#include "match/RoundStateView.h"
#include "online/OnlineTexts.h"
#include "online/room/RoomPanelController.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "screens/social/FeedListPanel.h"
#include "screens/KindTogglePanel.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/effects/UiEffects.h"
#include "ui/effects/UiJsonBinder.h"
#include "ui/popups/MessagePopup.h"
#include "ui/room/LayoutSnapshot.h"
#include "ui/room/RoomPlayersView.h"
#include "ui/room/ThresholdColorLabel.h"
#include "ui/scene/CoroutineHost.h"

namespace mossgrove {

namespace texts = online_texts;
using engine::Json;
using engine::Log;
using Controller = OnlineGameController;
using Payload = OnlineGameController::EventPayload;

namespace {

// The catch-all's own key: a second registration keeps the first catch-all.
constexpr std::string_view kCatchAllKey = "controller";
constexpr float kFadeInSeconds = 0.5f;

// Cues of the event rows.
constexpr SoundId kListSequenceCue = 19;
// The open-panel events are named after the cue's value, not after the constant: kEvtOpenPanelCue3
// plays kEventPanelCue1, which is 3, and kEvtOpenPanelCue30 plays kEventPanelCue2.
constexpr SoundId kEventPanelCue1 = 3;
constexpr SoundId kEventPanelCue2 = 30;
constexpr SoundId kEventPanelCue3 = 31;
constexpr int kOverMode = 2;
// The two panels opened with a cue by their own events.
constexpr int kCuePanelA = 7;
constexpr int kCuePanelB = 53;

// Does nothing without an audio manager, so a missing sound never keeps a panel from opening.
void PlayEventCue(Controller& self, SoundId cue) {
    if (self.audio) self.audio->PlaySound(cue);
}

void OpenEventPanel(Controller& self, SoundId cue, engine::GameObject* panel) {
    PlayEventCue(self, cue);
    self.OpenPanel(panel, kOverMode);
}

// Runs a sequence on the scene's coroutine host, which outlives the controller's panels.
void RunOnHost(Controller& self, std::string_view event, engine::Routine routine) {
    CoroutineHost* host = CoroutineHost::Instance();
    // Without a host the routine is dropped unstarted, and the error names the event that asked
    // for it.
    if (!host) return Log::Error(FormatText(texts::kNoCoroutineHost, {event}), &self);
    host->Run(std::move(routine));
}

// Asks for activity in the hierarchy, so a room panel under a hidden parent counts as not shown.
bool RoomViewShown(const Controller& self) { return self.roomPanel && self.roomPanel->activeInHierarchy(); }

// The results and the score reveal still apply while a room view is on its way.
bool RoomInPlay(Controller& self, std::string_view event) {
    if (RoomViewShown(self) || self.roomPending) return true;
    // A refused event is not kept for later: after this line its payload is gone, even if the room
    // view opens a moment afterwards.
    Log::Info(FormatText(texts::kRoomViewHidden, {event}), &self);
    return false;
}

// Reads a payload into a typed record. A failed read gives nullopt, so a half-filled record never
// reaches the caller, and the error line names the event.
template <typename Record>
std::optional<Record> ReadRecord(Controller& self, std::string_view event, const Json& payload) {
    Record record;
    if (auto read = engine::FromJson(payload, record); !read.ok()) {
        Log::Error(FormatText(texts::kRecordUnreadable, {event, read.ErrorText()}), &self);
        return std::nullopt;
    }
    return record;
}

void ServerContinuation(Controller& self, const Json& payload) {
    std::string text = payload.get<std::string>();
    // Text payloads arrive unparsed, so a JSON string still has its quotes. They are trimmed at
    // both ends only: for "abc" with quotes, first is 1 and the last other character is at 3,
    // which gives a length of 3 - 1 + 1 = 3. Text made of nothing but quotes yields npos and
    // becomes empty.
    const auto first = text.find_first_not_of('"');
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of('"') - first + 1);
    if (text.empty()) return Log::Warning(texts::kContinuationEmpty, &self);
    Log::Info(texts::kContinuationStarted, &self);
    self.StartSocketContinuation(std::move(text));
    // The held buttons are locked only once a continuation has been started; the empty-text return
    // above leaves them usable.
    for (const auto& button : self.heldButtons)
        if (button) button->SetInteractable(false);
}

void HideKeyedMarker(Controller& self, const Json& payload) {
    const std::string id = payload.get<std::string>();
    // Uses find rather than indexing, so an unknown id does not add an entry to the map. A known
    // id whose object is gone is treated like an unknown one.
    const auto found = self.keyedObjects.find(id);
    if (found == self.keyedObjects.end() || !found->second)
        return Log::Warning(FormatText(texts::kKeyedObjectMissing, {id}), &self);
    engine::Transform* marker = found->second->transform()->FindPath(texts::kKeyedMarkerPath);
    engine::Image* image = marker ? marker->GetComponent<engine::Image>() : nullptr;
    if (!image) return Log::Warning(FormatText(texts::kKeyedMarkerMissing, {id}), &self);
    // Switches off the whole object that carries the image, not just the image component.
    image->gameObject()->SetActive(false);
    Log::Info(FormatText(texts::kKeyedMarkerHidden, {id}), &self);
}

void RestoreLayout(Controller& self, const Json&) {
    if (!self.layoutSnapshot) return Log::Error(texts::kNoLayoutSnapshotToRestore, &self);
    self.CaptureLayoutOnce();
    self.StartCoroutine(self.layoutSnapshot->CreateTargetRoutine(true));
}

void FadeInPanel(Controller& self, const Json&) {
    if (!self.fadePanel) return Log::Error(texts::kNoFadePanel, &self);
    // The panel is activated before the fade starts, and the coroutine runs on the controller, so
    // it does not depend on the panel's own state. A panel without a canvas group gets one.
    self.fadePanel->SetActive(true);
    self.StartCoroutine(
        PanelTransitions::FadeInRoutine(PanelTransitions::GetOrAddCanvasGroup(self.fadePanel.Get()), kFadeInSeconds));
    Log::Info(texts::kFadePanelShown, &self);
}

// The helper confirmation is the round-state view's to play out (one reading of the payload for both).
void HelperEffect(Controller&, const Json& payload) {
    OnlineGameController::ApplyHelperConfirmation(payload);
}

void BindList(Controller& self, std::string_view event, const Json& payload, bool fade) {
    if (!self.jsonBinder) return Log::Error(FormatText(texts::kNoJsonBinderFor, {event}), &self);
    // An empty array passes ReadPayload, since its form is right, but stops here. Sending []
    // therefore does not clear the list on screen; it only logs an error.
    if (payload.empty()) return Log::Error(FormatText(texts::kBindListEmpty, {event}), &self);
    fade ? self.jsonBinder->StartApplyJsonWithFade(payload) : self.jsonBinder->StartApplyJson(payload);
}

// Raises the flag before starting the routine, so that even the routine's first step finds it set.
// The rows build the routine as an argument, which happens before the flag changes.
void StartBoardSequence(Controller& self, engine::Routine routine) {
    self.boardEffectRunning = true;
    self.StartCoroutine(std::move(routine));
}

// Logs the missing panel itself, so the rows that use it need only a null test and no error branch
// of their own. RoomPlayers works the same way for the room players view.
FeedListPanel* FeedPanel(Controller& self, std::string_view event) {
    FeedListPanel* panel = FeedListPanel::Instance();
    if (!panel) Log::Error(FormatText(texts::kNoFeedPanel, {event}), &self);
    return panel;
}

RoomPlayersView* RoomPlayers(Controller& self, std::string_view event) {
    if (!self.roomPlayersView) Log::Error(FormatText(texts::kNoRoomPlayers, {event}), &self);
    return self.roomPlayersView.Get();
}

void RecordMarkerShow(Controller& self, const Json& payload) {
    // A missing key is replaced by a null value, so absent and unsuitable ids are both left to
    // AsInt and share one error line.
    const std::optional<int> id = engine::AsInt(payload.contains(texts::kMarkerIdKey) ? payload[texts::kMarkerIdKey]
                                                                                       : Json());
    if (!id) return Log::Error(FormatText(texts::kEventNotInteger, {texts::kEvtRecordMarkerShow}), &self);
    // The text is only required to be there; just the id is passed on to ShowRecordMarker.
    if (engine::GetString(payload, texts::kMarkerTextKey).empty())
        return Log::Error(FormatText(texts::kMarkerNoText, {std::to_string(*id)}), &self);
    self.ShowRecordMarker(*id);
}

void SessionEnded(Controller& self, const Json&) {
    // The toast and the reset are independent: without UiEffects the session is still reset, and
    // without a session manager the toast still appears.
    if (UiEffects* effects = UiEffects::Instance()) effects->ShowToast(texts::kSessionEndedToast, true, 5.0f);
    if (SessionManager* session = SessionManager::Instance())
        session->ResetSession();
    else
        Log::Error(texts::kNoSessionManager, &self);
}

// clang-format off
constexpr std::array kEvents{
    Controller::SocketEvent{texts::kEvtRoomPanelState, Payload::Object, [](Controller& c, const Json& p) {
        // The functions in these rows are lambdas without captures or plain functions, which is
        // what lets the table be constexpr. Whatever they need has to come in through the
        // controller and the payload.
        if (!c.roomPanelController) return Log::Error(texts::kNoRoomPanel, &c);
        c.roomPanelController->OpenDialogFromEvent(
            engine::GetString(p, texts::kMemberJoinedId), engine::GetString(p, texts::kMemberJoinedName),
            engine::GetInt(p, texts::kMemberJoinedFirst), engine::GetString(p, texts::kMemberJoinedPicture),
            engine::GetInt(p, texts::kMemberJoinedSecond)); }},
    Controller::SocketEvent{texts::kEvtRoomPanelText, Payload::Object, [](Controller& c, const Json& p) {
        if (!c.roomPanelController) return Log::Error(texts::kNoRoomPanel, &c);
        c.roomPanelController->CloseDialog(engine::GetString(p, texts::kMemberLeftId)); }},
    Controller::SocketEvent{texts::kEvtServerContinuation, Payload::Text, &ServerContinuation},
    Controller::SocketEvent{texts::kEvtHideKeyedMarker, Payload::Text, &HideKeyedMarker},
    Controller::SocketEvent{texts::kEvtListSequenceStart, Payload::Ignored, [](Controller& c, const Json&) {
        // Starts the same list sequence that ContinueSessionRecord uses when it does not rebuild,
        // here together with a looped cue.
        c.CreateListRoutine().Start(c);
        if (c.audio) c.audio->PlayLooped(kListSequenceCue); }},
    Controller::SocketEvent{texts::kEvtRestoreLayout, Payload::Ignored, &RestoreLayout},
    Controller::SocketEvent{texts::kEvtOpenPanelCue3, Payload::Ignored, [](Controller& c, const Json&) {
        OpenEventPanel(c, kEventPanelCue1, c.eventPanel1.Get()); }},
    Controller::SocketEvent{texts::kEvtShowPanelGroups, Payload::Ignored, [](Controller& c, const Json&) {
        c.ShowPanelGroups(); }},
    Controller::SocketEvent{texts::kEvtClaim, Payload::Object, [](Controller& c, const Json& p) {
        // The payload belongs to ApplySocketEvent and ends when that call returns, while the
        // routine goes on over later frames. A routine made from p must therefore hold its own
        // copy of what it reads later; this applies to the other rows that pass p to a Create
        // method as well.
        RunOnHost(c, texts::kEvtClaim, c.CreateClaimRoutine(p)); }},
    Controller::SocketEvent{texts::kEvtNumberStep, Payload::Integer, [](Controller& c, const Json& p) {
        // Cannot fail on the type: for an Integer row ReadPayload hands over a value it has
        // already read as int.
        RunOnHost(c, texts::kEvtNumberStep, c.CreateNumberStepRoutine(p.get<int>())); }},
    Controller::SocketEvent{texts::kEvtFadeInPanel, Payload::Ignored, &FadeInPanel},
    Controller::SocketEvent{texts::kEvtOpenPanelWithCueA, Payload::Ignored, [](Controller& c, const Json&) {
        c.OpenPanelWithCue(kCuePanelA); }},
    Controller::SocketEvent{texts::kEvtOpenPanelWithCueB, Payload::Ignored, [](Controller& c, const Json&) {
        c.OpenPanelWithCue(kCuePanelB); }},
    Controller::SocketEvent{texts::kEvtInfoPanelAside, Payload::Ignored, [](Controller& c, const Json&) {
        c.SlideInfoPanelAside(); }},
    Controller::SocketEvent{texts::kEvtMatchResultMode2, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyMatchResultMode2(p); }},
    Controller::SocketEvent{texts::kEvtSeatHandUpdate, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplySeatHandUpdate(p); }},
    Controller::SocketEvent{texts::kEvtScoreReveal3, Payload::Object, [](Controller& c, const Json& p) {
        // The test comes first, so with no room view shown or pending the routine is not even
        // created.
        if (RoomInPlay(c, texts::kEvtScoreReveal3)) c.StartCoroutine(c.CreateScoreRevealRoutine3(p)); }},
    Controller::SocketEvent{texts::kEvtMatchEnd, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyMatchEnd(p); }},
    Controller::SocketEvent{texts::kEvtTurnStart, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyTurnStart(p, true); }},
    Controller::SocketEvent{texts::kEvtTurnStartAlt, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyTurnStartAlt(p, true); }},
    Controller::SocketEvent{texts::kEvtScoredClaim, Payload::Object, [](Controller& c, const Json& p) {
        c.StartCoroutine(c.CreateScoredClaimRoutine(p)); }},
    Controller::SocketEvent{texts::kEvtHelperEffect, Payload::Object, &HelperEffect},
    Controller::SocketEvent{texts::kEvtBindListWithFade, Payload::Array, [](Controller& c, const Json& p) {
        BindList(c, texts::kEvtBindListWithFade, p, true); }},
    Controller::SocketEvent{texts::kEvtShowPanelA, Payload::Ignored, [](Controller& c, const Json&) {
        c.ShowPanelFromEventA(); }},
    Controller::SocketEvent{texts::kEvtShowPanelB, Payload::Ignored, [](Controller& c, const Json&) {
        c.ShowPanelFromEventB(); }},
    Controller::SocketEvent{texts::kEvtShowPanelC, Payload::Ignored, [](Controller& c, const Json&) {
        c.ShowPanelFromEventC(); }},
    Controller::SocketEvent{texts::kEvtOpenPanelCue30, Payload::Ignored, [](Controller& c, const Json&) {
        OpenEventPanel(c, kEventPanelCue2, c.eventPanel2.Get()); }},
    Controller::SocketEvent{texts::kEvtOpenPanelCue31, Payload::Ignored, [](Controller& c, const Json&) {
        OpenEventPanel(c, kEventPanelCue3, c.eventPanel3.Get()); }},
    Controller::SocketEvent{texts::kEvtTurnResult, Payload::Object, [](Controller& c, const Json& p) {
        // Shares the RoomInPlay test with kEvtScoreReveal3; the other result rows apply whether or
        // not the room view is shown.
        if (RoomInPlay(c, texts::kEvtTurnResult)) c.ApplyTurnResult(p); }},
    Controller::SocketEvent{texts::kEvtModeCommand, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyModeCommand(p); }},
    Controller::SocketEvent{texts::kEvtHelperUse, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyHelperUse(p); }},
    Controller::SocketEvent{texts::kEvtMatchResultMode1, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyMatchResultMode1(p); }},
    Controller::SocketEvent{texts::kEvtMatchResult, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyMatchResult(p); }},
    Controller::SocketEvent{texts::kEvtCellResult, Payload::Object, [](Controller& c, const Json& p) {
        StartBoardSequence(c, c.CreateCellResultRoutine(p)); }},
    Controller::SocketEvent{texts::kEvtTimedSequenceA, Payload::Object, [](Controller& c, const Json&) {
        // Set by hand because this sequence is started through its own Start instead of
        // StartBoardSequence. kEvtTimedSequenceB starts the same sequence without touching the
        // flag, and that is the only difference between the two rows.
        c.boardEffectRunning = true;
        c.CreateSendRequestRoutine().Start(c); }},
    Controller::SocketEvent{texts::kEvtCaptureA, Payload::Object, [](Controller& c, const Json& p) {
        // Both capture rows run one routine and differ only in the mode text, which is passed as a
        // string of its own rather than as a reference to the constant.
        StartBoardSequence(c, c.CreateCaptureRoutine(p, std::string(texts::kCaptureModeA))); }},
    Controller::SocketEvent{texts::kEvtCaptureB, Payload::Object, [](Controller& c, const Json& p) {
        StartBoardSequence(c, c.CreateCaptureRoutine(p, std::string(texts::kCaptureModeB))); }},
    Controller::SocketEvent{texts::kEvtScoreReveal, Payload::Object, [](Controller& c, const Json& p) {
        StartBoardSequence(c, c.CreateScoreRevealRoutine(p)); }},
    Controller::SocketEvent{texts::kEvtListedEffect, Payload::Object, [](Controller& c, const Json& p) {
        c.ShowListedEffect(p); }},
    Controller::SocketEvent{texts::kEvtBindList, Payload::Array, [](Controller& c, const Json& p) {
        // Same binding as kEvtBindListWithFade, only without the fade; both report an empty array
        // as an error.
        BindList(c, texts::kEvtBindList, p, false); }},
    Controller::SocketEvent{texts::kEvtTimedSequenceB, Payload::Object, [](Controller& c, const Json&) {
        c.CreateSendRequestRoutine().Start(c); }},
    Controller::SocketEvent{texts::kEvtExchange, Payload::Object, [](Controller& c, const Json& p) {
        c.StartCoroutine(c.CreateExchangeRoutine(p)); }},
    Controller::SocketEvent{texts::kEvtSoundSequence, Payload::Object, [](Controller& c, const Json& p) {
        c.StartSoundSequence(p); }},
    Controller::SocketEvent{texts::kEvtCellReveal, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyCellReveal(p); }},
    Controller::SocketEvent{texts::kEvtTimedSequenceC, Payload::Object, [](Controller& c, const Json& p) {
        // The search time-out, kept as the pending routine so that a cancel or a joined room stops it.
        c.StopCoroutine(c.pendingRoutine);
        // The old routine is stopped before its handle is overwritten; otherwise it would run on
        // with nothing left to stop it by. ApplySessionRecord stops the same handle when a session
        // arrives.
        c.pendingRoutine = c.CreateTextRoutine(engine::Dump(p)).Start(c); }},
    Controller::SocketEvent{texts::kEvtRecordBroadcast, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyRecordBroadcast(p); }},
    Controller::SocketEvent{texts::kEvtStatusCaption, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyStatusCaption(p); }},
    Controller::SocketEvent{texts::kEvtRoomJoin, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyRoomJoin(p); }},
    Controller::SocketEvent{texts::kEvtNamedToggle, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyNamedToggle(p); }},
    Controller::SocketEvent{texts::kEvtImageCard, Payload::Object, [](Controller& c, const Json& p) {
        c.SpawnImageCardFromPayload(p); }},
    Controller::SocketEvent{texts::kEvtMessageLine, Payload::Object, [](Controller& c, const Json& p) {
        c.AddMessageLine(p); }},
    Controller::SocketEvent{texts::kEvtRoomUpdate, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyRoomUpdate(p); }},
    Controller::SocketEvent{texts::kEvtServerNotice, Payload::Text, [](Controller& c, const Json& p) {
        c.ShowServerNotice(p.get<std::string>()); }},
    Controller::SocketEvent{texts::kEvtLeaveNotice, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyLeaveNotice(p); }},
    Controller::SocketEvent{texts::kEvtRoomMembers, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyRoomMembers(p); }},
    Controller::SocketEvent{texts::kEvtRoomHostChange, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyRoomHostChange(p); }},
    Controller::SocketEvent{texts::kEvtFeedDetails, Payload::Object, [](Controller& c, const Json& p) {
        c.ShowFeedDetails(p); }},
    Controller::SocketEvent{texts::kEvtFeedHighlight1, Payload::Object, [](Controller& c, const Json& p) {
        // The three highlight rows share one method and differ only in the number they pass: 1, 0
        // and 2, in table order.
        c.HighlightFeedEntry(p, 1); }},
    Controller::SocketEvent{texts::kEvtFeedHighlight0, Payload::Object, [](Controller& c, const Json& p) {
        c.HighlightFeedEntry(p, 0); }},
    Controller::SocketEvent{texts::kEvtFeedHighlight2, Payload::Object, [](Controller& c, const Json& p) {
        c.HighlightFeedEntry(p, 2); }},
    Controller::SocketEvent{texts::kEvtFeedEntryUpdate, Payload::Object, [](Controller& c, const Json& p) {
        if (FeedListPanel* panel = FeedPanel(c, texts::kEvtFeedEntryUpdate)) panel->ApplyEntryUpdate(p); }},
    Controller::SocketEvent{texts::kEvtFeedEntryAdd, Payload::Object, [](Controller& c, const Json& p) {
        if (FeedListPanel* panel = FeedPanel(c, texts::kEvtFeedEntryAdd)) panel->AddEntry(p); }},
    Controller::SocketEvent{texts::kEvtFeedEntryRemove, Payload::Object, [](Controller& c, const Json& p) {
        if (FeedListPanel* panel = FeedPanel(c, texts::kEvtFeedEntryRemove)) panel->RemoveEntry(p); }},
    Controller::SocketEvent{texts::kEvtFeedItemRemove, Payload::Object, [](Controller& c, const Json& p) {
        c.RemoveFeedItem(p); }},
    Controller::SocketEvent{texts::kEvtSearchStatus, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplySearchStatus(p); }},
    Controller::SocketEvent{texts::kEvtRoomRecord, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyRoomRecord(p); }},
    Controller::SocketEvent{texts::kEvtRoomPlayersOpen, Payload::Array, [](Controller& c, const Json& p) {
        if (RoomPlayersView* view = RoomPlayers(c, texts::kEvtRoomPlayersOpen)) view->Open(p); }},
    Controller::SocketEvent{texts::kEvtRoomPlayersUpdate, Payload::Object, [](Controller& c, const Json& p) {
        if (RoomPlayersView* view = RoomPlayers(c, texts::kEvtRoomPlayersUpdate)) view->ApplyUpdate(p); }},
    Controller::SocketEvent{texts::kEvtRoomPlayersRows, Payload::Array, [](Controller& c, const Json& p) {
        if (RoomPlayersView* view = RoomPlayers(c, texts::kEvtRoomPlayersRows)) view->BuildRows(p); }},
    Controller::SocketEvent{texts::kEvtRecordMarkerHide, Payload::Integer, [](Controller& c, const Json& p) {
        c.HideRecordMarker(p.get<int>()); }},
    Controller::SocketEvent{texts::kEvtRecordMarkerShow, Payload::Object, &RecordMarkerShow},
    Controller::SocketEvent{texts::kEvtNumberLabel, Payload::Integer, [](Controller& c, const Json& p) {
        // The trailing false is the row's logged flag. It keeps this event out of both the applied
        // line in ApplySocketEvent and the catch-all line in LogAnyEvent.
        c.SetNumberLabel(p.get<int>()); }, false},
    Controller::SocketEvent{texts::kEvtSessionPayload, Payload::Object, [](Controller& c, const Json& p) {
        // This path passes start 0, so a session that arrives as an event refreshes the panels and
        // starts the list sequence without rebuilding the rows.
        c.ApplySessionPayload(p); }},
    Controller::SocketEvent{texts::kEvtListRecord, Payload::Object, [](Controller& c, const Json& p) {
        c.ApplyListRecord(p); }},
    Controller::SocketEvent{texts::kEvtSessionPopup, Payload::Ignored, [](Controller& c, const Json&) {
        c.OpenSessionPopup(); }},
    Controller::SocketEvent{texts::kEvtMessagePopup, Payload::Object, [](Controller& c, const Json& p) {
        // The record lives in this function only, so the popup gets a pointer that is valid just
        // for the PopUp call. An unreadable record has already been logged by ReadRecord.
        const auto record = ReadRecord<MessagePopupRecord>(c, texts::kEvtMessagePopup, p);
        if (!record) return;
        if (MessagePopup* popup = MessagePopup::Instance()) popup->PopUp(&*record);
        else Log::Error(texts::kNoMessagePopup, &c); }},
    Controller::SocketEvent{texts::kEvtKindToggle, Payload::Text, [](Controller& c, const Json& p) {
        if (KindTogglePanel* panel = KindTogglePanel::Instance()) panel->ApplyKindAndShow(p.get<std::string>());
        else Log::Error(texts::kNoKindPanel, &c); }},
    Controller::SocketEvent{texts::kEvtSessionEnded, Payload::Ignored, &SessionEnded},
    Controller::SocketEvent{texts::kEvtModeSwitchSlide, Payload::Object, [](Controller& c, const Json& p) {
        if (ModeSwitchView* view = ModeSwitchView::Instance()) view->SlideInPanel(p);
        else Log::Error(texts::kNoModeSwitchView, &c); }},
};
// clang-format on

// What the continuation hands its target: the payload read as the event says, or none (one error line).
std::optional<Json> ReadPayload(Controller& self, const Controller::SocketEvent& event, const std::string& text) {
    switch (event.payload) {
        case Payload::Ignored:
            // The text is not parsed at all, so an event without a useful payload still applies
            // when its text is empty or malformed.
            return Json();
        case Payload::Text:
            // Handed over exactly as received, including quotes around a JSON string; a target
            // that does not want them removes them itself, as ServerContinuation does.
            return Json(text);
        case Payload::Object:
        case Payload::Array: {
            engine::ParseResult parsed = engine::TryParse(text);
            const bool object = event.payload == Payload::Object;
            // Parsing alone is not enough; the top level must match the row. For an Object row, {}
            // passes while [] is refused, and an Array row has it the other way round. Broken JSON
            // ends in the same error line as a wrong form.
            if (parsed.ok() && (object ? parsed.value.is_object() : parsed.value.is_array()))
                return std::move(parsed.value);
            Log::Error(FormatText(object ? texts::kEventNotObject : texts::kEventNotArray, {event.name}), &self);
            return std::nullopt;
        }
        case Payload::Integer: {
            engine::ParseResult parsed = engine::TryParse(text);
            // The value is rebuilt as a plain int, so the rows can call get<int>() without a
            // check. The text 12 becomes the number 12; text that does not parse ends in the error
            // line below.
            if (std::optional<int> value = parsed.ok() ? engine::AsInt(parsed.value) : std::nullopt) return Json(*value);
            Log::Error(FormatText(texts::kEventNotInteger, {event.name}), &self);
            return std::nullopt;
        }
    }
    // Each known payload form returns inside the switch; this covers a value outside the
    // enumeration.
    return std::nullopt;
}

}  // namespace

// The span looks into a table with static storage, so it stays valid for the whole run.
std::span<const Controller::SocketEvent> OnlineGameController::SocketEvents() { return kEvents; }

void OnlineGameController::RegisterSocketEvents() {
    // The controller's own socket takes precedence; the shared instance is the fallback. With
    // neither, nothing is subscribed.
    SocketManager* manager = socket ? socket.Get() : SocketManager::Instance();
    if (!manager) return Log::Error(FormatText(texts::kNoSocket, {kCatchAllKey}), this);
    manager->OnAny(&OnlineGameController::LogAnyEvent, kCatchAllKey);
    // The pong handler goes to the shared instance, while the rows below go to the manager chosen
    // above, which can be another object when the controller has its own socket.
    if (SocketManager* kept = SocketManager::Instance()) SubscribeSocketEvents(*kept);
    for (const SocketEvent& event : kEvents) {
        // Capturing the row by reference is sound because kEvents outlives every handler. The
        // controller is held as a Ref, since events can still arrive after it is gone.
        manager->On(event.name, [self = engine::Ref<OnlineGameController>(this), &event](const std::string& text) {
            // Network thread: the text is copied into the continuation; nothing here reads the controller.
            MainThreadDispatcher::Enqueue([self, &event, text] {
                // The Ref is resolved only here, on the main thread, at the moment of use; an
                // event for a controller that has gone is dropped silently.
                if (OnlineGameController* controller = self.Get()) controller->ApplySocketEvent(event, text);
            });
        });
    }
}

// Reads, logs and applies one event, in that order. A payload of the wrong form ends the call
// before the row's function runs, and ReadPayload has already written the error.
void OnlineGameController::ApplySocketEvent(const SocketEvent& event, const std::string& text) {
    std::optional<Json> payload = ReadPayload(*this, event, text);
    if (!payload) return;
    // Logged before the target runs, so the payload that made a target throw can be found just
    // above the error line.
    if (event.logged) Log::Info(FormatText(texts::kEventApplied, {event.name, engine::Dump(*payload)}), this);
    // A target that throws on what the server sent costs one line; the dispatcher's drain goes on.
    try {
        // Only exceptions derived from std::exception are caught, and nothing is rolled back: what
        // the target changed before throwing stays changed.
        event.apply(*this, *payload);
    } catch (const std::exception& error) {
        Log::Error(FormatText(texts::kEffectFailed, {event.name, error.what()}), this);
    }
}

// Sees events by name whether or not they have a row, so one that no row handles still leaves a
// trace. It is given no controller, so its log line carries no context object. An ordinary row's
// event shows up twice: here, and again when it is applied.
void OnlineGameController::LogAnyEvent(const std::string& name, const Json& value) {
    if (name == texts::kEvtPong) return;
    // Searches the table for a row that opted out of logging, such as kEvtNumberLabel; names that
    // are not in the table fall through to the log.
    for (const SocketEvent& event : kEvents)
        if (!event.logged && event.name == name) return;
    Log::Info(FormatText(texts::kAnyEvent, {name, engine::Dump(value)}));
}

void OnlineGameController::SubscribeSocketEvents(SocketManager& socket) {
    socket.On(texts::kEvtPong, &OnlineGameController::OnPongEvent);
}

void OnlineGameController::OnPongEvent(const std::string&) {
    // The watch is stopped right away, before anything is queued, so the wait for the main thread
    // does not count towards the measured time.
    const std::optional<std::int64_t> ms = ThresholdColorLabel::PingWatch().Stop();
    // A pong for which the watch gives no time leaves the label as it is.
    if (!ms) return;
    // Only the number crosses to the main thread; the label is looked up there, when the task
    // runs, because it may have come or gone in the meantime.
    MainThreadDispatcher::Enqueue([value = *ms] {
        if (ThresholdColorLabel* label = ThresholdColorLabel::Instance()) label->SetValue(value);
    });
}

}  // namespace mossgrove

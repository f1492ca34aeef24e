/*
 * Defines constants and one small record type, with no functions: event names, payload keys, child
 * names and paths, player-facing captions and log formats. An event name picks the payload, the
 * keys read its parts, the child names find the objects to change, and the log formats report what
 * was applied or lacking. The constants are compile-time views of string literals, so they own
 * nothing and stay valid for the whole run. ControllerTexts.h fills the same namespace, so a
 * constant name used there cannot be defined again here with another value.
 */
#pragma once
// Fixed texts of the server events the controller subscribes: event names, payload keys and the lines its
// continuations log. Included by online/OnlineTexts.h.
#include <string_view>

#include "core/CoreTexts.h"

namespace mossgrove::online_texts {

// ---- Event names ----

// The latency reply is kEvtPong (online/OnlineTexts.h). Every name is distinct.
// clang-format off
inline constexpr std::string_view kEvtRoomPanelState = "roomPanelState";
// The quoted text is what the server sends, so it has to match letter for letter, including case.
// The constant can be renamed freely within the code; the text can only change together with the
// server, and the compiler does not notice a mismatch.
inline constexpr std::string_view kEvtRoomPanelText = "roomPanelText";
inline constexpr std::string_view kEvtServerContinuation = "serverContinuation";
inline constexpr std::string_view kEvtHideKeyedMarker = "hideKeyedMarker";
inline constexpr std::string_view kEvtListSequenceStart = "listSequenceStart";
inline constexpr std::string_view kEvtRestoreLayout = "restoreLayout";
inline constexpr std::string_view kEvtOpenPanelCue3 = "openPanelCue3";
inline constexpr std::string_view kEvtShowPanelGroups = "showPanelGroups";
inline constexpr std::string_view kEvtClaim = "claim";
inline constexpr std::string_view kEvtNumberStep = "numberStep";
inline constexpr std::string_view kEvtFadeInPanel = "fadeInPanel";
inline constexpr std::string_view kEvtOpenPanelWithCueA = "openPanelWithCueA";
inline constexpr std::string_view kEvtOpenPanelWithCueB = "openPanelWithCueB";
inline constexpr std::string_view kEvtInfoPanelAside = "infoPanelAside";
inline constexpr std::string_view kEvtMatchResultMode2 = "matchResultMode2";
inline constexpr std::string_view kEvtSeatHandUpdate = "seatHandUpdate";
inline constexpr std::string_view kEvtScoreReveal3 = "scoreReveal3";
inline constexpr std::string_view kEvtMatchEnd = "matchEnd";
// Names have to be compared whole, never by their beginning: "turnStart" also begins
// "turnStartAlt", as "scoreReveal" begins "scoreReveal3", "bindList" begins "bindListWithFade" and
// "matchResult" begins both of its mode variants.
inline constexpr std::string_view kEvtTurnStart = "turnStart";
inline constexpr std::string_view kEvtTurnStartAlt = "turnStartAlt";
inline constexpr std::string_view kEvtScoredClaim = "scoredClaim";
inline constexpr std::string_view kEvtHelperEffect = "helperEffect";
inline constexpr std::string_view kEvtBindListWithFade = "bindListWithFade";
inline constexpr std::string_view kEvtShowPanelA = "showPanelA";
inline constexpr std::string_view kEvtShowPanelB = "showPanelB";
inline constexpr std::string_view kEvtShowPanelC = "showPanelC";
inline constexpr std::string_view kEvtOpenPanelCue30 = "openPanelCue30";
inline constexpr std::string_view kEvtOpenPanelCue31 = "openPanelCue31";
inline constexpr std::string_view kEvtTurnResult = "turnResult";
inline constexpr std::string_view kEvtModeCommand = "modeCommand";
inline constexpr std::string_view kEvtHelperUse = "helperUse";
inline constexpr std::string_view kEvtMatchResultMode1 = "matchResultMode1";
inline constexpr std::string_view kEvtMatchResult = "matchResult";
inline constexpr std::string_view kEvtCellResult = "cellResult";
inline constexpr std::string_view kEvtTimedSequenceA = "timedSequenceA";
inline constexpr std::string_view kEvtCaptureA = "captureA";
inline constexpr std::string_view kEvtCaptureB = "captureB";
inline constexpr std::string_view kEvtScoreReveal = "scoreReveal";
inline constexpr std::string_view kEvtListedEffect = "listedEffect";
inline constexpr std::string_view kEvtBindList = "bindList";
inline constexpr std::string_view kEvtTimedSequenceB = "timedSequenceB";
inline constexpr std::string_view kEvtExchange = "exchange";
inline constexpr std::string_view kEvtSoundSequence = "soundSequence";
inline constexpr std::string_view kEvtCellReveal = "cellReveal";
inline constexpr std::string_view kEvtTimedSequenceC = "timedSequenceC";
inline constexpr std::string_view kEvtRecordBroadcast = "recordBroadcast";
inline constexpr std::string_view kEvtStatusCaption = "statusCaption";
inline constexpr std::string_view kEvtRoomJoin = "roomJoin";
inline constexpr std::string_view kEvtNamedToggle = "namedToggle";
inline constexpr std::string_view kEvtImageCard = "imageCard";
inline constexpr std::string_view kEvtMessageLine = "messageLine";
inline constexpr std::string_view kEvtRoomUpdate = "roomUpdate";
inline constexpr std::string_view kEvtServerNotice = "serverNotice";
inline constexpr std::string_view kEvtLeaveNotice = "leaveNotice";
inline constexpr std::string_view kEvtRoomMembers = "roomMembers";
inline constexpr std::string_view kEvtRoomHostChange = "roomHostChange";
inline constexpr std::string_view kEvtFeedDetails = "feedDetails";
inline constexpr std::string_view kEvtFeedHighlight1 = "feedHighlight1";
inline constexpr std::string_view kEvtFeedHighlight0 = "feedHighlight0";
inline constexpr std::string_view kEvtFeedHighlight2 = "feedHighlight2";
inline constexpr std::string_view kEvtFeedEntryUpdate = "feedEntryUpdate";
inline constexpr std::string_view kEvtFeedEntryAdd = "feedEntryAdd";
inline constexpr std::string_view kEvtFeedEntryRemove = "feedEntryRemove";
inline constexpr std::string_view kEvtFeedItemRemove = "feedItemRemove";
inline constexpr std::string_view kEvtSearchStatus = "searchStatus";
inline constexpr std::string_view kEvtRoomRecord = "roomRecord";
inline constexpr std::string_view kEvtRoomPlayersOpen = "roomPlayersOpen";
inline constexpr std::string_view kEvtRoomPlayersUpdate = "roomPlayersUpdate";
inline constexpr std::string_view kEvtRoomPlayersRows = "roomPlayersRows";
inline constexpr std::string_view kEvtRecordMarkerHide = "recordMarkerHide";
inline constexpr std::string_view kEvtRecordMarkerShow = "recordMarkerShow";
inline constexpr std::string_view kEvtNumberLabel = "numberLabel";
inline constexpr std::string_view kEvtSessionPayload = "sessionPayload";
inline constexpr std::string_view kEvtListRecord = "listRecord";
inline constexpr std::string_view kEvtSessionPopup = "sessionPopup";
inline constexpr std::string_view kEvtMessagePopup = "messagePopup";
inline constexpr std::string_view kEvtKindToggle = "kindToggle";
inline constexpr std::string_view kEvtSessionEnded = "sessionEnded";
inline constexpr std::string_view kEvtModeSwitchSlide = "modeSwitchSlide";
// clang-format on

// ---- Dispatch ----

// The catch-all: logged on the network thread, so without context.
inline constexpr std::string_view kAnyEvent = "Controller: event '{}': {}";
// Logged by a continuation with the controller as context.
inline constexpr std::string_view kEventApplied = "event '{}' applied: {}";
// This line and the next two tell of a payload of the wrong JSON kind, which differs from an empty
// one: [] is still an array, and an empty list has its own line, kBindListEmpty.
inline constexpr std::string_view kEventNotObject = "event '{}': the payload is not an object";
inline constexpr std::string_view kEventNotArray = "event '{}': the payload is not an array";
// In JSON terms neither 2.5 nor the quoted text "7" is a whole number, so events that carry a bare
// number need it sent unquoted and without a fraction.
inline constexpr std::string_view kEventNotInteger = "event '{}': the payload is not a whole number";

// ---- Event rows ----

// A member who joined the room (its id, name, two display numbers and picture; absent numbers read as 0)
// and a member who left (its id): the room panel opens and closes that member's dialog.
inline constexpr std::string_view kMemberJoinedId = "memberId";
// The parts are read by key, so the order of these constants says nothing about the order in the
// payload; the second display number stands after the picture here.
inline constexpr std::string_view kMemberJoinedName = "name";
inline constexpr std::string_view kMemberJoinedFirst = "first";
inline constexpr std::string_view kMemberJoinedPicture = "picture";
inline constexpr std::string_view kMemberJoinedSecond = "second";
// Spelled like kMemberJoinedId but kept apart, because it belongs to another payload. The id under
// it has to be the one the member joined with, or the dialog opened for that member cannot be
// matched.
inline constexpr std::string_view kMemberLeftId = "memberId";
inline constexpr std::string_view kContinuationEmpty = "the server's continuation has no text";
// The lines for continuing a session cover its stages: no text to continue with, the start, no web
// service, and then either the applied record or the failure with its reason.
inline constexpr std::string_view kContinuationStarted = "continuing the session with the server's text";
inline constexpr std::string_view kContinuationNoService = "no web service to continue the session with";
inline constexpr std::string_view kContinuationApplied = "the session continued with the server's record";
inline constexpr std::string_view kContinuationFailed = "the session did not continue: {}";
inline constexpr std::string_view kKeyedObjectMissing = "no object with the id '{}'";
// Looked up below the object found by id. The two failures therefore have separate lines:
// kKeyedObjectMissing when the id matches nothing, kKeyedMarkerMissing when the object exists but
// its marker image does not.
inline constexpr std::string_view kKeyedMarkerPath = "Marker";
inline constexpr std::string_view kKeyedMarkerMissing = "object '{}' has no marker image";
inline constexpr std::string_view kKeyedMarkerHidden = "marker of '{}' hidden";
inline constexpr std::string_view kNoLayoutSnapshotToRestore = "no layout snapshot to restore";
inline constexpr std::string_view kNoFadePanel = "no fade panel";
inline constexpr std::string_view kFadePanelShown = "fade panel shown";
inline constexpr std::string_view kNoCoroutineHost = "no coroutine host: '{}' not run";
// The placeholder takes the event's name, so several events can share the line. kRoomRecordIgnored
// gives the same reason for the room record in fixed words.
inline constexpr std::string_view kRoomViewHidden = "event '{}' ignored: the room view is hidden";
inline constexpr std::string_view kNoJsonBinderFor = "no JSON binder for '{}'";
inline constexpr std::string_view kBindListEmpty = "event '{}': the list is empty";
// Takes the event name first and the reason second: "listRecord" and "no id" give "event
// 'listRecord': no id". Both are texts, so exchanging them still compiles and only garbles the
// log.
inline constexpr std::string_view kRecordUnreadable = "event '{}': {}";
inline constexpr std::string_view kMarkerIdKey = "id";
inline constexpr std::string_view kMarkerTextKey = "text";
inline constexpr std::string_view kMarkerNoText = "record marker {} without a text";
inline constexpr std::string_view kNoKindPanel = "no kind toggle panel";
inline constexpr std::string_view kNoRoomPanel = "no room panel controller";
inline constexpr std::string_view kNoMessagePopup = "no message popup";
inline constexpr std::string_view kNoModeSwitchView = "no mode switch view";
inline constexpr std::string_view kNoFeedPanel = "no feed list panel for '{}'";
inline constexpr std::string_view kNoRoomPlayers = "no room players view for '{}'";
inline constexpr std::string_view kSessionEndedToast = "Your session has ended. Please sign in again.";
// The capture modes have the same texts as the events kEvtCaptureA and kEvtCaptureB but are
// separate constants. A change to an event's wire name does not carry over to the mode, nor the
// other way round.
inline constexpr std::string_view kCaptureModeA = "captureA";
inline constexpr std::string_view kCaptureModeB = "captureB";

}  // namespace mossgrove::online_texts

namespace mossgrove::online_texts {

// ---- Event effects ----

inline constexpr std::string_view kEffectNoPayload = "{}: no payload object";
inline constexpr std::string_view kEffectUnreadable = "{}: the payload does not read: {}";
// The effect lines begin with the effect's name, without the word "event" or quotes. For example,
// "cellReveal" and "no cell" give "cellReveal failed: no cell".
inline constexpr std::string_view kEffectFailed = "{} failed: {}";
inline constexpr std::string_view kNoNumberLabel = "no number label";
// A named toggle: its name (first letter upper-cased to the child's name) and its state.
inline constexpr std::string_view kToggleNameKey = "name";
inline constexpr std::string_view kToggleFlagKey = "on";
// The two lists are named here, while a toggle's own child name is derived from the payload. Only
// the first letter changes: "timerBar" becomes "TimerBar", so the remaining letters must already
// have the child's spelling.
inline constexpr std::string_view kToggleListA = "ListA";
inline constexpr std::string_view kToggleListB = "ListB";
inline constexpr std::string_view kToggleMarker = "Check";
// These are sprite names without a file extension. The two differ in their last digit alone, and
// exchanging them would show each toggle in the opposite state without any error.
inline constexpr std::string_view kToggleOnSprite = "sprites/entry-1";
inline constexpr std::string_view kToggleOffSprite = "sprites/entry-2";
inline constexpr std::string_view kToggleNoName = "named toggle without a name";
inline constexpr std::string_view kNoToggleContainer = "no toggle container";
inline constexpr std::string_view kToggleNotFound = "no toggle named '{}'";
inline constexpr std::string_view kLeaveNoticeFlagKey = "notify";
inline constexpr std::string_view kLeaveNoticeToast = "A player left the room.";
inline constexpr std::string_view kServerNoticeEmpty = "server notice without a text";
// Pairs the word the server sends with the sentence the player reads. Both members are views and
// own no text, so a row must be built from literals or other text that outlives it.
struct ServerNoticeText {
    std::string_view notice;
    // The second member in declaration order, which the rows of kServerNotices rely on. Both
    // members have the same type, so reordering them would compile and put the server's word in
    // front of the player.
    std::string_view toast;
};
// The array takes its length from its rows, so a new notice needs only a new row and no count. The
// notice words must stay distinct, as two rows with the same word would make the toast depend on
// the search order. For example, "kicked" stands for "You were removed from the room."
inline constexpr ServerNoticeText kServerNotices[] = {
    {"roomFull", "The room is full."},
    {"roomClosed", "The room was closed."},
    {"kicked", "You were removed from the room."},
    {"maintenance", "The server will restart shortly."},
};
inline constexpr std::string_view kStatusPlainType = "plain";
inline constexpr std::string_view kStatusCaptionPath = "Caption";
// This caption and the next are shown to the player, so rewording them changes the screen and not
// the log; kStatusCaptionPath names the child that holds them.
inline constexpr std::string_view kStatusCaptionA = "Waiting";
inline constexpr std::string_view kStatusCaptionB = "Ready";
inline constexpr std::string_view kNoStatusCaption = "the status view has no caption";
// A log format, not the event name, which is kEvtSearchStatus. The same pairing of an event name
// and a log line occurs with kModeCommand, kTurnResult and kListRecord.
inline constexpr std::string_view kSearchStatus = "search status: room '{}', found {}";
// The reasons for not starting a search have separate lines, so the log tells which one applied.
// This one covers two conditions, the lobby panel and a running request, and does not tell them
// apart.
inline constexpr std::string_view kSearchNotNowBusy = "search not started: the lobby panel is shown or a request runs";
inline constexpr std::string_view kSearchNotNowFound = "search not started: the room is found";
inline constexpr std::string_view kSearchNotNowRunning = "search not started: a search runs already";
inline constexpr std::string_view kMessageLineEmpty = "message line without a message";
inline constexpr std::string_view kNoLineParts = "no line prefab or line parent";
inline constexpr std::string_view kLineSender = "Sender";
inline constexpr std::string_view kLineMessage = "Message";
inline constexpr std::string_view kLineNoTexts = "the line has no sender or message text";
// The key under which a mode command names its command; kModeLayoutCommand is a value found there,
// not a further key.
inline constexpr std::string_view kModeCommandKey = "command";
inline constexpr std::string_view kModeLayoutCommand = "layout";
inline constexpr std::string_view kModeCommandEmpty = "mode command without a command";
inline constexpr std::string_view kModeCommand = "mode command '{}'";
inline constexpr std::string_view kNoFeedList = "no feed list for '{}'";
// A seat's hand: the seat number and the names of its cards' sprites, under kHandSpriteFolder.
inline constexpr std::string_view kHandSeatKey = "seat";
// Holds sprite names without their folder, so the payload stays independent of where the sprites
// are kept.
inline constexpr std::string_view kHandSpritesKey = "cards";
inline constexpr std::string_view kHandMarkerPath = "Marker";
inline constexpr std::string_view kHandContainerPath = "Hand";
inline constexpr std::string_view kHandGlowPath = "Glow";
// The closing slash is part of the text because a card's name is put straight after it: "oak"
// gives "sprites/hand/oak". Without the slash the result would be "sprites/handoak", which names
// nothing in the folder.
inline constexpr std::string_view kHandSpriteFolder = "sprites/hand/";
inline constexpr std::string_view kHandNoSeat = "no seat {} for the hand";
inline constexpr std::string_view kHandNoParts = "seat {} has no marker, hand or glow";
inline constexpr std::string_view kHandNoSprite = "no hand sprite '{}'";
inline constexpr std::string_view kRoomRecordEntering = "room record: entering the room";
inline constexpr std::string_view kRoomRecordSearching = "room record: searching";
inline constexpr std::string_view kRoomRecordIgnored = "room record ignored: the room view is hidden";
inline constexpr std::string_view kRoomOwnerKey = "owner";
inline constexpr std::string_view kRoomMembersKey = "members";
inline constexpr std::string_view kRoomMemberType = "player";
inline constexpr std::string_view kRoomOwner = "room owner '{}'";
inline constexpr std::string_view kRoomNoMembers = "room members without a member list";
// A path of two steps: the child "Header" and, below it, "HostLabel". Renaming or moving either
// object in the scene breaks the lookup, which kNoHostLabel reports.
inline constexpr std::string_view kHostLabelPath = "Header/HostLabel";
inline constexpr std::string_view kHostLabelOwner = "You host this room";
inline constexpr std::string_view kHostLabelMembers = "You host this room with friends";
inline constexpr std::string_view kNoHostLabel = "the room panel has no host label";
// Record, entry and kind each have a line of their own for when they are absent, so the log shows
// which part the payload lacked.
inline constexpr std::string_view kSoundRecordKey = "record";
inline constexpr std::string_view kSoundEntryKey = "entry";
inline constexpr std::string_view kSoundKindKey = "kind";
inline constexpr std::string_view kSoundNoRecord = "sound sequence without a record";
inline constexpr std::string_view kSoundNoEntry = "sound sequence without an entry";
inline constexpr std::string_view kSoundNoKind = "sound sequence without a kind";
inline constexpr std::string_view kBroadcastNoId = "record broadcast without an id";
inline constexpr std::string_view kListRecord = "list record '{}', '{}'";
inline constexpr std::string_view kNoListScreen = "no record list screen";

}  // namespace mossgrove::online_texts

namespace mossgrove::online_texts {

// ---- Cell reveal ----

inline constexpr std::string_view kRevealCellKey = "cell";
inline constexpr std::string_view kRevealChild = "Reveal";
inline constexpr std::string_view kRevealPartA = "SwingA";
inline constexpr std::string_view kRevealPartB = "SwingB";
inline constexpr std::string_view kRevealTinted = "Tint";
// The theme's colour names: cell 2 and 3 take the second and third, any other cell the first.
inline constexpr std::string_view kRevealColourA = core_texts::kKindName1;
// The colours are aliases of the names in core/CoreTexts.h, so a rename there reaches the reveal
// without an edit here. The choice does not run on past three: cell 4 takes the first colour
// again.
inline constexpr std::string_view kRevealColourB = core_texts::kKindName2;
inline constexpr std::string_view kRevealColourC = core_texts::kKindName3;
inline constexpr std::string_view kRevealNoCell = "cell reveal without a cell";
inline constexpr std::string_view kRevealNoView = "no view of cell {}";
// Differs from kRevealNoView: here the cell's view was found but has no child named by
// kRevealChild, which points to the view's structure and not to the cell number.
inline constexpr std::string_view kRevealNoChild = "the view of cell {} has no reveal child";

}  // namespace mossgrove::online_texts

namespace mossgrove::online_texts {

// ---- Turn and result effects ----

inline constexpr std::string_view kTurnPlayerKey = "player";
inline constexpr std::string_view kTurnOtherKey = "other";
inline constexpr std::string_view kTurnNumberKey = "number";
inline constexpr std::string_view kTurnNameKey = "name";
inline constexpr std::string_view kTurnSeatKey = "seat";
inline constexpr std::string_view kTurnPartKey = "turn";
inline constexpr std::string_view kTurnFirstKey = "first";
inline constexpr std::string_view kTurnSecondKey = "second";
inline constexpr std::string_view kTurnAllowedKey = "allowed";
inline constexpr std::string_view kTurnOffsetKey = "offset";
inline constexpr std::string_view kTurnSlotKey = "slot";
// The id lists have keys of their own next to "first" and "second", so reading "first" does not
// yield the ids.
inline constexpr std::string_view kTurnFirstIdsKey = "firstIds";
inline constexpr std::string_view kTurnSecondIdsKey = "secondIds";
inline constexpr std::string_view kTurnCellsKey = "cells";
// The active-turn label of the local player's turn, in the two turn kinds.
inline constexpr std::string_view kTurnLabelLocal = "Your turn";
inline constexpr std::string_view kTurnLabelLocalAlt = "Your move";
// Under the info panel: one child per slot, where a turn result's popup appears.
inline constexpr std::string_view kTurnSlotChildren = "Slots";
inline constexpr std::string_view kTurnNoPlayer = "turn without an acting player";
inline constexpr std::string_view kTurnNoName = "turn without the acting player's name";
inline constexpr std::string_view kTurnNoText = "turn without its text";
inline constexpr std::string_view kTurnNoOther = "turn without the second player";
inline constexpr std::string_view kTurnNoBoard = "no board for the turn's cell views";
inline constexpr std::string_view kTurnBadKind = "cell view of kind {} is not on the board";
// The order is cell, offset, kind, number of cells: 42, 2, 1 and 40 give "board cell 42 (offset 2,
// kind 1) outside the 40 cells". Numbers passed in another order still compile but blame the wrong
// value.
inline constexpr std::string_view kTurnBadCell = "board cell {} (offset {}, kind {}) outside the {} cells";
inline constexpr std::string_view kTurnResult = "turn result {}";
inline constexpr std::string_view kTurnNoSlot = "turn result without a slot";
inline constexpr std::string_view kTurnNoSlotChild = "no slot child under the info panel for the turn result";
inline constexpr std::string_view kTurnPopupAt = "turn result popup at slot child {}";
// The same text as kRevealCellKey, kept separate because the helper use and the cell reveal are
// different payloads and either may change alone.
inline constexpr std::string_view kHelperCellKey = "cell";
inline constexpr std::string_view kHelperUserKey = "user";
inline constexpr std::string_view kHelperNoCell = "helper use without a cell";
inline constexpr std::string_view kHelperNoUser = "helper use without a user";
inline constexpr std::string_view kHelperNoEntry = "no catalogue entry for cell {}";
inline constexpr std::string_view kHelperNoView = "no view of cell {}";
// Names the child that holds the label; kHelperLabel below is the wording for it. Only the wording
// can change without touching the scene.
inline constexpr std::string_view kHelperLabelPath = "Label";
inline constexpr std::string_view kHelperLabel = "Helper!";
inline constexpr std::string_view kResultRowImage = "Image";
inline constexpr std::string_view kResultShowing = "showing the match result";
inline constexpr std::string_view kResultPayload = "match result {}";
inline constexpr std::string_view kResultKey = "result";
inline constexpr std::string_view kResultStandingsKey = "standings";
inline constexpr std::string_view kResultWinnerKey = "winner";
inline constexpr std::string_view kResultPlayerAKey = "playerA";
inline constexpr std::string_view kResultPlayerBKey = "playerB";
inline constexpr std::string_view kResultModeTextKey = "mode";
// Lists the six parts of a first-mode result so they can be checked in one loop. It reuses the key
// constants, which must therefore be declared above it, and a renamed key stays in step. A part
// added to the payload is covered only once its key is listed here.
inline constexpr std::string_view kResultMode1Parts[] = {kResultKey,       kResultStandingsKey, kResultWinnerKey,
                                                         kResultPlayerAKey, kResultPlayerBKey,  kResultModeTextKey};
// The placeholder takes the missing key itself: for kResultWinnerKey the line reads "match result
// without its 'winner'".
inline constexpr std::string_view kResultNoPart = "match result without its '{}'";
// The two game modes a result record names, and the two outcomes the result effects hand on: the first
// outcome is a standings list (three players), the second a pair.
inline constexpr std::string_view kGameModeFirst = "classic";
// The winner sprites in ControllerTexts.h end in the same mode words but are spelled out there, so
// renaming a mode here does not rename its sprite.
inline constexpr std::string_view kGameModeSecond = "duel";
inline constexpr std::string_view kOutcomeFirst = "standings";
// An outcome is a different value from a game mode, though both come in twos. kOutcomeFirst also
// has the same text as kResultStandingsKey, but that one is a payload key and this pair is handed
// between the effects.
inline constexpr std::string_view kOutcomeSecond = "pair";
// The standings record's player list.
inline constexpr std::string_view kResultPlayersKey = "players";
// For a part that is present but does not parse, with its key and the reason; an absent part is
// reported through kResultNoPart.
inline constexpr std::string_view kResultPartUnreadable = "match result: '{}' does not read: {}";

}  // namespace mossgrove::online_texts

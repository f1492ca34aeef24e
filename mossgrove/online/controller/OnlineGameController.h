#pragma once
// The online match controller: one instance in the game scene, no static instance. The session client, the
// room views and the command router hold a reference to it that the scene sets. It holds the panels and
// views the lobby, room, turn and result flows touch, keeps the named counters on screen, builds the
// record rows, applies the server's session record and runs the server's commands.
//
//   if (int* stored = CounterField(*PlayerStore::prices, core_texts::kNamedCounterKey1))
//       controller->AddToCounter(core_texts::kNamedCounterKey1, *stored, -1);   // labels show the new value
//   controller->AcceptCommand(payload);   // queued until the command table is ready, then in arrival order
//
// Rules:
//   - Main thread only; the socket layer hands payloads over through the main-thread dispatcher.
//   - Counter values live in the player store's counter record (core/NamedCounters.h); the controller only
//     writes the value it is handed and shows it. Sums are taken in 64 bits and saturate to 0 .. INT_MAX.
//   - A missing scene reference is logged and the step stops, unless a step says that it is skipped.
//   - A server payload that does not read is one log line; the controller's state stays whole.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "online/ListingRecord.h"
#include "online/ResultPlayerEntry.h"
#include "online/controller/MatchSequences.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class TextMeshProUGUI;
class Texture2D;
class Transform;
}  // namespace engine

namespace mossgrove {

class AssetRegistry;
class AnimatedPanel;
class AudioManager;
class CommandRouter;
class CountdownFill;
class FeedbackPresenter;
class FeedListPanel;
class LayoutSnapshot;
class PlayerResponsePanel;
class PlayerSlotView;
class RemoteImageCache;
class RemoteImageView;
class RoomPanelController;
class RoomPlayersView;
class RoundSequencePlayer;
class SignUpForm;
class SocketManager;
class TimedToggle;
class UiEffects;
class UiJsonBinder;
struct MatchSummaryRecord;
struct RoomRecord;
struct SessionRecord;
struct UserDataRecord;

// One player of the room: the entry object (its speech bubble is a child), the seat, and whether messages of
// that player are hidden (no chat row, no bubble).
struct RoomPlayerEntry {
    engine::Ref<engine::GameObject> entry;
    int seat = 0;
    bool hideMessages = false;
};

// A row the controller builds: what AddRecordRow reads of a record.
struct ControllerRowRecord {
    std::string id;
    std::string title;
    std::string pictureName;
    int level = 0;
    int tier = 0;  // 1 to 3 colour the row's tier image
};
TERN_RECORD(ControllerRowRecord, id, title, pictureName, level, tier);

// The mode layout a mode command carries: the second mode marker shows when the first entry's flag is clear.
struct ModeLayoutEntry {
    bool flag = false;
};
TERN_RECORD(ModeLayoutEntry, flag);
struct ModeLayoutRecord {
    std::vector<ModeLayoutEntry> entries;
};
TERN_RECORD(ModeLayoutRecord, entries);

// One player's answer in a round result: how close it came to the target (0 .. 1; +infinity when the
// payload holds no entry) and when it was given (INT64_MAX when not known).
struct ScoreEntry {
    std::string key;
    engine::Json entry;  // null when the payload holds no object under the key
    double closeness = 0;
    std::int64_t answerTime = 0;
};

// What a result screen reads of the server's result: the round number (kept in the session store), the
// caption, the game mode (online_texts::kGameModeFirst or kGameModeSecond), the badge's picture name and
// the second mode's answers.
struct MatchResultRecord {
    int round = 0;
    std::string caption;
    std::string mode;
    std::string badge;
    std::vector<std::string> answers;
};
TERN_RECORD(MatchResultRecord, round, caption, mode, badge, answers);

class OnlineGameController : public engine::MonoBehaviour {
public:
    OnlineGameController();
    static void Reflect(engine::TypeBuilder& type);

    // ---- Counters (OnlineGameControllerCounters.cpp) ----

    // Label arrays 1 to 14. A key's array is given by core/NamedCounters.h: keys 9, 10 and 11 share array 12;
    // arrays 9 to 11 are written only by the profile panel (SetCounterLabels).
    using LabelArray = std::vector<engine::Ref<engine::TextMeshProUGUI>>;
    static constexpr int kCounterLabelArrays = 14;
    LabelArray counterLabels1, counterLabels2, counterLabels3, counterLabels4, counterLabels5, counterLabels6,
        counterLabels7, counterLabels8, counterLabels9, counterLabels10, counterLabels11, counterLabels12,
        counterLabels13, counterLabels14;

    // value becomes value + delta, taken in 64 bits and held to 0 .. INT_MAX; then every label bound to the
    // key shows it and one line logs the key, the delta and the new value. An empty key does nothing. A key
    // that is none of the thirteen still updates `value`, changes no label and logs one warning. Pass the
    // key's field of the player store's counter record (CounterField) as `value`.
    void AddToCounter(std::string_view key, int& value, int delta);
    // Every non-null label shows `value` in decimal digits; a null array does nothing.
    static void SetCounterLabels(LabelArray* labels, int value);
    // The player store's field of `key`; `local` (the caller's own copy, e.g. the number its label shows)
    // when the key has no field (none of the thirteen, or counter 11) or no profile has been applied yet.
    static int& CounterValue(std::string_view key, int& local);
    // A label's whole decimal number; none when it shows anything else.
    static std::optional<int> ReadCounterText(std::string_view text);
    // The same, 0 when it shows anything else.
    static int ParseCounterText(std::string_view text);
    // Label array n (1 to 14), or null.
    LabelArray* CounterLabels(int n);

    // ---- Panels (OnlineGameControllerPanels.cpp) ----

    engine::Ref<engine::GameObject> busyPopup;
    engine::Ref<engine::GameObject> roomPanel;
    engine::Ref<engine::GameObject> homePanel;
    engine::Ref<engine::GameObject> currentPanel;  // the panel now shown
    engine::Ref<AudioManager> audio;
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::GameObject> confirmPanel;
    engine::Ref<engine::GameObject> exitPanel;
    engine::Ref<engine::GameObject> endPanelGroup;
    engine::Ref<engine::GameObject> backdropGraphic;
    engine::Ref<engine::GameObject> panelGroupA;
    engine::Ref<engine::GameObject> panelGroupB;
    engine::Ref<engine::GameObject> panelGroupC;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::Transform> resultTransform;  // taken from resultPanel at start
    engine::Ref<engine::CanvasGroup> resultGroup;    // taken from resultPanel at start
    std::vector<engine::Ref<engine::Image>> avatarImages;
    // The eight panels opened with a sound cue, named by their cue.
    engine::Ref<engine::GameObject> panelCue7, panelCue27, panelCue28, panelCue29, panelCue30, panelCue31,
        panelCue53, panelCue55;

    // Takes the result panel's canvas group and transform, logs what the player store holds (never a token
    // value) and remembers the active state of every child of the three panel groups.
    void Initialize();
    // The active state of every child of the three panel groups, first seen value kept.
    const std::map<const engine::GameObject*, bool>& RememberedActiveStates() const { return remembered_; }
    void ShowPanelGroups();
    void OpenBusyPopup();
    void CloseBusyPopup();
    void SlideInfoPanelIn();
    void SlideInfoPanelAside();
    // Plays `cue` and opens the cue panel named by it (7, 27, 28, 29, 30, 31, 53 or 55); any other cue
    // logs a warning.
    void OpenPanelWithCue(int cue);
    // Play or stop a cue on the controller's sound manager; without one, one warning.
    void PlayCue(int cue);
    void StopCue(int cue);
    void ClosePanelByName(std::string_view name);
    void HideConfirmPanel();
    void HideExitPanel();
    void HideEndPanel();
    // The backdrop shown at full alpha.
    void ShowBackdropOpaque();
    // Scales the panel out and hides it at the end; a null panel does nothing.
    static constexpr float kLeavePanelSeconds = 0.6f;
    static void ScaleOutAndHide(engine::GameObject* panel, float seconds);
    // Fades the target's canvas group out (0.3 s) and hides it; a target without a canvas group is left.
    static void FadeOutAndHide(engine::GameObject* target);
    // Activates the target and fades its canvas group (added when missing) from 0 to 1.
    static void FadeInPanel(engine::GameObject* target, float seconds);
    // The result panel grows and fades out (0.4 s) and hides at the end, with cue 18 when asked; then the
    // result timer resets and the round's views are cleared (ClearRoundViews).
    void CloseResultPanel(bool withCue);
    engine::Tween resultTween;
    // Whether the lobby panel shows the turn highlight.
    static inline bool turnFlag = false;
    // The lobby panel's image back to white (0.3 s); turnFlag cleared.
    void ClearTurnHighlight();
    // Puts the slot layout back when the snapshot holds one.
    void RestoreLayoutIfShown();
    void LoadAvatar();
    void ApplyAvatarSprite(engine::Texture2D* texture);
    static void ShowNumberMessage(int value);
    // Opens `url` only when it is an https: address whose host is in allowedUrlHosts (any host when that list
    // is empty); anything else logs one warning and opens nothing. Initialize publishes urlHosts there.
    static void OpenUrl(std::string_view url);
    static inline std::vector<std::string> allowedUrlHosts;
    std::vector<std::string> urlHosts;
    // The round's views cleared: the tier cards back in their pose, the second piece map and the board
    // container's children destroyed, the round number view hidden at scale one and the result panel's
    // round number text (online_texts::kResultRoundNumber) emptied.
    engine::Ref<engine::GameObject> roundNumberView;
    void ClearRoundViews();
    // The close of CloseResultPanel with cue 18, the round's views cleared (the result timer is left), then
    // the turn's cell views fly to their board cells by the payload's board offset.
    void ResetRoundView(const engine::Json& payload);
    // Publishes turnLabelText and tints the lobby panel's image in kTurnColour over 0.3 s (earlier tweens
    // killed); turnFlag set; the entry label dimmed.
    static inline std::string turnLabelText;
    static constexpr engine::Color kTurnColour{1.0f, 0.84f, 0.45f, 1.0f};
    void SetActiveTurnLabel(std::string_view text);

    // ---- Rows (OnlineGameControllerRows.cpp) ----

    engine::Ref<engine::Transform> rowParentDefault;
    engine::Ref<engine::Transform> rowParentSecond;
    engine::Ref<engine::Transform> rowParentThird;
    engine::Ref<engine::GameObject> rowPrefab;
    engine::Ref<engine::GameObject> layoutRoot;
    engine::Ref<RemoteImageCache> imageSource;

    struct RowEntry {
        engine::Ref<engine::GameObject> row;
        int listType = 0;
    };
    // Rows by record id; a second row with the same id replaces the entry (the first row stays in its list).
    const std::map<std::string, RowEntry, std::less<>>& RowsById() const { return rowsById_; }
    // Builds one row from rowPrefab under the parent of the list type (2, 3, anything else: the default).
    void AddRecordRow(const ControllerRowRecord* record, int listType);
    void ClearRecordRows();
    // Destroy every view of one of the UI-effects service's view maps and clear it: the placed pieces by
    // (cell, seat), the spawned pieces by seat, the item popups held by seat.
    static void DestroyPairViews();
    static void DestroyIdViews();
    static void DestroyCellViews();
    // The service's visibility map ({key: value}): ShowRow for each key whose value is the show value, HideRow
    // for every other key (ServerRecordListView). An empty map or one that is not an object logs a warning.
    // Least form for the sign-in reply that hands the map over.
    void ApplyRowVisibility(const engine::Json& visibility);
    // The answer under `key` in a round payload, scored against `target`: closeness 1 - |value - target| /
    // target held to 0 .. 1. A target of 0 gives 1 for a value of 0 and 0 otherwise (never NaN); an entry
    // without a value gets `fallback`.
    static ScoreEntry ReadScoreEntry(std::string_view key, const engine::Json& payload, double target,
                                     double fallback);
    // The listed piece ({online_texts::kListedPartKey: {"id": n}}) of the id map flies off, spinning and
    // fading (1.0 s); at the end every piece of the id map is destroyed. A part that does not read is one
    // error, a piece without a rect transform one warning.
    static void ShowListedEffect(const engine::Json& payload);

    // ---- Search and leave (OnlineGameControllerSearch.cpp) ----

    engine::Ref<SocketManager> socket;
    engine::Ref<engine::GameObject> searchIndicator;
    bool requestBusy = false;
    bool searching = false;
    bool leaveRequested = false;
    float searchTimeout = 30.0f;
    engine::Json searchRecord;
    engine::Coroutine pendingRoutine;
    static inline std::string currentRoomId;

    void StopSearchIndicator();
    void CancelSearch();
    // Emits the leave event once: a second call does nothing until a move result clears leaveRequested.
    void RequestLeave();

    // ---- Session record (OnlineGameControllerSessionRecord.cpp) ----

    engine::Ref<PlayerSlotView> playerSlots;
    // The players board's feedback presenter, beside playerSlots; null without either.
    FeedbackPresenter* Feedback() const;
    bool responseReceived = false;
    bool responseOk = false;
    std::string responseError;

    void ApplySessionPayload(const engine::Json& payload);
    // As ApplySessionPayload without the flags; the record's mode decides the start (kSessionRestartMode: 0).
    void ApplySessionPayloadFrom(const engine::Json& payload, int start);
    // Stops a running search or wait, then queues the filling of the panels from the session store's entries
    // (nothing when it holds none).
    void ApplySessionRecord(int start);
    // Queued by ApplySessionRecord; a start other than 0 rebuilds the room view. With a rebuild, the room panel's dialogs
    // go and each entry gets its row; every entry fills the players board's panel of its seat; then the waiting
    // panel's announce (rebuild) or the room panel entry starts, and the header picture hides.
    void ContinueSessionRecord(int start);

    // ---- Commands (OnlineGameControllerCommands.cpp) ----

    engine::Ref<CommandRouter> commandRouter;
    bool commandTableReady = false;

    // Dispatches the command now, or queues it (first in, first out) while the table is not ready.
    void AcceptCommand(const engine::Json& payload);
    // Runs the command's action with its argument part; an empty or unknown name does nothing.
    void DispatchCommand(const engine::Json& payload);
    // Dispatches every queued command, oldest first.
    void DrainCommandQueue();
    // The table is ready: later commands run at once and the queued ones run now, in arrival order.
    void MarkCommandTableReady();
    std::size_t QueuedCommands() const { return commandQueue_.size(); }
    const std::deque<engine::Json>& queuedCommands() const { return commandQueue_; }

    // ---- Room (OnlineGameControllerRoom.cpp) ----

    // The listing's rooms by id, and the id the player picked last.
    std::map<std::string, ListingRecord, std::less<>> recordMap;
    std::string selectedRecordId;
    // The room panel's refreshes: each clears the room rows and the dialogs, applies the room's toggle states,
    // shows the variant's owner area, tool panels, controls and dialogs, sets the owner switch (on only for the
    // owner) and ends on the lobby panel. ShowRoomPanel shows a room card of the listing (the room id the
    // panel sends) and clears its option flag.
    void ShowRoomPanelAsOwner(const RoomRecord& room);
    void ShowRoomPanelAsMember(const RoomRecord& room);
    void ShowRoomPanelAsGuest(const RoomRecord& room);
    void ShowRoomPanel(const ListingRecord& record);

    // Seat number (1 to 3) to that seat's object, shared by every controller: filled by the result screens and
    // the turn effects, cleared only when a match result is shown (never by a reset). seatObjects is the same
    // map under its older name.
    static inline std::map<int, engine::Ref<engine::GameObject>> SeatMap;
    static inline std::map<int, engine::Ref<engine::GameObject>>& seatObjects = SeatMap;
    // The room's players in list order.
    std::vector<RoomPlayerEntry> roomPlayers;
    // What a play's reveal reads: the result object (hidden when a reveal starts), the board (whose holder's
    // children are hidden then) and the anchor where the reveal's centre effects play.
    engine::Ref<engine::GameObject> resultObject;
    engine::Ref<engine::GameObject> boardObject;
    engine::Ref<engine::GameObject> centerAnchor;
    // The object whose children are the numbered groups of the result display ("Rank1", ...).
    engine::Ref<engine::GameObject> groupRoot;
    // The ranking list: the container its rows go under, the row prefab and the list header.
    engine::Ref<engine::Transform> rankingListContainer;
    engine::Ref<engine::GameObject> rankingRowPrefab;
    engine::Ref<engine::GameObject> rankingHeader;

    // What the room reset puts back. The lobby panel's image shows the turn highlight; the end panel is the
    // result overlay; the result board holds its status children (online_texts::kResultBoardStatus) and the
    // five seat cards, the first shown after a reset; the player-list root holds the seat rows' container;
    // the seat marker root the seat markers; the label container the named labels; the floating view pops
    // numbers; the board panel slides in; the layout container's children are what the snapshot keeps.
    engine::Ref<engine::GameObject> lobbyPanel;
    engine::Ref<engine::GameObject> endPanel;
    engine::Ref<engine::GameObject> resultBoard;
    std::vector<engine::Ref<engine::GameObject>> seatCards;
    engine::Ref<engine::GameObject> playerListRoot;
    engine::Ref<engine::GameObject> seatMarkerRoot;
    engine::Ref<engine::GameObject> labelContainer;
    engine::Ref<engine::GameObject> popView;
    engine::Ref<engine::GameObject> boardPanel;
    engine::Ref<engine::Transform> layoutContainer;
    engine::Ref<LayoutSnapshot> layoutSnapshot;
    engine::Ref<UiJsonBinder> jsonBinder;
    // Hidden by every reset: what a seat set-up and a spawned popup leave shown.
    engine::Ref<engine::GameObject> pendingHolderA;
    engine::Ref<engine::GameObject> pendingHolderB;

    // The whole room view back to its empty state between matches and after a player leaves; cue 18 first
    // when playCue is set. A missing part is skipped with one line. SeatMap keeps its entries.
    void ResetRoom(bool playCue);
    // The turn highlight, the end panel, the board lists, the turn sounds (10, 20, 1), the slots and seats.
    void ResetRoomView();
    // Every seat object's badges and picture, the player rows, the result board's cards, the pending holders
    // and the seat markers. Without the player rows' container it stops after the seat objects.
    void ResetSeats();
    void ResetSeatMarkers();
    // Clears the search flags and stops the pending routine (search or wait), if any.
    void CancelPendingRoutine();
    void ResetFloatingView();
    void ClearBoardViews();
    // Forgets which seat claimed which cell (the UI-effects service's two cell-owner maps).
    void ClearCellOwners();
    void ClearOverlayChildren();
    // Remembers the active state of every object under root (inactive ones included); one already
    // remembered keeps its first state. RestoreActiveStates puts every remembered object that still exists
    // back in that state.
    void RememberActiveStates(engine::GameObject* root);
    void RestoreActiveStates();
    void CaptureLayout();
    // The named label (online_texts::kNamedLabelPrefix + key) under the label container shows value.
    void SetNamedLabel(std::string_view key, std::string_view value);
    void SlideBoardIn();
    void ResetCaptionAndInfoPanel();
    // CaptureLayout, once: only while the snapshot holds no captured positions.
    void CaptureLayoutOnce();

    // ---- Turns (OnlineGameControllerTurns.cpp) ----

    // The local player's turn and its kind (online_texts::kTurnKindCell or kTurnKindNumber): set by
    // BeginLocalTurn, cleared by EndLocalTurn.
    static inline bool IsLocalTurn = false;
    static inline std::string TurnKind;
    static void BeginLocalTurn(std::string_view kind);
    static void EndLocalTurn();

    // The banner panel shows one of its two cards (online_texts::kBannerWaitCard, kBannerPlayerCard); its
    // timer restarts with each waiting banner.
    engine::Ref<engine::GameObject> turnBanner;
    engine::Ref<TimedToggle> bannerTimer;
    // The local player's turn: cue 10, the backdrop opaque, the waiting card's icon tinted by the colour
    // name (white for a name that is none of the three kind names), the timer restarted.
    void ShowWaitBanner(std::string_view colourName);
    // Another player's turn: cue 20, the player card with the name in the kind's colour and the avatar loaded
    // through the image cache.
    void ShowTurnBanner(int kind, std::string_view name, std::string_view avatarAddress);
    // The colour name of a seat kind: kind name 1 to 3, online_texts::kNeutralColourName for any other kind.
    static std::string_view KindColourName(int kind);

    // The mode markers placed for a mode number, then the mode fill run.
    engine::Ref<engine::GameObject> modeMarkerA;
    engine::Ref<engine::GameObject> modeMarkerB;
    engine::Ref<CountdownFill> modeFill;
    // Reads the command's mode number (a whole number other than 0) and its layout record; the first marker
    // goes to the theme's first position for the number, the second to its second position when the
    // record's first entry has its flag clear; both scale in. A command without either is one error line.
    void ApplyModeLayout(const engine::Json& command);

    // ---- Navigation (OnlineGameControllerNavigation.cpp) ----

    engine::Ref<engine::GameObject> startPanel;
    engine::Ref<engine::GameObject> altPanelA;  // the phrase panels; each shows a phrase in its kPhraseLabelChild
    engine::Ref<engine::GameObject> altPanelB;
    engine::Ref<engine::GameObject> overlayPanel;  // faded in under a panel that OpenPanel slides in
    engine::Ref<RoomPlayersView> roomPlayersView;
    engine::Ref<AssetRegistry> assetRegistry;

    // A transition cross-fades the current panel into its target over 0.3 s as a routine of the controller;
    // the target is the current panel at once.
    void PrepareOnStart();
    void ShowStartPanel();
    void ReturnToHomePanel();
    // To the second phrase panel (and every registry asset requested) when set, else to the first.
    void SwitchPanelWithPhrase(bool second);
    // To the room panel, with the player-number event when emit is set; nothing while it is current.
    void OpenRoomPanel(bool emit);
    // Slides the panel in over the overlay (cue 2), keeps it `seconds` of real time, then slides it out and
    // hides it.
    void OpenPanel(engine::GameObject* panel, float seconds);
    static constexpr float kEventPanelSeconds = 2.0f;
    void ShowPanelFromEventA();
    void ShowPanelFromEventB();
    void ShowPanelFromEventC();
    // The search: the flag, the indicator and the search time-out as the pending routine. A second call while
    // searching does nothing.
    void BeginSearch();
    void HideResultBoard();
    // The row kept for a record id; false (and row null) when there is none.
    bool TryGetRow(std::string_view id, engine::GameObject*& row) const;
    engine::Coroutine TransitionTo(engine::GameObject* target);

    // ---- Sequences (OnlineGameControllerSequences.cpp) ----

    static constexpr float kRequestSeconds = 10.0f;
    static constexpr float kReplySettleSeconds = 2.0f;
    engine::Ref<engine::GameObject> waitingPanel;  // entered before the player announces itself
    engine::Ref<engine::GameObject> roomListPanel;  // shown as the room panel is entered
    engine::Ref<engine::TextMeshProUGUI> phraseLabel;  // the waiting panel's phrase

    // Built, not started (MatchSequence::Start). The emit-and-wait request: emits the request, waits up to
    // kRequestSeconds for the server's reply (responseReceived, set by ApplySessionPayload); on success emits
    // the follow-up and checks kReplySettleSeconds later that the room panel is up. At most one runs; every
    // way out, a stop included, clears requestBusy and hides the busy indicator.
    MatchSequence SendRequestWithTimeout();
    // After searchTimeout seconds: tells the server, clears the search and shows the no-match toast.
    MatchSequence SearchTimeoutSequence();
    // Into the room panel from the current panel.
    MatchSequence RoomPanelEntrySequence();
    // Into the waiting panel, then the local player's announce and a random phrase.
    MatchSequence PanelSwitchSequence();
    // The search button: stops the search indicator and starts the emit-and-wait request, unless one is
    // under way. The request is not the pending routine: the reply it waits for stops that one.
    void StartSearch();
    MatchSequence CreateSendRequestRoutine() { return SendRequestWithTimeout(); }
    // The search time-out; the text is not read.
    MatchSequence CreateTextRoutine(std::string_view text);
    MatchSequence CreateListRoutine() { return RoomPanelEntrySequence(); }
    MatchSequence CreateOwnerRoutine() { return PanelSwitchSequence(); }

    // ---- Socket events (OnlineGameControllerSocketEvents.cpp) ----

    // What a continuation reads of its event's payload text before it calls the event's target. A text that
    // does not read so is one error line and no call.
    enum class EventPayload { Ignored, Object, Array, Integer, Text };
    struct SocketEvent {
        std::string_view name;
        EventPayload payload;
        void (*apply)(OnlineGameController& self, const engine::Json& payload);
        bool logged = true;  // false for a frequent event: neither the catch-all nor its continuation logs it
    };
    // The named server events after the latency reply, in subscription order; every name is distinct.
    static std::span<const SocketEvent> SocketEvents();

    // Subscribes the catch-all, the latency reply and every event of SocketEvents on the socket manager's
    // current client: call it after SocketManager::Connect (before, each subscription logs and is lost). A
    // second call replaces each handler and keeps the one catch-all, so no event is applied twice. Handlers run
    // on the network thread and only copy the payload text into a continuation queued on the main-thread
    // dispatcher; the continuation runs in the dispatcher's next drain, on the main thread.
    void RegisterSocketEvents();
    // The continuation of `event`: reads `text` as the event's payload, logs it and calls the target.
    void ApplySocketEvent(const SocketEvent& event, const std::string& text);
    // The catch-all: one context-free line per event except the frequent ones. Runs on the network thread.
    static void LogAnyEvent(const std::string& name, const engine::Json& value);
    // Subscribes the latency reply alone on `socket` (the kept manager's, in a running game).
    static void SubscribeSocketEvents(SocketManager& socket);
    // The server's answer to the latency ping, on the network thread: stops the ping stopwatch and hands the
    // elapsed milliseconds to the latency label on the main thread. A pong with no ping outstanding is
    // dropped. It touches no component from the network thread; the payload text is not read.
    static void OnPongEvent(const std::string& payload);

    // ---- Profile panel (OnlineGameControllerProfile.cpp) ----

    // The name label holder, the level panel (its labels and bar by online_texts::kLevelLabel ...), the
    // views of the two picture holders (the sign-up form shows a newly saved picture on the first) and the
    // sign-up form the profile prefills.
    engine::Ref<engine::GameObject> nameHolder;
    engine::Ref<engine::GameObject> levelPanel;
    engine::Ref<RemoteImageView> avatarViewA;
    engine::Ref<RemoteImageView> avatarViewB;
    engine::Ref<SignUpForm> signUpForm;
    // The signed-in player's profile on the controller's panels: name, level labels and progress bar, the
    // two pictures, the counter labels (kept as they are when the record has no counters), the sign-up
    // form's name and region, the stored avatar; then the feed list's views are closed. Missing parts are
    // skipped without a word.
    void UpdateProfilePanel(const UserDataRecord& user);
    // The bar's fill for `xp` inside `level`: (xp - base) / (next - base) held to 0 .. 1, where base and next
    // are the experience that reaches level and level + 1. 0 when the two are equal or xp is not a number.
    static float LevelFill(int level, float xp);

    // ---- Results (OnlineGameControllerResults.cpp) ----

    // The result board's parts besides resultBoard, seatCards (first seat, second seat of two, second and
    // third seats of three, the summary card) and playerListRoot: the caption label, the badge image, the
    // continue button, the header group, the local player's and the spectator's frames, the tag the mode
    // and outcome go to, the result timer, the round sequence's overlay and the answer container (one child
    // per answer, each with its label and button).
    engine::Ref<engine::TextMeshProUGUI> resultCaption;
    engine::Ref<engine::Image> resultBadge;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::CanvasGroup> resultHeader;
    engine::Ref<engine::GameObject> localFrame;
    engine::Ref<engine::GameObject> spectatorFrame;
    engine::Ref<PlayerResponsePanel> resultTag;
    engine::Ref<AnimatedPanel> resultTimer;
    engine::Ref<RoundSequencePlayer> roundSequencePlayer;  // the scene's instance when not set
    engine::Ref<engine::GameObject> answerContainer;
    // Hidden by the answer steps; the send button is made not interactable by SubmitAnswerLambda.
    engine::Ref<engine::GameObject> answerPanel;
    engine::Ref<engine::Button> sendButton;

    // Stops what the round showed, picks the screen by the result's game mode and the outcome (outcome
    // texts count only when first and second are both null), then pops the result panel in. A mode that is
    // neither game mode is one warning and no screen; a screen that lacks the players it needs is one error
    // and shows nothing.
    void ShowMatchResult(const MatchResultRecord& result, const std::vector<ResultPlayerEntry>& players,
                         std::string_view outcome, const ResultPlayerEntry* first, const ResultPlayerEntry* second,
                         std::string_view rowsJson);
    void ShowModeOneResult(const ResultPlayerEntry& first, const ResultPlayerEntry& second,
                           const MatchResultRecord& result, std::string_view rowsJson);
    void ShowModeOnePairResult(const ResultPlayerEntry& entry0, const ResultPlayerEntry& entry1,
                               const MatchResultRecord& result);
    void ShowModeOneListResult(const std::vector<ResultPlayerEntry>& players, const MatchResultRecord& result);
    void ShowModeTwoResult(const ResultPlayerEntry& first, const ResultPlayerEntry& second,
                           const MatchResultRecord& result, std::string_view rowsJson);
    void LogModeTwoSummary(const std::vector<ResultPlayerEntry>& players, const MatchResultRecord& result);
    // Fills the cards of SeatMap with the players of the same seats; `secondMode` picks the winner picture.
    void FillSeatCards(const std::vector<const ResultPlayerEntry*>& players, bool secondMode);
    void ShowResultPanel();
    // The result timer's ends of each game mode.
    void SubmitAnswerLambda();
    void CloseAnswerLambda();

    // ---- Callbacks (OnlineGameControllerCallbacks.cpp) ----
    // Small steps the result, profile and panel operations hand to the picture loader and to tweens. A
    // downloaded picture becomes a sprite over the whole texture, pivot (0.5, 0.5); a missing texture or
    // target is one warning naming the picture.

    // The sprite on the image, whose object is shown in white.
    static void ShowPictureWithReveal(engine::Image* target, engine::Texture2D* texture, std::string_view name);
    // The sprite on the image.
    static void ShowPlainPicture(engine::Image* target, engine::Texture2D* texture, std::string_view name);
    // The sprite on the image and one line naming the entry.
    static void ShowNamedPicture(engine::Image* target, engine::Texture2D* texture, std::string_view entryName);
    // After `delay` seconds of real time, SlideOutPanel.
    static engine::Tween CloseAfterDelay(engine::GameObject* panel, float delay);
    // Fades the panel in again, slides it 1000 to the right over 0.8 s (OutCubic) and hides it at the end.
    static void SlideOutPanel(engine::GameObject* panel);
    // Fades the target's named child out (0.3 s) and hides it; 0.5 s of real time later the target moves by
    // (-30, 0) over 0.2 s.
    static void FadeAndShift(engine::GameObject* target, std::string_view childName);
    // The player's answer `index`, sent by the clicked object.
    void SendResponse(int index, engine::GameObject* clicked);
    // A count-up that could not run: the label shows the final text at once, and one line logs it.
    static void ShowCountUpFallback(engine::TextMeshProUGUI* label, std::string_view text);
    // Whether the reply's id (online_texts::kReplyIdKey: a whole number or its decimal text) equals `id`.
    static bool ReplyHasId(const engine::Json& reply, std::int64_t id);

    // ---- Event state (OnlineGameControllerSocketEvents.cpp) ----
    // What the event rows read and set of the controller besides the effects' own parts.
    bool roomPending = false;     // a room view is on its way: results and room records still apply
    bool waitingForRoom = false;  // set while a room entry waits; cleared when the room record arrives
    bool boardEffectRunning = false;  // set by the board's sequence events before their sequence starts
    engine::Json currentRoom;         // the last room record, as the server sent it
    engine::Ref<engine::GameObject> eventPanel1, eventPanel2, eventPanel3;
    engine::Ref<engine::GameObject> fadePanel;
    engine::Ref<RoomPanelController> roomPanelController;
    RoomPanelController* RoomView() const;
    // Buttons made not interactable while the server continues a session.
    std::vector<engine::Ref<engine::Button>> heldButtons;
    // Objects the server names by id text (its marker is hidden by one event).
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> keyedObjects;
    // ---- Event effects (OnlineGameControllerEventEffects.cpp) ----
    // The effects of server events, on the main thread. A payload part that is missing or does not read is
    // one log line and ends the effect; none of it is shown to the player.
    engine::Ref<engine::TextMeshProUGUI> numberLabel;
    engine::Ref<engine::GameObject> toggleContainer;  // two sub-containers of named toggles
    engine::Ref<engine::GameObject> statusView;
    engine::Ref<engine::GameObject> linePrefab;
    engine::Ref<engine::Transform> lineParent;
    engine::Ref<engine::ScrollRect> lineScroll;
    engine::Ref<FeedListPanel> feedList;
    void SetNumberLabel(int value);
    void ApplyNamedToggle(const engine::Json& payload);
    void ApplyLeaveNotice(const engine::Json& payload);
    void ShowServerNotice(std::string_view text);
    void ApplyStatusCaption(const engine::Json& payload);
    void ApplySearchStatus(const engine::Json& payload);
    void AddMessageLine(const engine::Json& payload);
    void ApplyModeCommand(const engine::Json& payload);
    void ShowRecordMarker(int id);
    void HideRecordMarker(int id);
    void HighlightFeedEntry(const engine::Json& payload, int mode);
    void RemoveFeedItem(const engine::Json& payload);
    void ShowFeedDetails(const engine::Json& payload);
    void SpawnImageCardFromPayload(const engine::Json& payload);
    void ApplyMatchEnd(const engine::Json& payload);
    // The seat's hand: its marker hidden, its hand children shown, one per sprite name of the payload. Names
    // are looked up in the asset catalogue under sprites/hand/, never as paths.
    void ApplySeatHandUpdate(const engine::Json& payload);
    // The room record: kept in currentRoom, then the room entry, the search or nothing by the room view.
    void ApplyRoomRecord(const engine::Json& payload);
    void ApplyRoomUpdate(const engine::Json& payload);
    void ApplyRoomHostChange(const engine::Json& payload);
    void ApplyRoomMembers(const engine::Json& payload);
    void ApplyRoomJoin(const engine::Json& payload);
    void ApplyCellReveal(const engine::Json& payload);
    void StartSoundSequence(const engine::Json& payload);
    void ApplyRecordBroadcast(const engine::Json& payload);
    void ApplyListRecord(const engine::Json& payload);
    // The session popup of the session manager; a failure is logged.
    void OpenSessionPopup();
    // ---- Turn and result effects (OnlineGameControllerTurnEffects.cpp) ----
    engine::Ref<engine::GameObject> boardContainer;  // its children are the board cells, by index
    engine::Ref<engine::GameObject> resultRowA, resultRowB, resultRowC;
    // A turn starts: the board items, the banner of the acting player, the slots and, with `flag`, the
    // acting player's popups and the cell views flying to their board cells.
    void ApplyTurnStart(const engine::Json& payload, bool flag);
    void ApplyTurnStartAlt(const engine::Json& payload, bool flag);
    // Each cell view of the service's cell map flies to its board cell: kind + 3 x offset - 4, by the
    // payload's board offset (default 1); a kind outside 1-3 or a cell off the board is one warning.
    void FlyCellViewsToBoard(UiEffects& effects, const engine::Json& payload);
    void ApplyTurnResult(const engine::Json& payload);
    void ApplyHelperUse(const engine::Json& payload);
    void ApplyMatchResult(const engine::Json& payload);
    void ApplyMatchResultMode1(const engine::Json& payload);
    void ApplyMatchResultMode2(const engine::Json& payload);
    // ---- Server continuation and lobby (OnlineGameControllerContinuation.cpp) ----

    // Cross-fades from the current panel to the lobby panel (0.3 s) and makes it current; nothing while it is
    // the current panel and shown.
    void GoToLobbyPanel();
    // Posts the server's text through ApiService::SocketContinuationRoutine on this controller; the reply's
    // session record is applied from the first entry.
    void StartSocketContinuation(std::string text);

    // ---- What the lobby panel controller reaches (set in the scene) ----

    engine::Ref<engine::GameObject> modePanel;         // hidden once a mode is requested
    engine::Ref<engine::GameObject> statusPanel;       // two named status parts (screens_texts::kLobbyStatusPart*)
    engine::Ref<engine::GameObject> sessionTextPanel;  // shown once the session text is set
    RoomPlayersView* RoomPlayers() const;
    engine::GameObject* ModePanel() const { return modePanel.Get(); }
    engine::GameObject* StatusPanel() const { return statusPanel.Get(); }
    engine::GameObject* SessionTextPanel() const { return sessionTextPanel.Get(); }

    // ---- Match screens (OnlineGameControllerMatchScreens.cpp) ----
    // The scene objects the match screens read or switch: the answer area and its typed-input group, the
    // board whose choices group holds one child per choice, the percentage panel (one bar and value per
    // choice), the turn's indicator and animated panel, and the room's players view.
    engine::Ref<engine::GameObject> inputArea;
    engine::Ref<engine::GameObject> inputGroup;
    engine::Ref<engine::GameObject> choicesBoard;
    engine::Ref<engine::GameObject> percentPanel;
    engine::Ref<engine::GameObject> turnIndicator;
    engine::Ref<AnimatedPanel> turnAnimatedPanel;
    static void ReflectMatchScreens(engine::TypeBuilder& type);
    // The server's helper confirmation (a parsed payload) played out on the round-state view by its kind; an
    // unknown kind is one warning, a payload without a data object one error.
    static void ApplyHelperConfirmation(const engine::Json& event);

    // ---- Round sequences (OnlineGameControllerRoundSequences.cpp) ----

    // What the score reveal hides as it starts (also the cell board result's held object), and the badge
    // that shows the target.
    engine::Ref<engine::GameObject> revealHideA;
    engine::Ref<engine::GameObject> revealHideB;
    engine::Ref<engine::GameObject> targetBadge;
    // The match summary's parts beside the result board's ranks: the local avatar, the button that opens
    // the extra part's player, the extra part's picture and the mark shown for a ratio above 1.
    engine::Ref<RemoteImageView> summaryAvatar;
    engine::Ref<engine::Button> summaryButton;
    engine::Ref<engine::Image> summaryPicture;
    engine::Ref<engine::GameObject> summaryBonusMark;

    // The round and match result sequences, built and not started. A payload part they need that is missing
    // is one error line and ends them; a missing view part one warning and that item is skipped. An absent
    // seat (-1) never matches a seat. Disposed mid-way, a sequence completes the tweens it started and stops
    // the routine it waits for.
    // Two answers scored against the payload's target, earliest answer first (equal times keep their order),
    // markers for the exact ones, then the score panels (flag set) or the round's reveal.
    MatchSequence ScoreRevealSequence(engine::Json payload);
    // The same with three answers; without the flag it ends with the first two seats' item popups.
    MatchSequence ScoreRevealSequence3(engine::Json payload);
    // The players' marks on the cell board, the local player's cue and the winning cell, then the reveal.
    MatchSequence CellBoardResultSequence(engine::Json payload);
    // Each seat's badge scales in and its ring expands away, seats by variant.
    MatchSequence SeatHighlightSequence();
    // The result board's ranks (at most three), the local player's experience and reward choice, then the
    // statistic labels counting up.
    MatchSequence MatchSummarySequence(MatchSummaryRecord record);
    engine::Routine CreateScoreRevealRoutine(engine::Json payload);
    engine::Routine CreateScoreRevealRoutine3(engine::Json payload);
    engine::Routine CreateCellResultRoutine(engine::Json payload);
    engine::Routine CreateResultRoutine();
    // Reads the payload as a MatchSummaryRecord; one that does not read is one error line and no summary.
    engine::Routine CreateMatchSummaryRoutine(engine::Json payload);

    // ---- Count-up (OnlineGameControllerCountUp.cpp) ----

    // Appends one label's step to `sequence`: the label is the child online_texts::kNamedLabelPrefix + name
    // under labelContainer (missing: one warning, nothing appended). A text that reads as a number once
    // online_texts::kCountUpStrip is taken out counts up from 0 to it over `duration` (with the text's
    // decimals) and ends showing the text as given; any other text is written at once. A positive interval
    // is appended after the step. `total` grows by the step's time (duration + interval for a count-up,
    // the interval alone for a written text). Nothing is played here.
    void AppendCountUpStep(engine::Sequence& sequence, std::string_view name, std::string_view text, float duration,
                           float interval, float& total);

    // ---- Board sequences (OnlineGameControllerBoardSequences.cpp) ----

    // The board move sequences, built and not started. Each reads its payload's player entries (attacker,
    // victim, standings) and cells, animates the pieces the UI-effects service holds (hand pieces by seat,
    // placed pieces by cell and seat, cell owners), plays the move's cues, shows the score changes through
    // Feedback() and, last, the standings in key order. A missing payload part is one error line and ends
    // the sequence; a missing cell or piece one warning. Disposed mid-way, a sequence completes the tweens
    // it set moving (their end steps run) and leaves nothing running.
    // A cell claimed: its owner recorded, its claim part slid out in the colour, then its highlight (+1000).
    MatchSequence ClaimSequence(engine::Json payload);
    // The player entry's sequenced reveal on the step, +200, then the standings when the payload asks.
    MatchSequence ScoredClaimSequence(engine::Json payload);
    // The attacker's hand piece fades away, the cell takes the attacker's colour: +1000 and -1000.
    MatchSequence ExchangeSequence(engine::Json payload);
    // The attacker's hand piece (it must exist) flies off; in online_texts::kCaptureModeA it first approaches
    // the victim's piece on the attacker's cell. The victim gets 100.
    MatchSequence CaptureSequence(engine::Json payload, std::string mode);
    // The victim's piece on the cell flies off (when there is one), then the attacker's hand piece is placed
    // on the cell.
    MatchSequence MoveCaptureSequence(engine::Json payload);
    // The victim's pieces on the flipped cells change to the attacker's skin; the target and extra cells the
    // victim owns take the attacker's colour; the hand piece fades away.
    MatchSequence FlipCaptureSequence(engine::Json payload);
    // The floating view pops at the cell (one step, no wait).
    MatchSequence NumberPopStep(int cell);
    // The routines of the sequences above, for the event continuations and the command router.
    engine::Routine CreateClaimRoutine(engine::Json payload);
    engine::Routine CreateScoredClaimRoutine(engine::Json payload);
    engine::Routine CreateExchangeRoutine(engine::Json payload);
    engine::Routine CreateCaptureRoutine(engine::Json payload, std::string mode);
    engine::Routine CreateMoveCaptureRoutine(engine::Json payload);
    engine::Routine CreateFlipCaptureRoutine(engine::Json payload);
    engine::Routine CreateNumberStepRoutine(int cell);

protected:
    void Start() override;

private:
    // One object's first seen active state; a live handle beside it, so a destroyed object is skipped.
    void RememberActiveState(engine::GameObject* object);
    std::map<const engine::GameObject*, bool> remembered_;
    std::map<const engine::GameObject*, engine::Ref<engine::GameObject>> rememberedRefs_;
    std::map<std::string, RowEntry, std::less<>> rowsById_;
    std::deque<engine::Json> commandQueue_;
};

}  // namespace mossgrove

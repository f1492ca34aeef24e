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
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "online/ListingRecord.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class TextMeshProUGUI;
class Texture2D;
class Transform;
}  // namespace engine

namespace mossgrove {

class AudioManager;
class CommandRouter;
class PlayerResponsePanel;
class PlayerSlotView;
class RemoteImageCache;
class RemoteImageView;
class SocketManager;
struct SessionRecord;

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

// One player's answer in a round result: how close it came to the target (0 .. 1; +infinity when the
// payload holds no entry) and when it was given (INT64_MAX when not known).
struct ScoreEntry {
    std::string key;
    engine::Json entry;  // null when the payload holds no object under the key
    double closeness = 0;
    std::int64_t answerTime = 0;
};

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
    // Shows `panel` (mode 2: over the current one) and makes it the current panel.
    void OpenPanel(engine::GameObject* panel, int mode);
    // Back to the home panel: the current panel hides, the home panel shows.
    void GoToHomePanel();
    void ClosePanelByName(std::string_view name);
    void HideConfirmPanel();
    void HideExitPanel();
    void HideEndPanel();
    // Scales the panel out and hides it at the end; a null panel does nothing.
    static constexpr float kLeavePanelSeconds = 0.6f;
    static void ScaleOutAndHide(engine::GameObject* panel, float seconds);
    // Fades the target's canvas group out (0.3 s) and hides it; a target without a canvas group is left.
    static void FadeOutAndHide(engine::GameObject* target);
    void LoadAvatar();
    void ApplyAvatarSprite(engine::Texture2D* texture);
    static void ShowNumberMessage(int value);
    // Opens `url` only when it is an https: address whose host is in allowedUrlHosts (any host when that list
    // is empty); anything else logs one warning and opens nothing. Initialize publishes urlHosts there.
    static void OpenUrl(std::string_view url);
    static inline std::vector<std::string> allowedUrlHosts;
    std::vector<std::string> urlHosts;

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
    // The service's visibility map ({key: value}): ShowRow for each key whose value is the show value, HideRow
    // for every other key (ServerRecordListView). An empty map or one that is not an object logs a warning.
    // Least form for the sign-in reply that hands the map over.
    void ApplyRowVisibility(const engine::Json& visibility);
    // The answer under `key` in a round payload, scored against `target`: closeness 1 - |value - target| /
    // target held to 0 .. 1. A target of 0 gives 1 for a value of 0 and 0 otherwise (never NaN); an entry
    // without a value gets `fallback`.
    static ScoreEntry ReadScoreEntry(std::string_view key, const engine::Json& payload, double target,
                                     double fallback);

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
    bool responseReceived = false;
    bool responseOk = false;
    std::string responseError;

    void ApplySessionPayload(const engine::Json& payload);
    // As ApplySessionPayload without the flags; the record's mode decides the start (kSessionRestartMode: 0).
    void ApplySessionPayloadFrom(const engine::Json& payload, int start);
    // Stops a running search or wait, then queues the filling of the panels from the session store's entries
    // (nothing when it holds none).
    void ApplySessionRecord(int start);
    // Fills the panels from the session entries, from `start`; queued by ApplySessionRecord.
    std::function<void(OnlineGameController&, int)> fillFromSession;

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
    // Refreshes the room panel for that room. For now it only logs the room's id.
    void ShowRoomPanel(const ListingRecord& record);
    // Returns the room view to its empty state, with the reset cue when playCue is set. For now it logs only;
    // the room reset and seat views complete it.
    void ResetRoom(bool playCue);
    // Seat (entry) number to that seat's object.
    static inline std::map<int, engine::Ref<engine::GameObject>> seatObjects;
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

    // ---- Turns (OnlineGameControllerTurns.cpp) ----

    // The local player's turn and its kind (online_texts::kTurnKindCell or kTurnKindNumber): set by
    // BeginLocalTurn, cleared by EndLocalTurn.
    static inline bool IsLocalTurn = false;
    static inline std::string TurnKind;
    void BeginLocalTurn(std::string_view kind);
    void EndLocalTurn();

    // ---- Socket events (OnlineGameControllerSocketEvents.cpp) ----

    // Subscribes this controller's handlers of server events on `socket` (for now the latency pong); call it
    // after SocketManager::Connect.
    static void SubscribeSocketEvents(SocketManager& socket);
    // The server's answer to the latency ping, on the network thread: stops the ping stopwatch and hands the
    // elapsed milliseconds to the latency label on the main thread. A pong with no ping outstanding is
    // dropped. It touches no component from the network thread; the payload text is not read.
    static void OnPongEvent(const std::string& payload);

    // ---- Profile panel ----

    // Least form for the sign-up form, which shows a newly saved picture here; the profile panel's own
    // update completes OnlineGameController's profile views.
    engine::Ref<RemoteImageView> avatarViewA;

protected:
    void Start() override;

private:
    std::map<const engine::GameObject*, bool> remembered_;
    std::map<std::string, RowEntry, std::less<>> rowsById_;
    std::deque<engine::Json> commandQueue_;
};

}  // namespace mossgrove

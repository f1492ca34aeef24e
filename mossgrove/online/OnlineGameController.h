#pragma once
// The online match controller. For now it holds only what the UI kit reads: the scene object of each seat,
// by seat number, filled as the room view is built; the room's player entries; the named counters with
// the labels bound to them; and the ranking list it shows.
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "online/ListingRecord.h"

namespace engine {
class TextMeshProUGUI;
}

namespace mossgrove {

class SocketManager;

// One player of the room: the entry object (its speech bubble is a child), the seat, and whether messages of
// that player are hidden (no chat row, no bubble).
struct RoomPlayerEntry {
    engine::Ref<engine::GameObject> entry;
    int seat = 0;
    bool hideMessages = false;
};

class OnlineGameController : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The listing's rooms by id, and the id the player picked last. Main thread only.
    std::map<std::string, ListingRecord, std::less<>> recordMap;
    std::string selectedRecordId;
    // Refreshes the room panel for that room. For now it only logs the room's id.
    void ShowRoomPanel(const ListingRecord& record);

    // What a play's reveal reads: the result object (hidden when a reveal starts), the board (whose holder's
    // children are hidden then) and the anchor where the reveal's centre effects play.
    engine::Ref<engine::GameObject> resultObject;
    engine::Ref<engine::GameObject> boardObject;
    engine::Ref<engine::GameObject> centerAnchor;

    // Seat (entry) number to that seat's object. Main thread only.
    static inline std::map<int, engine::Ref<engine::GameObject>> seatObjects;

    // The object whose children are the numbered groups of the result display ("Rank1", ...).
    engine::Ref<engine::GameObject> groupRoot;

    // The room's players in list order.
    std::vector<RoomPlayerEntry> roomPlayers;

    // The stored value of a named counter (0 until first changed); an empty key gives a scratch value.
    int& Counter(std::string_view key);
    // value becomes max(0, value + delta) and every label bound to the key shows it in decimal digits. Pass
    // Counter(key) as value to change the stored counter itself. An empty key does nothing.
    void AddToCounter(std::string_view key, int& value, int delta);
    void BindCounterLabel(std::string_view key, engine::TextMeshProUGUI* label);

    // The ranking list: the container its rows go under, the row prefab and the list header.
    engine::Ref<engine::Transform> rankingListContainer;
    engine::Ref<engine::GameObject> rankingRowPrefab;
    engine::Ref<engine::GameObject> rankingHeader;

    // The local player's turn and its kind (online_texts::kTurnKindCell or kTurnKindNumber): set by
    // BeginLocalTurn, cleared by EndLocalTurn. Main thread only.
    static inline bool IsLocalTurn = false;
    static inline std::string TurnKind;
    void BeginLocalTurn(std::string_view kind);
    void EndLocalTurn();

    // Subscribes this controller's handlers of server events on `socket` (for now the latency pong); call it
    // after SocketManager::Connect.
    static void SubscribeSocketEvents(SocketManager& socket);
    // The server's answer to the latency ping, on the network thread: stops the ping stopwatch and hands the
    // elapsed milliseconds to the latency label on the main thread. A pong with no ping outstanding is
    // dropped. It touches no component from the network thread; the payload text is not read.
    static void OnPongEvent(const std::string& payload);

    // The room panel: shown while the player is in a room.
    engine::Ref<engine::GameObject> roomPanel;
    // Returns the room view to its empty state, with the reset cue when playCue is set. For now it logs only.
    void ResetRoom(bool playCue);

    // A server command (an object naming its event under online_texts::kCommandNameKey), on the main thread.
    // For now every command waits in commandQueue, in arrival order, for the command table.
    void AcceptCommand(engine::Json command);
    std::deque<engine::Json> commandQueue;

private:
    std::map<std::string, int, std::less<>> counters_;
    std::map<std::string, std::vector<engine::Ref<engine::TextMeshProUGUI>>, std::less<>> counterLabels_;
    int scratch_ = 0;
};

}  // namespace mossgrove

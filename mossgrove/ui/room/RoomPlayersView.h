#pragma once
// The players of the room the local player waits in: slot 0 shows the local player, and while the room
// fills the other slots keep cycling through the other players (and placeholders while fewer than two are
// there). When the match is formed the view shows its final rows. It also sends the queue's join and leave
// (with the waiting sound), makes the queue buttons usable only while a room is open, and keeps an on/off
// choice that goes with every join and is kept in the player store.
//
//   view->Open(players);          // the room's players: arrange, cycle, queue buttons on
//   view->ApplyUpdate(player);    // one more player: the running cycle picks the new lists up
//   view->BuildRows(formed);      // the formed match: cycling stops, final rows, queue buttons off
//   view->ClearRows();            // everything emptied
//
// The lists: players as received; roomPlayers the local player first, then the others (the cycle's ordered
// list); otherPlayers the others plus placeholders, shuffled (the cycle's opponents). The cycle runs while
// `running` is set, one place further (rotationOffset) per pass: every pass each cycling slot flips its row
// out and the next player's row in; half a second after the last slot the order moves on by one.
//
// Rules:
//   - The running flag is set while a cycle runs and cleared however it ends (stopped, the view deactivated
//     or destroyed), so a later start always runs.
//   - Names are shown as plain text, never markup; pictures go only through the image cache.
//   - A payload that does not read is one error line and changes nothing. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/SoundId.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace mossgrove {

class OnlineGameController;
class RemoteImageCache;

// One player of the room as the server lists it.
struct PlayerRow {
    int id = 0;
    std::string name;
    int level = 0;
    std::string picture;   // a picture name or a picture address
    int pictureStyle = 0;  // the picture view's frame tier
    std::int64_t time = 0;  // Unix seconds
};
TERN_RECORD(PlayerRow, id, name, level, picture, pictureStyle, time);

class RoomPlayersView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    static constexpr float kFlipOutSeconds = 0.3f;
    static constexpr float kFlipInSeconds = 0.5f;
    static constexpr float kPassPauseSeconds = 0.5f;
    static constexpr int kMinOpponents = 2;
    static constexpr SoundId kQueueCue = 19;

    // ---- The room's players ----

    // Resets the controller's room view, takes the players, arranges them, starts the cycle and makes the
    // queue buttons usable.
    void Open(const engine::Json& players);
    void ApplyUpdate(const engine::Json& player);
    // The formed match: the cycle stops, the opponent slots get one row per player (as many as there are
    // slots) and the queue buttons are no longer usable.
    void BuildRows(const engine::Json& players);
    // Stops the cycle and empties every slot and list.
    void ClearRows();
    // roomPlayers and otherPlayers from players (see above); rotationOffset is held inside the opponents.
    void ArrangePlayers();

    // ---- The cycle ----

    // Starts the cycle on this view and keeps its handle. It ends at once while another one runs, when
    // there are no room players, when the view is inactive, or without a row prefab (one error).
    void StartRotation();
    void CycleRows() { StartRotation(); }
    // Stops the cycle this view started, if any.
    void StopRotation();
    // The cycle itself, not started.
    engine::Routine RotationRoutine();
    // Shows `player` on a row: its name text and its picture view (through pictureCache).
    void FillRow(engine::GameObject* row, const PlayerRow& player) const;

    // ---- The queue and the saved choice ----

    void JoinQueue();
    void LeaveQueue();
    void ToggleSavedChoice();
    void RestoreSavedChoice();

    bool running = false;
    engine::Ref<engine::GameObject> rowPrefab;
    std::vector<engine::Ref<engine::Transform>> slots;
    engine::Ref<RemoteImageCache> pictureCache;
    engine::Ref<OnlineGameController> controller;
    std::vector<PlayerRow> players;
    std::vector<PlayerRow> roomPlayers;
    std::vector<PlayerRow> otherPlayers;
    int rotationOffset = 0;
    std::vector<engine::Ref<engine::Button>> queueButtons;
    engine::Color choiceOnColour{1, 1, 1, 1};
    engine::Ref<engine::Graphic> choiceGraphic;
    engine::Ref<engine::Image> choiceImage;
    engine::Ref<engine::Sprite> choiceOnSprite;
    engine::Ref<engine::Sprite> choiceOffSprite;
    bool savedChoice = false;

private:
    void ShowChoice();
    void SetQueueButtons(bool interactable);
    // Kills the tweens of every row under slots[from..] and destroys it.
    void EmptySlots(std::size_t from);

    engine::Coroutine rotation_;
};

}  // namespace mossgrove

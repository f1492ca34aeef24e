#pragma once
// The room's player slots: slot 0 shows the local player, and the other players take turns in the remaining
// slots. Every pass each rotating slot flips its row out and the next player's row in; half a second after
// the last slot the order moves on by one.
//
//   view->roomPlayers = room.players;
//   view->otherPlayers = room.othersOfLocal;
//   view->StartRotation();            // a no-op while a rotation runs
//   ...
//   view->StopRotation();             // a later StartRotation runs again
//
// The running flag is set while a rotation routine runs and cleared however it ends (stopped, the view
// deactivated or destroyed), so a later start always runs. Names are shown as plain text, never markup.
// Main thread only.
#include <vector>

#include "engine/json/Json.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "ui/records/UserEntry.h"

namespace mossgrove {

class RemoteImageCache;

class RoomPlayersView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    static constexpr float kFlipOutSeconds = 0.3f;
    static constexpr float kFlipInSeconds = 0.5f;
    static constexpr float kPassPauseSeconds = 0.5f;

    // Starts the rotation on this view and keeps its handle. It ends at once while another one runs, when
    // there are no room players, when the view is inactive, or without a row prefab (one error).
    void StartRotation();
    // Stops the rotation this view started, if any.
    void StopRotation();
    // The rotation itself, not started.
    engine::Routine RotationRoutine();
    // What the controller's panel steps ask of the view. Least forms: the room players view completes them.
    // The rotation stops and both player lists are emptied.
    void ClearRows();
    // Nothing is saved yet, so nothing is restored.
    void RestoreSavedChoice() {}
    // Shows `player` on a row: its name text and its picture view (through pictureCache).
    void FillRow(engine::GameObject* row, const UserEntry& player) const;

    // The server's room player lists, in their least form until the view builds them from the server: each
    // keeps the payload it was given.
    void Open(const engine::Json& players) { serverPlayers = players; }
    void ApplyUpdate(const engine::Json& update) { serverPlayers = update; }
    void BuildRows(const engine::Json& players) { serverPlayers = players; }
    engine::Json serverPlayers;

    bool running = false;
    engine::Ref<engine::GameObject> rowPrefab;
    std::vector<engine::Ref<engine::Transform>> slots;
    engine::Ref<RemoteImageCache> pictureCache;
    std::vector<UserEntry> roomPlayers;
    std::vector<UserEntry> otherPlayers;
    int rotationOffset = 0;

private:
    engine::Coroutine rotation_;
};

}  // namespace mossgrove

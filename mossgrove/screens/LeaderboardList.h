#pragma once
// The lobby's friend search list: up to twenty of the player's friends as rows with name and picture; a click
// on a row sends that friend's id to the real-time server through the row's SocketIdButton.
//
//   list->keptEntries = InPresenceOrder(PlayerStore::playerList, 20);   // the session client, after sign-in
//   list->Search();   // the search button: the friends whose name holds the typed text, or keptEntries
//
// Rules:
// - A blank search (or no search field) shows keptEntries as they stand. Otherwise the friends list is
//   filtered by name, ignoring ASCII case, ordered by InPresenceOrder and cut to twenty.
// - Typing alone does not filter; clearing the field brings keptEntries back.
// - Rows are built a few per frame: one in the first frame, three in each later one; then the layout is
//   rebuilt once. A new search stops the build still running, so rows of two lists never mix.
// - Names are other players' text: shown as plain text, never markup.
// - A row without a name text or picture view is logged and keeps what could be filled. Entries with no row
//   prefab or parent to build them under: one error, nothing built.
// One per scene (the first copy to wake stays). Main thread only.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/records/PlayerSummary.h"

namespace mossgrove {

class RemoteImageCache;

class LeaderboardList : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    static LeaderboardList* Instance();
    static void SetInstance(LeaderboardList* list);

    void Search();
    // Runs Search when the text is blank; otherwise nothing.
    void OnSearchChanged(const std::string& text);
    engine::Routine BuildRows(std::vector<PlayerSummary> entries);
    // True while a build is adding rows.
    bool IsBuilding() const { return build_.IsRunning(); }

    engine::Ref<engine::TMP_InputField> searchInput;
    engine::Ref<engine::Button> searchButton;
    engine::Ref<engine::GameObject> rowPrefab;
    engine::Ref<engine::Transform> rowParent;
    engine::Ref<RemoteImageCache> imageCache;
    // Set by the session client and the feed list panel; this list never changes it.
    std::vector<PlayerSummary> keptEntries;

protected:
    void Awake() override;
    void Start() override;

private:
    void StartBuild(std::vector<PlayerSummary> entries);
    void BuildRow(const PlayerSummary& entry);

    engine::Coroutine build_;
};

}  // namespace mossgrove

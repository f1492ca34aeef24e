#pragma once
// The feed list of the lobby's feed popup. For now: its instance, the open flag of its side panel, closing
// that panel, and the reload request (counted and logged; the list itself comes later).
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/records/PlayerSummary.h"

namespace mossgrove {

class FeedListPanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The first live copy of the scene; null when there is none.
    static FeedListPanel* Instance();

    // Shows the closed state object in place of the open one. Leaves isOpen as it is.
    void ClosePanelScaled();
    // reload: the list is to be loaded again from its start; otherwise only a next page, which needs the
    // list itself and does nothing yet.
    void StartRoutines(bool reload);
    int reloadRequests() const { return reloadRequests_; }

    // Rows and refresh, in their least form until the feed builds rows: a row is counted, a rebuild keeps the
    // list it was given, a refresh restart is counted and logged.
    void CreateRow(const engine::Json& user);
    void Rebuild(const std::vector<PlayerSummary>& list);
    // One feed item for the entry; least form until the feed builds items: the entry is kept.
    void CreateItem(const PlayerSummary& entry);
    const std::vector<PlayerSummary>& createdItems() const { return createdItems_; }
    // Called after currentKey was replaced.
    void RestartRefresh();
    int rowsCreated() const { return rowsCreated_; }

    // The server's feed entries and records, in their least form until the feed builds its entries: each keeps
    // the payload it was given and changes nothing on screen.
    void ApplyEntryUpdate(const engine::Json& entry) { lastEntry = entry; }
    void AddEntry(const engine::Json& entry) { lastEntry = entry; }
    void RemoveEntry(const engine::Json& entry) { lastEntry = entry; }
    void HighlightEntry(const engine::Json& record, int mode) {
        lastEntry = record;
        highlightMode = mode;
    }
    void RemoveItem(const engine::Json& record) { lastEntry = record; }
    void ShowDetails(const engine::Json& record) { lastEntry = record; }
    engine::Json lastEntry;
    int highlightMode = -1;
    const std::vector<PlayerSummary>& shownSummaries() const { return shown_; }
    int refreshRestarts() const { return refreshRestarts_; }

    std::vector<PlayerSummary> summaries;  // the panel's players, at most 20
    std::string currentKey;

    // Shown exactly while the feed has entries.
    std::vector<engine::Ref<engine::GameObject>> shownWithEntries;

    bool isOpen = false;  // the side panel is open
    engine::Ref<engine::GameObject> openStateObject;
    engine::Ref<engine::GameObject> closedStateObject;

protected:
    void Awake() override;

private:
    int reloadRequests_ = 0;
    int rowsCreated_ = 0;
    int refreshRestarts_ = 0;
    std::vector<PlayerSummary> shown_;
    std::vector<PlayerSummary> createdItems_;
};

}  // namespace mossgrove

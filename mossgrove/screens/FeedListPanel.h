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
    // Called after currentKey was replaced.
    void RestartRefresh();
    int rowsCreated() const { return rowsCreated_; }
    const std::vector<PlayerSummary>& shownSummaries() const { return shown_; }
    int refreshRestarts() const { return refreshRestarts_; }

    // The player card's end-friendship button: the card shows no relation, and the end-friendship request
    // goes out for the player on show. For now the reply is only logged; the social panel completes it.
    void SendRelationRequest();

    std::vector<PlayerSummary> summaries;  // the panel's players, at most 20
    std::string currentKey;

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
};

}  // namespace mossgrove

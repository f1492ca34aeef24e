#pragma once
// The list screen of server records. For now it holds only what the UI kit uses: the tabs of its two tab
// groups, the id list of the record the screen holds, and the submission of a record's selection to the web
// service. The lists and sorting come with the list screens.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"
#include "screens/GroupMemberRecord.h"

namespace mossgrove {

class ExpandableTab;

class RecordListScreen : public engine::MonoBehaviour {
public:
    using SubmitAnswer = std::function<void(bool accepted, const std::string& message)>;

    static void Reflect(engine::TypeBuilder& type);
    // The first screen to wake, or null; it survives scene loads and later copies remove their object.
    static RecordListScreen* Instance();
    static RecordListScreen* GetInstance();

    // The id list of the held record; null while the screen holds none.
    const std::vector<int>* IdList() const { return heldIds ? &*heldIds : nullptr; }

    // Sends the selection of record `id` to the web service; `answer` gets true and no message when the
    // service accepted it, false and a fixed message when it refused or the request failed (also without a
    // web API client, or while the screen is inactive). Exactly one answer per call, unless the screen is destroyed first.
    void SubmitSelection(int id, SubmitAnswer answer);
    // A record row the server sends, in its least form until the list screen builds server rows: it is kept.
    void AddRecordRow(const engine::Json& record) { serverRows.push_back(record); }
    std::vector<engine::Json> serverRows;

    // What the shared-list reply settles for the screen: its group, members, messages, progress and groups.
    struct SharedSettings {
        engine::Json group;
        engine::Json members;
        engine::Json messages;
        engine::Json progress;
        engine::Json groups;
    };
    // Keeps the settings; a group of kind 1 makes the main button non-interactive.
    void ApplySharedSettings(SharedSettings settings);
    const std::optional<SharedSettings>& sharedSettings() const { return shared_; }

    // The shared list's steps of the home loading. Least form until the screen builds its lists: each step
    // keeps what it was given.
    struct SharedListSteps {
        int firstVisits = 0;
        engine::Json firstVisitList;
        int refreshes = 0;  // times the three refresh routines were started
        std::string refreshKey;
        engine::Json refreshList;
        engine::Json profileRecord;
        std::string profileText;
        std::optional<std::string> requestError;  // the error state shown: empty text when there is none
    };
    // The first-visit routine with the reply's list.
    void StartFirstVisit(const engine::Json& list);
    // The three refresh routines: without argument, with the record's key, with the second list and the key.
    void StartRefreshRoutines(const std::string& key, const engine::Json& list);
    void FillProfileView(const engine::Json& record, const std::string& text);
    void ShowRequestError(bool success, const std::string& message);
    const SharedListSteps& sharedListSteps() const { return steps_; }
    // The rank of a group role text (0 to 4), 99 for any other text.
    static int RoleRank(std::string_view role);
    // The invitation of a player without a group. For now each switches the player card's invite mode and
    // logs; the group screen's panels complete them with the invitation requests.
    void SwitchToInviteModeA(int playerId);
    void SwitchToInviteModeB(int playerId);
    // For now it logs; the group screen's panels complete it.
    void ShowListPanel();
    // The local player's own membership; none while the player is in no group.
    std::optional<GroupMemberRecord> ownMemberRecord;

    std::optional<std::vector<int>> heldIds;
    int memberCount = 0;  // the member count the service last reported
    engine::Ref<engine::Selectable> mainButton;
    std::vector<engine::Ref<ExpandableTab>> firstTabs;
    std::vector<engine::Ref<ExpandableTab>> secondTabs;

protected:
    void Awake() override;

private:
    std::optional<SharedSettings> shared_;
    SharedListSteps steps_;
};

}  // namespace mossgrove

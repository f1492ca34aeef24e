#pragma once
// The profile list view: a popup with two paged lists of the web service's entries, fetched together. A row
// of list A opens the entry's summary; a row of list B opens its details with two action buttons, each of
// which takes the row away at once and sends its own request about the entry. Two tab images choose which of
// two contents is in view.
//
//   ProfileListView::Instance()->Open();     // scale-in, overlay key, first tab, then the lists request
//
// Rules:
//   - Pages start at a multiple of the page size and never past the last page; a list reopens on the page it
//     was left on, moved back when the list became shorter.
//   - A row taken away by an action comes back when the request fails (refused or in transport); an accepted
//     action drops the entry, so later pages do not show it again.
//   - Entries are the service's text: rows and views show them with rich text off.
// One view lives across scene loads; later copies remove themselves. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class Image;
class TextMeshProUGUI;
class Transform;
}  // namespace engine

namespace mossgrove {

class LoadingOverlay;
struct ProfileListReplyB;
struct StatusReply;

// An entry of the profile lists. List A reads the id and the first two texts; list B all of them.
struct ProfileListEntry {
    int id = 0;
    int linkId = 0;
    std::string firstText{};
    std::string secondText{};
    std::string thirdText{};
};
TERN_RECORD(ProfileListEntry, id, linkId, firstText, secondText, thirdText);

class ProfileListView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The first view to wake, or null; it survives scene loads and later copies remove their object.
    static ProfileListView* Instance();

    void Open();
    void Close();
    // Shows the loading indicator and requests both lists.
    void Refresh();
    void OnListsReply(const ProfileListReplyB& reply);
    void OnListsError(const std::string& error);

    void NextPageA();
    void PreviousPageA();
    void NextPageB();
    void PreviousPageB();
    // The page start for `candidate`: 0 for an empty list or a page size below 1, else the page holding it,
    // clamped to the first and the last page.
    static int ClampStart(int candidate, int pageSize, std::size_t count);

    // Tab `index` gets the chosen colour and parent, and its content shows; any other index only resets.
    void SelectTab(int index);
    void SelectTabA() { SelectTab(0); }
    void SelectTabB() { SelectTab(1); }

    void ShowSummary(const ProfileListEntry& entry);
    void ShowRecordDetails(const ProfileListEntry& entry);
    void RunPrimaryAction(const ProfileListEntry& entry);
    void RunSecondaryAction(const ProfileListEntry& entry);

    void FillListA();
    void FillListB();

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> rowPrefabA, rowPrefabB;
    engine::Ref<engine::GameObject> detailsPanel, summaryPanel;
    engine::Ref<engine::GameObject> loadingIndicator;
    engine::Ref<engine::GameObject> tabContentA, tabContentB;
    engine::Ref<engine::Transform> listParentA, listParentB;
    engine::Ref<engine::Transform> selectedTabParent, tabParent;
    engine::Ref<LoadingOverlay> overlay;
    std::vector<ProfileListEntry> entriesA, entriesB;
    engine::Ref<engine::TextMeshProUGUI> detailsLine, summaryTitle, summaryText, detailsBody;
    engine::Ref<engine::TextMeshProUGUI> pageLabelA, pageLabelB;
    engine::Ref<engine::TextMeshProUGUI> detailsTitle;
    engine::Ref<engine::TextMeshProUGUI> emptyLabelA, emptyLabelB;
    engine::Ref<engine::Button> primaryButton, secondaryButton;
    std::map<int, engine::Ref<engine::GameObject>> rowsA, rowsB;
    std::vector<engine::Ref<engine::Image>> tabImages;
    engine::Color tabColour{1, 1, 1, 1};
    engine::Color selectedTabColour{1, 1, 1, 1};
    int startA = 0;
    int pageSizeA = 10;
    int startB = 0;
    int pageSizeB = 10;

protected:
    void Awake() override;

private:
    template <typename Row>
    void FillList(engine::GameObject* prefab, engine::Transform* parent, const std::vector<ProfileListEntry>& entries,
                  int pageSize, int start, std::map<int, engine::Ref<engine::GameObject>>& rows,
                  engine::TextMeshProUGUI* emptyLabel, std::string_view emptyText);
    // Takes the entry's row away while its action runs; `Settle` destroys it (accepted) or brings it back.
    void TakeRowAway(const ProfileListEntry& entry);
    void Settle(int entryId, bool accepted);
    void OnPrimaryReply(int entryId, const StatusReply& reply);

    std::map<int, engine::Ref<engine::GameObject>> pending_;  // rows taken away by actions still running
};

}  // namespace mossgrove

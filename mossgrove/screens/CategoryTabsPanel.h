#pragma once
// The category tabs panel (ten tabs of the profile screen). For now it holds what the UI kit uses: the tabs
// of its tab group, and for the list request's callbacks its two send buttons, its inputs, the entry lists
// and the player name the entries are shown for, and the rebuild of its entry rows (TabItemView) from the
// shown entries.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "api/ApiReplyRecords.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/TabEntryRecord.h"

namespace mossgrove {

class ExpandableTab;

class CategoryTabsPanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The panel that woke first in this scene, or null.
    static CategoryTabsPanel* Instance();

    // One TabItemView row per shown entry under entryContainer (earlier rows removed).
    void RebuildEntries();
    // The category items of the user data; least form until the tab screens reselect their tab: kept.
    void SetItems(std::vector<TabEntryRecord> items) { entries = std::move(items); }
    // The next page: rows for up to kPageRows shown entries after the ones drawn, without clearing. The scroll
    // trigger that starts LoadMoreRoutine comes with the panel's paged list.
    void AddEntries();
    // One page step: `loading` while AddEntries runs, cleared a frame later, so a scroll that arrives in
    // between starts no second page.
    engine::Routine LoadMoreRoutine();
    static constexpr std::size_t kPageRows = 20;
    bool loading = false;
    std::size_t shownCount = 0;  // rows drawn of shownEntries

    // ---- Callback bodies of the list request ----

    // True for an entry of the kind the panel adds (exact comparison).
    static bool MatchesFixedKindLambda(const TabEntryRecord& entry);
    // True for an entry whose name equals `name`, ignoring the case of the letters A-Z (other characters
    // compare exactly, so the result does not depend on the machine's locale).
    static std::function<bool(const TabEntryRecord&)> NameMatches(std::string name);
    // The reply to a request of `requestKind` that sent `value`: on success the inputs of that kind are
    // cleared, an entry is added and the shown entries rebuilt, with an information toast; otherwise an
    // error toast chosen by the reply's code. The buttons are interactable again either way.
    void OnListReply(const StatusReply& reply, const std::string& requestKind, const std::string& value);
    // A failed request: the buttons come back, one error line, an error toast.
    void OnListError(const std::string& error);

    engine::Ref<engine::Button> firstButton;
    engine::Ref<engine::Button> secondButton;
    engine::Ref<engine::TMP_InputField> firstInput;
    engine::Ref<engine::TMP_InputField> secondInput;
    engine::Ref<engine::TMP_InputField> thirdInput;
    std::vector<engine::Ref<engine::TextMeshProUGUI>> thirdTexts;
    engine::Ref<engine::Transform> entryContainer;
    engine::Ref<engine::GameObject> entryPrefab;

    std::vector<TabEntryRecord> entries;
    std::vector<TabEntryRecord> shownEntries;
    std::string currentName;
    std::vector<engine::Ref<ExpandableTab>> tabs;

protected:
    void Awake() override;

private:
    void SetButtonsInteractable();
};

// The panel's cached predicates: made once, on first use, and kept for the run.
struct CategoryTabsPanelLambdaCache {
    std::function<bool(const TabEntryRecord&)> matchesFixedKind = &CategoryTabsPanel::MatchesFixedKindLambda;
    static const CategoryTabsPanelLambdaCache& Get();
};

}  // namespace mossgrove

#pragma once
// The category tabs panel: a popup that lists the player's entries of one category at a time. Ten tabs
// choose the category (each with its key, title and label); the list grows 20 rows at a time as it is
// scrolled to its bottom. Its two forms submit a new entry of two kinds; an accepted one joins the list at
// once as a pending entry of the current category.
//
//   panel->SetItems(reply.categoryItems);   // answered first, then newest first; tab 0 when on show
//   panel->SelectTab(3);                    // the category's first page of rows
//   panel->Submit(screens_texts::kTabRequestKinds[0]);   // checks the form, then sends it
//
// - Main thread only: UI events, the page step and the request's callbacks.
// - Entry texts come from the service and other players: rows show them as plain text (TabItemView).
// - The send buttons are off from a submission's start until its reply or failure (a failed sign-in
//   refresh included): they always come back.
// - A row prefab without a TabItemView leaves its row blank but counted.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "api/ApiReplyRecords.h"
#include "engine/math/Vector.h"
#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/TabEntryRecord.h"

namespace mossgrove {

class ExpandableTab;
class LoadingOverlay;

class CategoryTabsPanel : public engine::MonoBehaviour {
public:
    CategoryTabsPanel();  // the category starts as tab 0's
    static void Reflect(engine::TypeBuilder& type);
    // The panel that woke first in this scene, or null.
    static CategoryTabsPanel* Instance();
    static void SetInstance(CategoryTabsPanel* instance);

    // Keeps the entries, answered first and then by descending time text; selects tab 0 when the popup is on
    // show (else no rows until a tab is chosen).
    void SetItems(std::vector<CategoryEntry> items);
    // Pops the popup in over 0.7 s (holding the overlay), fires openButton's click and chooses the first tab
    // (through the first tab image's button when it has one).
    void Open();
    // Releases the overlay and pops the popup out over 0.7 s; then it is hidden.
    void Close();
    // Tabs 0 to 9 set the category, the title and the labels; another index keeps the category and changes
    // no title, label or highlight. The shown entries are then the category's, and the rows rebuilt.
    void SelectTab(int index);
    // The first page of rows, from the top of the list.
    void RebuildEntries();
    // The next page of rows, without clearing.
    void AddEntries();
    // At the bottom of the list, with more entries to show and no page under way: the next page.
    void OnScrolled(engine::Vector2 position);
    // One page step: `loading` while AddEntries runs, cleared a frame later, so a scroll that arrives in
    // between starts no second page.
    engine::Routine LoadMoreRoutine();
    void ShowFirstView();
    void ShowSecondView();
    void ShowThirdView();
    // Checks the form of that kind (an error toast ends it), turns the send buttons off and sends it.
    void Submit(std::string_view kind);

    // The submission's reply: buttons back; accepted: the form cleared, a pending entry added and the list
    // rebuilt, an information toast; refused: the error toast of its code (a generic one for another code).
    void OnSubmitReply(const StatusReply& reply, const std::string& kind, const std::string& text);
    // A failed submission: buttons back, one error line, the generic error toast.
    void OnSubmitError(const std::string& error);

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Transform> entryParent;
    engine::Ref<engine::GameObject> entryPrefab;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<LoadingOverlay> overlay;
    std::vector<CategoryEntry> allEntries;
    std::vector<CategoryEntry> shownEntries;
    std::size_t shownCount = 0;  // rows made so far of shownEntries
    bool loading = false;
    std::vector<engine::Ref<engine::Image>> tabImages;
    engine::Ref<engine::Sprite> tabSprite;
    engine::Ref<engine::Sprite> selectedTabSprite;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::TextMeshProUGUI> titleText;
    std::vector<engine::Ref<engine::TextMeshProUGUI>> tabLabels;
    engine::Ref<engine::GameObject> firstView;
    engine::Ref<engine::GameObject> secondView;
    engine::Ref<engine::GameObject> thirdView;
    engine::Ref<engine::TMP_InputField> textInputA;
    engine::Ref<engine::TMP_InputField> detailInput;
    engine::Ref<engine::TMP_InputField> textInputB;
    std::vector<engine::Ref<engine::TMP_InputField>> extraInputs;
    std::string category;
    engine::Ref<engine::Button> submitButtonA;
    engine::Ref<engine::Button> submitButtonB;
    // The tab group the UI kit's expandable tabs fold together.
    std::vector<engine::Ref<ExpandableTab>> tabs;

protected:
    void Awake() override;
    void Start() override;

private:
    void SetButtonsInteractable(bool interactable);
    // shownEntries = the current category's entries of allEntries, in order.
    void FilterByCategory();
    // Scene buttons call these (persistent listeners take no arguments).
    void SubmitFirstKind();
    void SubmitSecondKind();
    void SelectTab0() { SelectTab(0); }
    void SelectTab1() { SelectTab(1); }
    void SelectTab2() { SelectTab(2); }
    void SelectTab3() { SelectTab(3); }
    void SelectTab4() { SelectTab(4); }
    void SelectTab5() { SelectTab(5); }
    void SelectTab6() { SelectTab(6); }
    void SelectTab7() { SelectTab(7); }
    void SelectTab8() { SelectTab(8); }
    void SelectTab9() { SelectTab(9); }

    bool opening_ = false;  // Open fires scene buttons; one wired back to Open must not recurse
};

}  // namespace mossgrove

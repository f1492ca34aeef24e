// The profile list view against the HTTP test peer: its pages, the reply that shrinks a list, the empty
// texts, the tabs, and the row actions that take a row away at once and bring it back when they fail.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "api/ApiTexts.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/ScreensTexts.h"
#include "screens/group/RecordListScreen.h"
#include "screens/profiles/ProfileListView.h"
#include "support/ApiPeerTest.h"
#include "ui/effects/UiEffects.h"
#include "ui/rows/ProfileListRow.h"
#include "ui/rows/RowsTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::screens_texts;
namespace api_texts = mossgrove::api_texts;
using engine::test::PeerJson;

namespace {

const std::string kListsPath(api_texts::kProfileListBPath);
const std::string kPrimaryPath(api_texts::kProfileListPath);
const std::string kSecondaryPath(api_texts::kProfileListCPath);

// The link id is the id plus 100, so a request body shows which of the two was sent. Entry 2 has
// id 2, linkId 102 and first text "a2". A count of 0 gives an empty array, not null.
PeerJson Entries(int count, int firstId = 1) {
    PeerJson list = PeerJson::array();
    for (int i = 0; i < count; ++i)
        list.push_back({{"id", firstId + i}, {"linkId", 100 + firstId + i}, {"firstText", "a" + std::to_string(firstId + i)},
                        {"secondText", "b"}, {"thirdText", "c"}});
    return list;
}

// Both lists number their entries from 1, so the same id can occur in A and in B, and a check on
// an id must look at the right list's rows.
std::string ListsReply(int countA, int countB) {
    return PeerJson{{"success", true}, {"message", ""}, {"entriesA", Entries(countA)}, {"entriesB", Entries(countB)}}.dump();
}

// Wires a complete view by hand and drives it through its public methods and buttons, with replies
// scripted on the HTTP peer. Script() has to come before the call that sends the request, and the
// result may be read only after Load() or Await() has pumped enough frames.
class ProfileLists : public testing_support::ApiPeerTest {
protected:
    ProfileLists() {
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        // The pairs hold pointers to the fields of the effects object, so the assignments in the
        // loop reach it although the pair is a copy. Both panels start hidden, which lets an
        // active panel mean that a toast was shown.
        for (auto [panel, text] : {std::pair{&effects->errorPanel, &effects->errorText},
                                   std::pair{&effects->infoPanel, &effects->infoText}}) {
            *panel = GameObject::CreateUI("toast");
            *text = GameObject::CreateUI("text", (*panel)->transform())->AddComponent<TextMeshProUGUI>();
            (*panel)->SetActive(false);
        }
        GameObject* prefabs = GameObject::CreateUI("prefabs");
        // Under an inactive parent the row templates do not run as live objects, yet each is still
        // active in itself, so a copy placed under a list parent appears at once.
        prefabs->SetActive(false);
        root = GameObject::CreateUI("profiles");
        view = root->AddComponent<ProfileListView>();
        view->panel = Child("panel");
        view->rowPrefabA = GameObject::CreateUI("row A", prefabs->transform());
        view->rowPrefabA->AddComponent<ProfileListRow>();
        view->rowPrefabB = GameObject::CreateUI("row B", prefabs->transform());
        view->rowPrefabB->AddComponent<ProfileListRowAlt>();
        view->detailsPanel = Child("details");
        view->summaryPanel = Child("summary");
        view->loadingIndicator = Child("loading");
        view->tabContentA = Child("content A");
        view->tabContentB = Child("content B");
        view->listParentA = Child("list A")->transform();
        view->listParentB = Child("list B")->transform();
        view->selectedTabParent = Child("selected tabs")->transform();
        view->tabParent = Child("tabs")->transform();
        auto label = [&](const std::string& name) { return Child(name)->AddComponent<TextMeshProUGUI>(); };
        view->detailsLine = label("line");
        view->detailsTitle = label("title");
        view->detailsBody = label("body");
        view->summaryTitle = label("summary title");
        view->summaryText = label("summary text");
        view->pageLabelA = label("page A");
        view->pageLabelB = label("page B");
        view->emptyLabelA = label("empty A");
        view->emptyLabelB = label("empty B");
        view->primaryButton = Child("primary")->AddComponent<Button>();
        view->secondaryButton = Child("secondary")->AddComponent<Button>();
        for (int i = 0; i < 2; ++i) view->tabImages.emplace_back(Child("tab")->AddComponent<Image>());
        view->tabColour = Color(0.5f, 0.5f, 0.5f, 1);
        view->selectedTabColour = Color(1, 1, 1, 1);
        // Runs the first frame only after every field is set, so a start that touches the labels
        // or tabs finds them.
        Step();
    }
    GameObject* Child(const std::string& name) { return GameObject::CreateUI(name, root->transform()); }
    void Load(int countA, int countB) {
        Script(kListsPath, 200, ListsReply(countA, countB));
        // Counting earlier requests lets the wait demand a new one. The indicator must be off as
        // well, because the peer has the request before the view has applied the reply. A failed
        // ASSERT here leaves only this helper; the calling test goes on.
        const std::size_t sent = Received(kListsPath).size();
        view->Refresh();
        ASSERT_TRUE(PumpUntil([&] { return Received(kListsPath).size() > sent && !view->loadingIndicator->activeSelf(); }));
    }
    // The count is the total on that path since the test began, so callers add to what was sent
    // before. It rises when the peer gets the request, which is too early to look at the view; the
    // second pump therefore runs on until its condition has been asked 21 times.
    void Await(const std::string& path, std::size_t count) {
        ASSERT_TRUE(PumpUntil([&] { return Received(path).size() >= count; })) << path;
        int frames = 0;
        PumpUntil([&] { return ++frames > 20; });
    }
    // Leaves out rows that are hidden or already marked for destruction but still attached until
    // the frame ends. That makes it right within the same frame, where childCount() would still
    // include them.
    std::vector<Transform*> Shown(Transform* parent) const {
        std::vector<Transform*> rows;
        for (Transform* child : parent->children())
            if (!child->gameObject()->IsDestroying() && child->gameObject()->activeSelf()) rows.push_back(child);
        return rows;
    }
    // No value means that no toast is up, which differs from a toast with an empty text.
    std::optional<std::string> ErrorToast() const {
        if (!effects->errorPanel->activeSelf()) return std::nullopt;
        return effects->errorText->text();
    }

    UiEffects* effects = nullptr;
    GameObject* root = nullptr;
    ProfileListView* view = nullptr;
};

TEST_F(ProfileLists, PagesMoveByThePageSizeAndStopAtTheFirstAndLastPage) {
    Load(25, 25);
    // This local type hides the fixture's Step() inside the test, so frames have to be run with
    // Steps().
    struct Step {
        bool next;
        int start;
        std::string label;
    };
    // With 25 entries the pages start at 0, 10 and 20. Going back from the first page and forward
    // from the last leave both the start and the label as they were.
    const std::vector<Step> a = {{false, 0, "1"}, {true, 10, "2"}, {true, 20, "3"}, {true, 20, "3"}};
    for (const Step& step : a) {
        step.next ? view->NextPageA() : view->PreviousPageA();
        EXPECT_EQ(view->startA, step.start);
        EXPECT_EQ(view->pageLabelA->text(), step.label);
    }
    Steps(1);  // the old rows go at the end of the frame
    // The last page holds what is left: 25 - 20 = 5 rows.
    EXPECT_EQ(view->listParentA->childCount(), 5);
    // List A stands on its last page by now, while B still begins at its first: the two lists page
    // independently.
    const std::vector<Step> b = {{true, 10, "2"}, {true, 20, "3"}, {true, 20, "3"}, {false, 10, "2"}};
    for (const Step& step : b) {
        step.next ? view->NextPageB() : view->PreviousPageB();
        EXPECT_EQ(view->startB, step.start);
        EXPECT_EQ(view->pageLabelB->text(), step.label);
    }
    // A start is held to a page boundary and to zero: 7 does not come back as 7, and a negative
    // value does not go through.
    EXPECT_EQ(ProfileListView::ClampStart(7, 0, 25), 0);
    EXPECT_EQ(ProfileListView::ClampStart(-30, 10, 25), 0);
}

TEST_F(ProfileLists, AShorterListMovesToItsLastPageAndAnEmptyOneShowsItsText) {
    Load(3, 25);
    view->NextPageB();
    view->NextPageB();
    ASSERT_EQ(view->startB, 20);
    // The old start of 20 lies beyond 12 entries, so B falls back to 10, the start of its last
    // page. That page shows ids 11 and 12, and rowsB, keyed by entry id, holds only these two.
    Load(0, 12);
    Steps(1);
    EXPECT_EQ(view->startB, 10);
    EXPECT_EQ(view->pageLabelB->text(), "3");  // page labels move only with the buttons
    EXPECT_EQ(view->listParentB->childCount(), 2);
    EXPECT_EQ(view->rowsB.size(), 2u);
    EXPECT_EQ(view->rowsB.count(11), 1u);
    EXPECT_EQ(view->listParentA->childCount(), 0);
    EXPECT_TRUE(view->emptyLabelA->gameObject()->activeSelf());
    EXPECT_EQ(view->emptyLabelA->text(), texts::kProfileListEmptyA);

    // A refused reply empties both lists, without the empty texts.
    view->emptyLabelA->gameObject()->SetActive(false);
    // The empty load above had shown the label, so it was hidden by hand first; otherwise the last
    // check could not tell whether this reply had brought it up.
    Script(kListsPath, 200, PeerJson{{"success", false}, {"message", "no"}}.dump());
    view->Refresh();
    ASSERT_TRUE(PumpUntil([&] { return !view->loadingIndicator->activeSelf(); }));
    Steps(1);
    EXPECT_EQ(view->listParentB->childCount(), 0);
    EXPECT_FALSE(view->emptyLabelA->gameObject()->activeSelf());
}

TEST_F(ProfileLists, TheSecondTabShowsItsContentAndTakesTheChosenColour) {
    view->SelectTab(1);
    EXPECT_TRUE(view->tabContentB->activeSelf());
    EXPECT_FALSE(view->tabContentA->activeSelf());
    EXPECT_EQ(view->tabImages[1]->color(), view->selectedTabColour);
    // The picture of the chosen tab also moves to another parent, so its parent has to be checked
    // along with its colour.
    EXPECT_EQ(view->tabImages[1]->transform()->parent(), view->selectedTabParent.Get());
    EXPECT_EQ(view->tabImages[0]->color(), view->tabColour);
    // No tab has this index. Every tab loses the chosen colour, but the content shown last stays
    // open.
    view->SelectTab(5);
    EXPECT_EQ(view->tabImages[1]->color(), view->tabColour);
    EXPECT_TRUE(view->tabContentB->activeSelf());
}

TEST_F(ProfileLists, ActionsTakeTheRowAwayAtOnceAndBringItBackWhenTheyFail) {
    Load(0, 3);
    // A copy, since the actions below take the entry out of entriesB and may put it back, which
    // would leave a reference pointing at the wrong element or at none. It is the entry with id 2
    // and linkId 102.
    ProfileListEntry entry = view->entriesB[1];
    view->ShowRecordDetails(entry);
    EXPECT_TRUE(view->detailsPanel->activeSelf());
    // The second text comes first in this line: "b", then "a2".
    EXPECT_EQ(view->detailsLine->text(), FormatText(ui_texts::kProfileRowAltFormat, {"b", "a2"}));

    struct Case {
        std::string name;
        std::string path;
        int status;
        std::string body;
        std::string toast;
    };
    // The primary action turns a listed code into its own toast and shows any other message as it
    // came. The secondary action shows one fixed text and ignores the message "x". An empty toast
    // in the last case means that some toast must appear but its wording is not compared.
    const std::vector<Case> cases = {
        {"primary refused, listed code", kPrimaryPath, 200,
         PeerJson{{"success", false}, {"message", std::string(texts::kProfileActionCodes[3])}}.dump(),
         std::string(texts::kProfileActionToasts[3])},
        {"primary refused, other code", kPrimaryPath, 200, PeerJson{{"success", false}, {"message", "odd"}}.dump(), "odd"},
        {"secondary refused", kSecondaryPath, 200, PeerJson{{"success", false}, {"message", "x"}}.dump(),
         std::string(texts::kProfileSecondaryFailed)},
        {"secondary in transport", kSecondaryPath, 500, "down", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes down the toast of the case before, so the check below sees only this one.
        effects->errorPanel->SetActive(false);
        Script(c.path, c.status, c.body);
        const std::size_t sent = Received(c.path).size();
        // Opened again for each case, because the action closes the details and works on the entry
        // they show.
        view->ShowRecordDetails(entry);
        (c.path == kPrimaryPath ? view->primaryButton : view->secondaryButton)->onClick.Invoke();
        EXPECT_FALSE(view->detailsPanel->activeSelf());
        EXPECT_EQ(Shown(view->listParentB.Get()).size(), 2u);  // away before the reply
        EXPECT_EQ(view->rowsB.count(2), 0u);
        Await(c.path, sent + 1);
        // The failed action has put back both the visible row and its place in the map, so the
        // next case starts again from three rows.
        EXPECT_EQ(Shown(view->listParentB.Get()).size(), 3u);
        EXPECT_EQ(view->rowsB.count(2), 1u);
        ASSERT_TRUE(ErrorToast().has_value());
        if (!c.toast.empty()) {
            EXPECT_EQ(*ErrorToast(), c.toast);
        }
    }
    // The two actions identify the entry differently: the primary request carries the link id,
    // 102, and the secondary one the entry's own id, 2.
    const PeerJson body = PeerJson::parse(Received(kPrimaryPath).front()["body"].get<std::string>());
    EXPECT_EQ(body["id"], entry.linkId);
    EXPECT_EQ(PeerJson::parse(Received(kSecondaryPath).front()["body"].get<std::string>())["id"], entry.id);

    // Accepted: the row and the entry go, and the group screen opens its own-group panel.
    RecordListScreen* groups = GameObject::CreateUI("groups")->AddComponent<RecordListScreen>();
    groups->ownGroupPanel = GameObject::CreateUI("own");
    groups->ownGroupPanel->SetActive(false);
    // Nothing here links the view to the group screen, so the screen is made and given a frame
    // before the action is accepted.
    Step();
    Script(kPrimaryPath, 200, PeerJson{{"success", true}, {"message", ""}}.dump());
    view->ShowRecordDetails(entry);
    view->primaryButton->onClick.Invoke();
    // The two refused primary cases above were requests one and two, so this is the third.
    Await(kPrimaryPath, 3);
    EXPECT_EQ(Shown(view->listParentB.Get()).size(), 2u);
    EXPECT_EQ(view->entriesB.size(), 2u);
    EXPECT_TRUE(groups->ownGroupPanel->activeSelf());
}

}  // namespace

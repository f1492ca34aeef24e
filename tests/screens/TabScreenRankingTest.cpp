// The ranked tabs of the tabbed screen: the first state, switches by name with their cross-fades on the
// manual clock, the refusals, the toggle, the rows with medals and pop-in, and the list requests against the
// HTTP test peer.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/Resources.h"
#include "ui/images/RemoteImageView.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/ModeSwitchView.h"
#include "screens/ScreensTexts.h"
#include "screens/TabScreenController.h"
#include "support/ApiPeerTest.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::screens_texts;

namespace {

// Builds a small tabbed screen by hand, wires it to the controller and drives it by tab name.
// Fades and pop-ins are stepped in fixed frames, so alphas and scales can be compared at known
// times. Switches that may wait for a list reply are pumped until the controller's busy flag
// clears. Replies are scripted on the peer before the switch that asks for them, and the log shows
// how each switch ended.
constexpr double kDt = 0.125;
const std::string kToggle(texts::kRankedToggleName);
// Takes the tab number counted from 1, so TabName(3) reads index 2. The title and switch-done
// texts are indexed directly from 0 in the tests.
std::string TabName(int tab) {
    return std::string(texts::kRankedTabNames[tab - 1]);
}

// Builds a reply body with falling numbers: Entries(2) holds players 101 and 102 with numbers 49
// and 48. The names carry bold tags, and a count of 0 gives an empty list.
std::string Entries(int count) {
    std::string json = R"({"entries":[)";
    for (int i = 1; i <= count; ++i)
        json += std::string(i > 1 ? "," : "") + R"({"playerId":)" + std::to_string(100 + i) + R"(,"number":)" +
                std::to_string(50 - i) + R"(,"name":"<b>p)" + std::to_string(i) + R"(</b>","picture":"pic"})";
    return json + R"(],"total":)" + std::to_string(count) + R"(,"message":"ok"})";
}

// Each test starts from a wired screen whose Start has already run, with tab 1 on show and the
// fade set to half a second.
class TabScreenRanking : public testing_support::ApiPeerTest {
protected:
    TabScreenRanking() {
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));  // the medal sprites
        GameObject* root = GameObject::CreateUI("Ranking");
        // The root stays inactive while the fields are filled in, so the controller does not start
        // on half-wired references. Activating it at the end and stepping one frame runs Start.
        root->SetActive(false);
        tabs = root->AddComponent<TabScreenController>();
        tabs->fadeDuration = 0.5f;  // four frames of kDt
        // Without a parent the group goes directly under the root; sub panels pass their main
        // panel, so hiding a main panel hides its sub panels too.
        auto group = [root](const char* name, Transform* parent = nullptr) {
            return GameObject::CreateUI(name, parent ? parent : root->transform())->AddComponent<CanvasGroup>();
        };
        tabs->mainPanelA = group("MainA");
        tabs->mainPanelB = group("MainB");
        tabs->subPanelA1 = group("SubA1", tabs->mainPanelA->transform());
        tabs->subPanelA2 = group("SubA2", tabs->mainPanelA->transform());
        tabs->subPanelB1 = group("SubB1", tabs->mainPanelB->transform());
        tabs->subPanelB2 = group("SubB2", tabs->mainPanelB->transform());
        for (int i = 0; i < 4; ++i) {
            GameObject* tab = GameObject::CreateUI("Tab" + std::to_string(i + 1), root->transform());
            tab->AddComponent<Image>();
            buttons[i] = tab->AddComponent<Button>();
            // Each tab gets one child with text and one without, because a switch toggles the
            // marker but leaves the label alone.
            GameObject::CreateUI("Label", tab->transform())->AddComponent<TextMeshProUGUI>();
            GameObject::CreateUI("Marker", tab->transform());
        }
        tabs->tabButton1 = buttons[0];
        tabs->tabButton2 = buttons[1];
        tabs->tabButton3 = buttons[2];
        tabs->tabButton4 = buttons[3];
        tabs->headerButton = GameObject::CreateUI("Header", root->transform())->AddComponent<Button>();
        // The two header children are opposites: this one shows with main panel B, the other with
        // main panel A.
        headerMarked = GameObject::CreateUI("HeaderBack", tabs->headerButton->transform());
        headerPlain = GameObject::CreateUI("Close", tabs->headerButton->transform());
        tabs->titleText = GameObject::CreateUI("Title", root->transform())->AddComponent<TextMeshProUGUI>();
        tabs->loadingIndicator = GameObject::CreateUI("Loading", root->transform());
        tabs->loadingIndicator->SetActive(false);
        tabs->listParentB = GameObject::CreateUI("ListB", tabs->subPanelB1->transform());
        tabs->listParentD = GameObject::CreateUI("ListD", tabs->subPanelB2->transform());
        tabs->rowPrefab = MakeRow();
        tabs->api = api;
        root->SetActive(true);
        Step(kDt);  // Start
    }

    // Builds a row whose children carry the names the controller looks up. It has no picture
    // child, so the tests using it also cover filling a row without one; the shipped row is
    // checked for its picture separately.
    static GameObject* MakeRow() {
        GameObject* row = GameObject::CreateUI("RankedRow");
        row->AddComponent<Image>();
        row->AddComponent<Button>();
        GameObject::CreateUI(std::string(texts::kRankedNameChild), row->transform())->AddComponent<TextMeshProUGUI>();
        GameObject::CreateUI(std::string(texts::kRankedNumberChild), row->transform())->AddComponent<TextMeshProUGUI>();
        GameObject* place = GameObject::CreateUI(std::string(texts::kRankedPlaceChild), row->transform());
        place->AddComponent<Image>();
        // The place number sits below the medal image, so it is reached in two steps, and
        // switching the medal object off would hide the number as well.
        GameObject::CreateUI(std::string(texts::kRankedPlaceNumberChild), place->transform())
            ->AddComponent<TextMeshProUGUI>();
        return row;
    }
    static bool Shown(const CanvasGroup* group) { return group->gameObject()->activeSelf(); }
    static bool ChildShown(const Button* tab, const char* child) {
        return tab->transform()->Find(child)->gameObject()->activeSelf();
    }
    // Takes the tab number from 1, unlike the buttons array, which starts at 0.
    Color TabColour(int tab) const { return buttons[tab - 1]->gameObject()->GetComponent<Image>()->color(); }
    GameObject* RowOf(const Ref<GameObject>& parent, int i) const {
        return parent->transform()->GetChild(i)->gameObject();
    }
    // The path has to exist below the row, as the found transform is used at once; only a missing
    // component comes back as null.
    template <typename T>
    static T* Part(GameObject* row, std::string_view path) {
        return row->transform()->FindPath(path)->gameObject()->GetComponent<T>();
    }
    // Starts a switch and pumps until the controller is no longer busy, which also covers the wait
    // for an HTTP reply. A timeout is a fatal failure, but it leaves only this helper, so the
    // calling test goes on.
    void RunSwitch(const std::string& name) {
        tabs->SwitchByName(name);
        ASSERT_TRUE(PumpUntil([&] { return !tabs->busy; }));
    }

    TabScreenController* tabs = nullptr;
    std::array<Button*, 4> buttons{};
    GameObject* headerMarked = nullptr;
    GameObject* headerPlain = nullptr;
};

TEST_F(TabScreenRanking, StartShowsMainASubA1AndTab1) {
    EXPECT_EQ(tabs->currentMain.Get(), tabs->mainPanelA.Get());
    EXPECT_EQ(tabs->currentSub.Get(), tabs->subPanelA1.Get());
    EXPECT_EQ(tabs->currentTab.Get(), buttons[0]);
    EXPECT_TRUE(Shown(tabs->mainPanelA.Get()) && Shown(tabs->subPanelA1.Get()));
    for (const CanvasGroup* hidden : {tabs->mainPanelB.Get(), tabs->subPanelA2.Get(), tabs->subPanelB1.Get()}) {
        EXPECT_FALSE(Shown(hidden));
        EXPECT_FALSE(hidden->interactable());
    }
    EXPECT_EQ(TabColour(1), tabs->activeTabColour);
    EXPECT_EQ(TabColour(2), tabs->inactiveTabColour);
    EXPECT_TRUE(ChildShown(buttons[0], "Marker"));
    EXPECT_FALSE(ChildShown(buttons[1], "Marker"));
    EXPECT_TRUE(ChildShown(buttons[1], "Label"));  // texts keep their state
    EXPECT_FALSE(headerMarked->activeSelf());
    EXPECT_TRUE(headerPlain->activeSelf());
}

TEST_F(TabScreenRanking, ASwitchInTheSameMainPanelCrossFadesTheSubPanelsFrameByFrame) {
    tabs->SwitchByName(TabName(2));
    EXPECT_EQ(tabs->titleText->text(), texts::kRankedTitles[1]);
    // Tabs 1 and 2 share main panel A, so the main panel change is turned down as already in view
    // and only the sub panels fade.
    EXPECT_TRUE(log.Contains(FormatText(texts::kRankedPanelRefused, {texts::kRankedPanelInView})));
    std::vector<float> a1, a2;
    for (int frame = 0; frame < 10; ++frame) {
        Step(kDt);
        a1.push_back(tabs->subPanelA1->alpha());
        // A hidden panel is recorded as -1, which keeps it apart from a panel that is shown at
        // alpha 0.
        a2.push_back(Shown(tabs->subPanelA2.Get()) ? tabs->subPanelA2->alpha() : -1.0f);
    }
    // Each frame takes 0.125 / 0.5 = 0.25 off the alpha, so the fade-out ends on the fourth frame.
    EXPECT_EQ(a1, (std::vector<float>{0.75f, 0.5f, 0.25f, 0, 0, 0, 0, 0, 0, 0}));
    // The new panel appears at alpha 0 in the frame that ends the fade-out and reaches 1 four
    // frames later. The last two frames show that it stays there.
    EXPECT_EQ(a2, (std::vector<float>{-1, -1, -1, 0, 0.25f, 0.5f, 0.75f, 1, 1, 1}));
    EXPECT_FALSE(Shown(tabs->subPanelA1.Get()));
    EXPECT_FALSE(tabs->subPanelA1->interactable());
    EXPECT_EQ(TabColour(2), tabs->activeTabColour);
    EXPECT_EQ(TabColour(1), tabs->inactiveTabColour);
    EXPECT_TRUE(ChildShown(buttons[1], "Marker"));
    EXPECT_FALSE(ChildShown(buttons[0], "Marker"));
    EXPECT_FALSE(tabs->busy);
    EXPECT_TRUE(log.Contains(texts::kRankedSwitchDone[1]));
}

TEST_F(TabScreenRanking, ANameDuringASwitchIsRefusedAndAnUnknownNameIsAnError) {
    // From tab 1 the toggle leads to tab 3 without a list request, so stepping the manual clock is
    // enough to finish this switch.
    tabs->SwitchByName(kToggle);
    ASSERT_TRUE(tabs->busy);
    tabs->SwitchByName(TabName(2));
    EXPECT_TRUE(log.Contains(FormatText(texts::kRankedBusy, {TabName(2)})));
    // Twenty frames are 2.5 s, enough for the toggle's fades and for a wrongly queued second
    // switch to show itself.
    Steps(20, kDt);
    EXPECT_EQ(tabs->currentSub.Get(), tabs->subPanelB1.Get());  // the refused switch never ran

    tabs->SwitchByName("no such tab");
    // An unknown name must not leave the busy flag set, or later switches would be refused.
    EXPECT_FALSE(tabs->busy);
    // The count of one also shows that the busy refusal above was not logged as an error.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Errors()[0].text.ends_with(FormatText(texts::kRankedUnknownName, {"no such tab"})));
}

TEST_F(TabScreenRanking, TheToggleAlternatesBetweenTab1AndTab3WithoutAListRequest) {
    RunSwitch(kToggle);
    EXPECT_EQ(tabs->currentMain.Get(), tabs->mainPanelB.Get());
    EXPECT_EQ(tabs->currentTab.Get(), buttons[2]);
    EXPECT_TRUE(headerMarked->activeSelf());
    EXPECT_FALSE(headerPlain->activeSelf());
    RunSwitch(kToggle);
    EXPECT_EQ(tabs->currentMain.Get(), tabs->mainPanelA.Get());
    EXPECT_EQ(tabs->currentSub.Get(), tabs->subPanelA1.Get());
    EXPECT_FALSE(headerMarked->activeSelf());
    // Tab 3 does request its list when it is chosen by its own name, so this holds for the toggle
    // only.
    EXPECT_TRUE(peer->Get("/http/requests").empty());
}

TEST_F(TabScreenRanking, RowsPopInOneAfterAnotherWithMedalsForTheFirstThreePlaces) {
    std::vector<RankedEntry> entries(5);
    for (int i = 0; i < 5; ++i) entries[std::size_t(i)] = {100 + i, 50 - i, "<b>p</b>", "pic", 3, 1};
    GameObject* parent = tabs->listParentB.Get();
    // This row stands for an earlier fill. The count of 5 right after FillList, with no frame in
    // between, shows that it is removed at once.
    GameObject::CreateUI("Old row", parent->transform());
    tabs->FillList(parent, entries);
    ASSERT_EQ(parent->transform()->childCount(), 5);
    auto scale = [&](int i) { return RowOf(tabs->listParentB, i)->transform()->localScale().x; };
    // The rows start one after another: at 0.05 s only the first has begun to grow, and at 0.15 s
    // the second has too, while the third is still at 0.
    Step(0.05);
    EXPECT_GT(scale(0), 0.0f);
    EXPECT_EQ(scale(1), 0.0f);
    Step(0.1);  // 0.15 s
    EXPECT_GT(scale(1), 0.0f);
    EXPECT_EQ(scale(2), 0.0f);
    // One more second brings the clock to 1.15 s, by which time the last row has to be at full
    // size.
    Steps(10, 0.1);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(scale(i), 1.0f) << i;

    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        GameObject* row = RowOf(tabs->listParentB, i);
        auto* medal = Part<Image>(row, texts::kRankedPlaceChild);
        GameObject* place = row->transform()->FindPath(texts::kRankedPlaceChild)->Find(texts::kRankedPlaceNumberChild)->gameObject();
        if (i < 3) {
            EXPECT_NE(medal->sprite(), nullptr);
            EXPECT_EQ(medal->color().a, 1.0f);
            EXPECT_FALSE(place->activeSelf());
        } else {
            // From the fourth place on the medal image turns transparent while its object stays
            // active, because the number shown instead is its child.
            EXPECT_EQ(medal->color().a, 0.0f);
            EXPECT_TRUE(place->activeSelf());
            EXPECT_EQ(place->GetComponent<TextMeshProUGUI>()->text(), std::to_string(i + 1));
        }
        auto* name = Part<TextMeshProUGUI>(row, texts::kRankedNameChild);
        // With rich text off, tags in a player's name appear as typed and cannot format the row.
        EXPECT_FALSE(name->richText());
        EXPECT_EQ(name->text(), "<b>p</b>");
        EXPECT_EQ(Part<TextMeshProUGUI>(row, texts::kRankedNumberChild)->text(),
                  std::to_string(50 - i) + std::string(texts::kRankedNumberSuffix));
    }

    // Nothing links the card to the list here, so the click has to find it by itself. Row index 3
    // holds player 100 + 3 = 103.
    auto* card = GameObject::Create("Card")->AddComponent<ModeSwitchView>();
    RowOf(tabs->listParentB, 3)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(card->userId(), 103);
}

TEST_F(TabScreenRanking, AListTabRequestsItsListAndFillsItsParent) {
    // The reply is scripted first, because the switch sends its request while it runs.
    Script(std::string(texts::kRankedPathD), 200, Entries(4));
    RunSwitch(TabName(4));
    EXPECT_EQ(Received(std::string(texts::kRankedPathD)).size(), 1u);
    EXPECT_EQ(tabs->listParentD->transform()->childCount(), 4);
    // The indicator has to be hidden again once the switch has ended, not just when the request
    // starts.
    EXPECT_FALSE(tabs->loadingIndicator->activeSelf());
    EXPECT_EQ(tabs->currentSub.Get(), tabs->subPanelB2.Get());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TabScreenRanking, AFailedOrEmptyReplyKeepsTheOldRowsAndTheSwitchStillEnds) {
    struct Case {
        int status;
        std::string body;
        bool error;
    };
    for (const Case& c : {Case{500, "down", true}, Case{200, R"({"entries":[],"message":"none"})", false}}) {
        SCOPED_TRACE(c.status);
        // Returning to tab 1 makes the switch to tab 3 a real one in the second pass too, where
        // tab 3 is still on show from the first.
        RunSwitch(TabName(1));
        // One default entry serves as the old row; a count of 1 after the switch means the reply
        // did not clear it.
        tabs->FillList(tabs->listParentB.Get(), {RankedEntry{}});
        // Cleared after the setup, so an error or a done message from the previous pass cannot
        // decide the checks below.
        log.Clear();
        Script(std::string(texts::kRankedPathB), c.status, c.body);
        RunSwitch(TabName(3));
        EXPECT_EQ(tabs->listParentB->transform()->childCount(), 1);
        EXPECT_FALSE(tabs->loadingIndicator->activeSelf());
        // The 500 reply has to log an error, while an empty list in a 200 reply must not.
        EXPECT_EQ(log.Errors().empty(), !c.error);
        EXPECT_TRUE(log.Contains(texts::kRankedSwitchDone[2]));
    }
}

TEST_F(TabScreenRanking, WithoutTheWebClientAListTabLogsAnErrorAndStillEnds) {
    // With no client the list cannot be requested, yet the busy flag still has to clear, or
    // RunSwitch would time out.
    tabs->api = nullptr;
    RunSwitch(TabName(3));
    EXPECT_TRUE(log.Contains(texts::kRankedNoApi));
    EXPECT_TRUE(log.Contains(texts::kRankedSwitchDone[2]));
}

TEST_F(TabScreenRanking, TheShippedRowTakesEveryPartOfItsEntry) {
    // Loads the real row prefab, so a renamed or missing child there shows up here, which the
    // hand-built row cannot reveal.
    auto* shipped = Resources::Load<GameObject>("prefabs/RankedTabRow");
    ASSERT_NE(shipped, nullptr);
    tabs->rowPrefab = shipped;
    std::vector<RankedEntry> entries(4);
    for (int i = 0; i < 4; ++i) entries[std::size_t(i)] = {200 + i, 9 - i, "n" + std::to_string(i), "face", 2, 1};
    tabs->FillList(tabs->listParentB.Get(), entries);
    GameObject* first = RowOf(tabs->listParentB, 0);
    GameObject* fourth = RowOf(tabs->listParentB, 3);
    EXPECT_EQ(Part<TextMeshProUGUI>(first, texts::kRankedNameChild)->text(), "n0");
    EXPECT_EQ(Part<TextMeshProUGUI>(first, texts::kRankedNumberChild)->text(),
              "9" + std::string(texts::kRankedNumberSuffix));
    // Checks only that the entry's picture name reached the view, so no image has to arrive.
    EXPECT_EQ(Part<RemoteImageView>(first, texts::kRankedPictureChild)->requestedName(), "face");
    EXPECT_NE(Part<Image>(first, texts::kRankedPlaceChild)->sprite(), nullptr);
    // The fourth row is the first without a medal, so its place is written as a number: index 3
    // gives "4".
    EXPECT_EQ(fourth->transform()
                  ->FindPath(texts::kRankedPlaceChild)
                  ->Find(texts::kRankedPlaceNumberChild)
                  ->gameObject()
                  ->GetComponent<TextMeshProUGUI>()
                  ->text(),
              "4");
    EXPECT_NE(first->GetComponent<Button>(), nullptr);
}

}  // namespace

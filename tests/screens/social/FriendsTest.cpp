// The social panel's friends list from the shipped row prefab: presence order and presence events, new
// friends listed once, the name filter, the level gate and the slide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerStore.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/ScreensTexts.h"
#include "screens/social/FeedListPanel.h"
#include "screens/social/FriendRowData.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::screens_texts;

namespace {

// Builds a social panel in code around the shipped row prefabs, feeds it player records and reads
// the rows back from the container. The static PlayerStore::playerList is the full list of
// friends; the panel keeps a row map by player id beside it, and the tests check that the two
// agree. A record carries its presence status in rank. Removed rows can linger until a frame has
// run, so most checks follow a Step, and slides need RunFor.
PlayerSummary Friend(int id, std::string name, int status, std::string date = {}) {
    PlayerSummary summary;
    summary.playerId = id;
    summary.playerName = std::move(name);
    summary.rank = status;
    summary.date = std::move(date);
    return summary;
}

class Friends : public testing_support::EngineTest {
protected:
    Friends() {
        // Must come before the Resources::Load calls below, which take the prefabs from this
        // project. A constructor cannot use the ASSERT macros, hence EXPECT.
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
        PlayerStore::ResetMemory();
        GameObject* root = GameObject::CreateUI("Social");
        panel = root->AddComponent<FeedListPanel>();
        panel->friendsContainer = GameObject::CreateUI("Friends", root->transform())->transform();
        panel->friendRowPrefab = Resources::Load<GameObject>("prefabs/FriendRow");
        panel->searchResultsContainer = GameObject::CreateUI("Results", root->transform())->transform();
        panel->searchRowPrefab = Resources::Load<GameObject>("prefabs/PlayerSearchRow");
    }
    // The store is static, so friends left in it would show up in the next test.
    ~Friends() override { PlayerStore::ResetMemory(); }

    // The friend ids in row order, as the player sees them.
    std::vector<int> RowOrder() const {
        std::vector<int> ids;
        // A destroyed row can still be among the children until the frame ends, so rows on their
        // way out are skipped.
        for (Transform* child : panel->friendsContainer->children())
            if (!child->gameObject()->IsDestroying())
                ids.push_back(child->gameObject()->GetComponent<FriendRowData>()->playerId);
        return ids;
    }
    TextMeshProUGUI* Status(int id) const {
        // Using at() makes a missing row throw and fail the test instead of adding an empty entry
        // to the map.
        return panel->friendRows.at(id)->transform()->Find(texts::kFriendStatus)->GetComponent<TextMeshProUGUI>();
    }

    FeedListPanel* panel = nullptr;
};

TEST_F(Friends, RowsFollowThePresenceOrderAndPresenceEventsMoveThem) {
    // Friends 5, 3 and 2 share status 1: March comes before January, and the date that cannot be
    // read goes last.
    PlayerStore::playerList = {Friend(1, "Ann", 0, "2026-01-02 10:00:00"), Friend(2, "Bo", 1, "not a date"),
                               Friend(3, "Cy", 1, "2026-01-01 09:00:00"), Friend(4, "Di", 2),
                               Friend(5, "Ed", 1, "2026-03-01 09:00:00")};
    panel->Rebuild(PlayerStore::playerList);
    ASSERT_NE(panel->friendRowPrefab.Get(), nullptr);
    // Status 2, then 1 by latest message (an unreadable time last), then 0.
    EXPECT_EQ(RowOrder(), (std::vector<int>{4, 5, 3, 2, 1}));
    EXPECT_EQ(Status(4)->text(), texts::kStatusPlaying);
    EXPECT_EQ(Status(4)->color(), Color(0, 0.6f, 1, 1));
    EXPECT_EQ(Status(1)->text(), texts::kStatusOffline);
    EXPECT_EQ(Status(1)->color(), Color(0.3f, 0.3f, 0.3f, 1));
    EXPECT_EQ(PlayerStore::playerList[0].playerId, 1);  // the list itself keeps its order

    // The second argument counts here, not the record's status 0: Ann moves from the last row to
    // the first, ahead of Di, who also has status 2.
    panel->HighlightEntry(Friend(1, "Ann", 0), 2);  // a known friend: status and label only
    EXPECT_EQ(RowOrder(), (std::vector<int>{1, 4, 5, 3, 2}));
    EXPECT_EQ(Status(1)->text(), texts::kStatusPlaying);
    EXPECT_EQ(PlayerStore::playerList.size(), 5u);

    // A player not yet listed: added with the given status, shown from the incoming record.
    PlayerSummary stranger = Friend(9, "<b>Zed</b>", 0);
    panel->HighlightEntry(stranger, 1);
    ASSERT_EQ(PlayerStore::playerList.size(), 6u);
    EXPECT_EQ(PlayerStore::playerList.back().rank, 1);
    GameObject* row = panel->friendRows.at(9).Get();
    auto* name = row->transform()->Find(texts::kSocialName)->GetComponent<TextMeshProUGUI>();
    EXPECT_EQ(name->text(), "<b>Zed</b>");
    // With rich text off, tags in a player's name appear as typed and cannot style the row.
    EXPECT_FALSE(name->richText());
    EXPECT_EQ(Status(9)->text(), texts::kStatusOffline);  // the record's own status
    // The id is known by now, so the repeated event adds neither a record nor a row.
    panel->HighlightEntry(stranger, 1);
    EXPECT_EQ(PlayerStore::playerList.size(), 6u);
    EXPECT_EQ(RowOrder().size(), 6u);
}

TEST_F(Friends, ANewFriendIsListedOnceWithOneRowAndLeavesTheSearchResults) {
    PlayerEntry found;
    found.playerId = 7;
    found.name = "Gil";
    panel->CreateSearchResultRow(found);
    // Takes its own reference while the map still has the entry; it tests false once the row
    // object is destroyed.
    Ref<GameObject> searchRow = panel->searchRows.at(7);

    // Despite its name, this call adds the player as a friend and takes the matching search row
    // away.
    panel->RemoveItem(Friend(7, "Gil", 1));
    panel->RemoveItem(Friend(7, "Gil", 1));  // the event again
    Step();
    EXPECT_FALSE(searchRow);
    EXPECT_EQ(PlayerStore::playerList.size(), 1u);
    EXPECT_EQ(RowOrder(), (std::vector<int>{7}));
}

TEST_F(Friends, TheFilterShowsMatchesAndAnEmptiedFieldBringsTheFirstTwentyBack) {
    // The odd numbers from 1 to 25 give 13 names "Odd ", the even ones 12 names "even".
    for (int i = 1; i <= 25; ++i) PlayerStore::playerList.push_back(Friend(i, i % 2 ? "Odd " : "even", 0));
    panel->friendFilterInput = GameObject::CreateUI("Filter")->AddComponent<TMP_InputField>();
    // Only the first 20 friends get rows at first, 10 of them odd. The 13 rows expected below show
    // that the filter searches the whole store, not just the visible rows.
    panel->Rebuild({PlayerStore::playerList.begin(), PlayerStore::playerList.begin() + 20});
    Step();  // Start: the field's listener

    // Set without notifying, so only the explicit FilterFriends call filters. The match ignores
    // case and the spaces around the text.
    panel->friendFilterInput->SetTextWithoutNotify("  ODD ");
    panel->FilterFriends();
    Step();
    EXPECT_EQ(RowOrder().size(), 13u);

    panel->friendFilterInput->SetTextWithoutNotify("   ");
    panel->FilterFriends();  // no text: the rows go and nothing comes back
    Step();
    EXPECT_TRUE(RowOrder().empty());
    EXPECT_TRUE(log.Contains(texts::kFriendFilterEmpty));

    // SetText does run the field's listener: "x" matches no name, and emptying the field then
    // brings back 20 of the 25 friends.
    panel->friendFilterInput->SetText("x");
    panel->friendFilterInput->SetText("");
    Step();
    EXPECT_EQ(RowOrder().size(), 20u);
}

TEST_F(Friends, TheLevelGateShowsTheFullViewsFromLevelFive) {
    panel->shownFromLevelFive = GameObject::CreateUI("Full");
    panel->shownBelowLevelFive = GameObject::CreateUI("Locked");
    // 4 and 5 lie on either side of the limit, and 0 must count as below it.
    for (const auto& [level, full] : {std::pair{4, false}, std::pair{5, true}, std::pair{0, false}}) {
        PlayerStore::level = level;
        panel->ToggleViews(false);
        EXPECT_EQ(panel->shownFromLevelFive->activeSelf(), full) << level;
        EXPECT_EQ(panel->shownBelowLevelFive->activeSelf(), !full) << level;
    }
}

TEST_F(Friends, TheSlideScalesItsPositionsAndEndsOnTheHomeView) {
    RectTransform* slide = GameObject::CreateUI("Slide", panel->transform())->rectTransform();
    // A scale other than 1 makes the expected positions depend on it; a slide that ignored the
    // scale would miss them.
    slide->SetLocalScale({2, 2, 1});
    panel->slidePanel = slide;
    panel->panelRoot = slide->gameObject();
    panel->homeView = GameObject::CreateUI("Home", slide);
    panel->secondView = GameObject::CreateUI("Second", slide);
    // Starts hidden, so that finding it active after the close shows that the slide switched it
    // on.
    panel->homeView->SetActive(false);

    panel->TogglePanel();
    EXPECT_TRUE(panel->isOpen);
    runtime->RunFor(0.35);
    EXPECT_FLOAT_EQ(slide->anchoredPosition().x, -1170.04f);

    panel->ClosePanelScaled();  // a click outside: isOpen stays
    // Closing has two legs: first a short push further out, from -1170.04 to -1190, then the way
    // back to 22.
    runtime->RunFor(0.1);
    EXPECT_FLOAT_EQ(slide->anchoredPosition().x, -1190.0f);
    runtime->RunFor(0.35);
    EXPECT_FLOAT_EQ(slide->anchoredPosition().x, 22.0f);
    // The object is switched off only when the second leg has ended.
    EXPECT_FALSE(slide->gameObject()->activeSelf());
    EXPECT_TRUE(panel->homeView->activeSelf());
    EXPECT_FALSE(panel->secondView->activeSelf());
    EXPECT_TRUE(panel->isOpen);

    // isOpen was still true after the outside click, so this toggle counts as a close and runs
    // both legs on the hidden panel.
    panel->TogglePanel();  // slides out again, hidden: nothing visible moves
    EXPECT_FALSE(panel->isOpen);
    EXPECT_FALSE(slide->gameObject()->activeSelf());
    runtime->RunFor(0.5);
    EXPECT_FLOAT_EQ(slide->anchoredPosition().x, 22.0f);
    // isOpen is false again, so this toggle opens the panel and it ends at the same place as the
    // first time.
    panel->TogglePanel();
    runtime->RunFor(0.35);
    EXPECT_FLOAT_EQ(slide->anchoredPosition().x, -1170.04f);
}

}  // namespace

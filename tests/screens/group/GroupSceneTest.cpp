// The group screen as the entry scene ships it: it opens on the browser for a player without a group, and its
// lists build from the shipped row prefabs.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "screens/ScreensTexts.h"
#include "screens/group/RecordListScreen.h"
#include "screens/profiles/ProfileListView.h"
#include "support/EntrySceneFixture.h"
#include "ui/rows/RecordRowView.h"
#include "ui/rows/TypedRecordRow.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::screens_texts;

namespace {

// The tests run on the real entry scene, so a reference lost in the scene or in a row prefab shows
// up here, where screens wired by hand would not notice it. The inherited log is read at the end
// of each test, which makes it cover the opening and all steps before it.
class GroupScreenInEntryScene : public testing_support::EntrySceneFixture {
protected:
    // Returns null when the scene has no such screen. The count is checked with EXPECT because
    // ASSERT contains a bare return and cannot be used in a function that returns a value; callers
    // therefore have to assert the result themselves.
    RecordListScreen* Open() {
        // Passing true includes inactive objects, so the screen is found even if the scene keeps
        // it switched off.
        auto found = FindObjectsOfType<RecordListScreen>(true);
        EXPECT_EQ(found.size(), 1u);
        if (found.empty()) return nullptr;
        found.front()->gameObject()->SetActive(true);
        // The step follows the activation, so the tests look at the screen after the engine has
        // advanced once with it switched on.
        Step();
        return found.front();
    }
};

TEST_F(GroupScreenInEntryScene, WithoutAGroupItOpensOnTheBrowserWithoutWarnings) {
    RecordListScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Asserted before the panels are dereferenced below, so a missing reference ends the test
    // instead of crashing it.
    ASSERT_TRUE(screen->ownGroupPanel && screen->detailsPanel && screen->createPanel && screen->feedContent &&
                screen->ownMemberParent && screen->groupBrowserParent && screen->requestListParent &&
                screen->sortedMemberParent && screen->noMembersMarker && screen->listLoadingMarker);
    EXPECT_TRUE(screen->detailsPanel->activeSelf());
    EXPECT_FALSE(screen->ownGroupPanel->activeSelf());
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Entries(LogLevel::Error).empty());
}

TEST_F(GroupScreenInEntryScene, TheListsBuildFromTheShippedRows) {
    RecordListScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    std::vector<GroupRecord> groups(2);
    groups[0].id = 5;
    groups[0].level = 2;
    groups[1].id = 6;
    groups[1].level = 4;
    // The browser and the feed are started one after the other and then share the same steps, so
    // they also must not disturb each other while building.
    screen->StartGroupBrowser(groups);
    GroupMessageRecord message;
    message.senderName = "Ash";
    message.kind = texts::kMessageKindPlain;
    // One message and no join requests, so exactly one feed row is expected.
    screen->StartFeed({message}, {});
    // Rows are counted only after these steps, which give both lists time to finish.
    Steps(60);
    ASSERT_EQ(screen->groupBrowserParent->childCount(), 2);
    EXPECT_NE(screen->groupBrowserParent->GetChild(0)->GetComponent<TypedRecordRow>(), nullptr);
    // Nothing was clicked: the browser itself selects the first group, id 5.
    EXPECT_EQ(screen->selectedGroupId, 5);
    ASSERT_EQ(screen->feedContent->childCount(), 1);
    auto* row = screen->feedContent->GetChild(0)->GetComponent<RecordRowView>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nameText->text(), "Ash");
    EXPECT_TRUE(log.Entries(LogLevel::Error).empty());
}

TEST_F(GroupScreenInEntryScene, SearchDetailsActionsProgressAndTheProfileListsAreWired) {
    RecordListScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->searchInput && screen->searchFilterMarkA && screen->searchFilterMarkB &&
                screen->searchFilterMarkC && screen->rankingRowPrefab && screen->otherMemberRowPrefab &&
                screen->detailsNameText && screen->rankedDetailsNameText && screen->rankedAltDetailsNameText);
    EXPECT_EQ(screen->rankingParents.size(), 2u);
    EXPECT_EQ(screen->rankingCategoryMarksC.size(), 2u);
    EXPECT_EQ(screen->detailsMemberParents.size(), 3u);
    ASSERT_TRUE(screen->roleDropdown && screen->memberActionButtonA && screen->memberActionButtonB &&
                screen->memberActionButtonC && screen->memberActionButtonD && screen->acceptButton &&
                screen->rejectButton && screen->roleChangePanel);
    // The options are compared with the table of display texts, so adding a role to one without
    // the other fails here.
    EXPECT_EQ(screen->roleDropdown->options().size(), std::size(texts::kRoleDisplayTexts));
    // The two groups and their texts are looked up by name, so renaming these objects in the scene
    // breaks the lookup even though all serialized references stay intact.
    Transform* change = screen->roleChangePanel->transform()->Find(texts::kRoleChangeGroup);
    Transform* remove = screen->roleChangePanel->transform()->Find(texts::kRemoveMemberGroup);
    ASSERT_TRUE(change && remove);
    EXPECT_NE(change->Find(texts::kRoleChangeText), nullptr);
    EXPECT_NE(remove->Find(texts::kRemoveMemberText), nullptr);
    EXPECT_TRUE(screen->progressBar && screen->claimArea && screen->claimButtonImage && screen->taskRowPrefab &&
                screen->balanceSprite && screen->playerPicture);
    EXPECT_EQ(screen->taskListParents.size(), 2u);
    // The two lists are compared with each other, not with a fixed number: the count of reward
    // slots may change as long as icons and amounts change together.
    EXPECT_EQ(screen->rewardIcons.size(), screen->rewardAmountTexts.size());
    ProfileListView* profiles = ProfileListView::Instance();
    ASSERT_NE(profiles, nullptr);
    EXPECT_TRUE(profiles->panel && profiles->rowPrefabA && profiles->rowPrefabB && profiles->listParentA &&
                profiles->listParentB && profiles->primaryButton && profiles->secondaryButton &&
                profiles->emptyLabelA && profiles->pageLabelB);
    EXPECT_EQ(profiles->tabImages.size(), 2u);
    // A browsed group's row shows its selection alone, from the shipped row prefab.
    std::vector<GroupRecord> groups(2);
    groups[0].id = 5;
    groups[1].id = 6;
    screen->StartGroupBrowser(groups);
    Steps(60);
    // Asserted because both rows are indexed below.
    ASSERT_EQ(screen->groupRowViews.size(), 2u);
    // Needs the marker as a child of the row. It reads the marker's own active flag, so the state
    // of the row's parents does not affect the answer.
    auto marked = [](GameObject* row) {
        return row->transform()->Find(texts::kRowSelectionMarker)->gameObject()->activeSelf();
    };
    EXPECT_TRUE(marked(screen->groupRowViews[0].Get()));
    EXPECT_FALSE(marked(screen->groupRowViews[1].Get()));
    EXPECT_TRUE(log.Entries(LogLevel::Error).empty());
}

}  // namespace

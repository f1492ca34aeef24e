// The record lists panel of the entry scene: one row of each list kind, placed from the row prefabs with
// their parts and sprites wired, filled as the list screen fills them.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/serial/Resources.h"
#include "screens/group/RecordListScreen.h"
#include "screens/profiles/ProfileListView.h"
#include "support/EntrySceneFixture.h"
#include "ui/UiTexts.h"
#include "ui/rows/PictureButtonRow.h"
#include "ui/rows/PictureRow.h"
#include "ui/rows/ProfileListRow.h"
#include "ui/rows/RankedEntryRow.h"
#include "ui/rows/RecordActionRow.h"
#include "ui/rows/RecordRowView.h"
#include "ui/rows/StatRecordRow.h"
#include "ui/rows/TypedRecordRow.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// The base fixture supplies the entry scene, so these tests check the wiring stored in the scene
// and prefabs, while the behaviour of the ranked, task and activity rows is covered by their own
// tests with hand-built rows.
class RecordListsInEntryScene : public testing_support::EntrySceneFixture {
protected:
    // Finds the single object of a type. The true argument includes inactive objects, which is
    // needed because the list panel starts closed. A wrong count is recorded as a failure without
    // stopping the test, and the result is null when there is none, so callers assert on it before
    // use.
    template <typename T>
    static T* Only() {
        auto found = FindObjectsOfType<T>(true);
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(RecordListsInEntryScene, ThePanelIsClosedAndOpensWithItsScreenAndView) {
    // Checked first, before the test touches anything, so a warning here comes from loading the
    // scene.
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    RecordListScreen* screen = Only<RecordListScreen>();
    ASSERT_NE(screen, nullptr);
    // The screen wakes with the scene, so the home loading finds it; its list panel waits closed.
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    // Rows reach the screen through this instance, so it has to be the one in the scene and not a
    // second copy.
    EXPECT_EQ(RecordListScreen::Instance(), screen);
    ASSERT_TRUE(screen->listPanel);
    EXPECT_FALSE(screen->listPanel->activeSelf());
    ProfileListView* view = ProfileListView::Instance();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->summaryPanel && view->detailsPanel);
}

TEST_F(RecordListsInEntryScene, EachRowIsWiredAndFills) {
    Only<RecordListScreen>()->gameObject()->SetActive(true);

    RecordRowView* activity = Only<RecordRowView>();
    ASSERT_NE(activity, nullptr);
    // A reference converts to false when the scene left it unassigned, so this one condition
    // catches any missing part of the row.
    EXPECT_TRUE(activity->nameText && activity->statusText && activity->noteText && activity->pictureImage &&
                activity->badgeImage && activity->backgroundGraphic && activity->badgeSprite1 &&
                activity->badgeSprite2 && activity->badgeSprite3);
    // The picture name is empty, so the fill asks for no picture and the test needs no picture
    // cache. The "gold" badge must pick the first of the three badge sprites.
    activity->SetData({.playerId = 3,
                       .statusText = "here",
                       .note = {},
                       .name = "Ash",
                       .pictureName = {},
                       .entryKind = std::string(texts::kEntryKindMember),
                       .badgeKind = "gold"});
    EXPECT_EQ(activity->nameText->text(), "Ash");
    EXPECT_EQ(activity->badgeImage->sprite(), activity->badgeSprite1.Get());

    PictureButtonRow* player = Only<PictureButtonRow>();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->openButton && player->daysText && player->valueText);
    // Filled twice with different players, as a reused row would be; the single listener below
    // shows that the second fill replaced the first one's click.
    player->SetData({.playerId = 8, .dateText = "2026-01-01 00:00:00", .value1 = 12345}, 0);
    player->SetData({.playerId = 9, .dateText = "2026-01-01 00:00:00", .value1 = 12345}, 0);
    EXPECT_EQ(player->valueText->text(), "12,345");
    EXPECT_EQ(player->openButton->onClick.GetListenerCount(), 1);

    RecordActionRow* task = Only<RecordActionRow>();
    ASSERT_NE(task, nullptr);
    // The row picks the reward sprite by the position of its kind, so the prefab needs exactly one
    // sprite for each kind.
    EXPECT_EQ(task->rewardSprites.size(), std::size(texts::kRewardKinds));
    EXPECT_TRUE(task->claimSprite && task->doneSprite && task->claimButtonText);
    // A completed, unclaimed task must show the button and hide the progress. Task kind and reward
    // kind are left empty, and that must not cause a warning.
    task->SetData({.id = 4, .progressJson = R"({"n": 1})", .completed = 1, .goalJson = R"({"n": 3})"});
    EXPECT_TRUE(task->claimButton->gameObject()->activeSelf());
    EXPECT_FALSE(task->progressText->gameObject()->activeSelf());

    TypedRecordRow* typed = Only<TypedRecordRow>();
    ASSERT_NE(typed, nullptr);
    typed->SetData({.name = "Fern", .iconNumber = 7}, 1);
    EXPECT_NE(typed->iconImage->sprite(), nullptr);
    // The icon and its placeholder are two objects that must be switched in opposite directions.
    EXPECT_TRUE(typed->iconObject->activeSelf());
    EXPECT_FALSE(typed->noIconObject->activeSelf());

    PictureRow* picture = Only<PictureRow>();
    ASSERT_NE(picture, nullptr);
    picture->SetData({.name = "Moss", .value = 7, .pictureName = {}});
    EXPECT_EQ(picture->valueText->text(), "7");

    ProfileListRow* profile = Only<ProfileListRow>();
    ASSERT_NE(profile, nullptr);
    // BindClick is enough for the click to work; the row does not have to be filled with texts
    // first. The click must open the summary panel of the scene's own view.
    profile->BindClick({.firstText = "Ash", .secondText = "Moor"});
    profile->openButton->onClick.Invoke();
    EXPECT_TRUE(ProfileListView::Instance()->summaryPanel->activeSelf());
    ProfileListRowAlt* alt = Only<ProfileListRowAlt>();
    ASSERT_NE(alt, nullptr);
    EXPECT_TRUE(alt->label && alt->openButton);

    StatRecordRow* stat = Only<StatRecordRow>();
    ASSERT_NE(stat, nullptr);
    // The sprite follows the number and not the rank: going from position 4 to 2 is a smaller
    // number, so the falling sprite is expected.
    stat->SetData({.name = "Ash", .positionBefore = 4, .positionNow = 2}, 1, "");
    EXPECT_TRUE(stat->TrendImage->gameObject()->activeSelf());
    EXPECT_EQ(stat->TrendImage->sprite(), stat->fallingSprite.Get());

    // This covers all the fills above, so a part that one of the rows misses and reports shows up
    // here even without a check of its own.
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RecordListsInEntryScene, TheRankedRowPrefabHasItsPartsAndTrendSprites) {
    auto* prefab = Resources::Load<GameObject>("prefabs/RankedEntryRow");
    ASSERT_NE(prefab, nullptr);
    // The fill below works on a copy, so the loaded prefab itself stays unfilled.
    GameObject* copy = Instantiate(prefab, nullptr);
    auto* row = copy->GetComponent<RankedEntryRow>();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->positionText && row->nameText && row->countText && row->iconImage && row->pictureImage &&
                row->trendGraphic && row->trendImage && row->openButton);
    // An ASSERT, because the next line indexes both entries: the first for a rise and the second
    // for a fall.
    ASSERT_EQ(row->trendSprites.size(), 2u);
    EXPECT_TRUE(row->trendSprites[0] && row->trendSprites[1]);
    row->FillThird({.count = 3, .key = ""}, 1);
    EXPECT_EQ(row->nameText->text(), texts::kRankedDefaultName);
    // The format is written out here, whereas the row's own test builds the expected text from the
    // same constant as the row. A changed format is therefore noticed in this line.
    EXPECT_EQ(row->positionText->text(), "#1");
}

}  // namespace

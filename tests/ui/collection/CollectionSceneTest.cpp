// The collection grid and the asset registry as the entry scene places them: wired, quiet on load, the grid
// opens for a slot with no ads manager in the scene, its slots show on the upgrade slots and the stats panel,
// and the registry's tabs form one group.
#include <gtest/gtest.h>

#include <string_view>

#include "ads/AdsManager.h"
#include "core/AssetRegistry.h"
#include "core/CoreTexts.h"
#include "core/CuePopup.h"
#include "core/LoadingOverlay.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/PlayerStatsPanel.h"
#include "screens/ScreensTexts.h"
#include "screens/UpgradeSlotsView.h"
#include "support/EntrySceneFixture.h"
#include "ui/collection/CollectionGrid.h"
#include "ui/collection/CollectionItemViews.h"
#include "ui/panels/ExpandableTab.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;

namespace {

// Adds nothing to the entry scene fixture and only gives these tests a common name; the log, the
// runtime and Step() they use are inherited.
class CollectionScene : public testing_support::EntrySceneFixture {};

TEST_F(CollectionScene, TheGridAndTheRegistryAreWiredAndQuiet) {
    // Read before the test calls anything, so an entry here can only come from setting up the
    // scene.
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Errors().empty());

    CollectionGrid* grid = CollectionGrid::Instance();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->panel && grid->ownedContent && grid->catalogueContent && grid->busyIndicator);
    EXPECT_TRUE(grid->ownedItemPrefab && grid->catalogueItemPrefab && grid->previewImage &&
                grid->equipButton);
    // Compared with the singleton and not just with null, because the grid has to hold the overlay
    // that the rest of the scene uses.
    EXPECT_EQ(grid->loadingOverlay.Get(), LoadingOverlay::Instance());

    AssetRegistry* registry = AssetRegistry::Instance();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->rowContainers.size(), 2u);
    EXPECT_TRUE(registry->rowPrefab && registry->busyMarker && registry->rewardEffect &&
                registry->rewardContainer);
    EXPECT_EQ(registry->tabSiblings.size(), 2u);
    // FindSprite is static and nothing in this test builds the index, so a hit shows that the
    // index was already filled when the scene came up.
    EXPECT_NE(AssetRegistry::FindSprite("entries", 1), nullptr);
}

TEST_F(CollectionScene, TheGridBuildsAndOpensForASlotWithoutAnAdsManager) {
    // The scene holds one; this test is about the grid without it.
    if (AdsManager* ads = AdsManager::Instance()) Object::DestroyImmediate(ads->gameObject());
    // DestroyImmediate has finished by the time it returns, so no frame needs to pass before the
    // singleton reads as null.
    ASSERT_EQ(AdsManager::Instance(), nullptr);
    CollectionGrid* grid = CollectionGrid::Instance();
    ASSERT_NE(grid, nullptr);
    // One owned item with id 72; its view is looked up under that id in ownedViews below.
    grid->SetOwnedItems({{72, "", "Ember", 0.0f}});
    grid->RebuildFromList(grid->ownedItems);
    grid->Rebuild();
    // A frame passes before the children are counted, so that anything a rebuild destroys at the
    // end of a frame no longer adds to the number.
    Step();
    EXPECT_EQ(grid->catalogueContent->childCount(), CollectionGrid::kItemCount);
    EXPECT_EQ(grid->ownedViews.size(), 1u);

    grid->OpenForSlot(3);
    // One second in steps of 1/60 is about sixty frames, enough for an opening animation to
    // settle; the scale is then compared with exactly one.
    runtime->RunFor(1.0, 1.0 / 60.0);
    EXPECT_TRUE(grid->panel->activeInHierarchy());
    EXPECT_EQ(grid->panel->transform()->localScale(), Vector3::one());
    // No item has been picked yet, so opening the grid for slot 3 leaves the default text in the
    // name field.
    EXPECT_EQ(grid->nameText->text(), core_texts::kRecordDefaultText);
    grid->ownedViews[72]->Click();
    EXPECT_TRUE(grid->ownedViews[72]->selectionHighlight->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CollectionScene, SlotsShowOnTheUpgradeSlotsAndTheStatsPanel) {
    CollectionGrid* grid = CollectionGrid::Instance();
    UpgradeSlotsView* slots = UpgradeSlotsView::Instance();
    PlayerStatsPanel* stats = PlayerStatsPanel::Instance();
    ASSERT_TRUE(grid && slots && stats);
    ASSERT_GE(slots->slotTransforms.size(), 6u);
    ASSERT_EQ(stats->slotIcons.size(), 6u);
    // Slot numbers count from 1 and the vector from 0, so child(3, name) reads slotTransforms[2].
    // The named child must exist, as the result of Find is used directly.
    auto child = [&](int n, std::string_view name) {
        return slots->slotTransforms[static_cast<std::size_t>(n - 1)]->Find(name)->gameObject();
    };
    EquipSlotsRecord record;
    // Slots that are not set keep the record's defaults and count as empty, which is why slot 1
    // shows its empty child below.
    record.slot3 = 75;
    grid->ApplySlotRecord(&record);
    EXPECT_TRUE(child(3, screens_texts::kSlotFilledChild)->activeSelf());
    EXPECT_FALSE(child(3, screens_texts::kSlotEmptyChild)->activeSelf());
    EXPECT_TRUE(child(1, screens_texts::kSlotEmptyChild)->activeSelf());
    EXPECT_TRUE(stats->slotIcons[2]->gameObject()->activeSelf());
    // The whole bonus comes from item 75 in slot 3, as no other slot is set.
    EXPECT_EQ(stats->equipmentBonus, 9);

    // The assignment resets the record and yields the record itself, so the same object is passed
    // again with slot 3 back at its default. What the first call showed has to be hidden again.
    grid->ApplySlotRecord(&(record = EquipSlotsRecord{}));
    EXPECT_FALSE(child(3, screens_texts::kSlotFilledChild)->activeSelf());
    EXPECT_FALSE(stats->slotIcons[2]->gameObject()->activeSelf());
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

TEST_F(CollectionScene, TheRegistryTabsExpandOneAtATime) {
    AssetRegistry* registry = AssetRegistry::Instance();
    ASSERT_NE(registry, nullptr);
    ASSERT_EQ(registry->tabSiblings.size(), 2u);
    ExpandableTab* first = registry->tabSiblings[0].Get();
    ExpandableTab* second = registry->tabSiblings[1].Get();
    ASSERT_TRUE(first && second);
    // Invoke runs the button's listeners directly, without a pointer event.
    first->GetComponent<Button>()->onClick.Invoke();
    // Half a second lets the width animation end; the checks below want the exact target width,
    // not one on the way.
    runtime->RunFor(0.5, 1.0 / 60.0);
    EXPECT_TRUE(first->content->activeSelf());
    EXPECT_FLOAT_EQ(first->rect()->sizeDelta().x, first->expandedWidth);

    second->GetComponent<Button>()->onClick.Invoke();
    runtime->RunFor(0.5, 1.0 / 60.0);
    EXPECT_TRUE(second->content->activeSelf());
    // The first tab gets no click of its own: opening the second one closes it.
    EXPECT_FALSE(first->content->activeSelf());
    EXPECT_FLOAT_EQ(first->rect()->sizeDelta().x, first->collapsedWidth);
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

}  // namespace

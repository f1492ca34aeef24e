// The collection grid and the asset registry as the entry scene places them: wired, quiet on load, and the
// grid opens for a slot with no ads manager in the scene.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "core/AssetRegistry.h"
#include "core/CuePopup.h"
#include "core/LoadingOverlay.h"
#include "engine/object/GameObject.h"
#include "support/EntrySceneFixture.h"
#include "ui/CollectionGrid.h"
#include "ui/CollectionItemViews.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;

namespace {

class CollectionScene : public testing_support::EntrySceneFixture {};

TEST_F(CollectionScene, TheGridAndTheRegistryAreWiredAndQuiet) {
    // Read before the test touches anything, so these two checks judge only what loading the scene
    // wrote to the log.
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Errors().empty());

    CollectionGrid* grid = CollectionGrid::Instance();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->panel && grid->ownedContent && grid->catalogueContent && grid->busyIndicator);
    EXPECT_TRUE(grid->ownedItemPrefab && grid->catalogueItemPrefab && grid->previewImage &&
                grid->equipButton);
    // The reference must lead to the same overlay object that registered itself as the instance,
    // not merely to some overlay.
    EXPECT_EQ(grid->loadingOverlay.Get(), LoadingOverlay::Instance());

    AssetRegistry* registry = AssetRegistry::Instance();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->rowContainers.size(), 2u);
    EXPECT_TRUE(registry->rowPrefab && registry->busyMarker && registry->rewardEffect &&
                registry->rewardContainer);
    EXPECT_EQ(registry->tabSiblings.size(), 2u);
    EXPECT_NE(AssetRegistry::FindSprite("entries", 1), nullptr);
}

TEST_F(CollectionScene, TheGridBuildsAndOpensForASlotWithoutAnAdsManager) {
    // This is the premise of the test: with an ads manager in the scene, the rest would pass or
    // fail for another reason, so it stops here.
    ASSERT_EQ(AdsManager::Instance(), nullptr);
    CollectionGrid* grid = CollectionGrid::Instance();
    ASSERT_NE(grid, nullptr);
    // The first value, 72, is the key under which the item's view is found in `ownedViews` below.
    grid->SetOwnedItems({{72, "", "Ember", 0.0f}});
    grid->RebuildFromList(grid->ownedItems);
    grid->Rebuild();
    Step();
    EXPECT_EQ(grid->catalogueContent->childCount(), CollectionGrid::kItemCount);
    EXPECT_EQ(grid->ownedViews.size(), 1u);

    grid->OpenForSlot(3);
    // Sixty frames give the opening time to finish; the scale is then compared exactly, so it must
    // end on one and not just near it.
    runtime->RunFor(1.0, 1.0 / 60.0);
    EXPECT_TRUE(grid->panel->activeInHierarchy());
    EXPECT_EQ(grid->panel->transform()->localScale(), Vector3::one());
    EXPECT_EQ(grid->nameText->text(), ui_texts::kGridDefaultText);
    // The click goes through the view itself, and its highlight shows that the grid took the
    // selection without logging an error.
    grid->ownedViews[72]->Click();
    EXPECT_TRUE(grid->ownedViews[72]->selectionHighlight->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace

// The collection grid and its item views: the fixed tables, the catalogue and owned views built from
// templates, selection, the slot views and bonus, opening and closing on the manual clock, and loading and
// equipping against the HTTP test peer.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "api/ApiReplyRecords.h"
#include "api/ApiTexts.h"
#include "core/CoreTexts.h"
#include "core/LoadingOverlay.h"
#include "core/TextFormat.h"
#include "engine/json/JsonRecord.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/PlayerStatsPanel.h"
#include "screens/ScreensTexts.h"
#include "screens/UpgradeSlotsView.h"
#include "support/ApiPeerTest.h"
#include "ui/collection/CollectionGrid.h"
#include "ui/collection/CollectionItemViews.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
using namespace std::chrono_literals;
namespace texts = mossgrove::ui_texts;
namespace api_texts = mossgrove::api_texts;

namespace {

// Makes a new sprite on each call, so tests can tell by pointer which one an image shows.
Sprite* MakeSprite() {
    auto* texture = Object::Create<Texture2D>(2, 2);
    return Sprite::Create(texture, Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f));
}

TextMeshProUGUI* Label(GameObject* parent, const char* name) {
    return GameObject::CreateUI(name, parent->transform())->AddComponent<TextMeshProUGUI>();
}

// The 99 is the record's own bonus, far from the table values checked here, so a view that showed
// it instead of the table's bonus would fail.
CollectionItemRecord Item(int id, std::string name = "owned") {
    return {id, "t", std::move(name), 99.0f};
}

std::string EquipPath() {
    return std::string(api_texts::kCollectionEquipPath);
}
// The number is the last argument of OpenAndLoad, so a scripted reply belongs to one particular
// load.
std::string LoadPath(int n) {
    return FormatText(api_texts::kCollectionLoadPath, {std::to_string(n)});
}

class CollectionGridTest : public testing_support::ApiPeerTest {
protected:
    CollectionGridTest() {
        GameObject* templates = GameObject::Create("templates");
        // Switched off before the cells are built below it, so the templates stay inactive in the
        // hierarchy while their copies under the content containers can be active.
        templates->SetActive(false);

        GameObject* cell = GameObject::CreateUI("CatalogueCell", templates->transform());
        auto* catalogueView = cell->AddComponent<CollectionItemView>();
        catalogueView->nameText = Label(cell, "Name");
        catalogueView->levelText = Label(cell, "Level");
        catalogueView->bonusText = Label(cell, "Bonus");
        catalogueView->iconImage = GameObject::CreateUI("Icon", cell->transform())->AddComponent<Image>();
        catalogueView->iconImage->SetMaterial(MakeSprite());  // any object stands for the prefab's material
        catalogueView->ownedGraphic = cell->AddComponent<Image>();

        GameObject* owned = GameObject::CreateUI("OwnedCell", templates->transform());
        auto* ownedView = owned->AddComponent<OwnedItemView>();
        ownedView->nameText = Label(owned, "Name");
        ownedView->levelText = Label(owned, "Level");
        ownedView->bonusText = Label(owned, "Bonus");
        ownedView->iconImage = GameObject::CreateUI("Icon", owned->transform())->AddComponent<Image>();
        ownedView->selectionHighlight = GameObject::CreateUI("Highlight", owned->transform());
        ownedView->selectButton = owned->AddComponent<Button>();

        GameObject* root = GameObject::CreateUI("Collection");
        grid = root->AddComponent<CollectionGrid>();
        grid->catalogueItemPrefab = cell;
        grid->ownedItemPrefab = owned;
        grid->catalogueContent = GameObject::CreateUI("Catalogue", root->transform())->transform();
        grid->ownedContent = GameObject::CreateUI("Owned", root->transform())->transform();
        grid->busyIndicator = GameObject::CreateUI("Busy", root->transform());
        // Starts hidden, so finding it active later shows that a load turned it on.
        grid->busyIndicator->SetActive(false);
        grid->panel = GameObject::CreateUI("Panel", root->transform());
        grid->panel->SetActive(false);
        grid->bonusText = Label(grid->panel.Get(), "Bonus");
        grid->nameText = Label(grid->panel.Get(), "Name");
        grid->previewImage = GameObject::CreateUI("Preview", grid->panel->transform())->AddComponent<Image>();
        grid->equipButton = GameObject::CreateUI("Equip", grid->panel->transform())->AddComponent<Button>();
        grid->equipButtonImage = grid->equipButton->gameObject()->AddComponent<Image>();
        // Three separate sprites, because the tests recognise the button state and the missing
        // icon by comparing pointers.
        grid->equipSprite = MakeSprite();
        grid->equippedSprite = MakeSprite();
        grid->defaultIcon = MakeSprite();
        for (int i = 0; i < 40; ++i) grid->itemIcons.push_back(MakeSprite());  // ids 109 to 118 have none

        GameObject* slotsRoot = GameObject::CreateUI("UpgradeSlots");
        // Neither this view nor the stats panel is handed to the grid through a field, yet slot
        // changes are expected to reach both.
        slots = slotsRoot->AddComponent<UpgradeSlotsView>();
        GameObject* statsRoot = GameObject::CreateUI("Stats");
        stats = statsRoot->AddComponent<PlayerStatsPanel>();
        // Slots count from 1 but the lists from 0, so slot 4 is at index 3. The two children carry
        // the names from the screen texts because they are looked up by name.
        for (int n = 1; n <= 6; ++n) {
            GameObject* slot = GameObject::CreateUI("Slot" + std::to_string(n), slotsRoot->transform());
            GameObject::CreateUI(std::string(screens_texts::kSlotEmptyChild), slot->transform());
            GameObject::CreateUI(std::string(screens_texts::kSlotFilledChild), slot->transform())
                ->AddComponent<Image>();
            slots->slotTransforms.push_back(slot->transform());
            stats->slotIcons.push_back(
                GameObject::CreateUI("Icon" + std::to_string(n), statsRoot->transform())
                    ->AddComponent<Image>());
        }
    }

    // Takes the slot number from 1 to 6. The constructor gives each slot both children, so Find
    // has something to return.
    GameObject* SlotChild(int n, std::string_view name) {
        return slots->slotTransforms[static_cast<std::size_t>(n - 1)]->Find(name)->gameObject();
    }
    // Looks at both children, so this is not just the opposite of SlotShowsEmpty: with both or
    // neither active, the two helpers are both false.
    bool SlotShowsFilled(int n) {
        return SlotChild(n, screens_texts::kSlotFilledChild)->activeSelf() &&
               !SlotChild(n, screens_texts::kSlotEmptyChild)->activeSelf();
    }
    bool SlotShowsEmpty(int n) {
        return !SlotChild(n, screens_texts::kSlotFilledChild)->activeSelf() &&
               SlotChild(n, screens_texts::kSlotEmptyChild)->activeSelf();
    }
    // Live cells of a container after the deferred destroys of a rebuild.
    template <typename View>
    std::vector<View*> Cells(Transform* content) {
        // Without this frame the cells of an earlier rebuild would still be children, and a second
        // rebuild would seem to hold too many.
        Step();
        // Kept in child order, which is the display order the sorting tests check. The pointers
        // are good until the next rebuild replaces the cells.
        std::vector<View*> views;
        for (Transform* child : content->children())
            if (auto* view = child->gameObject()->GetComponent<View>()) views.push_back(view);
        return views;
    }
    // Owned items 76 (bonus 2) and 97 (bonus 4); 76 sits in slot 2.
    void OwnTwoItems() {
        grid->SetOwnedItems({Item(76, "Tide"), Item(97, "Dusk")});
        grid->RebuildFromList(grid->ownedItems);
        // Slots that are not set here count as empty, so the total bonus starts at 2, from item 76
        // alone.
        EquipSlotsRecord record;
        record.slot2 = 76;
        grid->ApplySlotRecord(&record);
    }
    // Error lines with this prefix (the web client logs unreadable replies on its own as well).
    // Errors logged from `pattern`, whatever fills its hole.
    int ErrorsWith(std::string_view pattern) {
        // For a pattern without a hole, find returns npos and substr keeps the whole text.
        const std::string_view opening = pattern.substr(0, pattern.find("{}"));
        int count = 0;
        for (const LogEntry& entry : log.Errors())
            if (entry.text.starts_with(opening)) ++count;
        return count;
    }

    CollectionGrid* grid = nullptr;
    UpgradeSlotsView* slots = nullptr;
    PlayerStatsPanel* stats = nullptr;
};

// ---- Tables ----

TEST_F(CollectionGridTest, TablesGiveLevelBonusAndIconOnlyInsideTheCatalogue) {
    struct Case {
        int id;
        int level;
        float bonus;
    };
    for (Case c :
         {Case{68, 0, 0}, Case{69, 1, 3}, Case{75, 7, 9}, Case{76, 1, 2}, Case{83, 1, 1}, Case{103, 7, 10},
          Case{111, 1, 4}, Case{117, 7, 10}, Case{118, 1, 10}, Case{119, 0, 0}, Case{120, 0, 0}}) {
        EXPECT_EQ(CollectionGrid::GetLevelInTier(c.id), c.level) << c.id;
        EXPECT_EQ(CollectionGrid::GetBonus(c.id), c.bonus) << c.id;
    }
    // The icon index is the id minus 69, so 108 takes index 39, the last one.
    EXPECT_EQ(grid->GetIcon(69), grid->itemIcons[0].Get());
    EXPECT_EQ(grid->GetIcon(108), grid->itemIcons[39].Get());
    // 109 and 118 are catalogue items beyond the end of the icon list, the others are no items at
    // all; both kinds fall back to the default icon.
    for (int id : {0, 68, 109, 118, -5}) EXPECT_EQ(grid->GetIcon(id), grid->defaultIcon.Get()) << id;
    EXPECT_EQ(CollectionGrid::FormatBonus(2.5f), "2.5");
    EXPECT_EQ(CollectionGrid::FormatBonus(10.0f), "10");

    std::vector<CollectionItemRecord> catalogue = CollectionGrid::BuildCatalogue();
    ASSERT_EQ(catalogue.size(), 50u);
    EXPECT_EQ(catalogue.front().id, 69);
    EXPECT_EQ(catalogue.back().id, 118);
    // Index 7 is id 76 and index 13 is id 82, the two ends of one group of seven, which shares a
    // name. Index 6 is id 75, in the group before.
    EXPECT_EQ(catalogue[7].name, catalogue[13].name);
    EXPECT_NE(catalogue[6].name, catalogue[7].name);
    EXPECT_FALSE(CollectionGrid::FindInCatalogue(119).has_value());
}

// ---- Catalogue and owned views ----

TEST_F(CollectionGridTest, CatalogueOrdersOwnedFirstThenBonusThenId) {
    grid->Rebuild();
    auto cells = Cells<CollectionItemView>(grid->catalogueContent.Get());
    ASSERT_EQ(cells.size(), 50u);
    // Nothing is owned yet, so bonus decides. Ids 103, 117 and 118 tie at 10 and therefore stand
    // in id order.
    EXPECT_EQ(cells[0]->levelText->text(), FormatText(texts::kGridLevelFormat, {"7"}));  // 103
    EXPECT_EQ(cells[1]->levelText->text(), FormatText(texts::kGridLevelFormat, {"7"}));  // 117
    EXPECT_EQ(cells[2]->levelText->text(), FormatText(texts::kGridLevelFormat, {"1"}));  // 118
    EXPECT_EQ(cells[2]->iconImage->sprite(), grid->defaultIcon.Get());
    EXPECT_EQ(cells[2]->bonusText->text(), FormatText(texts::kGridBonusFormat, {"10"}));

    // A low-bonus owned item comes first, filled with its own record and the owned look.
    grid->SetOwnedItems({Item(83, "<b>Mine</b>")});
    grid->Rebuild();
    cells = Cells<CollectionItemView>(grid->catalogueContent.Get());
    // Still 50: the owned record takes the place of its catalogue entry and is not added to it.
    ASSERT_EQ(cells.size(), 50u);
    EXPECT_EQ(cells[0]->nameText->text(), "<b>Mine</b>");
    // Rich text is off, so tags in a name appear as typed and cannot change the formatting.
    EXPECT_FALSE(cells[0]->nameText->richText());
    EXPECT_EQ(cells[0]->iconImage->material(), nullptr);
    EXPECT_EQ(cells[0]->ownedGraphic->color(), cells[0]->ownedColor);
    EXPECT_NE(cells[1]->iconImage->material(), nullptr);  // not owned keeps the prefab's material
    EXPECT_EQ(cells[1]->ownedGraphic->color(), cells[1]->notOwnedColor);
    // The best item that is not owned moves down one place, and its name tells it apart from 117,
    // which shows the same level.
    EXPECT_EQ(cells[1]->nameText->text(), CollectionGrid::GetItemName(103));

    // Owned once, the icon keeps the default material; an id outside the table shows level 0, bonus 0 and
    // the default icon.
    cells[0]->SetOwned(false);
    // SetOwned clears the material when an item becomes owned and does not restore it afterwards.
    EXPECT_EQ(cells[0]->iconImage->material(), nullptr);
    cells[1]->Fill(Item(500));
    EXPECT_EQ(cells[1]->levelText->text(), FormatText(texts::kGridLevelFormat, {"0"}));
    EXPECT_EQ(cells[1]->bonusText->text(), FormatText(texts::kGridBonusFormat, {"0"}));
    EXPECT_EQ(cells[1]->iconImage->sprite(), grid->defaultIcon.Get());
}

TEST_F(CollectionGridTest, OwnedViewSortsByTableBonusAndKeepsTheLastOfARepeatedId) {
    // Table bonus, not the record's: 69 (3), 90 (1), 111 (4), 104 (1); then 69 again.
    grid->SetOwnedItems(
        {Item(69, "first"), Item(90, "ninety"), Item(111, "top"), Item(104, "later"), Item(69, "second")});
    // Five records with four different ids, so one is reported as a duplicate.
    EXPECT_TRUE(log.Contains(FormatText(texts::kGridDuplicateIds, {"1"})));
    ASSERT_EQ(grid->ownedItems.size(), 4u);
    // The later record replaces the earlier one in the stored list, not just in the view.
    EXPECT_EQ(grid->FindOwned(69)->name, "second");
    grid->RebuildFromList(grid->ownedItems);
    auto cells = Cells<OwnedItemView>(grid->ownedContent.Get());
    std::vector<std::string> names;
    for (auto* cell : cells) names.push_back(cell->nameText->text());
    // By table bonus the order is 111 with 4, 69 with 3, then 90 and 104 with 1 each, the lower id
    // first.
    EXPECT_EQ(names, (std::vector<std::string>{"top", "second", "ninety", "later"}));
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0]->bonusText->text(), FormatText(texts::kGridBonusFormat, {"4"}));
    EXPECT_EQ(cells[0]->levelText->text(), FormatText(texts::kGridLevelFormat, {"1"}));
    EXPECT_EQ(grid->ownedViews.size(), 4u);
    // The views are keyed by item id, and the entry for 69 must be the very cell shown in second
    // place.
    EXPECT_EQ(grid->ownedViews[69].Get(), cells[1]);
    // An id that is not owned gives null, so callers have to check before using the result.
    EXPECT_EQ(grid->FindOwned(-1), nullptr);
}

TEST_F(CollectionGridTest, ARefilledOwnedCellSelectsOncePerClick) {
    OwnTwoItems();
    OwnedItemView* cell = grid->ownedViews[97].Get();
    // The cell was already filled by the rebuild, so it has now been filled three times. If each
    // Fill added a click handler without dropping the last, one click would select three times.
    cell->Fill(Item(97, "Dusk"));
    cell->Fill(Item(97, "Dusk"));
    // Clears lines from the set-up, so the count covers this click alone.
    log.Clear();
    cell->Click();
    int selections = 0;
    for (const LogEntry& entry : log.Entries())
        if (entry.text == FormatText(texts::kGridSelected, {"97"})) ++selections;
    EXPECT_EQ(selections, 1);
}

// ---- Selection and preview ----

TEST_F(CollectionGridTest, SelectingHighlightsOneCellAndSetsTheEquipButton) {
    OwnTwoItems();
    // The slot being edited decides the button state: an item already in this slot cannot be
    // equipped again.
    grid->slotType = 2;
    // 97 is in no slot, so the button is enabled and shows the equip sprite.
    grid->ownedViews[97]->Click();
    EXPECT_TRUE(grid->ownedViews[97]->selectionHighlight->activeSelf());
    EXPECT_FALSE(grid->ownedViews[76]->selectionHighlight->activeSelf());
    EXPECT_EQ(grid->selectedId, 97);
    EXPECT_TRUE(grid->equipButton->interactable());
    EXPECT_EQ(grid->equipButtonImage->sprite(), grid->equipSprite.Get());

    grid->ownedViews[76]->Click();  // the item already in slot 2
    EXPECT_FALSE(grid->ownedViews[97]->selectionHighlight->activeSelf());
    EXPECT_FALSE(grid->equipButton->interactable());
    EXPECT_EQ(grid->equipButtonImage->sprite(), grid->equippedSprite.Get());
    // Two selections have been made, and the handler of the first must not remain, or one press
    // would equip twice.
    EXPECT_EQ(grid->equipButton->onClick.GetListenerCount(), 1);
}

TEST_F(CollectionGridTest, OpensWithoutAnAdsManagerAndPreviewsAnEmptySlot) {
    // A precondition of the test: with a manager present the first half would prove nothing.
    ASSERT_EQ(AdsManager::Instance(), nullptr);
    auto* overlay = GameObject::Create("overlay")->AddComponent<LoadingOverlay>();
    grid->loadingOverlay = overlay;
    OwnTwoItems();
    // Slot 5 is empty, so the preview falls back to the default icon, a bonus of 0 and the default
    // record text.
    grid->OpenForSlot(5);
    EXPECT_TRUE(grid->panel->activeSelf());
    // Opening holds the loading overlay with one entry, which Close has to give back.
    EXPECT_EQ(overlay->PrimaryCount(), 1u);
    EXPECT_EQ(grid->previewImage->sprite(), grid->defaultIcon.Get());
    EXPECT_EQ(grid->bonusText->text(), FormatText(texts::kGridPreviewBonusFormat, {"0"}));
    EXPECT_EQ(grid->nameText->text(), core_texts::kRecordDefaultText);
    EXPECT_EQ(grid->equipButtonImage->sprite(), grid->equippedSprite.Get());
    // One second in sixtieths lets the opening animation finish; the panel must then be at full
    // scale.
    runtime->RunFor(1.0, 1.0 / 60.0);
    EXPECT_EQ(grid->panel->transform()->localScale(), Vector3::one());

    grid->Close();
    // The overlay is released in Close itself, without waiting for the panel to go.
    EXPECT_EQ(overlay->PrimaryCount(), 0u);
    // The panel is checked only after this second, which gives the closing animation time to end.
    runtime->RunFor(1.0, 1.0 / 60.0);
    EXPECT_FALSE(grid->panel->activeSelf());

    // With an ads manager, and a slot that holds an item.
    GameObject::Create("ads")->AddComponent<AdsManager>();
    grid->OpenForSlot(2);
    EXPECT_TRUE(grid->panel->activeSelf());
    // Opening a filled slot selects its item without a click.
    EXPECT_EQ(grid->selectedId, 76);
    EXPECT_EQ(grid->previewImage->sprite(), grid->GetIcon(76));
    EXPECT_EQ(grid->nameText->text(), "Tide");
    EXPECT_EQ(grid->bonusText->text(), FormatText(texts::kGridPreviewBonusFormat, {"2"}));
    EXPECT_TRUE(log.Errors().empty());
}

// ---- Slots ----

TEST_F(CollectionGridTest, SetSlotMovesAnItemAndRefreshesBothSlotViewsAndTheBonus) {
    OwnTwoItems();
    EXPECT_TRUE(SlotShowsFilled(2));
    EXPECT_TRUE(SlotShowsEmpty(4));
    EXPECT_EQ(stats->equipmentBonus, 2);

    // An item can be in one slot at a time, so putting 76 into slot 4 must also empty slot 2.
    ASSERT_TRUE(grid->SetSlot(4, 76));
    EXPECT_EQ(grid->slotRecord.slot2, 0);
    EXPECT_EQ(grid->slotRecord.slot4, 76);
    EXPECT_TRUE(SlotShowsEmpty(2));
    EXPECT_TRUE(SlotShowsFilled(4));
    EXPECT_EQ(SlotChild(4, screens_texts::kSlotFilledChild)->GetComponent<Image>()->sprite(),
              grid->GetIcon(76));
    // Index 1 is slot 2: the slot that lost its item has to be redrawn as well as the one that
    // gained it.
    EXPECT_FALSE(stats->slotIcons[1]->gameObject()->activeSelf());
    EXPECT_TRUE(stats->slotIcons[3]->gameObject()->activeSelf());
    // The item was moved, not doubled, so the bonus is still 2.
    EXPECT_EQ(stats->equipmentBonus, 2);

    ASSERT_TRUE(grid->SetSlot(1, 97));
    // 76 adds 2 and 97 adds 4.
    EXPECT_EQ(stats->equipmentBonus, 6);
}

TEST_F(CollectionGridTest, SetSlotWithAnInvalidTypeChangesNothing) {
    OwnTwoItems();
    // The count of updates reveals a needless refresh, which the bonus value would hide because it
    // would come out as 2 again.
    int updates = stats->bonusUpdates();
    // Valid slot numbers are 1 to 6; these are the values just outside and a negative one.
    for (int type : {0, 7, -1}) {
        log.Clear();
        EXPECT_FALSE(grid->SetSlot(type, 76));
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u) << type;
        EXPECT_EQ(grid->slotRecord.slot2, 76);
        EXPECT_TRUE(SlotShowsFilled(2));
    }
    EXPECT_EQ(stats->bonusUpdates(), updates);
}

TEST_F(CollectionGridTest, SlotViewsSkipMissingPartsWithoutAWord) {
    // Slot 5 now has no transform and slot 1 has no stats icon, so each of the two filled slots
    // lacks one of its views.
    slots->slotTransforms.resize(3);
    stats->slotIcons[0] = nullptr;
    log.Clear();
    EquipSlotsRecord record;
    record.slot1 = 69;
    record.slot5 = 70;
    grid->ApplySlotRecord(&record);
    EXPECT_TRUE(SlotShowsFilled(1));
    EXPECT_TRUE(stats->slotIcons[4]->gameObject()->activeSelf());
    // The sum comes from the record and not from the views that exist: 3 for item 69 and 4 for
    // item 70.
    EXPECT_EQ(stats->equipmentBonus, 7);
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    // A null record is ignored, and the slots set before it stay.
    grid->ApplySlotRecord(nullptr);
    EXPECT_EQ(grid->slotRecord.slot5, 70);
}

// ---- Equipping against the peer ----

TEST_F(CollectionGridTest, AnAcceptedEquipKeepsTheSlotsAndSendsSlotTypeAndId) {
    Script(EquipPath(), 200, R"({"success":true,"message":"ok"})");
    OwnTwoItems();
    grid->OpenForSlot(4);
    grid->ownedViews[76]->Click();
    grid->equipButton->onClick.Invoke();
    // The slots change at once, before the reply has been pumped in; the server's answer only
    // confirms or undoes them.
    EXPECT_EQ(grid->slotRecord.slot4, 76);
    EXPECT_EQ(grid->slotRecord.slot2, 0);
    EXPECT_EQ(grid->previewImage->sprite(), grid->GetIcon(76));
    // The count of pending equips falls to zero once the reply has been handled, so the checks
    // below see the final state.
    ASSERT_TRUE(PumpUntil([&] { return grid->pendingEquips() == 0; }));
    auto sent = Received(EquipPath());
    ASSERT_EQ(sent.size(), 1u);
    // Compared as text, so field names and their order matter too.
    EXPECT_EQ(sent[0]["body"], R"({"slotType":4,"itemId":76})");
    EXPECT_EQ(grid->slotRecord.slot4, 76);
    EXPECT_TRUE(SlotShowsFilled(4));
    EXPECT_TRUE(log.Errors().empty());

    // The same item again: nothing is sent.
    grid->equipButton->onClick.Invoke();
    // Gives a request sent by mistake time to reach the peer before the count is checked.
    PumpFor(100ms);
    EXPECT_EQ(Received(EquipPath()).size(), 1u);
}

// Covers the three ways to fail: a refusal in a valid reply, an HTTP error, and a success status
// with an unreadable body. All must end in the same state.
TEST_F(CollectionGridTest, ARefusedOrFailedEquipPutsTheSlotsBackAndLogsOnce) {
    struct Case {
        int status;
        std::string body;
    };
    for (const Case& c : {Case{200, R"({"success":false,"message":"not yours"})"}, Case{500, "boom"},
                          Case{200, "not json"}}) {
        Script(EquipPath(), c.status, c.body);
        // Puts 76 back into slot 2 at the start of each round, so the rounds do not depend on each
        // other.
        OwnTwoItems();
        grid->OpenForSlot(4);
        grid->ownedViews[76]->Click();
        // Cleared right before the press, so errors of the previous round are not counted again.
        log.Clear();
        grid->equipButton->onClick.Invoke();
        EXPECT_EQ(grid->slotRecord.slot4, 76);
        ASSERT_TRUE(PumpUntil([&] { return grid->pendingEquips() == 0; })) << c.body;
        // The equip changed two slots, so undoing it means refilling slot 2 as well as emptying
        // slot 4.
        EXPECT_EQ(grid->slotRecord.slot2, 76) << c.body;
        EXPECT_EQ(grid->slotRecord.slot4, 0) << c.body;
        EXPECT_TRUE(SlotShowsFilled(2));
        EXPECT_TRUE(SlotShowsEmpty(4));
        EXPECT_TRUE(stats->slotIcons[1]->gameObject()->activeSelf());
        EXPECT_FALSE(stats->slotIcons[3]->gameObject()->activeSelf());  // the emptied slot's icon goes
        EXPECT_EQ(stats->equipmentBonus, 2);
        EXPECT_EQ(grid->previewImage->sprite(), grid->defaultIcon.Get());
        // 76 is still selected but no longer in slot 4, so it can be tried again.
        EXPECT_TRUE(grid->equipButton->interactable());
        EXPECT_EQ(grid->equipButtonImage->sprite(), grid->equipSprite.Get());
        EXPECT_EQ(ErrorsWith(texts::kGridEquipFailed), 1) << c.body;
        // Closes the panel so the next round opens it afresh.
        grid->Close();
    }
}

TEST_F(CollectionGridTest, AFailedEquipLeavesALaterChangeAlone) {
    // The last argument holds the reply back, which leaves time for the local change below.
    Script(EquipPath(), 500, "slow failure", 300);
    OwnTwoItems();
    grid->OpenForSlot(4);
    grid->ownedViews[97]->Click();
    grid->equipButton->onClick.Invoke();  // 97 into slot 4: fails later
    // Slot 4 now holds 76 and no longer the 97 whose equip is pending.
    grid->SetSlot(4, 76);                 // then 76 into slot 4 locally
    ASSERT_TRUE(PumpUntil([&] { return grid->pendingEquips() == 0; }));
    // Undoing is allowed only while the slot still holds the item that failed. Restoring the old
    // slots here would empty slot 4 and put 76 back into slot 2.
    EXPECT_EQ(grid->slotRecord.slot4, 76);
    EXPECT_EQ(grid->slotRecord.slot2, 0);
}

TEST_F(CollectionGridTest, EquipWithoutAWebClientFailsAndUndoes) {
    // Removed before the equip, so there is no client to send the request through.
    Object::DestroyImmediate(api->gameObject());
    OwnTwoItems();
    grid->OpenForSlot(4);
    grid->ownedViews[76]->Click();
    grid->equipButton->onClick.Invoke();
    // The failure still goes through the pending count, so waiting works as it does for a real
    // request.
    ASSERT_TRUE(PumpUntil([&] { return grid->pendingEquips() == 0; }));
    EXPECT_EQ(grid->slotRecord.slot2, 76);
    EXPECT_TRUE(log.Contains(api_texts::kNoClient));
}

// ---- Loading against the peer ----

TEST_F(CollectionGridTest, ASuccessfulLoadAppliesItemsSlotsAndCurrentItem) {
    Script(LoadPath(1), 200,
           R"({"success":true,"message":"loaded","ownedItems":[{"id":90,"name":"A"},{"id":111,"name":"B"}],)"
           R"("slots":{"reserved":9,"slot1":111,"slot3":90},"currentItem":{"id":111,"name":"Best"}})");
    // Slot 1 is the one being edited, and the reply puts 111 there.
    grid->slotType = 1;
    std::string success, failure;
    grid->OpenAndLoad([&](const std::string& m) { success = m; }, [&](const std::string& m) { failure = m; },
                      1);
    // Shown from the call itself, before any reply has been pumped.
    EXPECT_TRUE(grid->busyIndicator->activeSelf());
    // Waits for either callback, so an unexpected failure ends the wait and shows up in the next
    // check.
    ASSERT_TRUE(PumpUntil([&] { return !success.empty() || !failure.empty(); }));
    EXPECT_EQ(success, "loaded");
    EXPECT_FALSE(grid->busyIndicator->activeSelf());
    EXPECT_EQ(grid->ownedItems.size(), 2u);
    // The load builds the owned views too; the test makes no rebuild call of its own.
    EXPECT_EQ(grid->ownedViews.size(), 2u);
    EXPECT_EQ(grid->slotRecord.slot1, 111);
    EXPECT_EQ(grid->slotRecord.slot3, 90);
    // 111 gives 4 and 90 gives 1. The reserved field of the reply adds nothing.
    EXPECT_EQ(stats->equipmentBonus, 5);
    EXPECT_EQ(grid->previewImage->sprite(), grid->GetIcon(111));
    EXPECT_EQ(grid->nameText->text(), "Best");
    // The current item in the reply has no bonus, so the 4 comes from the table.
    EXPECT_EQ(grid->bonusText->text(), FormatText(texts::kGridPreviewBonusFormat, {"4"}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CollectionGridTest, ARefusedOrFailedLoadChangesNoViewAndCallsOnFail) {
    struct Case {
        int status;
        std::string body;
        std::string expected;
    };
    // Done once, outside the loop: neither failed load may disturb these items and slots.
    OwnTwoItems();
    // A refusal passes on the server's own message, while an HTTP error gives the fixed text and
    // not the body of the reply.
    for (const Case& c : {Case{200, R"({"success":false,"message":"later"})", "later"},
                          Case{503, "down", std::string(texts::kGridRequestFailed)}}) {
        Script(LoadPath(3), c.status, c.body);
        log.Clear();
        std::string failure;
        bool succeeded = false;
        grid->OpenAndLoad([&](const std::string&) { succeeded = true; },
                          [&](const std::string& m) { failure = m; }, 3);
        ASSERT_TRUE(PumpUntil([&] { return !failure.empty() || succeeded; }));
        EXPECT_EQ(failure, c.expected);
        EXPECT_FALSE(grid->busyIndicator->activeSelf());
        EXPECT_EQ(grid->ownedItems.size(), 2u);
        EXPECT_EQ(grid->slotRecord.slot2, 76);
        EXPECT_EQ(ErrorsWith(texts::kGridLoadFailed), 1);
        // The counted load error must be the only one, so the failure is not reported a second
        // time elsewhere.
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

TEST_F(CollectionGridTest, ANewerLoadReplacesARunningOne) {
    // The first load answers late, so it is still running when the second begins.
    Script(LoadPath(1), 200, R"({"success":true,"message":"old","ownedItems":[{"id":69}]})", 300);
    Script(LoadPath(2), 200, R"({"success":true,"message":"new","ownedItems":[{"id":70},{"id":71}]})");
    std::vector<std::string> answers;
    // Serves as success and failure callback for both loads, so an answer of either kind from the
    // replaced load would be recorded.
    auto record = [&](const std::string& m) { answers.push_back(m); };
    grid->OpenAndLoad(record, record, 1);
    grid->OpenAndLoad(record, record, 2);
    ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }));
    // Waits beyond the delayed first reply, which could otherwise arrive after the test had ended.
    PumpFor(500ms);
    EXPECT_EQ(answers, std::vector<std::string>{"new"});
    // Two items come from the second reply; the first would have left one.
    EXPECT_EQ(grid->ownedItems.size(), 2u);
}

}  // namespace

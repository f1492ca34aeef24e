/*
 * Keeps three things in step: the player's owned items, the slot record and the views drawn from
 * them. A load replaces the owned items first, then the owned view, the preview and last the
 * slots, since slot lookups search the owned items. A click on an owned cell binds the equip
 * button to that record; pressing it changes the slots locally, remembers the change and sends the
 * request, and a failure reverses just that change. Every slot change ends in a full redraw of the
 * slot views and a fresh sum of the equipment bonus.
 */
#include "ui/collection/CollectionGrid.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <utility>

#include "ads/AdsManager.h"
#include "api/ApiService.h"
#include "core/CoreTexts.h"
#include "core/LoadingOverlay.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "screens/PlayerStatsPanel.h"
#include "screens/ScreensTexts.h"
#include "screens/UpgradeSlotsView.h"
#include "ui/collection/CollectionItemViews.h"
#include "ui/effects/ChildLookup.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;
using engine::GameObject;
using engine::Log;
using engine::Ref;
using engine::Sprite;

namespace {

// Tiers 0 to 6 take 7 x 7 = 49 ids, 69 to 117. The last id, 118, falls outside them and is handled
// apart.
constexpr int kTierCount = 7;
// The bonus of a tier's first level; each further level adds one.
constexpr std::array<int, kTierCount> kTierBaseBonus = {3, 2, 1, 1, 4, 1, 4};
// Kept out of the table because id 118 would compute tier (118 - 69) / 7 = 7, one past the last
// entry.
constexpr float kLastItemBonus = 10.0f;

bool InCatalogue(int id) {
    return id >= CollectionGrid::kFirstId && id <= CollectionGrid::kLastId;
}

// The first slot type that holds `itemId` (> 0), or 0.
int SlotOf(const EquipSlotsRecord& slots, int itemId) {
    // An empty slot holds 0, so a search for 0 would otherwise report the first empty slot as the
    // item's place.
    if (itemId <= 0) return 0;
    for (int n = 1; n <= EquipSlotsRecord::kSlotCount; ++n)
        if (slots.Get(n) == itemId) return n;
    return 0;
}

// Rich text goes off before the text is set, so markup in a name is shown as plain characters. A
// label that is not wired is skipped, which lets callers pass optional references unchecked.
void SetText(const Ref<engine::TextMeshProUGUI>& label, std::string text) {
    if (!label) return;
    label->SetRichText(false);  // names come from the server
    label->SetText(std::move(text));
}

}  // namespace

// The private slot openings can be bound here because their member pointers are taken inside the
// class. The map of owned views, the running load and the pending equips are left out: they are
// run-time state that the code fills itself.
void CollectionGrid::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("busyIndicator", &CollectionGrid::busyIndicator)
        .Field("ownedContent", &CollectionGrid::ownedContent)
        .Field("ownedItemPrefab", &CollectionGrid::ownedItemPrefab)
        .Field("panel", &CollectionGrid::panel)
        .Field("itemIcons", &CollectionGrid::itemIcons)
        .Field("loadingOverlay", &CollectionGrid::loadingOverlay)
        .Field("slotType", &CollectionGrid::slotType)
        .Field("selectedId", &CollectionGrid::selectedId)
        .Field("bonusText", &CollectionGrid::bonusText)
        .Field("equipButton", &CollectionGrid::equipButton)
        .Field("equipButtonImage", &CollectionGrid::equipButtonImage)
        .Field("equipSprite", &CollectionGrid::equipSprite)
        .Field("equippedSprite", &CollectionGrid::equippedSprite)
        .Field("nameText", &CollectionGrid::nameText)
        .Field("previewImage", &CollectionGrid::previewImage)
        .Field("defaultIcon", &CollectionGrid::defaultIcon)
        .Field("slotRecord", &CollectionGrid::slotRecord)
        .Field("ownedItems", &CollectionGrid::ownedItems)
        .Field("catalogueItemPrefab", &CollectionGrid::catalogueItemPrefab)
        .Field("catalogueContent", &CollectionGrid::catalogueContent)
        .Method("Close", &CollectionGrid::Close)
        .Method("OpenForSlot1", &CollectionGrid::OpenForSlot1)
        .Method("OpenForSlot2", &CollectionGrid::OpenForSlot2)
        .Method("OpenForSlot3", &CollectionGrid::OpenForSlot3)
        .Method("OpenForSlot4", &CollectionGrid::OpenForSlot4)
        .Method("OpenForSlot5", &CollectionGrid::OpenForSlot5)
        .Method("OpenForSlot6", &CollectionGrid::OpenForSlot6);
}

CollectionGrid* CollectionGrid::Instance() {
    return Singleton<CollectionGrid>::Get();
}

void CollectionGrid::Awake() {
    Singleton<CollectionGrid>::Claim(this, WakeRule::SceneKeepFirst);
}

// ---- The fixed catalogue ----

int CollectionGrid::GetLevelInTier(int id) {
    // Id 82 gives 13 % 7 + 1 = 7, the top of its tier, and 83 gives 14 % 7 + 1 = 1, the start of
    // the next. The range check comes first because an id below 69 would give a negative
    // remainder.
    return InCatalogue(id) ? (id - kFirstId) % kTierSize + 1 : 0;
}

float CollectionGrid::GetBonus(int id) {
    if (!InCatalogue(id)) return 0.0f;
    // Must come before the table lookup, which has no entry for this id.
    if (id == kLastId) return kLastItemBonus;
    int tier = (id - kFirstId) / kTierSize;
    // Example: id 100 is at offset 31, so tier 4 and level 4; the base of 4 plus 4 - 1 gives 7.
    // All results are whole numbers, which the equipment sum relies on when it casts to int.
    return static_cast<float>(kTierBaseBonus[static_cast<std::size_t>(tier)] + GetLevelInTier(id) - 1);
}

std::string_view CollectionGrid::GetItemName(int id) {
    if (!InCatalogue(id)) return {};
    // Unlike the bonus table, the name table needs an eighth entry: id 118 reads index 49 / 7 = 7.
    return texts::kGridTierNames[(id - kFirstId) / kTierSize];
}

std::string CollectionGrid::FormatBonus(float bonus) {
    std::array<char, 32> buffer{};
    // to_chars ignores the locale, so the decimal sign is a point everywhere. It writes no
    // terminating zero, so the string is built from the returned end pointer.
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), bonus);
    if (error != std::errc()) return "0";
    return std::string(buffer.data(), end);
}

std::vector<CollectionItemRecord> CollectionGrid::BuildCatalogue() {
    std::vector<CollectionItemRecord> catalogue;
    catalogue.reserve(kItemCount);
    for (int id = kFirstId; id <= kLastId; ++id)
        catalogue.push_back(CollectionItemRecord{id, {}, std::string(GetItemName(id)), GetBonus(id)});
    return catalogue;
}

std::optional<CollectionItemRecord> CollectionGrid::FindInCatalogue(int id) {
    if (!InCatalogue(id)) return std::nullopt;
    return CollectionItemRecord{id, {}, std::string(GetItemName(id)), GetBonus(id)};
}

Sprite* CollectionGrid::GetIcon(int id) const {
    // The size of the icon array decides, not the catalogue range, so a shorter array falls back
    // to the default icon for its missing tail. Id 0, an empty slot, gives index -69 and also
    // lands on the default.
    long index = static_cast<long>(id) - kFirstId;
    if (index >= 0 && index < static_cast<long>(itemIcons.size()))
        return itemIcons[static_cast<std::size_t>(index)].Get();
    return defaultIcon.Get();
}

// ---- The player's items and slots ----

void CollectionGrid::SetOwnedItems(std::vector<CollectionItemRecord> items) {
    std::set<int> seen;
    std::vector<CollectionItemRecord> kept;
    int repeated = 0;
    // Walk from the end so the last record of an id is the one kept, in its own place.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // insert reports false for an id already seen, which on this backward walk means an
        // earlier record of the same id. Ids 70, 71, 70 keep the last 70 and then 71; the reversal
        // below gives 71, 70 with one repeat counted.
        if (seen.insert(it->id).second)
            kept.push_back(std::move(*it));
        else
            ++repeated;
    }
    std::reverse(kept.begin(), kept.end());
    if (repeated > 0) Log::Warning(FormatText(texts::kGridDuplicateIds, {std::to_string(repeated)}));
    // Replaces the whole vector, so pointers handed out earlier by FindOwned or FindOwnedForSlot
    // no longer hold.
    ownedItems = std::move(kept);
}

// The result points into ownedItems; use it at once and do not keep it across a change of the
// list.
const CollectionItemRecord* CollectionGrid::FindOwned(int id) const {
    if (id < 0) return nullptr;
    auto it = std::find_if(ownedItems.begin(), ownedItems.end(),
                           [id](const CollectionItemRecord& record) { return record.id == id; });
    return it == ownedItems.end() ? nullptr : &*it;
}

const CollectionItemRecord* CollectionGrid::FindOwnedForSlot(int type) const {
    return FindOwned(slotRecord.Get(type));
}

// ---- Opening, loading, closing ----

void CollectionGrid::OpenForSlot(int type) {
    // The ads hook is optional: the grid opens without an ads manager.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd();
    // Set before the panel check and the preview: FindOwnedForSlot, the equip button and later
    // equips all read it. It therefore changes even when there is no panel to open.
    slotType = type;
    if (!panel) {
        Log::Warning(texts::kGridNoPanel, this);
        return;
    }
    // Scaled to zero before activation, so the panel is not drawn at full size before the
    // animation starts.
    panel->transform()->SetLocalScale(engine::Vector3::zero());
    panel->SetActive(true);
    UiEffects::AnimateScale(panel->transform(), kPanelSeconds);
    if (loadingOverlay) loadingOverlay->Show(this);
    ShowSelectedItem(FindOwnedForSlot(slotType));
}

void CollectionGrid::Close() {
    if (loadingOverlay) loadingOverlay->Hide(this);
    if (!panel) return;
    // The panel stays active while it shrinks and is switched off at the end. The callback holds
    // its own Ref and tests it, as the panel may be destroyed during the animation.
    UiEffects::AnimateScaleOut(panel->transform(), kPanelSeconds, [target = panel] {
        if (target) target->SetActive(false);
    });
}

void CollectionGrid::OpenAndLoad(TextCallback onSuccess, TextCallback onFail, int requestNumber) {
    if (busyIndicator) busyIndicator->SetActive(true);
    // One load at a time: a newer one replaces the running one, whose answer is then dropped.
    StopCoroutine(load_);
    // The callbacks run later, so they hold a Ref and stop if the grid has been destroyed by then;
    // in that case neither onSuccess nor onFail is called.
    Ref<CollectionGrid> self = this;
    auto onReply = [self, onSuccess, onFail](const CollectionResponse& reply) {
        if (!self) return;
        if (self->busyIndicator) self->busyIndicator->SetActive(false);
        if (!reply.success) {
            Log::Error(FormatText(texts::kGridLoadFailed, {reply.message}));
            if (onFail) onFail(reply.message);
            return;
        }
        // The order matters: duplicates are dropped before the owned view is built, and the new
        // items are in place before anything looks up a slot's owner record.
        self->SetOwnedItems(reply.ownedItems);
        self->RebuildFromList(self->ownedItems);
        self->ApplyLoadResponse(reply);
        self->ApplySlotRecord(&reply.slots);
        if (onSuccess) onSuccess(reply.message);
    };
    auto onError = [self, onFail](const std::string& error) {
        if (!self) return;
        if (self->busyIndicator) self->busyIndicator->SetActive(false);
        Log::Error(FormatText(texts::kGridLoadFailed, {error}));
        // The detailed error goes to the log only; the caller receives a fixed text here, whereas
        // a refused reply passes on its own message.
        if (onFail) onFail(std::string(texts::kGridRequestFailed));
    };
    load_ = StartCoroutine(
        ApiService::CollectionGridLoadRoutine(requestNumber, std::move(onReply), std::move(onError)));
}

// ---- Building ----

void CollectionGrid::Rebuild() {
    if (!catalogueItemPrefab || !catalogueContent) {
        Log::Warning(texts::kGridNoCatalogueParts, this);
        return;
    }
    std::vector<CollectionItemRecord> catalogue = BuildCatalogue();
    std::set<int> owned;
    // Ids are gathered into a set so the sort below need not scan the owned list at each
    // comparison. Owned ids outside the catalogue get no cell, because cells are made from
    // catalogue entries alone.
    for (const CollectionItemRecord& record : ownedItems) owned.insert(record.id);
    std::stable_sort(catalogue.begin(), catalogue.end(),
                     [&owned](const CollectionItemRecord& a, const CollectionItemRecord& b) {
                         bool aOwned = owned.count(a.id) > 0;
                         bool bOwned = owned.count(b.id) > 0;
                         // Example: with only 69 (bonus 3) owned, the order starts 69, then 118
                         // (bonus 10), then 75 (bonus 9). Catalogue ids are unique, so the id test
                         // settles every remaining tie.
                         if (aOwned != bOwned) return aOwned;
                         if (a.bonus != b.bonus) return a.bonus > b.bonus;
                         return a.id < b.id;
                     });
    ThemeCatalog::DestroyChildren(catalogueContent.Get());
    for (const CollectionItemRecord& entry : catalogue) {
        GameObject* cell = engine::Instantiate(catalogueItemPrefab.Get(), catalogueContent.Get());
        auto* view = cell ? cell->GetComponent<CollectionItemView>() : nullptr;
        if (!view) continue;
        bool isOwned = owned.count(entry.id) > 0;
        const CollectionItemRecord* record = isOwned ? FindOwned(entry.id) : nullptr;
        // An owned item shows the player's own record; any other shows the catalogue's name and
        // bonus, with the default text in the field the catalogue leaves empty.
        view->Fill(record ? *record
                          : CollectionItemRecord{entry.id, std::string(core_texts::kRecordDefaultText),
                                                 entry.name, entry.bonus});
        view->SetOwned(isOwned);
    }
}

void CollectionGrid::RebuildFromList(const std::vector<CollectionItemRecord>& list) {
    if (!ownedItemPrefab || !ownedContent) {
        Log::Warning(texts::kGridNoOwnedParts, this);
        return;
    }
    // A copy: `list` may be ownedItems itself.
    std::vector<CollectionItemRecord> sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CollectionItemRecord& a, const CollectionItemRecord& b) {
                         // Compares the table bonus, not the bonus stored in the record; ids
                         // outside the catalogue count as 0 and go last.
                         return GetBonusOf(a) > GetBonusOf(b);
                     });
    ThemeCatalog::DestroyChildren(ownedContent.Get());
    // The old cells have just been destroyed, so their entries must go before the new views are
    // stored.
    ownedViews.clear();
    for (const CollectionItemRecord& record : sorted) {
        GameObject* cell = engine::Instantiate(ownedItemPrefab.Get(), ownedContent.Get());
        auto* view = cell ? cell->GetComponent<OwnedItemView>() : nullptr;
        if (!view) continue;
        // An id listed twice keeps the view of its last record.
        ownedViews[record.id] = view;
        view->Fill(record);
    }
}

// ---- Selection and equipping ----

void CollectionGrid::FillItemViews(const CollectionItemRecord& record) {
    // Clears every highlight first, so at most the clicked cell stays lit. Views can be null here
    // if their cell was destroyed.
    for (auto& [id, view] : ownedViews)
        if (view && view->selectionHighlight) view->selectionHighlight->SetActive(false);
    Log::Info(FormatText(texts::kGridSelected, {std::to_string(record.id)}));
    auto clicked = ownedViews.find(record.id);
    if (clicked != ownedViews.end() && clicked->second && clicked->second->selectionHighlight)
        clicked->second->selectionHighlight->SetActive(true);
    // Must precede RefreshEquipButton, which reads selectedId to choose the sprite.
    selectedId = record.id;
    const CollectionItemRecord* equipped = FindOwnedForSlot(slotType);
    bool isEquipped = equipped && equipped->id == record.id;
    RefreshEquipButton(record.id);
    if (!equipButton) return;
    // Without this, listeners of earlier selections would pile up and one press would equip
    // several items in turn.
    equipButton->onClick.RemoveAllListeners();
    Ref<CollectionGrid> self = this;
    // The record is captured by value, because a load may replace ownedItems between the selection
    // and the press.
    equipButton->onClick.AddListener([self, record, isEquipped] {
        if (self) self->EquipSelected(record, isEquipped);
    });
}

void CollectionGrid::FillItemViewsCallback(const CollectionItemRecord& record) {
    if (CollectionGrid* grid = Instance()) grid->FillItemViews(record);
}

void CollectionGrid::ShowSelectedItem(const CollectionItemRecord* record) {
    // A null record and an id of 0 or less are both treated as no item: default icon, bonus "0"
    // and, for null, the default name.
    int id = record && record->id > 0 ? record->id : 0;
    if (previewImage) previewImage->SetSprite(id > 0 ? GetIcon(id) : defaultIcon.Get());
    selectedId = id;
    SetText(bonusText, FormatText(texts::kGridPreviewBonusFormat, {FormatBonus(GetBonus(id))}));
    SetText(nameText,
            record && !record->name.empty() ? record->name : std::string(core_texts::kRecordDefaultText));
    RefreshEquipButton(id);
}

void CollectionGrid::RefreshEquipButton(int shownId) {
    const CollectionItemRecord* equipped = FindOwnedForSlot(slotType);
    bool isEquipped = equipped && equipped->id == shownId;
    if (equipButton) equipButton->SetInteractable(!isEquipped);
    // The equipped sprite also stands for nothing selected. Since this reads selectedId while the
    // equipped test uses shownId, callers set selectedId first.
    if (equipButtonImage)
        equipButtonImage->SetSprite(isEquipped || selectedId < 1 ? equippedSprite.Get() : equipSprite.Get());
}

void CollectionGrid::ShowPreviewIcon(int itemId) {
    if (previewImage) previewImage->SetSprite(GetIcon(itemId));
}

void CollectionGrid::ApplyLoadResponse(const CollectionResponse& response) {
    // Reads the reply's slots rather than slotRecord, which during a load still holds the old
    // slots at this point. Before any opening slotType is 0 and the preview is left alone.
    if (EquipSlotsRecord::IsSlotType(slotType)) ShowPreviewIcon(response.slots.Get(slotType));
    // Without a current item the bonus and name texts keep what they showed.
    if (!response.currentItem) return;
    SetText(bonusText,
            FormatText(texts::kGridPreviewBonusFormat, {FormatBonus(GetBonus(response.currentItem->id))}));
    SetText(nameText, response.currentItem->name);
}

void CollectionGrid::ShowSlotIcon(const EquipSlotsRecord& record) {
    if (EquipSlotsRecord::IsSlotType(slotType)) ShowPreviewIcon(record.Get(slotType));
}

void CollectionGrid::EquipSelected(const CollectionItemRecord& record, bool wasEquipped) {
    const CollectionItemRecord* current = FindOwnedForSlot(slotType);
    // The button's listener outlives a successful equip, so a second press arrives here with the
    // item already in place and sends nothing.
    if (current && current->id == record.id) return;
    auto change = std::make_shared<EquipChange>();
    change->slotType = slotType;
    change->itemId = record.id;
    // Both values must be read before SetSlot overwrites them. With 80 in slot 2 and 90 in slot 5,
    // equipping 80 into slot 5 records replacedId 90 and fromSlot 2.
    change->replacedId = slotRecord.Get(slotType);
    change->fromSlot = SlotOf(slotRecord, record.id);
    if (!SetSlot(slotType, record.id)) return;
    EquipSlotsRecord slots = slotRecord;
    ApplySlotRecord(&slots);
    change->after = slotRecord;
    ShowSlotIcon(slotRecord);
    if (equipButton) equipButton->SetInteractable(!wasEquipped);
    if (equipButtonImage) equipButtonImage->SetSprite(equippedSprite.Get());
    // Listed before the request is sent, so the answer finds the entry to remove whenever it
    // comes. The shared pointer identifies this very change, even if the same item is equipped
    // twice.
    pendingEquips_.push_back(change);
    Ref<CollectionGrid> self = this;
    SendEquipRequest(
        change->slotType, change->itemId,
        [self, change](const std::string&) {
            if (self) std::erase(self->pendingEquips_, change);
        },
        [self, change](const std::string&) {
            if (!self) return;
            if (self->busyIndicator) self->busyIndicator->SetActive(false);
            self->UndoEquip(change);
        });
}

void CollectionGrid::UndoEquip(const std::shared_ptr<EquipChange>& change) {
    std::erase(pendingEquips_, change);
    // Edits a copy and applies it once at the end, so the views are redrawn from the finished
    // result and not from a half-restored state.
    EquipSlotsRecord slots = slotRecord;
    // Put back only what this change did and a later one has not changed since.
    if (slots.Get(change->slotType) == change->itemId) {
        int back = change->replacedId;
        // If a later change has put the replaced item into another slot, restoring it would place
        // it twice, so this slot is left empty instead.
        if (back > 0 && SlotOf(slots, back) != 0) back = 0;
        slots.Set(change->slotType, back);
    }
    // Tested after the step above has freed the item. In the example of 80 moved from slot 2 to 5,
    // slot 5 gets 90 back, then slot 2 is empty and 80 is in no slot, so 80 returns to slot 2. If
    // slot 2 has been filled since, 80 stays unequipped.
    if (change->fromSlot > 0 && slots.Get(change->fromSlot) <= 0 && SlotOf(slots, change->itemId) == 0)
        slots.Set(change->fromSlot, change->itemId);
    Log::Info(FormatText(texts::kGridEquipUndone,
                         {std::to_string(change->itemId), std::to_string(change->slotType)}));
    ApplySlotRecord(&slots);
    ShowSlotIcon(slotRecord);
    // The selection may have become equipped or unequipped through the undo, so the button is
    // worked out again.
    RefreshEquipButton(selectedId);
}

void CollectionGrid::SendEquipRequest(int type, int itemId, TextCallback onSuccess, TextCallback onFail) {
    Log::Info(FormatText(texts::kGridEquipping, {std::to_string(itemId)}));
    // Each callback holds its own copy of onFail, since a refusal and a failed request both end in
    // it.
    auto onReply = [onSuccess, onFail](const EquipResponse& reply) {
        if (reply.success) {
            if (onSuccess) onSuccess(reply.message);
            return;
        }
        Log::Error(FormatText(texts::kGridEquipFailed, {reply.message}));
        if (onFail) onFail(reply.message);
    };
    auto onError = [onFail](const std::string& error) {
        Log::Error(FormatText(texts::kGridEquipFailed, {error}));
        if (onFail) onFail(std::string(texts::kGridRequestFailed));
    };
    StartCoroutine(ApiService::CollectionGridRoutine(type, itemId, std::move(onReply), std::move(onError)));
}

bool CollectionGrid::SetSlot(int type, int itemId) {
    // Checked before any slot is emptied, or a bad type would take the item out of its old slot
    // and place it nowhere.
    if (!EquipSlotsRecord::IsSlotType(type)) {
        Log::Warning(FormatText(texts::kGridBadSlotType, {std::to_string(type)}), this);
        return false;
    }
    // Keeps the rule that an item sits in at most one slot; the target is written afterwards, so
    // it is not cleared again when it already held the item.
    for (int n = 1; n <= EquipSlotsRecord::kSlotCount; ++n)
        if (slotRecord.Get(n) == itemId) slotRecord.Set(n, 0);
    slotRecord.Set(type, itemId);
    for (int n = 1; n <= EquipSlotsRecord::kSlotCount; ++n) SetSlotView(n, slotRecord.Get(n));
    SetEquipmentBonus();
    return true;
}

void CollectionGrid::ApplySlotRecord(const EquipSlotsRecord* record) {
    if (!record) return;
    // Stored first, because the loop and the bonus sum below both read slotRecord.
    slotRecord = *record;
    for (int n = 1; n <= EquipSlotsRecord::kSlotCount; ++n) {
        int id = slotRecord.Get(n);
        if (id < 1)
            ClearSlotView(n);
        else
            SetSlotView(n, id);
    }
    SetEquipmentBonus();
}

// Sums all slots afresh, so repeated calls cannot add a bonus twice. Slots holding 69 and 118 with
// the rest empty give 3 + 10 = 13; ids outside the catalogue add 0. Without a stats panel nothing
// is kept for later.
void CollectionGrid::SetEquipmentBonus() {
    PlayerStatsPanel* stats = PlayerStatsPanel::Instance();
    if (!stats) return;
    int bonus = 0;
    for (int n = 1; n <= EquipSlotsRecord::kSlotCount; ++n) {
        int id = slotRecord.Get(n);
        if (id > 0) bonus += static_cast<int>(GetBonus(id));
    }
    stats->equipmentBonus = bonus;
    stats->UpdateBonusValue();
}

namespace {

// The slot transform of slot `n` (1-based) of the upgrade-slot view, or null.
engine::Transform* SlotTransform(int n) {
    // The view is looked up at each call and may be absent; the grid then still keeps its slots
    // and only the drawing is skipped.
    UpgradeSlotsView* view = UpgradeSlotsView::Instance();
    if (!view || n < 1 || n > static_cast<int>(view->slotTransforms.size())) return nullptr;
    return view->slotTransforms[static_cast<std::size_t>(n - 1)].Get();
}

// Null without a stats panel, for a number outside its icon list, or for an unset entry; callers
// test the result.
engine::Image* StatsIcon(int n) {
    PlayerStatsPanel* stats = PlayerStatsPanel::Instance();
    if (!stats || n < 1 || n > static_cast<int>(stats->slotIcons.size())) return nullptr;
    return stats->slotIcons[static_cast<std::size_t>(n - 1)].Get();
}

}  // namespace

void CollectionGrid::ClearSlotView(int n) {
    // The two views are handled independently, so either may be missing without stopping the
    // other.
    if (engine::Transform* slot = SlotTransform(n)) {
        child_lookup::Activate(child_lookup::Child(slot->gameObject(), screens_texts::kSlotEmptyChild));
        if (GameObject* filled = child_lookup::Child(slot->gameObject(), screens_texts::kSlotFilledChild))
            filled->SetActive(false);
    }
    // The stats panel's icon goes too, or it would keep showing the item that left the slot.
    if (engine::Image* icon = StatsIcon(n)) icon->gameObject()->SetActive(false);
}

void CollectionGrid::SetSlotView(int n, int itemId) {
    bool empty = itemId <= 0;
    if (engine::Transform* slot = SlotTransform(n)) {
        GameObject* emptyChild = child_lookup::Child(slot->gameObject(), screens_texts::kSlotEmptyChild);
        GameObject* filledChild = child_lookup::Child(slot->gameObject(), screens_texts::kSlotFilledChild);
        // Both children are needed: switching only one could show a slot as empty and filled
        // together, or as neither.
        if (emptyChild && filledChild) {
            emptyChild->SetActive(empty);
            filledChild->SetActive(!empty);
            if (auto* image = filledChild->GetComponent<engine::Image>(); image && !empty)
                image->SetSprite(GetIcon(itemId));
            Log::Info(FormatText(texts::kGridSlotShown, {std::to_string(n)}));
        }
    }
    if (engine::Image* icon = StatsIcon(n)) {
        // The sprite is set before the icon is switched on, so the previous item does not appear.
        // An empty slot keeps the old sprite on its hidden icon.
        if (!empty) icon->SetSprite(GetIcon(itemId));
        icon->gameObject()->SetActive(!empty);
    }
}

TERNWICK_COMPONENT(CollectionGrid)

}  // namespace mossgrove

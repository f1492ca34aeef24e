/*
 * Serves numbered sprites from a static index and keeps the web service's entry list on screen as
 * sorted rows. Waking fills the index; RequestAll then fetches the list and passes it through
 * OnAllFetched to RebuildRows, which creates the rows and notes them in rowsById by entry id. A
 * claim through RequestById ends in OnListResponse, which uses that map to update the existing
 * rows instead of building new ones, then sorts the records and moves the rows to match. The order
 * of `records` is therefore the order of the rows, and sorting has to come before
 * ApplySiblingOrder. The codecs at the end read, write and copy the sprite groups.
 */
#include "core/AssetRegistry.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "api/ApiService.h"
#include "core/CoreTexts.h"
#include "core/CuePopup.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/collection/CollectionGrid.h"
#include "ui/panels/ExpandableTab.h"
#include "ui/collection/RegistryItemView.h"
#include "ui/rewards/RewardLabelView.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = core_texts;
using engine::GameObject;
using engine::Log;
using engine::Ref;
using engine::Sprite;

namespace {

// Rank 0 uses the same test as StatusOnePredicate, so the entries that light the badge are the
// ones sorted to the top. An unclaimed entry with status 2 gets rank 2, just like a claimed one.
int Rank(const RegistryEntry& entry) {
    if (entry.claimed == 0 && entry.status == 1) return 0;
    if (entry.claimed == 0 && entry.status == 0) return 1;
    return 2;
}

// Searches front to back, so the items need not be sorted by number, and of two items with the
// same number the first one wins.
Sprite* FindNumbered(const std::vector<SequenceItem>& items, int number) {
    auto it = std::find_if(items.begin(), items.end(),
                           [number](const SequenceItem& item) { return item.number == number; });
    return it == items.end() ? nullptr : it->sprite.Get();
}

}  // namespace

// rowsById, records and the sprite index are left out because they are filled at run time, not set
// in the scene.
void AssetRegistry::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("rowContainers", &AssetRegistry::rowContainers)
        .Field("rowPrefab", &AssetRegistry::rowPrefab)
        .Field("sequenceGroups", &AssetRegistry::sequenceGroups)
        .Field("busyMarker", &AssetRegistry::busyMarker)
        .Field("claimBadge", &AssetRegistry::claimBadge)
        .Field("rewardEffect", &AssetRegistry::rewardEffect)
        .Field("rewardContainer", &AssetRegistry::rewardContainer)
        .Field("rewardPrefab", &AssetRegistry::rewardPrefab)
        .Field("linkedObject", &AssetRegistry::linkedObject)
        .Field("tabSiblings", &AssetRegistry::tabSiblings)
        .Method("RequestAll", &AssetRegistry::RequestAll);
}

AssetRegistry* AssetRegistry::Instance() {
    return Singleton<AssetRegistry>::Get();
}

void AssetRegistry::Awake() {
    Singleton<AssetRegistry>::Claim(this, WakeRule::PersistentKeepFirst);
    // Also for a copy that lost and is being removed: the index follows the registry that woke last.
    BuildIndex(sequenceGroups);
}

// ---- The sprite index ----

void AssetRegistry::BuildIndex(const std::vector<SequenceGroup>& groups) {
    // Built aside and moved in whole, so no key of an earlier scene lingers. An empty group list
    // leaves an index that exists but holds nothing; lookups then answer null just as they do
    // after ClearIndex.
    SequenceMap index;
    for (const SequenceGroup& group : groups) index[group.key] = group.items;
    SequenceIndex = std::move(index);
}

void AssetRegistry::ClearIndex() {
    SequenceIndex.reset();
}

Sprite* AssetRegistry::FindSprite(std::string_view key, int number) {
    if (!SequenceIndex) return nullptr;
    // The map's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    auto group = SequenceIndex->find(key);
    return group == SequenceIndex->end() ? nullptr : FindNumbered(group->second, number);
}

void AssetRegistry::FindEntryAndNext(std::string_view key, int number, Sprite*& current, Sprite*& next) {
    // Cleared before the first return, so a missing index or key cannot leave the caller's old
    // pointers in place.
    current = nullptr;
    next = nullptr;
    if (!SequenceIndex) return;
    auto group = SequenceIndex->find(key);
    if (group == SequenceIndex->end()) return;
    current = FindNumbered(group->second, number);
    const std::vector<SequenceItem>& items = group->second;
    // The next item is found by number, not by position. With items 1, 2 and 4, number 2 gives no
    // next sprite, and number 0 gives no current one but item 1's sprite as next.
    auto following = std::find_if(items.begin(), items.end(), [number](const SequenceItem& item) {
        return NextNumberPredicate(item, number);
    });
    if (following != items.end()) next = following->sprite.Get();
}

// ---- Entries ----

bool AssetRegistry::StatusOnePredicate(const RegistryEntry& entry) {
    return entry.status == 1 && entry.claimed == 0;
}

bool AssetRegistry::NextNumberPredicate(const SequenceItem& item, int number) {
    // The limit is tested first because adding 1 to the largest int would overflow, which is
    // undefined for signed numbers.
    return number < std::numeric_limits<int>::max() && item.number == number + 1;
}

// A claimable "Zeta" comes before an in-progress "Alpha", since rank decides first. Within a rank
// capitals precede small letters, so "Zoo" comes before "apple".
bool AssetRegistry::CompareEntries(const RegistryEntry& a, const RegistryEntry& b) {
    int rankA = Rank(a);
    int rankB = Rank(b);
    if (rankA != rankB) return rankA < rankB;
    return a.title < b.title;  // std::string compares byte-wise
}

void AssetRegistry::SortRecords(std::vector<RegistryEntry>& entries) {
    // A stable sort keeps entries of equal rank and title in their incoming order, so such rows do
    // not swap places when sorted again.
    std::stable_sort(entries.begin(), entries.end(), CompareEntries);
}

// The pointer leads into rowsById and dangles once RebuildRows clears the map, so use it at once
// and do not store it.
const std::vector<Ref<GameObject>>* AssetRegistry::RowsOf(int id) const {
    auto it = rowsById.find(id);
    return it == rowsById.end() ? nullptr : &it->second;
}

void AssetRegistry::RequestAll() {
    // Without a marker the request itself is not made, so the scene has to set busyMarker for the
    // list to load.
    if (!busyMarker) {
        Log::Warning(texts::kRegistryNoBusyMarker, this);
        return;
    }
    busyMarker->SetActive(true);
    StopCoroutine(listRequest_);
    // The callbacks run later and test this reference first, so a reply for a registry that has
    // been removed is dropped.
    Ref<AssetRegistry> self = this;
    listRequest_ = StartCoroutine(ApiService::FetchAllRoutine(
        ApiService::Instance(),
        [self](const RegistryListReply& reply) {
            if (self) self->OnAllFetched(reply);
        },
        [self](const std::string&) {
            if (self) self->OnAllFailed();
        }));
}

void AssetRegistry::OnAllFetched(const RegistryListReply& reply) {
    // Hidden before the reply is judged, so a refused list also ends the busy display.
    if (busyMarker) busyMarker->SetActive(false);
    if (!reply.success) {
        Log::Error(FormatText(texts::kRegistryListFailed, {reply.message}));
        return;
    }
    records = reply.entries;
    // Passes the member itself, not a copy: the sort inside puts `records` into row order, which
    // ApplySiblingOrder later relies on.
    RebuildRows(records);
}

// The request routine has logged the failure.
void AssetRegistry::OnAllFailed() {
    if (busyMarker) busyMarker->SetActive(false);
}

void AssetRegistry::RebuildRows(std::vector<RegistryEntry>& list) {
    // Returns before anything is destroyed, so the rows on screen, their map and the badge stay as
    // they were.
    if (!rowPrefab) {
        Log::Warning(texts::kRegistryNoRowPrefab, this);
        return;
    }
    for (const Ref<engine::Transform>& container : rowContainers)
        if (container) ThemeCatalog::DestroyChildren(container.Get());
    // Has to go together with the rows: old references would otherwise stay under their ids and
    // the new rows would be appended behind them.
    rowsById.clear();
    SortRecords(list);
    // Gathers the problem over the whole loop, so a prefab without the view is logged once per
    // rebuild and not once per row.
    bool missingView = false;
    // Five entries and two containers give ten rows, two under each id. A row without a view is
    // still recorded, so it takes part in re-ordering.
    for (const RegistryEntry& entry : list) {
        for (const Ref<engine::Transform>& container : rowContainers) {
            if (!container) continue;
            GameObject* row = engine::Instantiate(rowPrefab.Get(), container.Get());
            if (!row) continue;
            if (auto* view = row->GetComponent<RegistryItemView>())
                view->Setup(&entry);
            else
                missingView = true;
            rowsById[entry.id].push_back(row);
        }
    }
    if (missingView) Log::Warning(texts::kRegistryRowWithoutView, this);
    // Counts the list passed in, where RefreshBadge counts `records`; a caller may rebuild from
    // another list.
    long claimable = std::count_if(list.begin(), list.end(), StatusOnePredicate);
    if (claimBadge) claimBadge->SetActive(claimable > 0);
}

void AssetRegistry::RequestById(int id, TextCallback onSuccess, TextCallback onError) {
    Log::Info(FormatText(texts::kRegistryClaimRequested, {std::to_string(id)}));
    Ref<AssetRegistry> self = this;
    // The handle is not kept, unlike that of the list request, so a second claim does not stop the
    // first. Both callbacks are copied into the lambdas because the reply comes after this method
    // has returned.
    StartCoroutine(ApiService::FetchByIdRoutine(
        ApiService::Instance(), id,
        [self, id, onSuccess, onError](const RegistryEntryReply& reply) {
            if (self) self->OnListResponse(id, reply, onSuccess, onError);
        },
        [onError](const std::string&) { OnRequestError(onError); }));
}

// The request routine has logged the failure with its text; the caller gets a fixed one.
void AssetRegistry::OnRequestError(const TextCallback& onError) {
    // An empty std::function throws when called, so a caller may pass none only because of this
    // test.
    if (onError) onError(std::string(texts::kRegistryFailedText));
}

void AssetRegistry::OnListResponse(int id, const RegistryEntryReply& reply, const TextCallback& onSuccess,
                                   const TextCallback& onError) {
    // Both refusals return before any record, row or badge is changed.
    if (!reply.success) {
        Log::Error(FormatText(texts::kRegistryClaimRefused, {reply.message}));
        if (onError) onError(reply.message);
        return;
    }
    if (!reply.entry) {
        Log::Error(FormatText(texts::kRegistryClaimNoEntry, {std::to_string(id)}));
        if (onError) onError(std::string(texts::kRegistryNoEntryText));
        return;
    }
    const RegistryEntry& entry = *reply.entry;
    // An id that is not in `records` is not added; the popup, the grid reload and onSuccess still
    // follow.
    auto record =
        std::find_if(records.begin(), records.end(), [id](const RegistryEntry& r) { return r.id == id; });
    if (record != records.end()) *record = entry;
    if (const auto* rows = RowsOf(id)) {
        Log::Info(FormatText(texts::kRegistryRowFound, {std::to_string(id)}));
        for (const Ref<GameObject>& row : *rows) {
            auto* view = row ? row->GetComponent<RegistryItemView>() : nullptr;
            if (!view) continue;
            Log::Info(FormatText(texts::kRegistryRowRefreshed, {std::to_string(id)}));
            view->Setup(&entry);
        }
    }
    ShowRewardPopup(entry);
    if (CollectionGrid* grid = CollectionGrid::Instance()) {
        grid->OpenAndLoad(
            [](const std::string&) {
                // Looked up again instead of captured, since the grid may be gone by the time its
                // load ends.
                if (CollectionGrid* loaded = CollectionGrid::Instance()) loaded->Rebuild();
            },
            [](const std::string&) {}, kCollectionRequest);
    }
    // The claim changes the entry's rank, so sorting comes first and the rows follow. If "Axe"
    // (claimable), "Bow" (in progress) and "Cup" (claimed) stand at 0, 1 and 2, claiming "Axe"
    // moves it to rank 2: the order becomes Bow, Axe, Cup.
    SortRecords(records);
    ApplySiblingOrder();
    RefreshBadge();
    // Called last, so the caller finds records, rows and badge already up to date.
    if (onSuccess) onSuccess(reply.message);
}

void AssetRegistry::ShowRewardPopup(const RegistryEntry& entry) {
    // The popup needs all three parts; when another part is missing, the effect alone is still
    // shown.
    if (!rewardEffect || !rewardContainer || !rewardPrefab) {
        Log::Warning(texts::kRegistryNoRewardParts, this);
        if (rewardEffect) rewardEffect->Show();
        return;
    }
    rewardEffect->Show();
    // Removes the popup of an earlier claim, so popups do not pile up in the container.
    ThemeCatalog::DestroyChildren(rewardContainer.Get());
    GameObject* popup = engine::Instantiate(rewardPrefab.Get(), rewardContainer.Get());
    if (!popup) return;
    // Set to zero while still to be activated, so the popup does not flash at full size before its
    // animation.
    popup->transform()->SetLocalScale(engine::Vector3::zero());
    popup->SetActive(true);
    if (auto* label = popup->GetComponent<RewardLabelView>())
        label->SetIcon(FindSprite(entry.itemKey, entry.number));
    UiEffects::AnimateScale(popup->transform(), kPopupSeconds);
}

void AssetRegistry::ApplySiblingOrder() {
    // Working upwards from 0 places each row behind those already placed. An entry without rows is
    // skipped but still uses up its index.
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto* rows = RowsOf(records[i].id);
        if (!rows) continue;
        for (const Ref<GameObject>& row : *rows)
            if (row) row->transform()->SetSiblingIndex(static_cast<int>(i));
    }
}

// With two claimable entries, claiming one leaves a count of 1 and the badge stays; claiming the
// other hides it.
void AssetRegistry::RefreshBadge() {
    long claimable = std::count_if(records.begin(), records.end(), StatusOnePredicate);
    if (claimBadge) claimBadge->SetActive(claimable > 0);
}

TERNWICK_COMPONENT(AssetRegistry)

}  // namespace mossgrove

// ---- Scene file codecs of the sequence records ----

namespace engine {

// The member names written here must match those Load looks for.
Json FieldCodec<mossgrove::SequenceItem>::Save(const mossgrove::SequenceItem& value, SerialWriter& writer) {
    return Json{{"number", value.number}, {"sprite", FieldCodec<Ref<Sprite>>::Save(value.sprite, writer)}};
}

// A missing member keeps the value already there, so a fresh item without "number" stays at 0.
// Input that is not an object is reported and changes nothing.
void FieldCodec<mossgrove::SequenceItem>::Load(mossgrove::SequenceItem& value, const Json& in,
                                               SerialReader& reader) {
    if (!in.is_object()) return reader.Mismatch("expected {\"number\": number, \"sprite\": reference}");
    if (in.contains("number")) FieldCodec<int>::Load(value.number, in["number"], reader);
    if (in.contains("sprite")) FieldCodec<Ref<Sprite>>::Load(value.sprite, in["sprite"], reader);
}

// The sprite goes through the reference codec because a plain assignment would bypass the clone
// map.
void FieldCodec<mossgrove::SequenceItem>::Copy(const mossgrove::SequenceItem& from,
                                               mossgrove::SequenceItem& to, const CloneMap& map) {
    to.number = from.number;
    FieldCodec<Ref<Sprite>>::Copy(from.sprite, to.sprite, map);
}

Json FieldCodec<mossgrove::SequenceGroup>::Save(const mossgrove::SequenceGroup& value, SerialWriter& writer) {
    return Json{{"key", value.key},
                {"items", FieldCodec<std::vector<mossgrove::SequenceItem>>::Save(value.items, writer)}};
}

// As with items, "key" and "items" are each optional, and a missing one leaves its field
// unchanged.
void FieldCodec<mossgrove::SequenceGroup>::Load(mossgrove::SequenceGroup& value, const Json& in,
                                                SerialReader& reader) {
    if (!in.is_object()) return reader.Mismatch("expected {\"key\": text, \"items\": [...]}");
    if (in.contains("key")) FieldCodec<std::string>::Load(value.key, in["key"], reader);
    if (in.contains("items"))
        FieldCodec<std::vector<mossgrove::SequenceItem>>::Load(value.items, in["items"], reader);
}

void FieldCodec<mossgrove::SequenceGroup>::Copy(const mossgrove::SequenceGroup& from,
                                                mossgrove::SequenceGroup& to, const CloneMap& map) {
    to.key = from.key;
    FieldCodec<std::vector<mossgrove::SequenceItem>>::Copy(from.items, to.items, map);
}

}  // namespace engine

/*
 * Fills three ranked lists from one category's reply and drives the panels, tabs and sign-in
 * summary around them. A category request is served from a reply cache or sent to the API service;
 * a successful reply is cached and, if its category is still the one on show, given to a coroutine
 * that builds rows in batches. Rows go into per-list pools when a build begins and are used again
 * instead of destroyed. The current category key decides which answers may change the lists, and a
 * generation number tells a build whether the stored handle is its own.
 */
#include "ui/lists/ItemSpawner.h"

#include <algorithm>
#include <string>

#include "ads/AdsManager.h"
#include "api/ApiService.h"
#include "core/LoadingOverlay.h"
#include "core/PlayerStore.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/math/Vector.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/ModeSwitchView.h"
#include "online/SocketManager.h"
#include "ui/panels/ExpandableTab.h"
#include "ui/rows/RankedEntryRow.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"
#include "ui/records/EmptyPayload.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

namespace {

// In the picture view, tier 7 selects frame sprite 7 and second frame index 7 - 2 = 5.
constexpr int kSummaryPictureTier = 7;

// The cache slot of a category key, or -1 for a key outside the three.
int CategorySlot(std::string_view key) {
    for (int i = 0; i < ItemSpawner::kListCount; ++i)
        if (key == texts::kRankingCategoryKeys[i]) return i;
    return -1;
}

// The entries ranked by count, highest first; equal counts keep their order.
template <typename Entry>
std::vector<const Entry*> Ranked(const std::vector<Entry>& entries) {
    // Holds pointers into the given vector, not copies, so that vector must outlive the result and
    // must not change meanwhile.
    std::vector<const Entry*> ranked;
    ranked.reserve(entries.size());
    for (const Entry& entry : entries) ranked.push_back(&entry);
    // The sort is stable so that tied entries keep the reply's order: counts 5, 9, 5 become 9,
    // then the first 5, then the second.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Entry* a, const Entry* b) { return a->count > b->count; });
    return ranked;
}

// With peerText, rich text is switched off before the text is set, so markup typed into a player's
// name shows as plain characters. Empty references in the list are skipped.
void SetTexts(const std::vector<engine::Ref<engine::TextMeshProUGUI>>& labels, const std::string& text,
              bool peerText = false) {
    for (const auto& label : labels) {
        if (!label) continue;
        if (peerText) label->SetRichText(false);
        label->SetText(text);
    }
}

std::string SummaryNumber(int value) {
    return FormatText(texts::kSummaryNumberFormat, {ThemeCatalog::NumberFormat.Format(value)});
}

}  // namespace

// Registers fields and methods under string names. Data saved under a name depends on the string,
// so it should outlast a rename of the C++ member.
void ItemSpawner::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("loadingMarker", &ItemSpawner::loadingMarker);
    type.Field("rowContainers", &ItemSpawner::rowContainers);
    type.Field("rowPrefabs", &ItemSpawner::rowPrefabs);
    type.Field("defaultTabButton", &ItemSpawner::defaultTabButton);
    type.Field("tabButtons", &ItemSpawner::tabButtons);
    type.Field("headerLabel", &ItemSpawner::headerLabel);
    type.Field("rankingPanel", &ItemSpawner::rankingPanel);
    type.Field("secondPanel", &ItemSpawner::secondPanel);
    type.Field("busyOverlay", &ItemSpawner::busyOverlay);
    type.Field("pictureSlots", &ItemSpawner::pictureSlots);
    type.Field("keySlots", &ItemSpawner::keySlots);
    type.Field("tabGraphics", &ItemSpawner::tabGraphics);
    type.Field("selectedTabParent", &ItemSpawner::selectedTabParent);
    type.Field("normalTabParent", &ItemSpawner::normalTabParent);
    type.Field("normalTabColor", &ItemSpawner::normalTabColor);
    type.Field("itemKindLabel", &ItemSpawner::itemKindLabel);
    type.Field("itemStateLabel", &ItemSpawner::itemStateLabel);
    type.Field("itemIcon", &ItemSpawner::itemIcon);
    type.Field("itemCountLabel", &ItemSpawner::itemCountLabel);
    type.Field("entryButtons", &ItemSpawner::entryButtons);
    type.Method("RequestFirstCategory", &ItemSpawner::RequestFirstCategory);
    type.Method("RequestSecondCategory", &ItemSpawner::RequestSecondCategory);
    type.Method("RequestThirdCategory", &ItemSpawner::RequestThirdCategory);
    type.Method("SelectFirstTab", &ItemSpawner::SelectFirstTab);
    type.Method("SelectSecondTab", &ItemSpawner::SelectSecondTab);
    type.Method("SelectThirdTab", &ItemSpawner::SelectThirdTab);
    type.Method("OpenRankingPanel", &ItemSpawner::OpenRankingPanel);
    type.Method("CloseRankingPanel", &ItemSpawner::CloseRankingPanel);
    type.Method("OpenSecondPanel", &ItemSpawner::OpenSecondPanel);
    type.Method("CloseSecondPanel", &ItemSpawner::CloseSecondPanel);
    type.Method("EmitFixedEvent", &ItemSpawner::EmitFixedEvent);
}

TERNWICK_COMPONENT(ItemSpawner)

ItemSpawner* ItemSpawner::Instance() {
    return Singleton<ItemSpawner>::Get();
}

void ItemSpawner::SetInstance(ItemSpawner* spawner) {
    Singleton<ItemSpawner>::Set(spawner);
}

// Makes the first category the current one before a request is made, so the key compared in
// OnReply is never an unset one.
void ItemSpawner::Awake() {
    currentCategoryKey_ = std::string(texts::kRankingCategoryKeys[0]);
    Singleton<ItemSpawner>::Claim(this, WakeRule::SceneKeepFirst);
}

// ---- Ranked lists ----

void ItemSpawner::RequestFirstCategory() {
    RequestCategory(texts::kRankingCategoryKeys[0]);
}
void ItemSpawner::RequestSecondCategory() {
    RequestCategory(texts::kRankingCategoryKeys[1]);
}
void ItemSpawner::RequestThirdCategory() {
    RequestCategory(texts::kRankingCategoryKeys[2]);
}

// Returns null both for an unknown key and for a category that has no successful reply yet. The
// cache owns the reply, so the pointer holds only until a newer reply takes the slot.
const RankedListsReply* ItemSpawner::GetCachedReply(std::string_view key) const {
    const int slot = CategorySlot(key);
    return slot < 0 ? nullptr : cachedReplies_[static_cast<std::size_t>(slot)].get();
}

// Switches the category on show. The running build stops and the key changes before the answer is
// known, so from here on a late reply to another category counts as stale.
void ItemSpawner::RequestCategory(std::string_view key) {
    StopBuild();
    currentCategoryKey_ = std::string(key);
    const int slot = CategorySlot(key);
    // A key outside the three has slot -1; it skips the cache and goes to the service each time.
    if (slot >= 0 && cachedReplies_[static_cast<std::size_t>(slot)]) {
        engine::Log::Info(FormatText(texts::kRankingFromCache, {key}), this);
        // A request of another category may still be awaited; this category is on show now.
        if (loadingMarker) loadingMarker->SetActive(false);
        StartBuild(cachedReplies_[static_cast<std::size_t>(slot)]);
        return;
    }
    ApiService* api = ApiService::Instance();
    if (!api) {
        engine::Log::Error(FormatText(texts::kRankingNoService, {key}), this);
        return;
    }
    if (loadingMarker) loadingMarker->SetActive(true);
    engine::Log::Info(FormatText(texts::kRankingRequest, {key}), this);
    // The answer can come after this object is destroyed, so the callbacks hold a reference they
    // can test instead of a bare this.
    engine::Ref<ItemSpawner> self(this);
    // An own copy of the key, because the string_view need not live as long as the request.
    std::string captured(key);
    StartCoroutine(api->ItemSpawnerRoutine(
        captured,
        [self, captured](const RankedListsReply& reply) {
            if (self) self->OnReply(captured, reply);
        },
        [self, captured] {
            if (self) self->OnFailure(captured);
        }));
}

// Takes the service's answer for `key`, which need not be the current category any more. A stale
// success is still cached, so going back to that category needs no new request.
void ItemSpawner::OnReply(const std::string& key, const RankedListsReply& reply) {
    const bool current = key == currentCategoryKey_;
    // The marker belongs to the category on show: a late reply of another one leaves it as it is.
    if (current && loadingMarker) loadingMarker->SetActive(false);
    // A refused reply is not cached, so the next request for the category asks the service again;
    // the rows on show stay.
    if (!reply.success) {
        engine::Log::Warning(FormatText(texts::kRankingNotShown, {key}), this);
        return;
    }
    // One copy is shared by the cache slot and the build; replacing the slot later does not take
    // the data from a build that still reads it.
    auto kept = std::make_shared<const RankedListsReply>(reply);
    const int slot = CategorySlot(key);
    if (slot >= 0) cachedReplies_[static_cast<std::size_t>(slot)] = kept;
    if (!current) {
        engine::Log::Info(FormatText(texts::kRankingStaleReply, {key, currentCategoryKey_}), this);
        return;
    }
    // A build may be running for this same category, for example from an earlier reply when it was
    // requested twice.
    StopBuild();
    StartBuild(std::move(kept));
}

// Only the marker changes, and only for the category on show; a failure of an older request must
// not hide the marker of the newer one.
void ItemSpawner::OnFailure(const std::string& key) {
    if (key == currentCategoryKey_ && loadingMarker) loadingMarker->SetActive(false);
}

// Rows the stopped build has already placed stay in their containers until the next build moves
// them to the pools.
void ItemSpawner::StopBuild() {
    StopCoroutine(buildCoroutine_);
    buildCoroutine_ = {};
}

// Does nothing while the object is inactive in the hierarchy. A reply cached by then is not lost:
// requesting its category again builds from the cache.
void ItemSpawner::StartBuild(std::shared_ptr<const RankedListsReply> reply) {
    if (!gameObject()->activeInHierarchy()) return;
    // Raised before the coroutine starts, because the routine reads the number in its first step
    // to know which build it is.
    ++buildGeneration_;
    engine::Coroutine started = StartCoroutine(BuildListsRoutine(std::move(reply)));
    // A build short enough to end inside StartCoroutine has already cleared its handle.
    if (started.IsRunning()) buildCoroutine_ = started;
}

// Gives null for a list without an entry. A negative number turns into a huge index in the cast
// and gives null as well.
engine::Transform* ItemSpawner::Container(int list) const {
    const auto index = static_cast<std::size_t>(list);
    return index < rowContainers.size() ? rowContainers[index].Get() : nullptr;
}

engine::GameObject* ItemSpawner::Prefab(int list) const {
    const auto index = static_cast<std::size_t>(list);
    return index < rowPrefabs.size() ? rowPrefabs[index].Get() : nullptr;
}

// Empties a container by hiding and detaching its rows and keeping them in the pool, where
// SpawnRow finds them.
void ItemSpawner::ClearContainer(engine::Transform* container, Pool& pool) {
    if (!container) return;
    // Detaching changes the container's children, so the loop runs over a copy.
    const std::vector<engine::Transform*> children = container->children();
    // Goes from last to first: rows A, B, C enter an empty pool as C, B, A, and SpawnRow then
    // hands out C first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject* row = (*it)->gameObject();
        row->SetActive(false);
        // A row must not be in the pool twice, or two list places would be given the same object.
        if (std::find(pool.begin(), pool.end(), engine::Ref<engine::GameObject>(row)) == pool.end())
            pool.emplace_back(row);
        (*it)->SetParent(nullptr, false);
    }
}

// Prefers a pooled row and makes a new one only when the pool is empty, so a missing prefab
// matters only then. Null means that no row could be had.
engine::GameObject* ItemSpawner::SpawnRow(Pool& pool, engine::GameObject* prefab, engine::Transform* parent) {
    // Rows destroyed elsewhere leave empty handles behind; they are skipped.
    std::erase_if(pool, [](const engine::Ref<engine::GameObject>& row) { return !row; });
    if (!pool.empty()) {
        engine::GameObject* row = pool.front().Get();
        pool.erase(pool.begin());
        // Puts the row back to a known place and scale under its new parent before it becomes
        // visible.
        row->transform()->SetParent(parent, false);
        row->transform()->SetLocalScale(engine::Vector3::one());
        row->transform()->SetLocalPosition(engine::Vector3::zero());
        row->SetActive(true);
        return row;
    }
    if (!prefab) return nullptr;
    engine::GameObject* row = engine::Instantiate(prefab, parent, false);
    row->transform()->SetLocalScale(engine::Vector3::one());
    return row;
}

// Clears the lists, ranks the entries and builds the rows, waiting a frame between batches.
// Holding the reply by shared pointer in the coroutine's frame keeps the ranked pointers below
// valid across those waits.
engine::Routine ItemSpawner::BuildListsRoutine(std::shared_ptr<const RankedListsReply> reply) {
    const unsigned generation = buildGeneration_;
    if (!reply) co_return;
    // The three containers are emptied before the first row is built, so no rows of the previous
    // category remain beside the new ones.
    for (int list = 0; list < kListCount; ++list)
        ClearContainer(Container(list), rowPools_[static_cast<std::size_t>(list)]);
    const auto first = Ranked(reply->firstList);
    const auto second = Ranked(reply->secondList);
    const auto third = Ranked(reply->thirdList);
    const std::size_t count = std::max({first.size(), second.size(), third.size()});
    if (headerLabel) headerLabel->SetText(ThemeCatalog::GetLabelByKind(PlayerStore::currentItemKind));
    // A list that lacks its container or prefab is named once, counted from 1, and does not stop
    // the other lists.
    for (int list = 0; list < kListCount; ++list)
        if (!Container(list) || !Prefab(list))
            engine::Log::Warning(FormatText(texts::kRankingNoContainer, {std::to_string(list + 1)}), this);

    // Counts rows over the three lists together, not per list.
    int batch = 0;
    // One row of a list: spawned, filled when it carries a ranked row, counted towards the batch.
    auto spawn = [this, &batch](int list, auto&& fill) {
        engine::Transform* container = Container(list);
        if (!container) return;
        engine::GameObject* row =
            SpawnRow(rowPools_[static_cast<std::size_t>(list)], Prefab(list), container);
        if (!row) return;
        if (auto* ranked = row->GetComponent<RankedEntryRow>()) fill(*ranked);
        ++batch;
    };
    // Builds by rank across the lists, so the three grow side by side. With sizes 5, 2 and 0 the
    // loop runs five times, and the shorter lists drop out by their own size checks.
    for (std::size_t i = 0; i < count; ++i) {
        // Positions start at 1 and simply follow the sorted order, so tied entries get different
        // positions.
        const int position = static_cast<int>(i) + 1;
        if (i < first.size()) spawn(0, [&](RankedEntryRow& row) { row.FillFirst(*first[i], position); });
        if (i < second.size()) spawn(1, [&](RankedEntryRow& row) { row.FillSecond(*second[i], position); });
        if (i < third.size()) spawn(2, [&](RankedEntryRow& row) { row.FillThird(*third[i], position); });
        // Tested after a whole pass of up to three rows, so a batch can end up to two rows above
        // kBatchSize.
        if (batch >= kBatchSize) {
            batch = 0;
            co_await engine::NextFrame{};
        }
    }
    // Only this build's own handle is cleared: a newer build keeps its handle.
    if (generation == buildGeneration_) buildCoroutine_ = {};
}

// ---- Panels, tabs and the fixed event ----

void ItemSpawner::OpenPanel(const engine::Ref<engine::GameObject>& panel) {
    if (!panel) {
        engine::Log::Warning(texts::kRankingNoPanel, this);
        return;
    }
    // The scale is set to zero before the object is activated; otherwise the panel could appear at
    // full size before the animation grows it.
    panel->transform()->SetLocalScale(engine::Vector3::zero());
    panel->SetActive(true);
    UiEffects::AnimateScale(panel->transform(), kPanelSeconds);
    if (busyOverlay) busyOverlay->Show(this);
}

void ItemSpawner::ClosePanel(const engine::Ref<engine::GameObject>& panel) {
    // The overlay is hidden before the panel check, so a missing panel cannot leave the overlay
    // up.
    if (busyOverlay) busyOverlay->Hide(this);
    if (!panel) {
        engine::Log::Warning(texts::kRankingNoPanel, this);
        return;
    }
    // The panel is switched off only when the scale-out ends. The callback keeps its own
    // reference, which is empty if the panel is destroyed in the meantime.
    engine::Ref<engine::GameObject> closing = panel;
    UiEffects::AnimateScaleOut(panel->transform(), kPanelSeconds, [closing] {
        if (closing) closing->SetActive(false);
    });
}

void ItemSpawner::OpenRankingPanel() {
    // The interstitial hook does nothing; the panel opens with or without an ads manager.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd();
    OpenPanel(rankingPanel);
    // Runs the listeners of the default tab's button as a press would, after the panel has been
    // activated.
    if (rankingPanel && defaultTabButton) defaultTabButton->onClick.Invoke();
}

void ItemSpawner::CloseRankingPanel() {
    ClosePanel(rankingPanel);
}
void ItemSpawner::OpenSecondPanel() {
    OpenPanel(secondPanel);
}
void ItemSpawner::CloseSecondPanel() {
    ClosePanel(secondPanel);
}

// Shows `tab` as selected. Null leaves every tab in the normal state.
void ItemSpawner::SelectTab(engine::Component* tab) {
    // The reset must come first: the selected tab is normally one of these graphics, and a reset
    // afterwards would undo its parent and colour.
    for (const auto& graphic : tabGraphics) {
        if (!graphic) continue;
        graphic->transform()->SetParent(normalTabParent.Get(), false);
        if (auto* ui = graphic->GetComponent<engine::Graphic>()) ui->SetColor(normalTabColor);
    }
    if (!tab) return;
    tab->transform()->SetParent(selectedTabParent.Get(), false);
    if (auto* ui = tab->GetComponent<engine::Graphic>()) ui->SetColor(engine::Color{1, 1, 1, 1});
}

void ItemSpawner::SelectTabAt(std::size_t index) {
    // A bad index returns before SelectTab, so the earlier selection stays. The warning counts
    // from 1: index 2 is reported as 3.
    if (index >= tabGraphics.size() || !tabGraphics[index]) {
        engine::Log::Warning(FormatText(texts::kRankingNoTab, {std::to_string(index + 1)}), this);
        return;
    }
    SelectTab(tabGraphics[index].Get());
}

void ItemSpawner::SelectFirstTab() {
    SelectTabAt(0);
}
void ItemSpawner::SelectSecondTab() {
    SelectTabAt(1);
}
void ItemSpawner::SelectThirdTab() {
    SelectTabAt(2);
}

void ItemSpawner::EmitFixedEvent() {
    SocketManager* socket = SocketManager::Instance();
    if (!socket) {
        engine::Log::Warning(FormatText(texts::kRankingNoSocket, {texts::kRankingEvent}), this);
        return;
    }
    socket->Emit(texts::kRankingEvent, engine::Json(EmptyPayload{}));
}

// ---- Sign-in summary ----

void ItemSpawner::FillCurrentItem() {
    // Kind 0 stands for no item: kind and count labels get the no-item text and the icon is
    // hidden. The path for other kinds switches the icon on again.
    const int kind = PlayerStore::currentItemKind;
    if (kind == 0) {
        if (itemKindLabel) itemKindLabel->SetText(std::string(texts::kSummaryNoItem));
        if (itemCountLabel) itemCountLabel->SetText(std::string(texts::kSummaryNoItem));
        if (itemIcon) itemIcon->gameObject()->SetActive(false);
        return;
    }
    if (itemStateLabel) itemStateLabel->SetText(std::string(texts::kSummaryItemState));
    if (itemKindLabel) itemKindLabel->SetText(ThemeCatalog::GetLabelByKind(kind));
    const int count = PlayerStore::currentItemCount;
    // Counts of 0 or less share one fixed text, while 1 and above are shown as the number.
    if (itemCountLabel)
        itemCountLabel->SetText(count < 1 ? std::string(texts::kSummaryBelowOne) : std::to_string(count));
    if (itemIcon) {
        itemIcon->SetSprite(ThemeCatalog::GetAssetById(kind));
        itemIcon->gameObject()->SetActive(true);
    }
}

// Shows the sign-in summary: the current item, then the picture entries, then the key entries,
// each matched to its slot by index.
void ItemSpawner::FillItems(const SummaryRecord& summary) {
    FillCurrentItem();
    const auto& pictures = summary.pictureEntries;
    // Stops at the shorter of the two lists: with five slots and three entries, the last two slots
    // keep what they showed before.
    for (std::size_t i = 0; i < pictureSlots.size() && i < pictures.size(); ++i) {
        const PictureEntry& entry = pictures[i];
        const PictureSlotGroup& slot = pictureSlots[i];
        // Names come from other players and are set as plain text; the values are formatted here
        // and need no such care.
        SetTexts(slot.nameTexts, entry.name, true);
        SetTexts(slot.valueTexts, SummaryNumber(entry.value));
        // A slot can hold several views of the same entry. The entry's pictureOption is passed as
        // the view's level, so it decides pips and badge.
        for (const auto& view : slot.pictureViews)
            if (view)
                view->LoadWithOptions(entry.pictureName, entry.pictureOption, RemoteImageCache::Instance(),
                                      kSummaryPictureTier);
        // The buttons are a separate list that may be shorter than the slots; a slot without one
        // is filled but cannot be clicked.
        if (i < entryButtons.size() && entryButtons[i]) {
            engine::Button* button = entryButtons[i].Get();
            // The summary can be filled again on the same buttons. Without this, a click would
            // also run the listener of the earlier fill, with its old id.
            button->onClick.RemoveAllListeners();
            // Copied, because the listener lives on after the summary record may be gone.
            const int id = entry.id;
            engine::Ref<ItemSpawner> self(this);
            button->onClick.AddListener([self, id] {
                if (self) self->OnEntryClicked(id);
            });
        }
    }
    const auto& keys = summary.keyEntries;
    // The same pairing by index as above; surplus slots stay untouched.
    for (std::size_t j = 0; j < keySlots.size() && j < keys.size(); ++j) {
        const KeyEntry& entry = keys[j];
        const KeySlotGroup& slot = keySlots[j];
        SetTexts(slot.displayTexts, ThemeCatalog::MapDisplayText(entry.key));
        SetTexts(slot.valueTexts, SummaryNumber(entry.value));
        for (const auto& image : slot.images)
            if (image) image->SetSprite(ThemeCatalog::GetObjectByKey(entry.key));
    }
}

// Opens the popup for the entry's id, or logs a warning when there is no ModeSwitchView.
void ItemSpawner::OnEntryClicked(int id) {
    if (ModeSwitchView* popup = ModeSwitchView::Instance())
        popup->OpenPopup(id);
    else
        engine::Log::Warning(FormatText(texts::kSummaryNoPopup, {std::to_string(id)}), this);
}

// A count of 0 or less opens the second panel and 1 or more closes it. The closing path also hides
// the busy overlay, whether or not the panel was open.
void ItemSpawner::ShowOrHideForRecord(const SignInCountRecord& record) {
    if (record.count <= 0)
        OpenSecondPanel();
    else
        CloseSecondPanel();
}

}  // namespace mossgrove

// ---- Scene-file form of the slot groups ----

namespace engine {

namespace {
// Loads one named list. A name that is absent from the object leaves the list as it is, so saved
// data without that field still loads.
template <typename T>
void LoadList(std::vector<Ref<T>>& list, const Json& in, const char* name, SerialReader& reader) {
    if (in.contains(name)) FieldCodec<std::vector<Ref<T>>>::Load(list, in[name], reader);
}
}  // namespace

// The key names written here must match those in Load below, since a key that Load does not find
// is passed over silently.
Json FieldCodec<mossgrove::PictureSlotGroup>::Save(const mossgrove::PictureSlotGroup& value,
                                                   SerialWriter& writer) {
    using Texts = std::vector<Ref<TextMeshProUGUI>>;
    return Json{{"nameTexts", FieldCodec<Texts>::Save(value.nameTexts, writer)},
                {"valueTexts", FieldCodec<Texts>::Save(value.valueTexts, writer)},
                {"pictureViews",
                 FieldCodec<std::vector<Ref<mossgrove::RemoteImageView>>>::Save(value.pictureViews, writer)}};
}

void FieldCodec<mossgrove::PictureSlotGroup>::Load(mossgrove::PictureSlotGroup& value, const Json& in,
                                                   SerialReader& reader) {
    // Anything but an object is reported as a mismatch, and the group keeps its present lists.
    if (!in.is_object()) return reader.Mismatch("expected {\"nameTexts\", \"valueTexts\", \"pictureViews\"}");
    LoadList(value.nameTexts, in, "nameTexts", reader);
    LoadList(value.valueTexts, in, "valueTexts", reader);
    LoadList(value.pictureViews, in, "pictureViews", reader);
}

// Copies list by list, each through its own codec with the same clone map. A field added to the
// group needs a line here as well as in Save and Load.
void FieldCodec<mossgrove::PictureSlotGroup>::Copy(const mossgrove::PictureSlotGroup& from,
                                                   mossgrove::PictureSlotGroup& to, const CloneMap& map) {
    using Texts = std::vector<Ref<TextMeshProUGUI>>;
    FieldCodec<Texts>::Copy(from.nameTexts, to.nameTexts, map);
    FieldCodec<Texts>::Copy(from.valueTexts, to.valueTexts, map);
    FieldCodec<std::vector<Ref<mossgrove::RemoteImageView>>>::Copy(from.pictureViews, to.pictureViews, map);
}

// Follows the same scheme as the picture group, with display texts and images in place of names
// and views.
Json FieldCodec<mossgrove::KeySlotGroup>::Save(const mossgrove::KeySlotGroup& value, SerialWriter& writer) {
    using Texts = std::vector<Ref<TextMeshProUGUI>>;
    return Json{{"displayTexts", FieldCodec<Texts>::Save(value.displayTexts, writer)},
                {"valueTexts", FieldCodec<Texts>::Save(value.valueTexts, writer)},
                {"images", FieldCodec<std::vector<Ref<Image>>>::Save(value.images, writer)}};
}

void FieldCodec<mossgrove::KeySlotGroup>::Load(mossgrove::KeySlotGroup& value, const Json& in,
                                               SerialReader& reader) {
    // Checked before the lists are read, because looking up names makes sense only in an object.
    if (!in.is_object()) return reader.Mismatch("expected {\"displayTexts\", \"valueTexts\", \"images\"}");
    LoadList(value.displayTexts, in, "displayTexts", reader);
    LoadList(value.valueTexts, in, "valueTexts", reader);
    LoadList(value.images, in, "images", reader);
}

// The three lists are copied separately; one left out here would be missing from copies though it
// is saved and loaded.
void FieldCodec<mossgrove::KeySlotGroup>::Copy(const mossgrove::KeySlotGroup& from,
                                               mossgrove::KeySlotGroup& to, const CloneMap& map) {
    using Texts = std::vector<Ref<TextMeshProUGUI>>;
    FieldCodec<Texts>::Copy(from.displayTexts, to.displayTexts, map);
    FieldCodec<Texts>::Copy(from.valueTexts, to.valueTexts, map);
    FieldCodec<std::vector<Ref<Image>>>::Copy(from.images, to.images, map);
}

}  // namespace engine

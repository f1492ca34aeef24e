/*
 * Shows two paged lists of profile entries in a popup and runs the two actions offered on an entry
 * of list B. Open starts the popup and calls Refresh; one reply fills both entry vectors, and the
 * page buttons then rebuild rows from those vectors without a new request. An action hides its row
 * at once and parks it in pending_ until the reply comes, when Settle either removes the entry for
 * good or brings the row back. Callbacks hold a checked reference to the view, so a late reply
 * does not touch a destroyed one.
 */
#include "screens/profiles/ProfileListView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "api/ApiReplyRecords.h"
#include "api/ApiService.h"
#include "api/session/SessionManager.h"
#include "core/LoadingOverlay.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/ScreensTexts.h"
#include "screens/group/RecordListScreen.h"
#include "ui/effects/UiEffects.h"
#include "ui/rows/ProfileListRow.h"
#include "ui/rows/RowCallbacks.h"
#include "ui/rows/RowsTexts.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::Log;

namespace {

constexpr float kPopupSeconds = 0.7f;

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void ClearChildren(engine::Transform* parent) {
    if (!parent) return;
    // A copy of the child list, so that destroying objects cannot disturb the loop. Hidden rows
    // waiting in pending_ are still children of the list and are destroyed with the rest, which
    // Settle has to allow for.
    const std::vector<engine::Transform*> children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Object::Destroy((*it)->gameObject());
}

void ErrorToast(std::string_view text) {
    if (UiEffects* effects = UiEffects::Instance()) effects->ShowToast(text, true, UiEffects::kToastSeconds);
}

std::vector<ProfileListEntry> ReadEntries(const engine::Json& list) {
    std::vector<ProfileListEntry> entries;
    // Anything but an array reads as an empty list, which FillList then shows as its empty text.
    if (!list.is_array()) return entries;
    for (const engine::Json& element : list) {
        // Elements that are not objects are dropped, so an array of two objects and a null gives
        // two entries.
        if (!element.is_object()) continue;
        ProfileListEntry entry;
        engine::FromJson(element, entry);
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

void ProfileListView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    using V = ProfileListView;
    type.Field("panel", &V::panel)
        .Field("rowPrefabA", &V::rowPrefabA)
        .Field("rowPrefabB", &V::rowPrefabB)
        .Field("detailsPanel", &V::detailsPanel)
        .Field("summaryPanel", &V::summaryPanel)
        .Field("loadingIndicator", &V::loadingIndicator)
        .Field("tabContentA", &V::tabContentA)
        .Field("tabContentB", &V::tabContentB)
        .Field("listParentA", &V::listParentA)
        .Field("listParentB", &V::listParentB)
        .Field("selectedTabParent", &V::selectedTabParent)
        .Field("tabParent", &V::tabParent)
        .Field("overlay", &V::overlay)
        .Field("detailsLine", &V::detailsLine)
        .Field("summaryTitle", &V::summaryTitle)
        .Field("summaryText", &V::summaryText)
        .Field("detailsBody", &V::detailsBody)
        .Field("pageLabelA", &V::pageLabelA)
        .Field("pageLabelB", &V::pageLabelB)
        .Field("detailsTitle", &V::detailsTitle)
        .Field("emptyLabelA", &V::emptyLabelA)
        .Field("emptyLabelB", &V::emptyLabelB)
        .Field("primaryButton", &V::primaryButton)
        .Field("secondaryButton", &V::secondaryButton)
        .Field("tabImages", &V::tabImages)
        .Field("tabColour", &V::tabColour)
        .Field("selectedTabColour", &V::selectedTabColour)
        .Field("pageSizeA", &V::pageSizeA)
        .Field("pageSizeB", &V::pageSizeB);
    type.Method("Open", &V::Open)
        .Method("Close", &V::Close)
        .Method("Refresh", &V::Refresh)
        .Method("NextPageA", &V::NextPageA)
        .Method("PreviousPageA", &V::PreviousPageA)
        .Method("NextPageB", &V::NextPageB)
        .Method("PreviousPageB", &V::PreviousPageB)
        .Method("SelectTabA", &V::SelectTabA)
        .Method("SelectTabB", &V::SelectTabB);
}

TERNWICK_COMPONENT(ProfileListView)

ProfileListView* ProfileListView::Instance() {
    return Singleton<ProfileListView>::Get();
}

void ProfileListView::Awake() {
    Singleton<ProfileListView>::Claim(this, WakeRule::PersistentKeepFirst);
}

// ---- Opening and the lists request ----

void ProfileListView::Open() {
    if (panel) {
        // Scaled to zero before it is activated, so the panel does not appear at full size before
        // the animation begins.
        panel->transform()->SetLocalScale(engine::Vector3::zero());
        panel->SetActive(true);
        UiEffects::AnimateScale(panel->transform(), kPopupSeconds);
    }
    if (overlay) overlay->Show(this);
    // Opening presses the first tab's button in code, so the popup starts with whatever that
    // button is wired to do, as if the user had clicked it.
    if (!tabImages.empty() && tabImages.front())
        if (auto* button = tabImages.front()->GetComponent<engine::Button>()) button->onClick.Invoke();
    Refresh();
}

void ProfileListView::Close() {
    if (overlay) overlay->Hide(this);
    if (!panel) return;
    // The panel is switched off in the callback, once the scale-out has run; doing it right away
    // would cut the animation off. The callback holds its own reference and checks it, as the
    // panel may be gone by then.
    UiEffects::AnimateScaleOut(panel->transform(), kPopupSeconds, [held = panel] {
        if (held) held->SetActive(false);
    });
}

void ProfileListView::Refresh() {
    ApiService* api = ApiService::Instance();
    // Checked before the indicator is switched on, since without a request no reply would come to
    // switch it off again.
    if (!api) return Log::Warning(texts::kProfileNoApi, this);
    SetActive(loadingIndicator.Get(), true);
    engine::Ref<ProfileListView> self(this);
    StartCoroutine(api->ProfileListRoutineB(
        [self](const ProfileListReplyB& reply) { if (self) self->OnListsReply(reply); },
        [self](const std::string& error) { if (self) self->OnListsError(error); }));
}

void ProfileListView::OnListsReply(const ProfileListReplyB& reply) {
    SetActive(loadingIndicator.Get(), false);
    if (!reply.success) {
        Log::Warning(FormatText(texts::kProfileListsRefused, {reply.message}), this);
        // A refusal empties both lists on screen, while a request that fails outright
        // (OnListsError) leaves the rows as they were.
        ClearChildren(listParentA.Get());
        ClearChildren(listParentB.Get());
        return;
    }
    entriesA = ReadEntries(reply.entriesA);
    entriesB = ReadEntries(reply.entriesB);
    // The new lists may be shorter than the old ones, so the page starts are clamped before the
    // rows are built. The user stays on the same page where it still exists: start 20 with page
    // size 10 and 12 entries becomes 10.
    startA = ClampStart(startA, pageSizeA, entriesA.size());
    startB = ClampStart(startB, pageSizeB, entriesB.size());
    FillListA();
    FillListB();
}

void ProfileListView::OnListsError(const std::string& error) {
    SetActive(loadingIndicator.Get(), false);
    Log::Error(FormatText(texts::kProfileListsFailed, {error}), this);
}

// ---- Pages ----

int ProfileListView::ClampStart(int candidate, int pageSize, std::size_t count) {
    // An empty list must leave here: count is unsigned, and count - 1 below would wrap round to a
    // huge number.
    if (count == 0 || pageSize <= 0) return 0;
    // Rounds down to a page start and keeps it in range. With page size 10 and 25 entries,
    // candidate 14 gives 10, -10 gives 0, and 30 gives page 3, cut to last page 2, so 20.
    const int page = std::max(candidate / pageSize, 0);
    const int lastPage = static_cast<int>((count - 1) / static_cast<std::size_t>(pageSize));
    return pageSize * std::min(page, lastPage);
}

// Rebuilds one list for the page beginning at start, replacing all its rows. Row is the component
// that receives the entry, which is how lists A and B share this code with different prefabs. The
// rows map is filled anew with entry id to row object, and TakeRowAway relies on it to find a row
// of list B.
template <typename Row>
void ProfileListView::FillList(engine::GameObject* prefab, engine::Transform* parent,
                               const std::vector<ProfileListEntry>& entries, int pageSize, int start,
                               std::map<int, engine::Ref<engine::GameObject>>& rows,
                               engine::TextMeshProUGUI* emptyLabel, std::string_view emptyText) {
    const auto first = static_cast<std::size_t>(std::max(start, 0));
    // A start past the end is handled like an empty list and shows the empty text; ClampStart
    // keeps callers from getting there while there are entries.
    if (!entries.empty() && first < entries.size()) {
        if (emptyLabel) emptyLabel->gameObject()->SetActive(false);
        ClearChildren(parent);
        rows.clear();
        if (!prefab || !parent) return;
        // The last page may be short: with 23 entries, page size 10 and start 20 the end is 23, so
        // three rows are built.
        const std::size_t end = std::min(entries.size(), first + static_cast<std::size_t>(std::max(pageSize, 0)));
        for (std::size_t i = first; i < end; ++i) {
            engine::GameObject* row = engine::Instantiate(prefab, parent);
            if (auto* view = row->GetComponent<Row>()) view->BindClick(entries[i]);
            rows[entries[i].id] = row;
        }
        return;
    }
    ClearChildren(parent);
    rows.clear();
    if (emptyLabel) {
        emptyLabel->SetText(std::string(emptyText));
        emptyLabel->gameObject()->SetActive(true);
    }
}

void ProfileListView::FillListA() {
    FillList<ProfileListRow>(rowPrefabA.Get(), listParentA.Get(), entriesA, pageSizeA, startA, rowsA,
                             emptyLabelA.Get(), texts::kProfileListEmptyA);
}

void ProfileListView::FillListB() {
    FillList<ProfileListRowAlt>(rowPrefabB.Get(), listParentB.Get(), entriesB, pageSizeB, startB, rowsB,
                                emptyLabelB.Get(), texts::kProfileListEmptyB);
}

namespace {

// The start one page on (or back), shown in the page label.
int TurnPage(int start, int pageSize, std::size_t count, int pages, engine::TextMeshProUGUI* label) {
    // With page size 10 and 25 entries, one page on from 0 gives 10 and the label "2". One page on
    // from 20 is clamped back to 20 and the label stays "3". The label counts from 1, and the page
    // size is checked because it is divided by.
    const int turned = ProfileListView::ClampStart(start + pages * pageSize, pageSize, count);
    if (label && pageSize > 0) label->SetText(std::to_string(turned / pageSize + 1));
    return turned;
}

}  // namespace

void ProfileListView::NextPageA() {
    startA = TurnPage(startA, pageSizeA, entriesA.size(), 1, pageLabelA.Get());
    FillListA();
}

void ProfileListView::PreviousPageA() {
    startA = TurnPage(startA, pageSizeA, entriesA.size(), -1, pageLabelA.Get());
    FillListA();
}

void ProfileListView::NextPageB() {
    startB = TurnPage(startB, pageSizeB, entriesB.size(), 1, pageLabelB.Get());
    FillListB();
}

void ProfileListView::PreviousPageB() {
    startB = TurnPage(startB, pageSizeB, entriesB.size(), -1, pageLabelB.Get());
    FillListB();
}

// ---- Tabs and entry views ----

void ProfileListView::SelectTab(int index) {
    // Every tab is reset first and the chosen one is then marked, so no earlier choice has to be
    // remembered. The chosen image also moves to another parent, and this loop brings it back when
    // a different tab is picked.
    for (const engine::Ref<engine::Image>& image : tabImages) {
        if (!image) continue;
        image->SetColor(tabColour);
        if (tabParent) image->transform()->SetParent(tabParent.Get());
    }
    // An index outside the tabs leaves none of them marked and the two contents as they were.
    if (index < 0 || static_cast<std::size_t>(index) >= tabImages.size()) return;
    if (engine::Image* chosen = tabImages[static_cast<std::size_t>(index)].Get()) {
        chosen->SetColor(selectedTabColour);
        if (selectedTabParent) chosen->transform()->SetParent(selectedTabParent.Get());
    }
    SetActive(tabContentA.Get(), index == 0);
    SetActive(tabContentB.Get(), index == 1);
}

void ProfileListView::ShowRecordDetails(const ProfileListEntry& entry) {
    SetPeerText(detailsBody.Get(), entry.thirdText);
    SetPeerText(detailsTitle.Get(), entry.secondText);
    // The same line the list B row shows.
    SetPeerText(detailsLine.Get(), FormatText(ui_texts::kProfileRowAltFormat, {entry.secondText, entry.firstText}));
    engine::Ref<ProfileListView> self(this);
    if (primaryButton) {
        // The buttons are shared by all entries, so the listeners of the entry shown before must
        // go first; otherwise one click would also run the action on that earlier entry.
        primaryButton->onClick.RemoveAllListeners();
        // The entry is captured by value, because the click comes long after this call and the
        // caller's entry may be gone by then.
        primaryButton->onClick.AddListener([self, entry] { if (self) self->RunPrimaryAction(entry); });
    }
    if (secondaryButton) {
        secondaryButton->onClick.RemoveAllListeners();
        secondaryButton->onClick.AddListener([self, entry] { if (self) self->RunSecondaryAction(entry); });
    }
    SetActive(detailsPanel.Get(), true);
    SetActive(summaryPanel.Get(), false);
}

void ProfileListView::ShowSummary(const ProfileListEntry& entry) {
    SetPeerText(summaryTitle.Get(), entry.firstText);
    SetPeerText(summaryText.Get(), entry.secondText);
    SetActive(detailsPanel.Get(), false);
    SetActive(summaryPanel.Get(), true);
}

// ---- Row actions ----

void ProfileListView::TakeRowAway(const ProfileListEntry& entry) {
    SetActive(detailsPanel.Get(), false);
    const auto row = rowsB.find(entry.id);
    // With no row on the current page there is nothing to hide or park. The caller still sends its
    // request, and Settle then finds no row to handle.
    if (row == rowsB.end()) {
        Log::Warning(FormatText(texts::kProfileRowGone, {std::to_string(entry.id)}), this);
        return;
    }
    // Hidden rather than destroyed, so that a failed request can bring it back in its place.
    if (row->second) row->second->SetActive(false);
    // Parked before the erase, which invalidates the iterator. From here until Settle the row is
    // in pending_ and not in rowsB.
    pending_[entry.id] = row->second;
    rowsB.erase(row);
}

// Ends what TakeRowAway began, once the outcome is known. Accepted: the entry leaves entriesB, so
// later page builds skip it, and the hidden row is destroyed. Otherwise the entry was never
// removed from entriesB, and only the row has to be shown and put back into rowsB. An id with no
// parked row is allowed in both cases.
void ProfileListView::Settle(int entryId, bool accepted) {
    const auto row = pending_.find(entryId);
    engine::Ref<engine::GameObject> held = row != pending_.end() ? row->second : engine::Ref<engine::GameObject>();
    if (row != pending_.end()) pending_.erase(row);
    if (accepted) {
        std::erase_if(entriesB, [entryId](const ProfileListEntry& entry) { return entry.id == entryId; });
        if (held) engine::Object::Destroy(held.Get());
        return;
    }
    // A page built since keeps its own rows; only a row still there comes back.
    if (!held || held->IsDestroying()) return;
    held->SetActive(true);
    rowsB[entryId] = held;
}

void ProfileListView::RunPrimaryAction(const ProfileListEntry& entry) {
    TakeRowAway(entry);
    ApiService* api = ApiService::Instance();
    if (!api) {
        Log::Warning(texts::kProfileNoApi, this);
        // The row was hidden a moment ago, so it is put back when no request can be sent.
        return Settle(entry.id, false);
    }
    engine::Ref<ProfileListView> self(this);
    // The request carries linkId, while the row and its entry are tracked by id, so the callbacks
    // capture id for Settle.
    StartCoroutine(api->ProfileListRoutine(
        entry.linkId, [self, id = entry.id](const StatusReply& reply) { if (self) self->OnPrimaryReply(id, reply); },
        [self, id = entry.id](const std::string& error) {
            // Outside the check on self, so the user sees the error even if the view is gone.
            ErrorToast(error);
            if (self) self->Settle(id, false);
        }));
}

void ProfileListView::OnPrimaryReply(int entryId, const StatusReply& reply) {
    if (reply.success) {
        // Settled before Close, so the list is already right when the popup is opened again. The
        // group screen's own panel is shown beneath the closing popup.
        Settle(entryId, true);
        if (RecordListScreen* groups = RecordListScreen::Instance()) groups->ShowOwnGroupPanel();
        Close();
        return;
    }
    Settle(entryId, false);
    // The codes and toasts are matched by index, so both tables must keep the same order and there
    // must be a toast for each code. A message that is not a known code is shown to the user as it
    // came.
    for (std::size_t i = 0; i < std::size(texts::kProfileActionCodes); ++i) {
        if (reply.message != texts::kProfileActionCodes[i]) continue;
        ErrorToast(texts::kProfileActionToasts[i]);
        // One of the codes also resets the session, after its toast has been requested.
        if (i == texts::kProfileActionSessionCode)
            if (SessionManager* session = SessionManager::Instance()) session->ResetSession();
        return;
    }
    ErrorToast(reply.message);
}

void ProfileListView::RunSecondaryAction(const ProfileListEntry& entry) {
    TakeRowAway(entry);
    ApiService* api = ApiService::Instance();
    if (!api) {
        Log::Warning(texts::kProfileNoApi, this);
        return Settle(entry.id, false);
    }
    engine::Ref<ProfileListView> self(this);
    // Unlike the primary action, this one sends the entry's own id. A refusal shows a fixed text
    // and not the reply's message; a failed request shows its error. In both cases Settle brings
    // the row back, and the popup stays open even on success.
    StartCoroutine(api->ProfileListRoutineC(
        entry.id,
        [self, id = entry.id](const StatusReply& reply) {
            if (!reply.success) ErrorToast(texts::kProfileSecondaryFailed);
            if (self) self->Settle(id, reply.success);
        },
        [self, id = entry.id](const std::string& error) {
            ErrorToast(error);
            if (self) self->Settle(id, false);
        }));
}

}  // namespace mossgrove

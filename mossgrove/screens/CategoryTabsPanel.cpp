/*
 * Runs a popup that lists one category of entries page by page and submits new ones. Data flows
 * from `allEntries` through a category filter into `shownEntries`, and from there into rows, with
 * `shownCount` marking how far the rows have got. Selecting a tab or having a submission accepted
 * filters first and rebuilds second; scrolling just appends a page. The `loading` flag is shared
 * by the rebuild and the scroll step, so that one cannot set off the other.
 */
#include "screens/CategoryTabsPanel.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <utility>

#include "api/ApiService.h"
#include "core/CoreTexts.h"
#include "core/LoadingOverlay.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "screens/ScreensTexts.h"
#include "ui/effects/UiEffects.h"
#include "ui/panels/ExpandableTab.h"
#include "ui/rewards/TabItemView.h"
#include "ui/rows/RowFormat.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = screens_texts;

// The entries the panel adds show their two lines.
static_assert(texts::kTabAddedKind == ui_texts::kTabEntryShownState);

namespace {

constexpr float kPopSeconds = 0.7f;
// Counts the rows of the text table, which bounds the category lookup; the number of tab images is
// checked separately.
constexpr std::size_t kTabCount = std::size(texts::kCategoryTabs);

// Without an effects service the message is dropped silently.
void Toast(std::string_view text, bool isError) {
    if (UiEffects* effects = UiEffects::Instance()) effects->ShowToast(text, isError, UiEffects::kToastSeconds);
}

// A missing field counts as empty, so Submit ends with a toast before it could dereference null.
// Text made of spaces counts as filled.
bool IsEmpty(const engine::Ref<engine::TMP_InputField>& field) { return !field || field->text().empty(); }

void Clear(const engine::Ref<engine::TMP_InputField>& field) {
    if (field) field->SetText("");
}

std::string NowText() {
    // UTC keeps the text independent of the device's time zone.
    const std::time_t now = static_cast<std::time_t>(UtcNowSeconds());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[64];
    const std::string format(texts::kTabEntryTimeFormat);
    // strftime returns 0 when the text does not fit the buffer, and the result is then an empty
    // string.
    std::size_t length = std::strftime(buffer, sizeof buffer, format.c_str(), &utc);
    return std::string(buffer, length);
}

}  // namespace

// Gives the filter and the submission a category before any tab has been selected.
CategoryTabsPanel::CategoryTabsPanel() : category(texts::kCategoryTabs[0].key) {}

void CategoryTabsPanel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    using C = CategoryTabsPanel;
    // The entry lists, `shownCount` and `loading` are left out: they are run-time state, filled by
    // SetItems and the paging. The methods registered here take no arguments, which is why each
    // tab has its own.
    type.Field("root", &C::root)
        .Field("entryParent", &C::entryParent)
        .Field("entryPrefab", &C::entryPrefab)
        .Field("scrollRect", &C::scrollRect)
        .Field("overlay", &C::overlay)
        .Field("tabImages", &C::tabImages)
        .Field("tabSprite", &C::tabSprite)
        .Field("selectedTabSprite", &C::selectedTabSprite)
        .Field("openButton", &C::openButton)
        .Field("titleText", &C::titleText)
        .Field("tabLabels", &C::tabLabels)
        .Field("firstView", &C::firstView)
        .Field("secondView", &C::secondView)
        .Field("thirdView", &C::thirdView)
        .Field("textInputA", &C::textInputA)
        .Field("detailInput", &C::detailInput)
        .Field("textInputB", &C::textInputB)
        .Field("extraInputs", &C::extraInputs)
        .Field("category", &C::category)
        .Field("submitButtonA", &C::submitButtonA)
        .Field("submitButtonB", &C::submitButtonB)
        .Field("tabs", &C::tabs)
        .Method("Open", &C::Open)
        .Method("Close", &C::Close)
        .Method("ShowFirstView", &C::ShowFirstView)
        .Method("ShowSecondView", &C::ShowSecondView)
        .Method("ShowThirdView", &C::ShowThirdView)
        .Method("SubmitFirstKind", &C::SubmitFirstKind)
        .Method("SubmitSecondKind", &C::SubmitSecondKind)
        .Method("SelectTab0", &C::SelectTab0)
        .Method("SelectTab1", &C::SelectTab1)
        .Method("SelectTab2", &C::SelectTab2)
        .Method("SelectTab3", &C::SelectTab3)
        .Method("SelectTab4", &C::SelectTab4)
        .Method("SelectTab5", &C::SelectTab5)
        .Method("SelectTab6", &C::SelectTab6)
        .Method("SelectTab7", &C::SelectTab7)
        .Method("SelectTab8", &C::SelectTab8)
        .Method("SelectTab9", &C::SelectTab9);
}

CategoryTabsPanel* CategoryTabsPanel::Instance() { return Singleton<CategoryTabsPanel>::Get(); }

void CategoryTabsPanel::SetInstance(CategoryTabsPanel* instance) { Singleton<CategoryTabsPanel>::Set(instance); }

void CategoryTabsPanel::Awake() { Singleton<CategoryTabsPanel>::Claim(this, WakeRule::SceneKeepFirst); }

void CategoryTabsPanel::Start() {
    // Without a scroll rect nothing here asks for further pages, so a list stops at its first one.
    if (!scrollRect) return;
    engine::Ref<CategoryTabsPanel> self(this);
    scrollRect->onValueChanged.AddListener([self](engine::Vector2 position) {
        if (self) self->OnScrolled(position);
    });
}

void CategoryTabsPanel::SetItems(std::vector<CategoryEntry> items) {
    // An answered entry precedes a pending one even when it is older. Times are compared as text,
    // so newest first relies on a format whose text order is also its date order. Entries equal in
    // both respects keep their received order.
    std::ranges::stable_sort(items, [](const CategoryEntry& a, const CategoryEntry& b) {
        const bool answeredA = a.status == texts::kTabAnsweredStatus;
        const bool answeredB = b.status == texts::kTabAnsweredStatus;
        if (answeredA != answeredB) return answeredA;
        return a.time > b.time;
    });
    allEntries = std::move(items);
    // While the popup is hidden, the rows and `shownEntries` stay as they were until a tab is
    // selected.
    if (root && root->activeInHierarchy()) SelectTab(0);
}

void CategoryTabsPanel::Open() {
    if (opening_) return;
    opening_ = true;
    if (root) {
        // Scaled to zero before activation, so the popup does not appear at full size before the
        // animation grows it.
        root->transform()->SetLocalScale(engine::Vector3::zero());
        root->SetActive(true);
        UiEffects::AnimateScale(root->transform(), kPopSeconds);
    }
    if (overlay) overlay->Show(this);
    if (openButton) openButton->onClick.Invoke();
    // Null when there are no tab images, when the first is missing or when it has no button; the
    // tab is then selected directly.
    engine::Button* firstTab =
        !tabImages.empty() && tabImages[0] ? tabImages[0]->GetComponent<engine::Button>() : nullptr;
    if (firstTab)
        firstTab->onClick.Invoke();  // whatever the scene gave the first tab, its selection among it
    else
        SelectTab(0);
    opening_ = false;
}

void CategoryTabsPanel::Close() {
    // The overlay is released at once, while the popup stays active until the animation's
    // callback. That callback holds its own reference to the popup, so it does not need the panel.
    if (overlay) overlay->Hide(this);
    if (!root) return;
    engine::Ref<engine::GameObject> popup = root;
    UiEffects::AnimateScaleOut(root->transform(), kPopSeconds, [popup] {
        if (popup) popup->SetActive(false);
    });
}

void CategoryTabsPanel::SelectTab(int index) {
    // Every tab goes back to the plain sprite first, for an index out of range too, so at most one
    // is highlighted afterwards.
    for (const auto& image : tabImages)
        if (image) image->SetSprite(tabSprite.Get());
    const bool known = index >= 0 && static_cast<std::size_t>(index) < kTabCount;
    // These defaults show when an index has an image but no table row: with ten table rows and
    // eleven images, index 10 gets tab 0's title and the default label, and the category stays.
    std::string_view title = texts::kCategoryTabs[0].title;
    std::string_view label = core_texts::kRecordDefaultText;
    if (known) {
        const texts::CategoryTab& tab = texts::kCategoryTabs[index];
        category = std::string(tab.key);
        title = tab.title;
        label = tab.label;
    }
    // The reverse case: with three images, index 4 still changes the category and the rows but
    // leaves the title and labels alone.
    if (index >= 0 && static_cast<std::size_t>(index) < tabImages.size()) {
        if (tabImages[index]) tabImages[index]->SetSprite(selectedTabSprite.Get());
        if (titleText) titleText->SetText(std::string(title));
        for (const auto& text : tabLabels)
            if (text) text->SetText(std::string(label));
    }
    FilterByCategory();
    RebuildEntries();
}

void CategoryTabsPanel::FilterByCategory() {
    // Copies the matches in the order of `allEntries`, so the sorting done by SetItems carries
    // over. Upper and lower case do not matter.
    shownEntries.clear();
    for (const CategoryEntry& entry : allEntries)
        if (EqualsIgnoreCase(entry.category, category)) shownEntries.push_back(entry);
}

void CategoryTabsPanel::RebuildEntries() {
    // Set before the scroll position changes, because that change may raise the scroll event, and
    // OnScrolled must not add a page in the middle of a rebuild.
    loading = true;
    if (entryParent) ThemeCatalog::DestroyChildren(entryParent.Get());
    shownCount = 0;
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    AddEntries();
    loading = false;
}

void CategoryTabsPanel::AddEntries() {
    if (!entryParent || !entryPrefab) return engine::Log::Warning(texts::kTabNoEntryParts, this);
    // The minimum cuts the last page short: with 45 entries and pages of 20, the calls end at 20,
    // 40 and 45, and a further call adds nothing.
    const std::size_t end = std::min(shownEntries.size(), shownCount + texts::kCategoryPageRows);
    for (; shownCount < end; ++shownCount) {
        engine::GameObject* row = engine::Instantiate(entryPrefab.Get(), entryParent.Get());
        if (auto* view = row->GetComponentInChildren<TabItemView>(true)) view->SetState(shownEntries[shownCount]);
    }
}

void CategoryTabsPanel::OnScrolled(engine::Vector2 position) {
    // The vertical position runs from 1 at the top down to 0 at the bottom, so a value above the
    // threshold means the end is not reached yet.
    if (loading || position.y > texts::kCategoryScrollBottom || shownCount >= shownEntries.size()) return;
    StartCoroutine(LoadMoreRoutine());
}

engine::Routine CategoryTabsPanel::LoadMoreRoutine() {
    loading = true;
    // A step stopped during its wait (the panel hidden) must not leave the list locked for good.
    struct Release {
        engine::Ref<CategoryTabsPanel> panel;
        // Runs when the routine's frame is destroyed, whether it finished or was stopped. The
        // reference is tested because the panel may be gone by then.
        ~Release() {
            if (panel) panel->loading = false;
        }
    } release{this};
    AddEntries();
    // Keeps `loading` set until the end of the frame, so scroll events caused by the new rows are
    // ignored.
    co_await engine::WaitForEndOfFrame{};
}

// The three view methods each set all three objects, so whichever was on show before, one view
// remains. A view that is not assigned is skipped.
void CategoryTabsPanel::ShowFirstView() {
    if (firstView) firstView->SetActive(true);
    if (secondView) secondView->SetActive(false);
    if (thirdView) thirdView->SetActive(false);
}

void CategoryTabsPanel::ShowSecondView() {
    if (firstView) firstView->SetActive(false);
    if (secondView) secondView->SetActive(true);
    if (thirdView) thirdView->SetActive(false);
}

void CategoryTabsPanel::ShowThirdView() {
    if (firstView) firstView->SetActive(false);
    if (secondView) secondView->SetActive(false);
    if (thirdView) thirdView->SetActive(true);
}

void CategoryTabsPanel::SubmitFirstKind() { Submit(texts::kTabRequestKinds[0]); }
void CategoryTabsPanel::SubmitSecondKind() { Submit(texts::kTabRequestKinds[1]); }

void CategoryTabsPanel::Submit(std::string_view kind) {
    const bool first = kind == texts::kTabRequestKinds[0];
    // Any kind but the first picks the second field here; an unknown kind is turned away below
    // before the field is read.
    const engine::Ref<engine::TMP_InputField>& textInput = first ? textInputA : textInputB;
    if (first) {
        if (IsEmpty(textInput)) return Toast(texts::kTabTextMissing, true);
        if (IsEmpty(detailInput)) return Toast(texts::kTabDetailMissing, true);
    } else if (kind == texts::kTabRequestKinds[1]) {
        if (IsEmpty(textInput)) return Toast(texts::kTabTextMissing, true);
        // With no extra inputs the test finds nothing empty and the form passes; a null element in
        // the list counts as empty.
        if (std::ranges::any_of(extraInputs, IsEmpty)) return Toast(texts::kTabFieldMissing, true);
    } else {
        return Toast(texts::kTabWrongKind, true);
    }
    ApiService* api = ApiService::Instance();
    if (!api) {
        engine::Log::Error(texts::kTabNoService, this);
        return Toast(texts::kTabReplyGeneralToast, true);
    }
    // Turned off after the last early return, so a rejected form leaves the buttons usable. Both
    // callbacks turn them back on.
    SetButtonsInteractable(false);
    // Copied now, so the entry added on acceptance holds the text that was sent, even if the field
    // is edited while waiting.
    const std::string text = textInput->text();
    engine::Ref<CategoryTabsPanel> self(this);
    // The callbacks run after Submit has returned, so they own copies of the kind and the text; a
    // captured string_view could dangle. Each tests the panel reference before using it.
    StartCoroutine(api->ProfileScreenRoutine(
        text, extraInputs, std::string(kind), category, detailInput ? detailInput->text() : std::string(),
        [self, kind = std::string(kind), text](const StatusReply& reply) {
            if (self) self->OnSubmitReply(reply, kind, text);
        },
        [self](const std::string& error) {
            if (self) self->OnSubmitError(error);
        }));
}

void CategoryTabsPanel::SetButtonsInteractable(bool interactable) {
    if (submitButtonA) submitButtonA->SetInteractable(interactable);
    if (submitButtonB) submitButtonB->SetInteractable(interactable);
}

void CategoryTabsPanel::OnSubmitReply(const StatusReply& reply, const std::string& kind, const std::string& text) {
    // Comes first because the refusal branches below return early.
    SetButtonsInteractable(true);
    if (!reply.success) {
        // Codes and toasts are parallel tables matched by index, so a new code needs its toast at
        // the same position.
        for (std::size_t i = 0; i < std::size(texts::kTabReplyCodes); ++i)
            if (reply.message == texts::kTabReplyCodes[i]) return Toast(texts::kTabReplyToasts[i], true);
        // Cuts the logged code to 40 characters; a shorter one is logged whole.
        engine::Log::Warning(FormatText(texts::kTabReplyUnknownCode, {reply.message.substr(0, 40)}), this);
        return Toast(texts::kTabReplyGeneralToast, true);
    }
    engine::Log::Info(texts::kTabListSent, this);
    // Clears just the form that was sent, so a draft in the other one survives.
    if (kind == texts::kTabRequestKinds[0]) {
        Clear(textInputA);
        Clear(detailInput);
    } else {
        Clear(textInputB);
        for (const auto& field : extraInputs) Clear(field);
    }
    // Appended without sorting, so the entry comes last in its category; SetItems is where the
    // order is set.
    allEntries.push_back(CategoryEntry{text, category, NowText(), std::string(texts::kTabAddedKind)});
    // Done directly instead of through SelectTab, so the highlight, title and labels stay as they
    // are.
    FilterByCategory();
    RebuildEntries();
    Toast(texts::kTabSentToast, false);
}

void CategoryTabsPanel::OnSubmitError(const std::string& error) {
    // The form keeps its contents, so the player can send it again.
    SetButtonsInteractable(true);
    engine::Log::Error(FormatText(texts::kTabListFailed, {error}), this);
    Toast(texts::kTabReplyGeneralToast, true);
}

TERNWICK_COMPONENT(CategoryTabsPanel)

}  // namespace mossgrove

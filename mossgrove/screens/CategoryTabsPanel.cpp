#include "screens/CategoryTabsPanel.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <utility>

#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "screens/ScreensTexts.h"
#include "ui/panels/ExpandableTab.h"
#include "ui/rows/RowFormat.h"
#include "ui/rewards/TabItemView.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = screens_texts;

// The entries the panel adds show their two lines.
static_assert(texts::kTabAddedKind == ui_texts::kTabEntryShownState);

namespace {

constexpr float kToastSeconds = 5;

void Toast(std::string_view text, bool isError) {
    if (UiEffects* effects = UiEffects::Instance()) effects->ShowToast(text, isError, kToastSeconds);
}

std::string NowText() {
    const std::time_t now = static_cast<std::time_t>(UtcNowSeconds());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[64];
    const std::string format(texts::kTabEntryTimeFormat);
    std::size_t length = std::strftime(buffer, sizeof buffer, format.c_str(), &utc);
    return std::string(buffer, length);
}

}  // namespace

void CategoryTabsPanel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("tabs", &CategoryTabsPanel::tabs);
    type.Field("firstButton", &CategoryTabsPanel::firstButton)
        .Field("secondButton", &CategoryTabsPanel::secondButton)
        .Field("firstInput", &CategoryTabsPanel::firstInput)
        .Field("secondInput", &CategoryTabsPanel::secondInput)
        .Field("thirdInput", &CategoryTabsPanel::thirdInput)
        .Field("thirdTexts", &CategoryTabsPanel::thirdTexts)
        .Field("entryContainer", &CategoryTabsPanel::entryContainer)
        .Field("entryPrefab", &CategoryTabsPanel::entryPrefab);
}

CategoryTabsPanel* CategoryTabsPanel::Instance() {
    return Singleton<CategoryTabsPanel>::Get();
}

void CategoryTabsPanel::Awake() {
    Singleton<CategoryTabsPanel>::Claim(this, WakeRule::SceneKeepFirst);
}

void CategoryTabsPanel::RebuildEntries() {
    if (!entryContainer || !entryPrefab) return engine::Log::Warning(texts::kTabNoEntryParts, this);
    ThemeCatalog::DestroyChildren(entryContainer.Get());
    for (const TabEntryRecord& entry : shownEntries) {
        engine::GameObject* row = engine::Instantiate(entryPrefab.Get(), entryContainer.Get());
        if (auto* view = row->GetComponent<TabItemView>()) view->SetState(entry);
    }
    shownCount = shownEntries.size();
}

void CategoryTabsPanel::AddEntries() {
    if (!entryContainer || !entryPrefab) return engine::Log::Warning(texts::kTabNoEntryParts, this);
    const std::size_t end = std::min(shownEntries.size(), shownCount + kPageRows);
    for (; shownCount < end; ++shownCount) {
        engine::GameObject* row = engine::Instantiate(entryPrefab.Get(), entryContainer.Get());
        if (auto* view = row->GetComponentInChildren<TabItemView>()) view->SetState(shownEntries[shownCount]);
    }
}

engine::Routine CategoryTabsPanel::LoadMoreRoutine() {
    loading = true;
    // A step stopped during its wait (the panel hidden) must not leave the list locked for good.
    struct Release {
        engine::Ref<CategoryTabsPanel> panel;
        ~Release() {
            if (panel) panel->loading = false;
        }
    } release{this};
    AddEntries();
    co_await engine::NextFrame{};
}

bool CategoryTabsPanel::MatchesFixedKindLambda(const TabEntryRecord& entry) {
    return entry.stateText == texts::kTabAddedKind;
}

const CategoryTabsPanelLambdaCache& CategoryTabsPanelLambdaCache::Get() {
    static const CategoryTabsPanelLambdaCache cache;
    return cache;
}

std::function<bool(const TabEntryRecord&)> CategoryTabsPanel::NameMatches(std::string name) {
    return [name = std::move(name)](const TabEntryRecord& entry) {
        return EqualsIgnoreCase(entry.firstLine, name);
    };
}

void CategoryTabsPanel::SetButtonsInteractable() {
    if (firstButton) firstButton->SetInteractable(true);
    if (secondButton) secondButton->SetInteractable(true);
}

void CategoryTabsPanel::OnListReply(const StatusReply& reply, const std::string& requestKind,
                                    const std::string& value) {
    SetButtonsInteractable();
    if (!reply.success) {
        for (std::size_t i = 0; i < std::size(texts::kTabReplyCodes); ++i)
            if (reply.message == texts::kTabReplyCodes[i]) return Toast(texts::kTabReplyToasts[i], true);
        engine::Log::Warning(FormatText(texts::kTabReplyUnknownCode, {reply.message.substr(0, 40)}), this);
        return Toast(texts::kTabReplyGeneralToast, true);
    }
    engine::Log::Info(texts::kTabListSent, this);
    if (requestKind == texts::kTabRequestKinds[0]) {
        if (firstInput) firstInput->SetText("");
        if (secondInput) secondInput->SetText("");
    } else if (requestKind == texts::kTabRequestKinds[1]) {
        if (thirdInput) thirdInput->SetText("");
        for (const auto& text : thirdTexts)
            if (text) text->SetText("");
    }
    entries.push_back(TabEntryRecord{value, currentName, NowText(), std::string(texts::kTabAddedKind)});
    std::vector<TabEntryRecord> shown;
    auto sameName = NameMatches(currentName);
    for (const TabEntryRecord& entry : entries)
        if (sameName(entry)) shown.push_back(entry);
    shownEntries = std::move(shown);
    RebuildEntries();
    Toast(texts::kTabSentToast, false);
}

void CategoryTabsPanel::OnListError(const std::string& error) {
    SetButtonsInteractable();
    engine::Log::Error(FormatText(texts::kTabListFailed, {error}), this);
    Toast(texts::kTabListErrorToast, true);
}

TERNWICK_COMPONENT(CategoryTabsPanel)

}  // namespace mossgrove

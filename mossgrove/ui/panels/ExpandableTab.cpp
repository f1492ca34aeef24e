/*
 * Expands one tab of a group and collapses the rest, looking the group's members up by text on the
 * owning screen at each call. Expand refreshes `siblings`, calls Collapse on the others, then
 * either calls Widen or hands over to the board, whose answer reaches Widen through OnBoardAnswer.
 * Widen and Collapse share one width tween per tab, so whichever runs last decides the final
 * width. Awake has to run first: without `rect_` and `image_` both skip the width and sprite work
 * and only switch the content.
 */
#include "ui/panels/ExpandableTab.h"

#include "core/AssetRegistry.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/Shortcuts.h"
#include "match/ActionBoardView.h"
#include "screens/CategoryTabsPanel.h"
#include "screens/group/RecordListScreen.h"
#include "ui/lists/ItemSpawner.h"
#include "ui/popups/PopupPanel.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

namespace {

using TabList = std::vector<engine::Ref<ExpandableTab>>;

// The tab list of the group's owner: null for a text outside the seven, `ownerMissing` when the owner of a
// known group is not in the scene.
const TabList* GroupTabs(std::string_view groupText, bool& ownerMissing) {
    ownerMissing = false;
    // Pairs an owner with a pointer to its list member. The result points into the owner itself,
    // so it must not outlive it; Expand copies the list at once.
    auto from = [&ownerMissing](auto* owner, auto member) -> const TabList* {
        if (!owner) {
            ownerMissing = true;
            return nullptr;
        }
        return &(owner->*member);
    };
    if (groupText == texts::kTabGroupActionBoard)
        return from(ActionBoardView::Instance(), &ActionBoardView::tabs);
    if (groupText == texts::kTabGroupRecordsFirst)
        return from(RecordListScreen::Instance(), &RecordListScreen::firstTabs);
    if (groupText == texts::kTabGroupRecordsSecond)
        return from(RecordListScreen::Instance(), &RecordListScreen::secondTabs);
    if (groupText == texts::kTabGroupCategories)
        return from(CategoryTabsPanel::Instance(), &CategoryTabsPanel::tabs);
    if (groupText == texts::kTabGroupRanking) return from(ItemSpawner::Instance(), &ItemSpawner::tabButtons);
    if (groupText == texts::kTabGroupFeedPopup) return from(PopupPanel::Instance(), &PopupPanel::tabButtons);
    if (groupText == texts::kTabGroupRegistry)
        return from(AssetRegistry::Instance(), &AssetRegistry::tabSiblings);
    // An unknown text returns null with `ownerMissing` still false, so Expand can tell it from an
    // absent owner and writes no warning.
    return nullptr;
}

}  // namespace

void ExpandableTab::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("expandedWidth", &ExpandableTab::expandedWidth);
    type.Field("collapsedWidth", &ExpandableTab::collapsedWidth);
    type.Field("duration", &ExpandableTab::duration);
    type.Field("siblings", &ExpandableTab::siblings);
    type.Field("expandedSprite", &ExpandableTab::expandedSprite);
    type.Field("collapsedSprite", &ExpandableTab::collapsedSprite);
    type.Field("content", &ExpandableTab::content);
    type.Field("board", &ExpandableTab::board);
    type.Field("boardIndex", &ExpandableTab::boardIndex);
    type.Field("group", &ExpandableTab::group);
    type.Method("ExpandOwnGroup", &ExpandableTab::ExpandOwnGroup);
    type.Method("Collapse", &ExpandableTab::Collapse);
}

TERNWICK_COMPONENT(ExpandableTab)

void ExpandableTab::Awake() {
    rect_ = dynamic_cast<engine::RectTransform*>(transform());
    image_ = GetComponent<engine::Image>();
    // Hides the content whatever state it was saved in; the width and sprite are left as they are
    // until the first Expand or Collapse.
    if (content) content->SetActive(false);
}

void ExpandableTab::ExpandOwnGroup() {
    Expand(group);
}

void ExpandableTab::Expand(std::string_view groupText) {
    engine::Log::Info(FormatText(texts::kTabExpand, {groupText}), this);
    bool ownerMissing = false;
    if (const TabList* tabs = GroupTabs(groupText, ownerMissing))
        siblings = *tabs;
    else if (ownerMissing)
        engine::Log::Warning(FormatText(texts::kTabGroupNoOwner, {groupText}), this);
    // A copy: a collapse must not see the list change under it.
    const TabList others = siblings;
    for (const auto& sibling : others)
        if (sibling && sibling.Get() != this) sibling->Collapse();
    // Both conditions count: a tab with a board that is expanded under another group's text widens
    // at once without asking.
    if (board && groupText == texts::kTabGroupActionBoard) {
        // The callback holds a Ref and tests it, so an answer that arrives after this tab is
        // destroyed does nothing.
        engine::Ref<ExpandableTab> self(this);
        board->PlayReward(boardIndex, [self](bool granted) {
            if (self) self->OnBoardAnswer(granted);
        });
        return;
    }
    Widen();
}

void ExpandableTab::Collapse() {
    // The early return also leaves the sprite and the content of an inactive tab untouched.
    if (!gameObject()->activeInHierarchy()) return;
    TweenWidth(collapsedWidth);
    if (collapsedSprite && image_) image_->SetSprite(collapsedSprite.Get());
    if (content) content->SetActive(false);
}

void ExpandableTab::OnBoardAnswer(bool granted) {
    if (!granted) {
        engine::Log::Info(texts::kTabBoardRefused, this);
        return;
    }
    Widen();
}

void ExpandableTab::Widen() {
    TweenWidth(expandedWidth);
    if (expandedSprite && image_) image_->SetSprite(expandedSprite.Get());
    if (content) content->SetActive(true);
}

void ExpandableTab::TweenWidth(float width) {
    if (!rect_) return;
    // The width change that runs replaces an earlier one still under way, so a quick second choice wins.
    if (widthTween_.IsActive()) widthTween_.Kill();
    // Only the width changes; the height is read when the tween starts. A tab of size (86, 40)
    // that widens gets the target (280, 40).
    widthTween_ = engine::DOSizeDelta(rect_.Get(), {width, rect_->sizeDelta().y}, duration);
}

}  // namespace mossgrove

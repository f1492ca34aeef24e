#pragma once
// Fixed texts of the panel toggles, expandable tabs, flip cards and press feedback.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Expandable tabs, flip cards and press feedback ----

// The seven tab-group texts that ExpandableTab::Expand is called with; each names the owner of the group's
// tab list.
inline constexpr std::string_view kTabGroupActionBoard = "action-board";   // ActionBoardView::tabs
inline constexpr std::string_view kTabGroupRecordsFirst = "records-1";     // RecordListScreen::firstTabs
inline constexpr std::string_view kTabGroupRecordsSecond = "records-2";    // RecordListScreen::secondTabs
inline constexpr std::string_view kTabGroupCategories = "categories";      // CategoryTabsPanel::tabs
inline constexpr std::string_view kTabGroupRanking = "ranking";            // ItemSpawner::tabButtons
inline constexpr std::string_view kTabGroupFeedPopup = "feed-popup";       // PopupPanel::tabButtons
inline constexpr std::string_view kTabGroupRegistry = "registry";          // AssetRegistry::tabSiblings
inline constexpr std::string_view kTabExpand = "expand in group '{}'";
inline constexpr std::string_view kTabGroupNoOwner =
    "the owner of group '{}' is not in the scene; the tab keeps its earlier siblings";
inline constexpr std::string_view kTabBoardRefused = "the action board refused; the tab stays collapsed";
inline constexpr std::string_view kFlipCardNoFaces = "front or back is not set";
inline constexpr std::string_view kPressScaleNoTarget = "no RectTransform to scale";

// ---- Click-outside closer, panel toggles, popups and the notice panel ----

// The detail panel of an accordion row, and the child closed on the sibling rows in exclusive mode.
inline constexpr std::string_view kAccordionDetailChild = "Details";
inline constexpr std::string_view kAccordionSiblingDetailChild = "Details";
inline constexpr std::string_view kAccordionMissing =
    "no Button on the row or no 'Details' child; clicks are ignored";

}  // namespace mossgrove::ui_texts

#pragma once
// Fixed texts of the row list builders and the ranked lists panel.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Ranked lists panel and the sign-in summary ----

// The three category keys, in the order of the cached replies; the request path is "rankings/<key>".
inline constexpr std::string_view kRankingCategoryKeys[3] = {"daily", "weekly", "all-time"};
inline constexpr std::string_view kRankingPathPrefix = "rankings/";
// The fixed event of the ranking panel (sent with an empty object).
inline constexpr std::string_view kRankingEvent = "ranking:open";
// The panel logs these with itself as context, hence no label; the context-free request routine logs
// kRankingFailed.
inline constexpr std::string_view kRankingRequest = "request for category '{}'";
inline constexpr std::string_view kRankingFromCache = "category '{}' shown from the cache";
inline constexpr std::string_view kRankingFailed = "Ranking: the request for category '{}' failed: {}";
inline constexpr std::string_view kRankingNotShown = "the reply for category '{}' is not a success";
inline constexpr std::string_view kRankingStaleReply =
    "the reply for category '{}' came after the player chose '{}'; it is not shown";
inline constexpr std::string_view kRankingNoContainer = "list {} has no row container or prefab";
inline constexpr std::string_view kRankingNoPanel = "the panel to open or close is not set";
inline constexpr std::string_view kRankingNoTab = "no strip tab {}";
inline constexpr std::string_view kRankingNoService = "no web API service to request category '{}'";
inline constexpr std::string_view kRankingNoSocket = "no socket manager; '{}' is not sent";
inline constexpr std::string_view kSummaryNoPopup = "no player popup to open for entry {}";
// Current-item texts of the sign-in summary. Numbers in the summary fill this format with the theme's number
// format (digits grouped in threes with its group separator, no decimals).
inline constexpr std::string_view kSummaryNumberFormat = "{}";
inline constexpr std::string_view kSummaryItemState = "Active";
inline constexpr std::string_view kSummaryNoItem = "None";
inline constexpr std::string_view kSummaryBelowOne = "<1";

// ---- Item list builder ----

// Children of a user row (the item list's and the room rotation's): the name text and the picture view.
inline constexpr std::string_view kUserRowNameChild = "Name";
inline constexpr std::string_view kUserRowPictureChild = "Picture";
// Sent when the player picks a listed user; the one argument is the user's id.
inline constexpr std::string_view kEvtUserPicked = "userPicked";
// Logged with the builder or the row as context, except the context-free picture and click lines.
inline constexpr std::string_view kListNoEntries = "no entry list given; the list is left as it is";
inline constexpr std::string_view kListNoCache = "no picture cache; the list is left as it is";
inline constexpr std::string_view kListNoTarget = "no row prefab or container; the list is left as it is";
inline constexpr std::string_view kListFillStopped = "the fill still running was stopped for a new one";
inline constexpr std::string_view kListRowNoName = "the row has no name text";
inline constexpr std::string_view kListPictureName = "Item list: picture {}";
inline constexpr std::string_view kListLevel = "Item list: level {}";
inline constexpr std::string_view kListTier = "Item list: frame tier {}";
inline constexpr std::string_view kListNoPictureChild = "no picture child in the row of {}";
inline constexpr std::string_view kListNoPictureView = "no picture view in the row of {}";
inline constexpr std::string_view kListFilled = "all rows built";
inline constexpr std::string_view kListEntryPicked = "Item list: user {} picked";
inline constexpr std::string_view kListNoSocket = "Item list: no socket manager; user {} not sent";

}  // namespace mossgrove::ui_texts

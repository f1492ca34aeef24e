#pragma once
// Fixed texts of the list rows, their callbacks and formats.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Record rows (list rows, ranked entry rows, statistics rows) ----

//
// Numbers: a row's shown values use ThemeCatalog::NumberFormat (ASCII digits, groups of three with its group
// separator); plain counts, amounts and positions are decimal digits with no separator. No locale is used.
// Dates from the server are read as UTC in exactly these forms (fraction digits, 1 to 7, are ignored):
//   yyyy-MM-dd HH:mm:ss[.f]           2026-12-30 18:05:00
//   yyyy-MM-ddTHH:mm:ss[.f][Z]        2026-12-30T18:05:00Z
//   M/d/yyyy h:mm:ss tt               12/30/2026 6:05:00 PM   (tt: AM or PM)
// and days are whole UTC days since then (a future date counts 0 days). Any other form shows 0 days.

inline constexpr std::string_view kRowNoPictureCache = "Row: no picture cache for picture '{}'";
inline constexpr std::string_view kRowNoPlayerPopup = "Row: no player popup to open player {}";
inline constexpr std::string_view kRowBadDate = "Row: a date text of {} characters is in no known form";
inline constexpr std::string_view kRowDaysFormat = "{} d";
// Badge kinds: badge sprite 1 and 2; anything else shows sprite 3.
inline constexpr std::string_view kBadgeKind1 = "gold";
inline constexpr std::string_view kBadgeKind2 = "silver";
// Activity rows: the two entry kinds, and the three status texts of a status entry with the line each shows
// (the name fills the hole).
inline constexpr std::string_view kEntryKindMember = "member";
inline constexpr std::string_view kEntryKindStatus = "status";
inline constexpr std::string_view kStatusTexts[3] = {"joined", "waiting", "left"};
inline constexpr std::string_view kStatusLines[3] = {"{} joined", "{} is waiting", "{} left"};
inline constexpr std::string_view kRecordRowNoTexts = "the row has no name or status text";
inline constexpr std::string_view kRecordRowOwnCheck = "player {}, signed in as {}";
// Ranked entry rows.
inline constexpr std::string_view kRankedPositionFormat = "#{}";
inline constexpr std::string_view kRankedDefaultName = "Unknown region";
inline constexpr std::string_view kRankedNoPicture =
    "Ranked row: picture '{}' has no row, image or texture to show on";
inline constexpr std::string_view kRankedNoTrendSprite = "no trend sprite {}";
// Player rows.
inline constexpr std::string_view kPlayerRowNoTexts = "the row has no name, days or value text";
// Task rows (their reward kinds are ui_texts::kRewardKinds, ui/rewards/RewardsTexts.h).
inline constexpr std::string_view kTaskKind1 = "daily";
inline constexpr std::string_view kTaskKind2 = "weekly";
inline constexpr std::string_view kTaskKindLabel1 = "Daily";
inline constexpr std::string_view kTaskKindLabel2 = "Weekly";
inline constexpr std::string_view kTaskProgressFormat = "{}/{}";
inline constexpr std::string_view kTaskClaimText = "Claim";
inline constexpr std::string_view kTaskDoneText = "Done";
inline constexpr std::string_view kTaskRowNoParts = "the row has no title, amount, progress or claim parts";
inline constexpr std::string_view kTaskRowNoScreen = "no list screen to submit task {}";
// Statistics, picture and profile rows.
inline constexpr std::string_view kPairFormat = "{} / {}";
inline constexpr std::string_view kTypedRowNoTexts = "the row has no name, pair or count text";
inline constexpr std::string_view kPictureRowNoTexts = "the row has no name or value text";
// The alternative profile row's label: the record's second text, then its first.
inline constexpr std::string_view kProfileRowAltFormat = "From {}: {}";
inline constexpr std::string_view kProfileRowNoView =
    "Profile row: no profile list view to open the record in";
// Statistics record rows: the three list modes (mode 1 shows the first mode value, 2 the third, 3 the
// second).
inline constexpr std::string_view kStatModeTexts[3] = {"total", "season", "week"};
inline constexpr std::string_view kStatRowNoTexts =
    "the row has no name, pair, position, count or value text";

// ---- State icon row ----

inline constexpr std::string_view kStateIconsSet = "{} states set";

}  // namespace mossgrove::ui_texts

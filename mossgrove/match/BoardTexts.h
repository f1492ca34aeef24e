/*
 * Supplies the wording that the board code puts into labels, log lines and request paths. Each {}
 * is filled in order by FormatText, so a changed text must keep the number and order of its
 * places. Some texts are compared or indexed and not just shown: kKind5StatusName and
 * kBundleServiceLowBalance must match exactly, and the status arrays follow the order of
 * kBoardKinds.
 */
#pragma once
// Fixed texts of the action board and its bundle purchase.
#include <array>
#include <string_view>

namespace mossgrove::match_texts {

// ---- Action board: entries ----

// Kind 5's second name, which its status texts are matched by.
inline constexpr std::string_view kKind5StatusName = "targeted-two";
// The name KindForIndex gives an index that is no kind.
inline constexpr std::string_view kKindFallbackName = "unknown-kind";
// Status texts by kind index, then the texts of a name that is no kind.
inline constexpr std::array<std::string_view, 9> kKindAvailableTexts = {
    "Hint ready to collect",  "Swap ready to collect",   "Freeze ready to collect",
    "Reveal ready to collect", "Target ready to collect", "Double target ready to collect",
    "Quantity ready to collect", "Named helper ready to collect", "Kind ready to collect"};
// SetKindStatusText uses one index for this array and for kKindAvailableTexts, so both need an
// item per kind in the same order.
inline constexpr std::array<std::string_view, 9> kKindWaitingTexts = {
    "Next hint in",  "Next swap in",   "Next freeze in",  "Next reveal in",     "Next target in",
    "Next double target in", "Next quantity in", "Next named helper in", "Next kind in"};
inline constexpr std::string_view kKindAvailableFallback = "Ready to collect";
inline constexpr std::string_view kKindWaitingFallback = "Next in";
// Stands in the day label while an entry can be claimed, when there are no days to count.
inline constexpr std::string_view kEntryAvailableDay = "-";
inline constexpr std::string_view kEntryAvailableTime = "Ready";
inline constexpr std::string_view kEntryFinishedTime = "00:00:00";
// Days go to a label of their own: 93784 seconds give 02:03:04 here and 1 there.
inline constexpr std::string_view kEntryTimeFormat = "{}:{}:{}";  // hours, minutes, seconds (two digits)
inline constexpr std::string_view kEntryCountFormat = "x{}";
// The kind name is appended directly, so the closing slash has to stay.
inline constexpr std::string_view kEntryStatePath = "board/entry/";

// The kind comes first, then the index. An index of 12 reads "no entry for kind unknown-kind
// (index 12)".
inline constexpr std::string_view kBoardIndexOutside = "no entry for kind {} (index {})";
inline constexpr std::string_view kBoardNoSlotForKind = "kind {} has no upgrade slot";
inline constexpr std::string_view kBoardSlotNotFound = "no slot record for slot {}";
inline constexpr std::string_view kBoardIntroNotFound = "no intro for locked slot {}";
inline constexpr std::string_view kBoardNoClient = "no web service client";
inline constexpr std::string_view kBoardNoSlotsView = "no upgrade-slots view";
// Must not be empty: EntryRefreshRoutine takes an empty error text to mean that nothing went
// wrong.
inline constexpr std::string_view kBoardUnanswered = "the entry-state request ended unanswered";
inline constexpr std::string_view kBoardEntryRequest = "requesting the entry state of {}";
// Wraps the other failure texts, so a refusal is logged with this text in front of
// kBoardEntryRefused.
inline constexpr std::string_view kBoardEntryFailed = "the entry state could not be read: {}";
inline constexpr std::string_view kBoardEntryRefused = "the service gave no entry state: {}";
inline constexpr std::string_view kBoardEntryUnknownSlot = "the entry state names slot {}, which the slots do not hold";
inline constexpr std::string_view kBoardEntryCount = "entry count {}";
inline constexpr std::string_view kBoardNoStatusText = "an entry has no status text";

// ---- Action board: bundles ----

inline constexpr std::string_view kBundleConfirmFormat = "Buy {} x {}?";
inline constexpr std::string_view kBundleLowBalance = "Not enough coins for this bundle.";
// The service's message for a balance too low.
inline constexpr std::string_view kBundleServiceLowBalance = "insufficient-balance";
inline constexpr std::string_view kBundlePath = "board/bundle";
inline constexpr std::string_view kBundleBusy = "a purchase is under way; this one is not sent";
inline constexpr std::string_view kBundleNoClient = "no web service client: the bundle is not sent";
inline constexpr std::string_view kBundleRefused = "the service refused the bundle: {}";
inline constexpr std::string_view kBundleBought = "bundle bought: {}";
inline constexpr std::string_view kBundleFailed = "the bundle purchase failed: {}";
// Logged for a missing balance label as well as for a missing kind label.
inline constexpr std::string_view kBundleNoLabel = "a label to count on is missing or shows no number";

}  // namespace mossgrove::match_texts

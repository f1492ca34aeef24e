#pragma once
// Fixed texts of the lobby, profile, shop and list screens: object names and log texts.
#include <string_view>

#include "screens/group/GroupTexts.h"
#include "screens/shop/ShopTexts.h"

namespace mossgrove::screens_texts {

// ---- Scene reloader ----

inline constexpr std::string_view kReloaderHostName = "[SceneReloader]";

// ---- Feed list ----

inline constexpr std::string_view kFeedReload = "reloading from the first page";
inline constexpr std::string_view kFeedRefreshRestart = "refresh restarted";
// ---- Record list screen: the selection of a record ----

inline constexpr std::string_view kSelectionPath = "records/select";
inline constexpr std::string_view kSelectionRefused = "The selection was not accepted";
inline constexpr std::string_view kSelectionNoApi = "no web API client to send the selection";
inline constexpr std::string_view kSelectionInactive =
    "the screen is not active, so the selection is not sent";
inline constexpr std::string_view kSelectionSending = "sending the selection of record {}";
inline constexpr std::string_view kSelectionDeclined =
    "Record list: the service declined the selection of record {}";
inline constexpr std::string_view kSelectionFailed = "Record list: the selection of record {} failed: {}";
// ---- Upgrade slots ----

// The two children of a slot transform.
inline constexpr std::string_view kSlotEmptyChild = "Empty";
inline constexpr std::string_view kSlotFilledChild = "Filled";
// ---- Upgrade slots view ----

inline constexpr std::string_view kUpgradeSlotsRefreshed = "refreshed from the slot record";
inline constexpr std::string_view kUpgradeSlotsNoRecord = "no slot record to show";
// ---- Tabbed screen ----

// Cross-fade lines: panel name, active flag, alpha (and interactable flag). Alphas are written with two
// decimals and '.' as the decimal point.
inline constexpr std::string_view kTabFadedOut = "Tabs: '{}' faded out, active {}, alpha {}";
inline constexpr std::string_view kTabFadingIn = "Tabs: '{}' fading in, active {}, alpha {}";
inline constexpr std::string_view kTabFadedIn = "Tabs: '{}' shown, active {}, alpha {}, interactable {}";
inline constexpr std::string_view kTabNoSuchTab = "there is no tab {}";
inline constexpr std::string_view kTabNoSidePanel = "no side panel to slide";
// ---- Category tabs panel ----

// The two request kinds whose inputs a successful reply clears (the two inputs, or the third and its list).
inline constexpr std::string_view kTabRequestKinds[2] = {"profile-note", "contact-note"};
// The kind text of an entry the panel adds itself; entries of this kind show their two lines.
inline constexpr std::string_view kTabAddedKind = "sent";
// Entry times are written in UTC, in this one fixed form (digits 0-9), whatever the machine's locale.
inline constexpr std::string_view kTabEntryTimeFormat = "%Y-%m-%d %H:%M UTC";
inline constexpr std::string_view kTabListSent = "the entry was accepted";
inline constexpr std::string_view kTabSentToast = "Sent.";
// The reply codes with their own toast, in order, and the toast for any other code.
inline constexpr std::string_view kTabReplyCodes[5] = {"too-long", "empty", "duplicate", "limit", "blocked"};
inline constexpr std::string_view kTabReplyToasts[5] = {
    "That text is too long.", "Please write something first.", "You already sent that.",
    "You have sent too many today.", "You cannot send to this player."};
inline constexpr std::string_view kTabReplyGeneralToast = "Could not send. Please try again later.";
inline constexpr std::string_view kTabReplyUnknownCode = "unknown reply code '{}'";
inline constexpr std::string_view kTabListFailed = "request failed: {}";
inline constexpr std::string_view kTabListErrorToast = "Could not reach the service.";
inline constexpr std::string_view kTabNoEntryParts = "no entry prefab or container";

}  // namespace mossgrove::screens_texts

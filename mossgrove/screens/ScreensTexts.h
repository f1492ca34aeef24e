#pragma once
// Fixed texts of the lobby, profile, shop and list screens: object names and log texts.
#include <cstddef>
#include <string_view>

#include "screens/group/GroupTexts.h"
#include "screens/profiles/ProfilesTexts.h"
#include "screens/lobby/LobbyTexts.h"
#include "screens/shop/ShopTexts.h"
#include "screens/social/SocialTexts.h"
#include "screens/SmallPanelsTexts.h"
#include "screens/UpgradesTexts.h"
#include "screens/switchers/SwitchersTexts.h"
#include "screens/textrequest/TextRequestTexts.h"

namespace mossgrove::screens_texts {

// ---- Scene reloader ----

inline constexpr std::string_view kReloaderHostName = "[SceneReloader]";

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
inline constexpr std::string_view kTabNoSidePanel = "no drawer to slide";
// The drawer's child hidden once it has closed.
inline constexpr std::string_view kTabDrawerChild = "DrawerContent";
// ---- Category tabs panel ----

// One tab: its category key, its title and the label every label text shows while it is chosen.
struct CategoryTab {
    std::string_view key;
    std::string_view title;
    std::string_view label;
};
inline constexpr CategoryTab kCategoryTabs[10] = {
    {"general", "General", "Your general notes"},     {"match", "Matches", "About your matches"},
    {"player", "Players", "About other players"},     {"group", "Groups", "About groups"},
    {"shop", "Shop", "About the shop"},               {"reward", "Rewards", "About rewards"},
    {"account", "Account", "About your account"},     {"idea", "Ideas", "Your ideas"},
    {"problem", "Problems", "Problems you reported"}, {"other", "Other", "Everything else"},
};
// Rows are made a page at a time, the next page when the list is scrolled to within this of its bottom.
inline constexpr std::size_t kCategoryPageRows = 20;
inline constexpr float kCategoryScrollBottom = 0.01f;
// The two submission kinds: the first sends its text and detail, the second its text and extra fields.
inline constexpr std::string_view kTabRequestKinds[2] = {"profile-note", "contact-note"};
// Answered entries sort first; an entry the panel adds itself is pending, and shows its two lines.
inline constexpr std::string_view kTabAnsweredStatus = "answered";
inline constexpr std::string_view kTabAddedKind = "sent";
// Entry times are written in UTC, in this one fixed form (digits 0-9), whatever the machine's locale.
inline constexpr std::string_view kTabEntryTimeFormat = "%Y-%m-%d %H:%M UTC";
inline constexpr std::string_view kTabTextMissing = "Please write your text first.";
inline constexpr std::string_view kTabDetailMissing = "Please add a detail.";
inline constexpr std::string_view kTabFieldMissing = "Please fill in every field.";
inline constexpr std::string_view kTabWrongKind = "This form cannot be sent.";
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
inline constexpr std::string_view kTabNoService = "no web API service to send with";
inline constexpr std::string_view kTabNoEntryParts = "no entry prefab or container";

// ---- Random phrase picker ----

inline constexpr std::string_view kNoPhrases = "no label or no phrases to show";
// ---- Record list screen: group roles and invitations ----
inline constexpr std::string_view kInviteSwitched = "invitation of player {}: mode {}";
inline constexpr std::string_view kListPanelShown = "list panel asked for";
// ---- Friend search list ----
inline constexpr std::size_t kFriendSearchLength = 20;
inline constexpr std::string_view kFriendRowNameChild = "Name";
inline constexpr std::string_view kFriendRowPictureChild = "Picture";
inline constexpr std::string_view kFriendRowBuilt = "row {} of {}: {} ({})";
inline constexpr std::string_view kFriendRowsDone = "rows built";
inline constexpr std::string_view kFriendBuildStopped = "the running build was stopped for a new list";
inline constexpr std::string_view kFriendNoRowParts = "no row prefab or row parent";
inline constexpr std::string_view kFriendRowNoName = "the row has no name text";
inline constexpr std::string_view kFriendRowPicture = "picture {}, level {}, badge {}";
inline constexpr std::string_view kFriendRowNoPictureView = "no picture view on the row of {}";
inline constexpr std::string_view kFriendRowNoPictureChild = "no picture child on the row of {}";
// ---- Tabbed ranking screen ----
// The switch names: the toggle, then tabs 1 to 4 (compared in this order).
inline constexpr std::string_view kRankedToggleName = "toggle";
inline constexpr std::string_view kRankedTabNames[4] = {"weekly", "all-time", "friends", "groups"};
inline constexpr std::string_view kRankedTitles[4] = {"This week", "All time", "Friends", "Groups"};
inline constexpr std::string_view kRankedSwitchDone[4] = {"tab 1 in view", "tab 2 in view", "tab 3 in view",
                                                          "tab 4 in view"};
inline constexpr std::string_view kRankedSwitchNoPanel[4] = {
    "tab 1: no main or sub panel", "tab 2: no main or sub panel", "tab 3: no main or sub panel",
    "tab 4: no main or sub panel"};
inline constexpr std::string_view kRankedToggleNoPanel[2] = {"toggle to A: no main or sub panel",
                                                             "toggle to B: no main or sub panel"};
inline constexpr std::string_view kRankedBusy = "a tab switch runs: '{}' is refused";
inline constexpr std::string_view kRankedUnknownName = "no tab named '{}'";
inline constexpr std::string_view kRankedPanelMissing = "missing";
inline constexpr std::string_view kRankedPanelInView = "already in view";
inline constexpr std::string_view kRankedPanelRefused = "panel switch refused: {}";
inline constexpr std::string_view kRankedPanelSwitch = "'{}' to '{}'";
inline constexpr std::string_view kRankedTabButton = "tab button '{}' interactable {}";
inline constexpr std::string_view kRankedHeaderMarker = "header";
inline constexpr std::string_view kRankedHeaderChild = "header child '{}' active {}";
inline constexpr std::string_view kRankedPathB = "rankings/friends";
inline constexpr std::string_view kRankedPathD = "rankings/groups";
inline constexpr std::string_view kRankedNoApi = "no web API client for the ranked list";
inline constexpr std::string_view kRankedRequestStart = "requesting {}";
inline constexpr std::string_view kRankedReply = "ranked list {}: {} entries, message '{}'";
inline constexpr std::string_view kRankedFilled = "ranked list {} filled";
inline constexpr std::string_view kRankedNoRows = "ranked list {}: no entries or no list parent, rows kept";
inline constexpr std::string_view kRankedFailed = "ranked list {} failed: {}";
inline constexpr std::string_view kRankedNotShown = "ranked list {} was not shown";
inline constexpr std::string_view kRankedNoCard = "no player card for player {}";
inline constexpr std::string_view kRankedPictureChild = "Picture";
inline constexpr std::string_view kRankedNameChild = "Name";
inline constexpr std::string_view kRankedNumberChild = "Number";
inline constexpr std::string_view kRankedNumberSuffix = " pts";
inline constexpr std::string_view kRankedPlaceChild = "Place";
inline constexpr std::string_view kRankedPlaceNumberChild = "Number";
inline constexpr std::string_view kRankedMedalPattern = "sprites/entry-{}";

}  // namespace mossgrove::screens_texts

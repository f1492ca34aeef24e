#pragma once
// Fixed texts of the popups, the notice panel and the click-outside closer.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Click-outside closer, panel toggles, popups and the notice panel ----

// The child of a player slot that carries its FlipCard.
inline constexpr std::string_view kSlotCardChild = "Card";
// Logged by the feed popup and the quantity popup.
inline constexpr std::string_view kPopupNoPanel = "no panel";
inline constexpr std::string_view kPopupPanelNoAds = "no ads manager; opening without it";
inline constexpr std::string_view kPopupPanelNoFeedList = "no feed list to reload";
// The real-time event that carries a typed code as its one argument (a JSON string).
inline constexpr std::string_view kCodeEvent = "redeemCode";
// Typed codes are secrets of the player: only their length in characters is ever logged.
inline constexpr std::string_view kKeypadTyped = "{} characters typed";
inline constexpr std::string_view kCodeSubmitted = "sending a code of {} characters";
inline constexpr std::string_view kCodeNoSocket = "no socket manager; the code is not sent";
inline constexpr std::string_view kMessageNull = "no message to show";
inline constexpr std::string_view kMessageNoLabels = "no message panel or labels";
inline constexpr std::string_view kEntryNoPanel = "no entry panel";
// Notice kinds of the sign-in reply: the hide kind, the single-text kind and the three text kinds (which
// have their own heading and detail texts; any other kind keeps the labels' texts).
inline constexpr std::string_view kNoticeHideKind = "none";
inline constexpr std::string_view kNoticeSingleKind = "single";
inline constexpr std::string_view kNoticeTextKinds[3] = {"maintenance", "update", "transfer"};
inline constexpr std::string_view kNoticeHeadings[3] = {"Planned maintenance", "New version available",
                                                        "Account transfer"};
inline constexpr std::string_view kNoticeDetails[3] = {
    "The game will be unavailable for a short while.", "Please update the game to keep playing online.",
    "Type the confirmation word below to confirm the transfer."};
inline constexpr std::string_view kNoticeDefaultHeading = "Notice";
inline constexpr std::string_view kNoticeDefaultDetail = "";
// Typed into the confirmation input (surrounding white space ignored, case-sensitive).
inline constexpr std::string_view kNoticeConfirmWord = "CONFIRM";
inline constexpr std::string_view kNoticeNoApi = "no web service client; the confirmation is not sent";
// Logged without a context object (the reply callback), so it keeps its label.
inline constexpr std::string_view kNoticeRefused = "Notice: the confirmation was refused: {}";

// ---- Small scene utilities ----

inline constexpr std::string_view kResetForgotPlayer =
    "Profile reset: the stored player and its tokens are forgotten; reloading the scene";
inline constexpr std::string_view kResetTokensDeleted = "Profile reset: the stored tokens are deleted";

}  // namespace mossgrove::ui_texts

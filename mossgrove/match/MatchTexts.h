#pragma once
// Fixed texts of the match screens.
#include <string_view>

namespace mossgrove::match_texts {

// ---- Round-state view ----

inline constexpr std::string_view kHelperNoTarget = "Round state: no target for helper {}";
inline constexpr std::string_view kHelperUsed = "Round state: helper {} used on '{}'";

// ---- Action board ----

inline constexpr std::string_view kBoardNoReward = "no reward to play for slot {}";

// ---- Code-entry panel ----

inline constexpr std::string_view kCodeEntryNoSpawner = "no ranking panel to show or hide";
// ---- Round-state view: the chosen value and callback bodies ----

inline constexpr std::string_view kChoiceEvent = "round:choice";
inline constexpr std::string_view kChoiceSubmitted = "value {} chosen";
inline constexpr std::string_view kChoiceNoSocket = "no socket manager; the choice was not sent";
// The token is shown cut to a few characters.
inline constexpr std::string_view kTokenNotInt = "Round state: expected a whole number, got {}";

// ---- Server record list view ----

inline constexpr std::string_view kEvtHideRow = "hideRow";
inline constexpr std::string_view kRowKeyMember = "key";
inline constexpr std::string_view kRowHidden = "hiding row {}";
inline constexpr std::string_view kRowNoSocket = "no socket manager; the hidden row was not reported";

// ---- Code-entry form ----

inline constexpr std::string_view kCodeIdentifierPath = "account/recovery/identifier";
inline constexpr std::string_view kCodeVerifyPath = "account/recovery/code";
inline constexpr std::string_view kCodeFinalPath = "account/recovery/final";
inline constexpr std::string_view kCodeBoxesBad = "the code needs exactly four boxes; the boxes are not watched";
inline constexpr std::string_view kCodeEmptyIdentifier = "no identifier typed";
inline constexpr std::string_view kCodeBoxIncomplete = "every code box needs one digit";
inline constexpr std::string_view kCodeEmptyFinal = "no final value typed";
inline constexpr std::string_view kCodeEmptyFinalText = "Please type a new value.";
inline constexpr std::string_view kCodeFinalDone = "the final step succeeded";
inline constexpr std::string_view kCodeSuccessToast = "Done! You can sign in with your new value.";
inline constexpr std::string_view kCodeRefused = "refused: {}";
inline constexpr std::string_view kCodeIdentifierFallback = "identifier refused without a code";
inline constexpr std::string_view kCodeRequestFailed = "request failed: {}";
inline constexpr std::string_view kCodeClosing = "closing the code entry";
// The error codes a to j; code g is also the logged fallback of the code and final steps.
inline constexpr std::string_view kCodeErrors[10] = {
    "rate_limited", "unknown_identifier", "invalid_identifier", "wrong_code", "code_expired",
    "code_used",    "verification_failed", "token_invalid",     "value_too_short", "value_too_weak"};
inline constexpr std::string_view kCodeVerifyFallback = kCodeErrors[6];
// The display texts 1 to 12.
inline constexpr std::string_view kCodeTexts[12] = {
    "Too many attempts. Please wait a moment and try again.",
    "No account uses that identifier.",
    "That identifier is not valid.",
    "That code is not right.",
    "That code has expired. Please ask for a new one.",
    "That code was already used.",
    "The code could not be checked.",
    "Something went wrong. Please try again.",
    "The code is no longer valid. Please start again.",
    "Your verification has expired. Please start again.",
    "The new value is too short.",
    "The new value is too weak."};

}  // namespace mossgrove::match_texts

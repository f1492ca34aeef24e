#pragma once
// Fixed texts of the text request panel, the notice logger and the frame-rate label (included by
// screens/ScreensTexts.h).
#include <string_view>

namespace mossgrove::screens_texts {

// ---- Text request panel ----

inline constexpr std::string_view kTextRequestPath = "account/text-request";
// The three refusal codes of the service and the message each shows.
inline constexpr std::string_view kTextRequestCodeTaken = "TEXT_TAKEN";
inline constexpr std::string_view kTextRequestCodeInvalid = "TEXT_INVALID";
inline constexpr std::string_view kTextRequestCodeLimit = "TEXT_LIMIT";
inline constexpr std::string_view kTextRequestTakenMessage = "This text is already in use.";
inline constexpr std::string_view kTextRequestInvalidMessage = "This text is not allowed.";
inline constexpr std::string_view kTextRequestLimitMessage = "You cannot send another request yet.";
// The confirmation toast: the reply's value in the hole.
inline constexpr std::string_view kTextRequestAccepted = "Your request was accepted: {}. Please sign in again.";

// Log lines (logged with the panel as context).
inline constexpr std::string_view kTextRequestEmpty = "the text is empty; nothing is sent";
inline constexpr std::string_view kTextRequestSending = "sending the text request";
inline constexpr std::string_view kTextRequestNoApi = "no web API client to send the text request";
inline constexpr std::string_view kTextRequestDone = "the text request was accepted; signing out";
inline constexpr std::string_view kTextRequestRefused = "the text request was refused: '{}'";
// Context-free: the request's error callback outlives any one panel.
inline constexpr std::string_view kTextRequestFailed = "Text request: the request failed: {}";

// ---- Notice logger ----

inline constexpr std::string_view kFirstNotice = "first notice";
inline constexpr std::string_view kSecondNotice = "signed out fully; the entry screen is shown again";

// ---- Frame-rate label ----

inline constexpr std::string_view kFrameRateFormat = "{} FPS";

}  // namespace mossgrove::screens_texts

#pragma once
// Fixed texts of the web request kit and the loopback listener: error texts callers may show or compare, and
// log lines.
#include <string_view>

namespace engine::http_text {

// WebRequest::Error()
inline constexpr std::string_view kAborted = "Request aborted";
inline constexpr std::string_view kTimeout = "Request timeout";
inline constexpr std::string_view kCannotConnect = "Cannot connect to destination host";
inline constexpr std::string_view kCannotResolve = "Cannot resolve destination host";
inline constexpr std::string_view kRedirectLimit = "Redirect limit exceeded";
inline constexpr std::string_view kUnsupportedProtocol = "Unsupported protocol";
inline constexpr std::string_view kMalformedUrl = "Malformed URL";
inline constexpr std::string_view kTlsFailed = "Unable to complete SSL connection";
inline constexpr std::string_view kReceiveFailed = "Failed to receive data";
inline constexpr std::string_view kSendFailed = "Failed to send data";
inline constexpr std::string_view kDownloadLimit = "Download size limit exceeded";
inline constexpr std::string_view kDecodeFailed = "Download could not be decoded";
inline constexpr std::string_view kInvalidMethod = "Invalid request method";
inline constexpr std::string_view kStartFailed = "Request could not be started";

// Log lines of WebRequest (the header's value is never logged).
inline constexpr std::string_view kBadHeader = "WebRequest: header refused: ";
inline constexpr std::string_view kSentTwice = "WebRequest: already sent: ";

// LoopbackListener
inline constexpr std::string_view kListenerStopped = "listener stopped";
inline constexpr std::string_view kListenerNotStarted = "listener not started";
inline constexpr std::string_view kListenerBindFailed = "LoopbackListener: cannot listen on 127.0.0.1:";
inline constexpr std::string_view kListenerBadRequest = "LoopbackListener: refused a request: ";

}  // namespace engine::http_text

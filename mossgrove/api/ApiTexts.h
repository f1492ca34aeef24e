#pragma once
// Fixed texts of the web API client: addresses, paths, header values, status texts and log texts.
#include <array>
#include <string_view>

namespace mossgrove::api_texts {

// ---- Service address and transport ----

inline constexpr std::string_view kDefaultBaseAddress = "https://api.ternwick.game";
inline constexpr std::string_view kPathSeparator = "/";
inline constexpr std::string_view kAuthorizationHeader = "Authorization";
inline constexpr std::string_view kBearerPrefix = "Bearer ";
inline constexpr std::string_view kContentTypeHeader = "Content-Type";
inline constexpr std::string_view kJsonContentType = "application/json";
inline constexpr std::string_view kServiceHeader = "X-Ternwick-Client";
inline constexpr std::string_view kServiceHeaderValue = "mossgrove";

// ---- Request routines ----

inline constexpr std::string_view kReplyReceived = "Web API reply: {}";
inline constexpr std::string_view kFormReplyReceived = "Web API form reply: {}";
// How a reply is shown in the log: token and password members masked, long texts cut.
inline constexpr std::string_view kMasked = "<hidden>";
inline constexpr std::string_view kReplyNotJson = "(not JSON, {} bytes)";
// The start of a long reply, and its whole size.
inline constexpr std::string_view kReplyCut = "{}... ({} bytes)";
inline constexpr std::array<std::string_view, 4> kSecretMemberWords = {"token", "password", "secret", "jwt"};
inline constexpr std::string_view kReplyUnreadable = "Web API reply could not be read: {}";
inline constexpr std::string_view kReplyUnreadableError = "The reply could not be read: {}";
inline constexpr std::string_view kReplyMembersIgnored = "Web API reply: members kept at their defaults: {}";
// The reader's error, then the reply as the log shows it.
inline constexpr std::string_view kFormReplyUnreadable = "The form reply could not be read: {} | reply: {}";
inline constexpr std::string_view kCallbackFailed = "Web API callback failed: {}";
inline constexpr std::string_view kRequestFailed = "Request failed: {} (code {})";
inline constexpr std::string_view kUnauthorized = "Web API: unauthorized; refreshing the access token";
inline constexpr std::string_view kGaveUp = "Web API: still unauthorized after a refreshed token; giving up";
inline constexpr std::string_view kNoService = "Web API: the API service is gone; the request ends";
inline constexpr std::string_view kRefreshEndedUnanswered =
    "Web API: the token refresh or the retry was stopped before it answered; the request ends";

// ---- Retry after a refresh ----

inline constexpr std::string_view kRetryJson =
    "Web API: access token refreshed; sending the JSON request again";
inline constexpr std::string_view kRetryGet =
    "Web API: access token refreshed; sending the GET request again";
inline constexpr std::string_view kRetryRefused = "Web API: the access token could not be refreshed";
inline constexpr std::string_view kRetrySignInOpen = "Web API: the sign-in panel is open; the request ends";
// What the caller's error callback receives when a request ends because its token could not be refreshed.
inline constexpr std::string_view kSessionRefreshFailed =
    "Your session could not be renewed. Please sign in again.";

// ---- Access-token refresh ----

inline constexpr std::string_view kRefreshPath = "auth/refresh";
inline constexpr int kRefreshAttemptLimit = 2;
inline constexpr std::string_view kRefreshStart = "Token refresh: started";
inline constexpr std::string_view kRefreshWaiting =
    "Token refresh: another refresh is under way; waiting for it";
inline constexpr std::string_view kRefreshAttempt = "Token refresh: attempt {} of {}";
inline constexpr std::string_view kRefreshTokenPresent = "Token refresh: a refresh token is present";
inline constexpr std::string_view kRefreshState =
    "Token refresh state: refresh token {}, attempt {}, in progress {}";
inline constexpr std::string_view kRefreshReset = "Token refresh: state reset";
inline constexpr std::string_view kRefreshSucceeded = "Token refresh: new access token stored";
inline constexpr std::string_view kRefreshTokens = "Token refresh: access token {}, refresh token {}";
inline constexpr std::string_view kRefreshUnreadable = "Token refresh: the reply could not be read: {}";
inline constexpr std::string_view kRefreshFailed = "Token refresh failed: code {}, {}";
inline constexpr std::string_view kRefreshGaveUp =
    "Token refresh: failed {} times; the attempt count starts over";
inline constexpr std::string_view kRefreshWillRetry =
    "Token refresh: attempt {} of {} failed; the next 401 tries again";
inline constexpr std::string_view kNoRefreshToken = "Token refresh: no refresh token is stored";
inline constexpr std::string_view kNoAccessToken = "Web API: no access token is stored";
inline constexpr std::string_view kTrue = "true";
inline constexpr std::string_view kFalse = "false";

// ---- Session status ----

// The refresh hands these to the session-status handler. Only the rejected one names a key text, so a
// rejected refresh signs the player out and an unreadable reply keeps the session.
inline constexpr std::string_view kStatusRefreshRejected = "refresh rejected: unauthorized";
inline constexpr std::string_view kStatusRefreshUnreadable = "refresh reply unreadable";
inline constexpr std::array<std::string_view, 3> kSessionEndingWords = {"unauthorized", "forbidden",
                                                                        "expired"};
inline constexpr std::string_view kSessionStatus = "Session status: {}";
inline constexpr std::string_view kSessionStatusKept =
    "Session status: not a session-ending status; nothing cleared";
inline constexpr std::string_view kSessionEnding = "Session status: the session has ended; clearing it";
inline constexpr std::string_view kSessionTokens = "Session status: access token {}, refresh token {}";

// ---- Sign-in fallback ----

inline constexpr std::string_view kSignInAlreadyOpen = "Sign-in fallback: the sign-in panel is already open";
inline constexpr std::string_view kShowingSignIn = "Sign-in fallback: showing the sign-in panels";
inline constexpr std::string_view kSessionExpiredToast = "Your session has expired. Please sign in again.";
inline constexpr std::string_view kNoToastService =
    "Sign-in fallback: no UI-effects service; the session-expired toast is not shown";
inline constexpr std::string_view kEnsuringSession = "Sign-in fallback: checking the saved session";
inline constexpr std::string_view kSessionRestored = "Sign-in fallback: the saved session is valid";
inline constexpr std::string_view kSignInOpenNoChange =
    "Sign-in fallback: no session, but the sign-in panel is open";
inline constexpr std::string_view kNoSessionSignIn =
    "Sign-in fallback: no saved session; asking the player to sign in";

// ---- Session reset (logged with the session client as context) ----

inline constexpr std::string_view kSessionReset = "resetting the session";
inline constexpr std::string_view kSessionResetKeepsLogin = "saved login found; keeping the stored session";
inline constexpr std::string_view kSessionResetClears = "no saved login; clearing the stored session";

// ---- Platform sign-in ----

inline constexpr std::string_view kSignInFailed = "Sign-in failed";
// A sign-in failure's text: the message, then the status code, which SignInException::CodeOf reads back.
inline constexpr std::string_view kSignInWithCode = "{} (code {})";

// ---- Notice confirmation ----

inline constexpr std::string_view kNoticePath = "notice/confirm";
inline constexpr std::string_view kNoticeSending = "Notice: sending the confirmation";
inline constexpr std::string_view kNoticeFailed = "Notice: the confirmation failed: {}";
// ---- Registry and collection requests ----

inline constexpr std::string_view kRegistryListPath = "registry/entries";
inline constexpr std::string_view kRegistryClaimPath = "registry/claim";
// The request number fills the hole.
inline constexpr std::string_view kCollectionLoadPath = "collection/items/{}";
inline constexpr std::string_view kCollectionEquipPath = "collection/equip";
inline constexpr std::string_view kRegistryListStart = "Registry list: requesting {}";
inline constexpr std::string_view kRegistryListFailed = "Registry list request failed: {}";
inline constexpr std::string_view kRegistryClaimStart = "Registry claim: requesting the reward of entry {}";
inline constexpr std::string_view kRegistryClaimReply = "Registry claim reply: {}";
inline constexpr std::string_view kRegistryClaimFailed = "Registry claim request failed: {}";
inline constexpr std::string_view kCollectionLoadStart = "Collection: loading the player's items";
inline constexpr std::string_view kCollectionLoadUrl = "Collection: requesting {}";
inline constexpr std::string_view kCollectionEquipStart = "Collection: equipping item {} into slot {}";
// What the error callback gets when there is no client, or the request ended without an answer.
inline constexpr std::string_view kNoClient = "The web service client is not available.";
inline constexpr std::string_view kEndedUnanswered = "The request ended without an answer.";
// ---- Quantity request ----

inline constexpr std::string_view kPopupPath = "items/open";

}  // namespace mossgrove::api_texts

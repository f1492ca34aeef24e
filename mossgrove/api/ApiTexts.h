#pragma once
// Fixed texts of the web API client: addresses, paths, header values, status texts and log texts.
#include <array>
#include <cstddef>
#include <string_view>

#include "api/MarkedEntryTexts.h"
#include "api/forms/FormsTexts.h"
#include "api/session/SessionTexts.h"
#include "api/signin/SignInTexts.h"

namespace mossgrove::api_texts {

// ---- Service address and transport ----

inline constexpr std::string_view kDefaultBaseAddress = "https://api.ternwick.game";
inline constexpr std::string_view kPathSeparator = "/";
inline constexpr std::string_view kInsecureBaseAddress =
    "Web API: a plain http address is only allowed on the loopback host; no service address is set";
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
inline constexpr std::string_view kRetryForm =
    "Web API: access token refreshed; sending the form again";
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

// ---- Request catalogue ----

// Logged before the path of every GET whose path is logged.
inline constexpr std::string_view kGetPrefix = "Web API GET: {}";
// The flag of a reply that logs it, and its message.
inline constexpr std::string_view kReplyFlag = "Web API reply flag: {}";
inline constexpr std::string_view kReplyMessage = "Web API reply message: {}";

inline constexpr std::string_view kProfileListPath = "profiles/list";
inline constexpr std::string_view kProfileListStart = "Profile list: requesting";
inline constexpr std::string_view kProfileListFailed = "Profile list request failed: {}";
inline constexpr std::string_view kProfileListBPath = "profiles/overview";
inline constexpr std::string_view kProfileListBStart = "Profile overview: requesting";
inline constexpr std::string_view kProfileListBFailed = "Profile overview request failed: {}";
inline constexpr std::string_view kProfileListCPath = "profiles/details";
inline constexpr std::string_view kProfileListCStart = "Profile details: requesting";
inline constexpr std::string_view kProfileListCFailed = "Profile details request failed: {}";

// Lists by mode (A, and I with A's start line).
inline constexpr std::string_view kModeListPath = "records/by-mode";
inline constexpr std::string_view kOtherModeListPath = "records/other-by-mode";
inline constexpr std::string_view kModeListStart = "Record list: requesting a list by mode";
inline constexpr std::string_view kModeListFailed = "Record list by mode failed: {}";
inline constexpr std::string_view kOtherModeListFailed = "Other record list by mode failed: {}";

inline constexpr std::string_view kSingleStringPath = "records/overview";
inline constexpr std::string_view kSingleStringText = "overview";
inline constexpr std::string_view kSingleStringStart = "Record overview: requesting";
inline constexpr std::string_view kSingleStringFailed = "Record overview request failed: {}";
inline constexpr std::string_view kSelectionListPath = "records/selections";
inline constexpr std::string_view kSelectionListStart = "Record selections: requesting";
inline constexpr std::string_view kSelectionListFailed = "Record selections request failed: {}";
inline constexpr std::string_view kSubmitSelectionStart = "Record selection: sending";
inline constexpr std::string_view kSubmitSelectionFailed = "Record selection failed: {}";

// The record requests that share D's start line (D, E, J, L).
inline constexpr std::string_view kRecordStart = "Record request: sending";
inline constexpr std::string_view kRecordCreatePath = "records/create";
inline constexpr std::string_view kRecordCreateFailed = "Record create failed: {}";
inline constexpr std::string_view kRecordUpdatePath = "records/update";
inline constexpr std::string_view kRecordUpdateFailed = "Record update failed: {}";
inline constexpr std::string_view kRecordGroupPath = "records/group";
// The group id, then the error text.
inline constexpr std::string_view kRecordGroupFailed = "Record group {} request failed: {}";
inline constexpr std::string_view kRecordDecisionPath = "records/decide";
inline constexpr std::string_view kRecordDecisionFailed = "Record decision failed: {}";

inline constexpr std::string_view kFeedListPath = "feed/list";
inline constexpr std::string_view kFeedListStart = "Feed list: requesting";
inline constexpr std::string_view kFeedListFailed = "Feed list request failed: {}";
inline constexpr std::string_view kRecordRequestsPath = "records/requests";
inline constexpr std::string_view kRecordRequestsStart = "Record requests: requesting";
inline constexpr std::string_view kRecordRequestsFailed = "Record requests request failed: {}";
inline constexpr std::string_view kRecordStatusPath = "records/status";
inline constexpr std::string_view kRecordStatusStart = "Record status: requesting";
inline constexpr std::string_view kRecordStatusFailed = "Record status request failed: {}";
inline constexpr std::string_view kRecordValuePath = "records/value";
inline constexpr std::string_view kRecordValueStart = "Record value: sending";
inline constexpr std::string_view kRecordValueFailed = "Record value request failed: {}";

inline constexpr std::string_view kRecordSummaryPath = "records/summary";
inline constexpr std::string_view kRecordSummaryFailed = "Record summary request failed: {}";
inline constexpr std::string_view kRecordMembersPath = "records/members";
inline constexpr std::string_view kRecordMembersStart = "Record members: requesting";
inline constexpr std::string_view kRecordMembersFailed = "Record members request failed: {}";
inline constexpr std::string_view kTabScreenPath = "screens/tab";
inline constexpr std::string_view kTabScreenStart = "Tab screen: requesting the current panel";
inline constexpr std::string_view kTabScreenFailed = "Tab screen request failed: {}";
// The mode fills the hole.
inline constexpr std::string_view kModeSwitchPath = "modes/{}";
inline constexpr std::string_view kModeSwitchStart = "Mode switch: requesting";
inline constexpr std::string_view kModeSwitchFailed = "Mode switch request failed: {}";
inline constexpr std::string_view kSharedListPath = "records/shared";
inline constexpr std::string_view kSharedListStart = "Shared list: requesting";
inline constexpr std::string_view kSharedListFailed = "Shared list request failed: {}";
inline constexpr std::string_view kPlainGetPath = "status/plain";
inline constexpr std::string_view kPlainGetFailed = "Plain request failed: {}";
inline constexpr std::string_view kFeedRefreshPath = "feed/refresh";
inline constexpr std::string_view kFeedRefreshStart = "Feed refresh: requesting";
inline constexpr std::string_view kFeedRefreshFailed = "Feed refresh request failed: {}";
inline constexpr std::string_view kPopupStart = "Quantity: sending";
inline constexpr std::string_view kPopupFailed = "Quantity request failed: {}";
inline constexpr std::string_view kRewardPath = "rewards/claim";
inline constexpr std::string_view kRewardStart = "Reward: claiming";
inline constexpr std::string_view kRewardFailed = "Reward request failed: {}";
inline constexpr std::string_view kUpgradeSlotPath = "upgrades/slot";
inline constexpr std::string_view kUpgradeSlotStart = "Upgrade slot: requesting";
inline constexpr std::string_view kUpgradeSlotFailed = "Upgrade slot request failed: {}";

// The record submission's query: names of its pairs in argument order, joined after the query mark.
inline constexpr std::string_view kRecordSubmitPath = "records/submit";
inline constexpr std::string_view kQueryMark = "?";
inline constexpr std::string_view kQuerySeparator = "&";
inline constexpr std::string_view kQueryAssign = "=";
inline constexpr std::array<std::string_view, 6> kRecordSubmitNames = {"name", "first", "second",
                                                                       "third", "kind", "note"};
inline constexpr std::string_view kRecordSubmitFailed = "Record submission failed: {}";

// The profile form: its text may not be blank, nor, in the checked mode, any of its four inputs.
inline constexpr std::string_view kProfileScreenPath = "profiles/save";
inline constexpr std::string_view kProfileScreenStart = "Profile form: sending";
inline constexpr std::string_view kProfileScreenFailed = "Profile form request failed: {}";
inline constexpr std::string_view kProfileScreenCheckedMode = "full";
inline constexpr std::string_view kProfileScreenNoText = "Please enter a text.";
inline constexpr std::string_view kProfileScreenMissingInput = "Please fill in every field.";
inline constexpr std::size_t kProfileScreenInputs = 4;

// ---- User-id requests ----

inline constexpr std::string_view kUserIdPathA = "players/follow";
inline constexpr std::string_view kUserIdPathB = "players/unfollow";
inline constexpr std::string_view kUserIdPathC = "players/block";
inline constexpr std::string_view kUserIdPathD = "players/report";
inline constexpr std::string_view kUserIdNoIdA = "Follow: no player id; nothing sent";
inline constexpr std::string_view kUserIdNoIdB = "Unfollow: no player id; nothing sent";
inline constexpr std::string_view kUserIdNoIdC = "Block: no player id; nothing sent";
inline constexpr std::string_view kUserIdNoIdD = "Report: no player id; nothing sent";
inline constexpr std::string_view kUserIdFailedA = "Follow request failed: {}";
inline constexpr std::string_view kUserIdFailedB = "Unfollow request failed: {}";
inline constexpr std::string_view kUserIdFailedC = "Block request failed: {}";
inline constexpr std::string_view kUserIdFailedD = "Report request failed: {}";
// The id fills the hole.
inline constexpr std::string_view kUserIdDoneA = "Follow: player {} followed";
inline constexpr std::string_view kUserIdDoneB = "Unfollow: player {} unfollowed";
inline constexpr std::string_view kUserIdDoneC = "Block: player {} blocked";
inline constexpr std::string_view kUserIdDoneD = "Report: player {} reported";
inline constexpr std::string_view kEvtUserIdA = "player:followed";
inline constexpr std::string_view kEvtUserIdB = "player:unfollowed";
inline constexpr std::string_view kEvtUserIdC = "player:blocked";
inline constexpr std::string_view kEvtUserIdD = "player:reported";
// The reply's status when the request worked.
inline constexpr std::string_view kUserIdSuccessStatus = "ok";
inline constexpr std::string_view kUserIdRefused = "Player request refused: {}";
inline constexpr std::string_view kUserIdNoItem = "Player request: no list item or no list view; nothing sent";
inline constexpr std::string_view kUserIdItemNotListed = "Player request: the item is not in the list; nothing sent";
inline constexpr std::size_t kFeedSummaryLimit = 20;

inline constexpr std::string_view kReplyCallbackPath = "feed/reply";
inline constexpr std::string_view kReplyCallbackFailed = "Feed reply request failed: {}";
inline constexpr std::string_view kUserIdNoPlayer = "Player request: the reply holds no player";
inline constexpr std::string_view kModerationRefused = "Moderation refused: {}";
inline constexpr std::string_view kModerationPenaltyDone = "The message was removed and the penalty given.";
inline constexpr std::string_view kModerationRemovalDone = "The message was removed.";

// ---- Self-driven requests ----

inline constexpr std::string_view kPlayerListPath = "players/list";
inline constexpr std::string_view kAuthorizedQueryPath = "feed/entries";
inline constexpr std::string_view kSocketContinuationPath = "session/continue";
inline constexpr std::string_view kSocketContinuationField = "text";
inline constexpr std::string_view kPlayerListStart = "Player list: requesting";
inline constexpr std::string_view kAuthorizedQueryStart = "Feed entries: requesting";
inline constexpr std::string_view kSocketContinuationStart = "Session continuation: sending";
inline constexpr std::string_view kSelfDrivenUrl = "Web API: {}";
inline constexpr std::string_view kAuthorizedQueryUnauthorized =
    "Feed entries: unauthorized; refreshing the access token";
inline constexpr std::string_view kSelfDrivenFailed = "Web API request failed: {}";
inline constexpr std::string_view kPlayerListNotArray = "the player list is not a JSON array but {}";

}  // namespace mossgrove::api_texts

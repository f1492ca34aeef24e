/*
 * Supplies fixed strings and a few numbers at compile time; nothing here runs or holds state. A
 * text with {} is a template whose caller must pass one value per hole, in the order of the holes,
 * because the compiler checks neither count nor order. Some short texts without a prefix are
 * shaped to fill the hole of a longer one. The views over literals stay valid for the whole
 * program, so they can be kept without copying, and inline lets many source files include the
 * header without duplicate definitions.
 */
#pragma once
// Fixed texts of the session client: paths, form field names, shown and logged texts, store addresses.
#include <string_view>

#include "api/forms/FormsTexts.h"

namespace mossgrove::session_texts {

// ---- Start-up ----

inline constexpr std::string_view kStarting = "Session: starting";
inline constexpr std::string_view kStoredStateLabel = "start-up";
inline constexpr std::string_view kSavedSignIn = "Session: restoring the saved sign-in";
inline constexpr std::string_view kSavedLoginIncomplete = "Session: a saved login exists but no whole session";
inline constexpr std::string_view kSavedLoginValid = "Session: the saved login passed the start-up check";
inline constexpr std::string_view kSignedInAs = "Session: signed in as {}";
// This text and the next two name three separate causes for the same outcome, a stopped start-up,
// so a log shows which check ended it.
inline constexpr std::string_view kServiceNotice = "Session: the service asks to show its notice; start-up stops";
inline constexpr std::string_view kServiceUnreachable =
    "Session: the service status could not be read; start-up stops";
inline constexpr std::string_view kVersionNotAccepted = "Session: the version check did not pass; start-up stops";
inline constexpr std::string_view kHomeHandOver = "Session: handing over to the home loading of player {}";
inline constexpr std::string_view kCheckingService = "Checking the service...";

// ---- Service status and version ----

inline constexpr std::string_view kStatusPath = "service/status";
// A number, unlike the texts around it, so it is to be compared with a numeric status and not with
// a word.
inline constexpr int kStatusNotice = 1;
inline constexpr std::string_view kStatusFailed = "Service status request failed: {}";
// Relative, like the other service paths here: no host and no leading slash, so whoever joins it
// to a base address must supply the separator.
inline constexpr std::string_view kVersionPath = "service/version";
// This label and the next have no hole and end in a space: the value is appended, not formatted
// in. Trimming the space would run label and value together.
inline constexpr std::string_view kVersionPlatform = "Version check: platform ";
inline constexpr std::string_view kVersionNumber = "Version check: version ";
// A value of 1.4 gives v1.4; the v is part of the template, so the value must come without one.
inline constexpr std::string_view kVersionLabel = "v{}";
inline constexpr std::string_view kVersionFailed = "Version check request failed: {}";

// ---- Sign-in forms ----

inline constexpr std::string_view kSignInHeader = "X-Ternwick-Sign-In";
inline constexpr std::string_view kSignInHeaderValue = "form";
// Comparing string views is case-sensitive, so Success or SUCCESS would not equal this word.
inline constexpr std::string_view kSuccessWord = "success";
inline constexpr std::string_view kMissingInput = "Please enter your name and password.";
inline constexpr std::string_view kSignedIn = "Checking...";  // also the network probe's checking text
inline constexpr std::string_view kSignInStart = "Sign-in: sending the form to {}";
inline constexpr std::string_view kSignInCode = "Sign-in: response code {}";
inline constexpr std::string_view kSignInReply = "Sign-in reply: {}";
inline constexpr std::string_view kSignInError = "Sign-in error: {}";
// Two holes: the error goes first and the reply second. Swapped arguments would still compile and
// would mislabel both in the log.
inline constexpr std::string_view kSignInFailedLog = "Sign-in failed: {} | reply: {}";
inline constexpr std::string_view kSignInResult = "Sign-in result: {}, user {}";
inline constexpr std::string_view kSignInStored = "Sign-in: profile stored";
inline constexpr std::string_view kSignInUnreadable = "Sign-in: the reply could not be read: {}";
inline constexpr std::string_view kUserPresent = "present";
inline constexpr std::string_view kUserMissing = "missing";

// What differs between one sign-in form and another, so that shared code can work from a value of
// this type. All five members have the same type and are filled by position, so two swapped
// initialisers compile without a warning; check the order when adding a form.
struct SignInForm {
    std::string_view path;
    std::string_view firstField;
    std::string_view secondField;
    // Must keep exactly one hole: without it the cause of the failure would not reach the player.
    std::string_view failed;   // shown with the error text in its hole
    // A complete sentence without a hole, so no service detail is put into it.
    std::string_view refused;       // shown when the service refuses
};
// With the error text timeout, the fourth member becomes "Sign-in failed: timeout"; the fifth is
// shown as it stands.
inline constexpr SignInForm kFormSignIn{"auth/sign-in", "username", "password", "Sign-in failed: {}",
                                        "Wrong name or password."};
// The two field names match the two values that the desktop client hands to
// CredentialSignInRoutine, an identity token and its nonce. The names are part of the contract
// with the service, so renaming one here alone would break the request.
inline constexpr SignInForm kCredentialSignIn{"auth/sign-in/credential", "credential", "nonce",
                                              "Browser sign-in failed: {}", "The browser sign-in was refused."};

// ---- Network probe ----

inline constexpr std::string_view kProbeAddress = "https://api.ternwick.game/service/ping";
inline constexpr std::string_view kNoNetwork = "No network connection.";
inline constexpr std::string_view kNetworkReady = "Network ready.";
inline constexpr std::string_view kProbeReached = "Network probe: the service answered";
inline constexpr std::string_view kProbeFailedLog = "Network probe failed: {}";
// The counterpart of the log text above for the screen; both take the cause in their single hole,
// so one error text can serve both.
inline constexpr std::string_view kProbeFailedStatus = "Network error: {}";
// Starts in lower case and has no prefix, so that it can itself fill the hole of a probe failure
// text once its own hole holds the address.
inline constexpr std::string_view kProbeInsecure = "the probe address is not https: {}";

// ---- Reset, sign-out and panels ----

inline constexpr std::string_view kResetting = "Session: resetting";
// This text and the next describe the two outcomes of one choice: a saved login keeps the stored
// session, and without one the stored session is cleared.
inline constexpr std::string_view kResetKeepsLogin = "Session: a saved login exists; the stored session is kept";
inline constexpr std::string_view kResetClears = "Session: no saved login; clearing the stored session";
inline constexpr std::string_view kResetDone = "Session: back on the entry panels";
inline constexpr std::string_view kSignedOut = "Session: signed out";
inline constexpr std::string_view kSignOutCleanup = "Session: releasing unused assets";
inline constexpr std::string_view kOpeningForm = "Session: opening a sign-in form";
inline constexpr std::string_view kRefreshFailed = "Session: the access token could not be refreshed";
inline constexpr std::string_view kShowingEntryPanels = "Session: showing the entry panels";
// Ends in the query's id= so that the application id can be appended directly, with nothing
// between the two.
inline constexpr std::string_view kStoreAndroidBase = "https://play.google.com/store/apps/details?id=";
// Google Play finds an app by its package name, so this must stay equal to the published package
// name or the page will not be found.
inline constexpr std::string_view kStoreAndroidApp = "game.ternwick.mossgrove";
// A whole address, unlike the Android pair: nothing is appended to it.
inline constexpr std::string_view kStoreWindows = "https://ternwick.game/download/windows";
inline constexpr std::string_view kNoStorePage = "Session: no store page for this platform";

// ---- Home loading ----

inline constexpr std::string_view kHomeLoadingFor = "Home loading: player {}";
inline constexpr std::string_view kLoadingUserDataFor = "Home loading: loading the user data of player {}";
inline constexpr std::string_view kUserDataPath = "users/me";
// The progress texts are for the player and have no holes. The matching failure texts further down
// are for the log and take the cause, so a new loading step needs one of each.
inline constexpr std::string_view kProgressUserData = "Loading your data...";
inline constexpr std::string_view kProgressPlayerList = "Loading the players...";
inline constexpr std::string_view kProgressFeedRefresh = "Loading the feed...";
inline constexpr std::string_view kProgressTabScreen = "Loading your screens...";
inline constexpr std::string_view kProgressSharedList = "Loading the shared lists...";
inline constexpr std::string_view kProgressConnectionFailed = "Could not reach the game server.";
inline constexpr std::string_view kUserDataFailed = "Home loading: the user data could not be loaded: {}";
inline constexpr std::string_view kPlayerListFailed = "Home loading: the player list could not be loaded: {}";
inline constexpr std::string_view kFeedFailed = "Home loading: the feed entries could not be loaded: {}";
inline constexpr std::string_view kFeedRefreshFailed = "Home loading: the feed could not be refreshed: {}";
inline constexpr std::string_view kTabScreenFailed = "Home loading: the tab screen could not be loaded: {}";
inline constexpr std::string_view kSharedListFailed = "Home loading: the shared list could not be loaded: {}";
// A cause without prefix or full stop, fit for the hole of kSocketFailed: "Home loading: the
// socket could not connect: no socket manager".
inline constexpr std::string_view kNoSocketManager = "no socket manager";
inline constexpr std::string_view kSocketFailed = "Home loading: the socket could not connect: {}";
inline constexpr std::string_view kSocketStarted = "Home loading: the socket is connecting";
inline constexpr std::string_view kHomeLoadingEnded = "Home loading: ended before the home panel";
inline constexpr std::string_view kHomeLoadingDone = "Home loading: done";
inline constexpr int kFeedListLength = 20;

// ---- The socket watch, player-ready and lobby events ----

inline constexpr float kConnectWatchSeconds = 10.0f;
// Seconds as a float, like the connection watch above; a value in milliseconds would make the
// delay a thousand times too long.
inline constexpr float kLobbyReadyDelaySeconds = 2.0f;
// Event names, not display texts: sender and receiver must agree on them to the letter, including
// the capital in the middle.
inline constexpr std::string_view kEvtPlayerReady = "playerReady";
inline constexpr std::string_view kEvtLobbyReady = "lobbyReady";
// The hole takes the number alone, since the unit is in the text. Passing std::to_string(10.0f)
// would print 10.000000, so convert the watch time to a whole number first.
inline constexpr std::string_view kConnectNotInTime = "Home loading: the socket did not connect within {} seconds";
inline constexpr std::string_view kConnectFinished = "Home loading: the socket connection attempt finished";
inline constexpr std::string_view kConnectRefused = "Home loading: the socket connection failed: {}";
// Fits the hole of kConnectRefused as the cause when there is no error text from the connection
// itself.
inline constexpr std::string_view kConnectNotConnected = "the client was dropped before it connected";
inline constexpr std::string_view kPlayerReadySent = "Home loading: player ready sent";
inline constexpr std::string_view kPlayerReadyNotSent = "Home loading: the socket is not connected; player ready not sent";
inline constexpr std::string_view kLobbyShown = "Home loading: the lobby panel is already shown";
inline constexpr std::string_view kLobbyReadySent = "Home loading: lobby ready sent";

// ---- The user-data reply ----

inline constexpr std::string_view kUserDataReceived = "User data: {}";
inline constexpr std::string_view kUserDataUnusable = "User data: the reply is missing, unsuccessful or has no user";
inline constexpr std::string_view kUserDataApplying = "User data: applying";
// Five holes, filled in the order player, name, level, picture, profile.
inline constexpr std::string_view kUserDataSummary = "User data: player {}, name {}, level {}, picture {}, profile {}";
inline constexpr std::string_view kUserDataTokens = "User data: stored access token {}, refresh token {}";
// From here to kRefreshTokenNowhere the texts follow one search for the refresh token: storage
// first, then memory, then the backup, and the session ends if all three are empty. The last such
// line in a log tells how far the search got.
inline constexpr std::string_view kRefreshTokenMissing = "User data: no stored refresh token beside an access token";
inline constexpr std::string_view kRefreshTokenFromMemory = "User data: the refresh token held in memory is stored again";
inline constexpr std::string_view kRefreshTokenNotInMemory = "User data: no refresh token in memory either; trying the backup";
inline constexpr std::string_view kRefreshTokenFromBackup = "User data: the refresh token was restored from its backup";
inline constexpr std::string_view kRefreshTokenNowhere = "User data: no refresh token anywhere; the session cannot go on";
inline constexpr std::string_view kUserDataStopNotice = "User data: the service asks the game to stop: {}";
// A value to compare with, in lower case; it is not shown to the player.
inline constexpr std::string_view kNoticeStopKind = "stop";
// The key the user data's visibility entry goes under: the row the sign-up form hides.
inline constexpr std::string_view kRowVisibilityKey = api_texts::kSignUpHiddenRowKey;
inline constexpr std::string_view kUserDataItem = "User data: item {}, {}, {}";
inline constexpr std::string_view kUserDataItemKeys = "User data: item keys {}";
inline constexpr std::string_view kDefaultPlayerName = "Player";

}  // namespace mossgrove::session_texts

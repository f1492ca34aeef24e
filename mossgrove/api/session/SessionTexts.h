#pragma once
// Fixed texts of the session client: paths, form field names, shown and logged texts, store addresses.
#include <string_view>

namespace mossgrove::session_texts {

// ---- Start-up ----

inline constexpr std::string_view kStarting = "Session: starting";
inline constexpr std::string_view kStoredStateLabel = "start-up";
inline constexpr std::string_view kSavedSignIn = "Session: restoring the saved sign-in";
inline constexpr std::string_view kSavedLoginIncomplete = "Session: a saved login exists but no whole session";
inline constexpr std::string_view kSavedLoginValid = "Session: the saved login passed the start-up check";
inline constexpr std::string_view kSignedInAs = "Session: signed in as {}";
inline constexpr std::string_view kServiceNotice = "Session: the service asks to show its notice; start-up stops";
inline constexpr std::string_view kServiceUnreachable =
    "Session: the service status could not be read; start-up stops";
inline constexpr std::string_view kVersionNotAccepted = "Session: the version check did not pass; start-up stops";
inline constexpr std::string_view kHomeHandOver = "Session: handing over to the home loading of player {}";
inline constexpr std::string_view kCheckingService = "Checking the service...";

// ---- Service status and version ----

inline constexpr std::string_view kStatusPath = "service/status";
inline constexpr int kStatusNotice = 1;
inline constexpr std::string_view kStatusFailed = "Service status request failed: {}";
inline constexpr std::string_view kVersionPath = "service/version";
inline constexpr std::string_view kVersionPlatform = "Version check: platform ";
inline constexpr std::string_view kVersionNumber = "Version check: version ";
inline constexpr std::string_view kVersionLabel = "v{}";
inline constexpr std::string_view kVersionFailed = "Version check request failed: {}";

// ---- Sign-in forms ----

inline constexpr std::string_view kSignInHeader = "X-Ternwick-Sign-In";
inline constexpr std::string_view kSignInHeaderValue = "form";
inline constexpr std::string_view kSuccessWord = "success";
inline constexpr std::string_view kMissingInput = "Please enter your name and password.";
inline constexpr std::string_view kSignedIn = "Checking...";  // also the network probe's checking text
inline constexpr std::string_view kSignInStart = "Sign-in: sending the form to {}";
inline constexpr std::string_view kSignInCode = "Sign-in: response code {}";
inline constexpr std::string_view kSignInReply = "Sign-in reply: {}";
inline constexpr std::string_view kSignInError = "Sign-in error: {}";
inline constexpr std::string_view kSignInFailedLog = "Sign-in failed: {} | reply: {}";
inline constexpr std::string_view kSignInResult = "Sign-in result: {}, user {}";
inline constexpr std::string_view kSignInStored = "Sign-in: profile stored";
inline constexpr std::string_view kSignInUnreadable = "Sign-in: the reply could not be read: {}";
inline constexpr std::string_view kUserPresent = "present";
inline constexpr std::string_view kUserMissing = "missing";

struct SignInForm {
    std::string_view path;
    std::string_view firstField;
    std::string_view secondField;
    std::string_view failed;   // shown with the error text in its hole
    std::string_view refused;       // shown when the service refuses
};
inline constexpr SignInForm kFormSignIn{"auth/sign-in", "username", "password", "Sign-in failed: {}",
                                        "Wrong name or password."};
inline constexpr SignInForm kCredentialSignIn{"auth/sign-in/credential", "credential", "nonce",
                                              "Browser sign-in failed: {}", "The browser sign-in was refused."};

// ---- Reset, sign-out and panels ----

inline constexpr std::string_view kResetting = "Session: resetting";
inline constexpr std::string_view kResetKeepsLogin = "Session: a saved login exists; the stored session is kept";
inline constexpr std::string_view kResetClears = "Session: no saved login; clearing the stored session";
inline constexpr std::string_view kResetDone = "Session: back on the entry panels";
inline constexpr std::string_view kSignedOut = "Session: signed out";
inline constexpr std::string_view kSignOutCleanup = "Session: releasing unused assets";
inline constexpr std::string_view kOpeningForm = "Session: opening a sign-in form";
inline constexpr std::string_view kRefreshFailed = "Session: the access token could not be refreshed";
inline constexpr std::string_view kShowingEntryPanels = "Session: showing the entry panels";
inline constexpr std::string_view kStoreAndroidBase = "https://play.google.com/store/apps/details?id=";
inline constexpr std::string_view kStoreAndroidApp = "game.ternwick.mossgrove";
inline constexpr std::string_view kStoreWindows = "https://ternwick.game/download/windows";
inline constexpr std::string_view kNoStorePage = "Session: no store page for this platform";

}  // namespace mossgrove::session_texts

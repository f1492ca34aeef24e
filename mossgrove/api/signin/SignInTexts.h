/*
 * Fixes the wording and protocol constants that the desktop browser sign-in and the platform
 * sign-in facade share; there is no logic here. The groups follow the course of one sign-in: the
 * authorization request opened in the browser, the redirect caught on the loopback port, the token
 * request, then the texts for the player and the log. Parameter names and values are protocol
 * spellings and must stay exact, while status and log texts can be reworded freely. A {} marks a
 * slot filled when the text is formatted, so its count and order must agree with the arguments
 * passed.
 */
#pragma once
// Fixed texts of the desktop browser sign-in: the identity provider's addresses and parameter names, the
// loopback redirect, the pages shown in the browser, status and log texts.
#include <cstdint>
#include <string_view>

namespace mossgrove::signin_texts {

// ---- Identity provider (OpenID Connect, authorization code with PKCE; a public client, no secret) ----

inline constexpr std::string_view kAuthorizationEndpoint = "https://id.ternwick.game/oauth2/authorize";
// In the authorization code flow this address receives the code together with the verifier,
// outside the browser.
inline constexpr std::string_view kTokenEndpoint = "https://id.ternwick.game/oauth2/token";
inline constexpr std::string_view kResponseTypeParameter = "response_type";
// Asks for a code in the redirect instead of tokens. It is spelled like kCodeParameter but plays
// another role: this is a value, that is a parameter name.
inline constexpr std::string_view kResponseType = "code";
inline constexpr std::string_view kClientIdParameter = "client_id";
inline constexpr std::string_view kRedirectParameter = "redirect_uri";
inline constexpr std::string_view kScopeParameter = "scope";
// The openid scope is what makes the reply carry an identity token. The spaces separate three
// scopes and have to be percent-encoded in a query.
inline constexpr std::string_view kScope = "openid email profile";
// The provider echoes this value in the redirect, which ties the redirect to the request that was
// sent.
inline constexpr std::string_view kStateParameter = "state";
// Unlike state, the nonce comes back as a claim inside the identity token, not in the redirect.
inline constexpr std::string_view kNonceParameter = "nonce";
inline constexpr std::string_view kChallengeParameter = "code_challenge";
inline constexpr std::string_view kChallengeMethodParameter = "code_challenge_method";
// Means that the challenge is the unpadded base64url form of the verifier's SHA-256 hash, so this
// value and the way the challenge is computed can only change together.
inline constexpr std::string_view kChallengeMethod = "S256";
inline constexpr std::string_view kCodeParameter = "code";  // in the redirect and in the token request
inline constexpr std::string_view kErrorParameter = "error";
// Belongs to the token request; the authorization request carries just the challenge made from it.
inline constexpr std::string_view kVerifierParameter = "code_verifier";
inline constexpr std::string_view kGrantParameter = "grant_type";
inline constexpr std::string_view kGrant = "authorization_code";
inline constexpr std::string_view kIdTokenMember = "id_token";
inline constexpr std::string_view kNameClaim = "name";

// ---- Loopback redirect ----

inline constexpr std::string_view kRedirectPath = "/ternwick/signin/";
// Part of the redirect address, along with the path. The token request must repeat the address
// used in the authorization request exactly.
inline constexpr std::uint16_t kRedirectPort = 53682;
inline constexpr std::string_view kPageFile = "signin/complete.html";
// Shown when the page file cannot be read: the browser still learns that it may close.
inline constexpr std::string_view kFallbackPage =
    "<!doctype html><meta charset=\"utf-8\"><title>Ternwick</title>"
    "<p>Sign-in received. You can close this window and return to the game.</p>";
inline constexpr std::string_view kRefusedPage =
    "<!doctype html><meta charset=\"utf-8\"><title>Ternwick</title>"
    "<p>This sign-in link is not the one the game is waiting for.</p>";
inline constexpr std::string_view kNotFoundPage = "not found";

// ---- Status texts under the sign-in form ----

inline constexpr std::string_view kOpeningBrowser = "Continue the sign-in in your browser...";
inline constexpr std::string_view kNoCode = "The browser sign-in was cancelled.";
inline constexpr std::string_view kTimedOut = "The browser sign-in took too long. Please try again.";
inline constexpr std::string_view kNotStarted = "The browser sign-in could not start.";
inline constexpr std::string_view kTokenFailed = "The browser sign-in could not be completed.";
// One slot, for the name; the next text is the form without a name.
inline constexpr std::string_view kSigningInAs = "Signing in as {}...";
inline constexpr std::string_view kSigningIn = "Signing in...";

// ---- Log texts (logged with the component) ----

inline constexpr std::string_view kListenerFailed = "the loopback listener could not start";
inline constexpr std::string_view kInsecureEndpoint = "the identity provider's address is not https: {}";
inline constexpr std::string_view kWaitingForBrowser = "waiting for the browser on {}";
inline constexpr std::string_view kReplacedByNewer = "a newer browser sign-in took over";
inline constexpr std::string_view kOtherPathRefused = "refused a request for {}";
inline constexpr std::string_view kWrongState = "refused a redirect whose state does not match";
inline constexpr std::string_view kRedirectTimedOut = "no redirect came within {} s";
inline constexpr std::string_view kPageUnreadable = "the page file {} could not be read; sent the fallback page";
inline constexpr std::string_view kProviderError = "the identity provider sent no code: {}";
inline constexpr std::string_view kTokenReplyArrived = "token reply arrived (code {})";
inline constexpr std::string_view kTokenTimedOut = "the token exchange timed out after {} s";
// Two slots, in this order: the reason, then the code.
inline constexpr std::string_view kTokenRequestFailed = "the token exchange failed: {} (code {})";
inline constexpr std::string_view kNoIdToken = "the token reply holds no identity token";
inline constexpr std::string_view kNoSessionManager = "no session manager to sign in with";
inline constexpr std::string_view kHandedOver = "identity token handed to the game service for verification";

// ---- Platform sign-in facade ----

inline constexpr std::string_view kHostObjectName = "SignInHost";
inline constexpr std::string_view kConfigurationLocked =
    "the platform sign-in is already configured with another configuration";
inline constexpr std::string_view kNoPlatformSignIn = "no platform sign-in on this platform";
inline constexpr std::string_view kPlatformFixedError = "PlatformSignIn: the platform sign-in reported an error";
inline constexpr std::string_view kConfigureRefused = "the platform sign-in kept its configuration: {}";
// The status name, then the message.
inline constexpr std::string_view kPlatformFailed = "Platform sign-in failed: {}: {}";
inline constexpr std::string_view kPlatformFailedOther = "Platform sign-in error: {}";
inline constexpr std::string_view kPlatformCancelled = "Sign-in cancelled.";

}  // namespace mossgrove::signin_texts

#pragma once
// The desktop sign-in through the system browser: OpenID Connect's authorization code flow for a public
// client (RFC 8252), so nothing secret ships in the game.
//
//   StartBrowserSignIn -> BrowserSignInRoutine:
//     listener on http://127.0.0.1:<port>/ternwick/signin/  (a sign-in still waiting is stopped first)
//     browser opened on the provider with client_id, redirect_uri, a random state and nonce, and the S256
//       challenge of a random code verifier
//     the redirect: only a GET of exactly the redirect path with the expected state is taken; other paths get
//       404 and a wrong state 400, and the listener keeps waiting; nothing comes within the time limit: ends
//     the browser is answered (the page file, or a fallback page when it cannot be read), then the listener
//       closes
//     the code and the verifier are exchanged at the token endpoint (asynchronous, time-limited, status checked)
//     the identity token goes to the game's own service with the nonce (SessionManager::CredentialSignInRoutine),
//       which verifies signature, issuer, audience, expiry and nonce and answers with its own session
//
// The client never trusts the identity token's claims: it decodes the payload only to show the name while
// the service checks it. The verifier, state, nonce, code and tokens are never logged and are wiped when the
// routine ends. Each failure logs one line and shows one status text; the entry panels stay. Main thread only;
// the listener's own thread only hands requests over.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "api/signin/PlatformSignIn.h"
#include "api/signin/SignInTexts.h"
#include "engine/json/Json.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"

namespace engine {
class LoopbackListener;
}

namespace mossgrove {

class SessionManager;

class DesktopSignInClient : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Unscaled seconds the redirect is waited for, and the token exchange.
    static constexpr float kRedirectWaitSeconds = 300;
    static constexpr int kTokenExchangeSeconds = 20;

    // ---- Browser sign-in (DesktopSignInClient.cpp) ----

    // Starts BrowserSignInRoutine on this component and returns it.
    engine::Coroutine StartBrowserSignIn();
    engine::Routine BrowserSignInRoutine();
    // The identity token's payload as a JSON object, or nothing (fewer than two parts, bad Base64, not an
    // object). The signature is not examined: the result is for display only.
    static std::optional<engine::Json> DecodeJwtPayload(std::string_view token);
    // The listener of the browser sign-in in progress (at most one in the process), or null.
    static const engine::LoopbackListener* activeListener() { return activeListener_.get(); }

    std::string clientId;  // the public client's identifier registered with the identity provider
    engine::Ref<SessionManager> sessionManager;
    // Where the provider lives; https, or plain http on a loopback host only.
    std::string authorizationEndpoint{signin_texts::kAuthorizationEndpoint};
    std::string tokenEndpoint{signin_texts::kTokenEndpoint};
    // The redirect's port (0 picks a free one, for tests); the path is fixed.
    int redirectPort = signin_texts::kRedirectPort;

    // ---- Platform sign-in (DesktopSignInPlatform.cpp) ----

    // Builds the configuration with clientId and the two request flags, keeps it and hands it to
    // PlatformSignIn (which refuses a different one once its default instance exists: logged, kept here).
    void Configure();
    void Disconnect();
    void OnPlatformSignInFinished(const engine::Task<PlatformSignInUser>& task);
    const std::shared_ptr<PlatformSignInConfiguration>& configuration() const { return configuration_; }

private:
    void ShowStatus(std::string_view text);

    static inline std::shared_ptr<engine::LoopbackListener> activeListener_;
    std::shared_ptr<PlatformSignInConfiguration> configuration_;
};

}  // namespace mossgrove

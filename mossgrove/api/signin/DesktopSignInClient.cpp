/*
 * Signs the player in through the system browser and passes the resulting identity token to the
 * session client. One coroutine does the whole job: it opens a loopback listener, sends the
 * browser to the provider, waits for the redirect, trades the code for a token and starts the
 * session client's routine. The waits yield a frame at a time, so the game keeps running. Two
 * local objects clean up on every exit: ListenerLease closes the listener and SignInSecrets wipes
 * the secrets. The static activeListener_ is shared by all instances, and through it a new attempt
 * ends one that is still waiting.
 */
#include "api/signin/DesktopSignInClient.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

#include "api/ApiTexts.h"
#include "api/session/SessionManager.h"
#include "core/ServerAddress.h"
#include "core/TextFormat.h"
#include "engine/net/LoopbackListener.h"
#include "engine/net/Url.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/text/Base64.h"
#include "engine/text/Hash.h"

namespace mossgrove {

namespace texts = signin_texts;
using engine::Log;

namespace {

// 32 bytes are 256 bits, and at 6 bits a character that needs 43 characters. 43 is also the
// shortest code verifier that PKCE (RFC 7636) permits, so a smaller value here would break the
// exchange with a provider that checks the length.
constexpr std::size_t kSecretBytes = 32;  // 43 characters in Base64url: the longest-lived guesses stay out of reach
constexpr std::size_t kPageLimit = 64 * 1024;
constexpr std::size_t kReplyLimit = 64 * 1024;
constexpr std::size_t kLoggedPathLimit = 80;

// Overwrites before clearing, because clear alone sets the length to zero and leaves the
// characters in the buffer.
void Wipe(std::string& secret) {
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

// What the routine holds that nobody else may see; wiped however the routine ends.
struct SignInSecrets {
    // State, nonce and verifier are drawn separately because they travel differently: state and
    // nonce go out in the browser address, while the verifier stays here until the exchange.
    // Deriving one from another would give the verifier away.
    std::string state = engine::Base64UrlEncode(engine::Random::SecureBytes(kSecretBytes));
    std::string nonce = engine::Base64UrlEncode(engine::Random::SecureBytes(kSecretBytes));
    std::string verifier = engine::Base64UrlEncode(engine::Random::SecureBytes(kSecretBytes));
    std::string code;
    std::string idToken;
    // Runs on every co_return and also when the coroutine's frame is destroyed during a wait, so
    // no exit path needs its own wiping. A new secret member must be added to this list.
    ~SignInSecrets() {
        for (std::string* secret : {&state, &nonce, &verifier, &code, &idToken}) Wipe(*secret);
    }
};

// Closes the routine's listener however the routine ends (also when it is stopped during a wait), and
// clears the process's active listener unless a newer sign-in has taken its place.
class ListenerLease {
public:
    // Keeps a reference to the shared slot, not a copy, so that Close sees which listener is
    // active at that moment. The slot must outlive the lease; the routine passes a static member.
    ListenerLease(std::shared_ptr<engine::LoopbackListener> listener,
                  std::shared_ptr<engine::LoopbackListener>& active)
        : listener_(std::move(listener)), active_(active) {}
    ~ListenerLease() { Close(); }
    ListenerLease(const ListenerLease&) = delete;
    ListenerLease& operator=(const ListenerLease&) = delete;
    engine::LoopbackListener& operator*() const { return *listener_; }
    // Can be called twice: the first call empties listener_, so the destructor finds nothing left
    // after an early Close. The lease must not be dereferenced afterwards.
    void Close() {
        if (!listener_) return;
        listener_->Close();
        // Suppose attempt A waits and attempt B starts: B puts its own listener in the slot, and
        // A's lease ends later. The slot no longer equals A's listener, so B's stays registered.
        if (active_ == listener_) active_.reset();
        listener_.reset();
    }

private:
    std::shared_ptr<engine::LoopbackListener> listener_;
    std::shared_ptr<engine::LoopbackListener>& active_;
};

// Equal texts, compared without an early exit.
bool SameSecret(std::string_view given, std::string_view expected) {
    // Leaving early here tells only the length, which is the same 43 characters for every state.
    if (given.size() != expected.size()) return false;
    // Collects the differing bits of all positions, so the time taken does not show where the
    // first mismatch lies. It stays 0 only if every byte is equal.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

// Only the value is escaped, so the name must already be fit for a query. Without escaping, an &
// or = inside the redirect address would split the parameter.
std::string Parameter(std::string_view name, std::string_view value) {
    return std::string(name) + "=" + engine::EscapeDataString(value);
}

std::string BrowserAddress(std::string_view endpoint, std::string_view clientId, std::string_view redirect,
                           const SignInSecrets& secrets) {
    // The S256 challenge is the hash of the verifier's text, not of the 32 bytes behind it, since
    // the provider hashes the text it receives in the exchange. Only this hash goes through the
    // browser.
    const std::string challenge = engine::Base64UrlEncode(engine::Sha256(secrets.verifier));
    std::string address(endpoint);
    address += address.find('?') == std::string::npos ? "?" : "&";
    for (const std::string& part :
         {Parameter(texts::kResponseTypeParameter, texts::kResponseType),
          Parameter(texts::kClientIdParameter, clientId), Parameter(texts::kRedirectParameter, redirect),
          Parameter(texts::kScopeParameter, texts::kScope), Parameter(texts::kStateParameter, secrets.state),
          Parameter(texts::kNonceParameter, secrets.nonce), Parameter(texts::kChallengeParameter, challenge),
          Parameter(texts::kChallengeMethodParameter, texts::kChallengeMethod)}) {
        if (address.back() != '?') address += '&';
        address += part;
    }
    return address;
}

// The page for the browser, read with a size cap; nothing when it cannot be read whole.
std::optional<std::string> ReadPage(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string page;
    // One byte more than the cap, so that an oversized file shows itself: 65,536 bytes read is
    // still accepted, 65,537 means the file is too long.
    page.resize(kPageLimit + 1);
    file.read(page.data(), static_cast<std::streamsize>(page.size()));
    // A page shorter than the buffer ends the read with the eof and fail bits set, which is normal
    // here; testing for fail instead of bad would refuse every page within the cap.
    if (file.bad() || static_cast<std::size_t>(file.gcount()) > kPageLimit) return std::nullopt;
    page.resize(static_cast<std::size_t>(file.gcount()));
    return page;
}

// Outside text for one log line: cut short, and no control characters that could forge further lines.
std::string Cut(std::string_view text) {
    std::string cut(text.substr(0, kLoggedPathLimit));
    // The cast in the test matters: where char is signed, bytes from 0x80 up would be negative,
    // count as below 0x20 and turn every non-ASCII letter into question marks.
    for (char& c : cut)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return cut;
}

}  // namespace

void DesktopSignInClient::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("clientId", &DesktopSignInClient::clientId)
        .Field("sessionManager", &DesktopSignInClient::sessionManager)
        .Field("authorizationEndpoint", &DesktopSignInClient::authorizationEndpoint)
        .Field("tokenEndpoint", &DesktopSignInClient::tokenEndpoint)
        .Field("redirectPort", &DesktopSignInClient::redirectPort)
        .Method("StartBrowserSignIn", &DesktopSignInClient::StartBrowserSignIn)
        .Method("Configure", &DesktopSignInClient::Configure)
        .Method("Disconnect", &DesktopSignInClient::Disconnect);
}

// Without a session manager the text is dropped silently, so failures that matter are logged as
// well.
void DesktopSignInClient::ShowStatus(std::string_view text) {
    if (SessionManager* session = sessionManager.Get()) session->SetStatusText(text);
}

engine::Coroutine DesktopSignInClient::StartBrowserSignIn() {
    return StartCoroutine(BrowserSignInRoutine());
}

engine::Routine DesktopSignInClient::BrowserSignInRoutine() {
    // Both addresses are checked before anything opens; otherwise a bad token endpoint would come
    // to light only after the player had signed in at the provider.
    for (const std::string* endpoint : {&authorizationEndpoint, &tokenEndpoint}) {
        if (!IsAllowedServerAddress(*endpoint)) {
            Log::Error(FormatText(texts::kInsecureEndpoint, {Cut(*endpoint)}), this);
            ShowStatus(texts::kNotStarted);
            co_return;
        }
    }
    // A sign-in still waiting gives way; its wait fails and that routine ends.
    if (activeListener_) {
        // Must come before the new Start: both attempts normally use the same fixed port, which
        // the old listener still holds. Closing it makes the older routine's pending request fail,
        // and that routine leaves through its kReplacedByNewer branch.
        activeListener_->Close();
        activeListener_.reset();
    }
    // Clamped before the narrowing cast: 70000 becomes 65535 instead of wrapping to 4464, and a
    // negative port becomes 0, which asks for a free one.
    auto created = std::make_shared<engine::LoopbackListener>(
        std::string(texts::kRedirectPath), static_cast<std::uint16_t>(std::clamp(redirectPort, 0, 65535)));
    if (!created->Start()) {
        Log::Error(texts::kListenerFailed, this);
        ShowStatus(texts::kNotStarted);
        co_return;
    }
    // Copied into the slot before the next line moves the pointer into the lease; in the other
    // order the slot would receive null.
    activeListener_ = created;
    ListenerLease listener(std::move(created), activeListener_);
    // Taken from the started listener and used twice, in the browser address and in the exchange.
    // OAuth requires the two to be identical, so build neither of them separately.
    const std::string redirectAddress = (*listener).Prefix();
    // Fresh for each attempt, so a redirect left over from an earlier attempt fails the state
    // check.
    SignInSecrets secrets;
    engine::Application::OpenURL(BrowserAddress(authorizationEndpoint, clientId, redirectAddress, secrets));
    ShowStatus(texts::kOpeningBrowser);
    Log::Info(FormatText(texts::kWaitingForBrowser, {redirectAddress}), this);

    // The redirect: only the fixed path with our state counts; anything else is answered and waited past.
    const double deadline = engine::Time::unscaledTimeAsDouble + kRedirectWaitSeconds;
    std::optional<engine::LoopbackRequest> redirect;
    // The deadline is set once, ahead of this loop, so refused requests do not extend it: after a
    // stray request at 290 of the 300 seconds, 10 remain.
    while (!redirect) {
        engine::Task<engine::LoopbackRequest> next = (*listener).NextRequest();
        while (!next.IsCompleted() && engine::Time::unscaledTimeAsDouble < deadline) co_await engine::NextFrame{};
        if (!next.IsCompleted()) {
            Log::Warning(FormatText(texts::kRedirectTimedOut, {std::to_string(int(kRedirectWaitSeconds))}), this);
            ShowStatus(texts::kTimedOut);
            co_return;
        }
        // Completed without success is how a closed listener shows here. No status text is set,
        // since the newer attempt now writes to the same status line.
        if (!next.IsCompletedSuccessfully()) {
            Log::Info(texts::kReplacedByNewer, this);
            co_return;
        }
        engine::LoopbackRequest request = next.Result();
        // Browsers also ask for things such as a site icon, so another path is no reason to give
        // up: it gets its 404 and the wait goes on.
        if (request.Method() != "GET" || request.Path() != texts::kRedirectPath) {
            Log::Warning(FormatText(texts::kOtherPathRefused, {Cut(request.Path())}), this);
            request.Respond({404, std::string(texts::kNotFoundPage), "text/plain; charset=utf-8"});
            continue;
        }
        // A missing state becomes an empty text, whose length 0 differs from 43, so it is refused
        // like a wrong one.
        if (!SameSecret(request.QueryParameter(texts::kStateParameter).value_or(""), secrets.state)) {
            Log::Warning(texts::kWrongState, this);
            request.Respond({400, std::string(texts::kRefusedPage)});
            continue;
        }
        // Fills the optional, which ends the loop, and keeps the request open: its answer is sent
        // further down, once the page has been read.
        redirect = std::move(request);
    }

    // May be empty, as when the player declines at the provider. That is checked only after the
    // browser has its page and the listener is closed, so both happen in either case.
    secrets.code = redirect->QueryParameter(texts::kCodeParameter).value_or("");
    const std::string pagePath = engine::Application::streamingAssetsPath() + "/" + std::string(texts::kPageFile);
    std::optional<std::string> page = ReadPage(pagePath);
    if (!page) {
        Log::Warning(FormatText(texts::kPageUnreadable, {texts::kPageFile}), this);
        page = std::string(texts::kFallbackPage);
    }
    redirect->Respond({200, std::move(*page)});
    // After the answer, never before it, or the browser could be left without a page. This also
    // frees the port and the slot, so a sign-in started during the exchange does not end this one.
    listener.Close();
    if (secrets.code.empty()) {
        Log::Warning(FormatText(texts::kProviderError, {Cut(redirect->QueryParameter(texts::kErrorParameter)
                                                                  .value_or(""))}),
                     this);
        ShowStatus(texts::kNoCode);
        co_return;
    }

    // The exchange: the verifier proves that this client asked for the code; no secret is sent.
    engine::WebRequest exchange = [&] {
        // Built inside a lambda so that the form, which holds the code and the verifier, is gone
        // before the routine starts to wait.
        engine::WebForm form;
        form.AddField(std::string(texts::kGrantParameter), std::string(texts::kGrant));
        form.AddField(std::string(texts::kCodeParameter), secrets.code);
        form.AddField(std::string(texts::kRedirectParameter), redirectAddress);
        form.AddField(std::string(texts::kClientIdParameter), clientId);
        form.AddField(std::string(texts::kVerifierParameter), secrets.verifier);
        return engine::WebRequest::Post(tokenEndpoint, form);
    }();
    exchange.SetTimeout(kTokenExchangeSeconds);  // a backstop on the transfer itself
    // The form carries the code and the verifier: never resent to wherever a redirect points.
    exchange.SetRedirectLimit(0);
    exchange.SetDownloadLimit(kReplyLimit);
    engine::WebRequestAsyncOperation sending = exchange.SendWebRequest();
    // Unscaled time keeps running when the game's time scale is 0, so a paused game cannot hold
    // the exchange open.
    const double exchangeDeadline = engine::Time::unscaledTimeAsDouble + kTokenExchangeSeconds;
    while (!sending.IsDone() && engine::Time::unscaledTimeAsDouble < exchangeDeadline) co_await engine::NextFrame{};
    if (!sending.IsDone()) {
        exchange.Dispose();
        Log::Error(FormatText(texts::kTokenTimedOut, {std::to_string(kTokenExchangeSeconds)}), this);
        ShowStatus(texts::kTokenFailed);
        co_return;
    }
    Log::Info(FormatText(texts::kTokenReplyArrived, {std::to_string(exchange.ResponseCode())}), this);
    // Both tests are needed: a transfer can succeed with a status other than 200, and such a reply
    // is not a token reply.
    if (exchange.Result() != engine::WebRequestResult::Success || exchange.ResponseCode() != 200) {
        // The body is not logged: a provider may echo what it was sent.
        Log::Error(FormatText(texts::kTokenRequestFailed,
                              {exchange.Error(), std::to_string(exchange.ResponseCode())}),
                   this);
        ShowStatus(texts::kTokenFailed);
        co_return;
    }
    {
        // Text that is not JSON, JSON that is not an object and an object without the token all
        // leave idToken empty, so the one check after this block covers them.
        engine::Json reply = engine::TryParse(exchange.Text()).value;
        if (reply.is_object()) secrets.idToken = engine::GetString(reply, texts::kIdTokenMember);
        reply = nullptr;
    }
    if (secrets.idToken.empty()) {
        Log::Error(texts::kNoIdToken, this);
        ShowStatus(texts::kTokenFailed);
        co_return;
    }
    // Looked up only now and not kept from the start, because the object may have been destroyed
    // during the waits.
    SessionManager* session = sessionManager.Get();
    if (!session) {
        Log::Error(texts::kNoSessionManager, this);
        co_return;
    }
    // The claims are unverified here: the name is only shown while the service checks the token.
    std::optional<engine::Json> claims = DecodeJwtPayload(secrets.idToken);
    // A payload that cannot be decoded is no failure here: the name stays empty and the general
    // text is shown.
    std::string name = claims ? engine::GetString(*claims, texts::kNameClaim) : std::string();
    ShowStatus(name.empty() ? std::string(texts::kSigningIn) : FormatText(texts::kSigningInAs, {Cut(name)}));
    Log::Info(texts::kHandedOver, this);
    // Run on the session client, whose routine it is, so that it stops with that object.
    session->StartCoroutine(session->CredentialSignInRoutine(secrets.idToken, secrets.nonce));
}

// A JWT is header.payload.signature, each in Base64url. For aaa.bbb.ccc the first dot is at 3,
// rest is bbb.ccc and the payload is bbb.
std::optional<engine::Json> DesktopSignInClient::DecodeJwtPayload(std::string_view token) {
    const std::size_t first = token.find('.');
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view rest = token.substr(first + 1);
    // Without a second dot, find returns npos and substr takes all of rest, so a token of two
    // parts is still read.
    std::string payload(rest.substr(0, rest.find('.')));
    // Base64url differs from standard Base64 in two characters and in the omitted padding; both
    // are put back before decoding.
    std::replace(payload.begin(), payload.end(), '-', '+');
    std::replace(payload.begin(), payload.end(), '_', '/');
    // A length of 6 leaves remainder 2 and gets two signs, 7 leaves 3 and gets one, 8 needs none.
    // Remainder 1 cannot occur in valid Base64 and is left as it is.
    if (payload.size() % 4 == 2) payload += "==";
    else if (payload.size() % 4 == 3) payload += "=";
    std::optional<std::string> bytes = engine::Base64Decode(payload);
    if (!bytes || bytes->empty()) return std::nullopt;
    engine::ParseResult parsed = engine::TryParse(*bytes);
    if (!parsed.ok() || !parsed.value.is_object()) return std::nullopt;
    return std::move(parsed.value);
}

TERNWICK_COMPONENT(DesktopSignInClient)

}  // namespace mossgrove

#include "api/ApiService.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "api/ApiReplyLog.h"
#include "api/ApiTexts.h"
#include "core/CoreTexts.h"
#include "core/MainThreadDispatcher.h"
#include "core/PlayerStore.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "screens/PlayerListView.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

using engine::Log;
using engine::Ref;
using engine::WebRequest;
using engine::WebRequestResult;
namespace texts = api_texts;

// What a request routine was created with; its retry after a refresh shares it, so the callbacks are
// called once between them.
struct ApiService::Request {
    Transport transport;
    std::string path;
    std::string body;
    engine::WebForm form;
    ReplyReader read;
    ErrorCallback onError;
    std::string_view unauthorizedLine = texts::kUnauthorized;
    bool settled = false;  // a callback has been called (or skipped because it was empty)

    void Fail(std::string_view error) {
        if (settled) return;
        settled = true;
        if (!onError) return;
        try {
            onError(std::string(error));
        } catch (const std::exception& exception) {
            Log::Error(FormatText(texts::kCallbackFailed, {exception.what()}));
        }
    }
    // Parses `text` and calls the success callback; a reply that does not parse goes to the error callback,
    // as `unreadable` filled with the reader's error and `shownReply`.
    void Deliver(std::string_view text, std::string_view unreadable, std::string_view shownReply = {}) {
        if (settled) return;
        std::string error;
        std::function<void()> succeed;
        try {
            succeed = read(text, error);
        } catch (const std::exception& exception) {
            error = exception.what();
        }
        if (!succeed) {
            Log::Error(FormatText(texts::kReplyUnreadable, {error}));
            Fail(FormatText(unreadable, {error, shownReply}));
            return;
        }
        settled = true;
        // A callback that throws has still had its reply: it is logged, never followed by the error callback.
        try {
            succeed();
        } catch (const std::exception& exception) {
            Log::Error(FormatText(texts::kCallbackFailed, {exception.what()}));
        }
    }
};

// Filled by the retry continuation, read by the first attempt once the refresh has ended.
struct ApiService::RetrySlot {
    bool answered = false;
    engine::Coroutine retry;
};

// Holds the one-refresh-at-a-time flag for a refresh request, and lets it go on every way out of the routine.
class ApiService::RefreshInFlight {
public:
    explicit RefreshInFlight(ApiService& service) : service_(&service) { service.refreshInProgress_ = true; }
    RefreshInFlight(const RefreshInFlight&) = delete;
    RefreshInFlight& operator=(const RefreshInFlight&) = delete;
    ~RefreshInFlight() { Release(); }
    void Release() {
        if (ApiService* service = service_.Get()) service->refreshInProgress_ = false;
        service_ = nullptr;
    }

private:
    Ref<ApiService> service_;
};

namespace {

std::string& BaseAddressSlot() {
    static std::string address;
    return address;
}

ApiService::Timeouts& TimeoutSlot() {
    static ApiService::Timeouts timeouts;
    return timeouts;
}

std::string_view Presence(const std::string& token) {
    return token.empty() ? core_texts::kTokenMissing : core_texts::kTokenPresent;
}

std::string_view TrueFalse(bool value) {
    return value ? texts::kTrue : texts::kFalse;
}

std::string StoredAccessToken() {
    return PlayerStore::ReadStoredToken(PlayerStore::Token::Access);
}

std::string StoredRefreshToken() {
    return PlayerStore::ReadStoredToken(PlayerStore::Token::Refresh);
}

void SetBearer(WebRequest& request, const std::string& token) {
    request.SetRequestHeader(texts::kAuthorizationHeader, std::string(texts::kBearerPrefix) + token);
}

void SetServiceHeader(WebRequest& request) {
    request.SetRequestHeader(texts::kServiceHeader, texts::kServiceHeaderValue);
}

std::string RequestFailedText(const WebRequest& request) {
    return FormatText(texts::kRequestFailed, {request.Error(), std::to_string(request.ResponseCode())});
}

// The new access token and its expiry, as the refresh endpoint answers.
struct TokenReply {
    std::string accessToken;
    std::int64_t expiry = 0;
};
TERN_RECORD(TokenReply, accessToken, expiry);

// Strict: a refresh reply that is not exactly readable stores nothing.
bool ReadTokenReply(std::string_view text, TokenReply& reply, std::string& error) {
    engine::ParseResult parsed = engine::TryParse(text);
    if (!parsed.ok()) {
        error = std::move(parsed.error);
        return false;
    }
    engine::JsonReadResult read = engine::FromJson(parsed.value, reply);
    if (!read.ok()) {
        error = read.ErrorText();
        return false;
    }
    if (reply.accessToken.empty()) {
        error = "accessToken: missing or empty";
        return false;
    }
    return true;
}

}  // namespace

// ---- Service ----

void ApiService::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("signInPanel", &ApiService::signInPanel)
        .Field("hideOnSignIn", &ApiService::hideOnSignIn)
        .Field("showOnSignIn", &ApiService::showOnSignIn)
        .Field("listView", &ApiService::listView)
        .Field("baseAddress", &ApiService::baseAddress)
        .Method("ShowSignInPanels", &ApiService::ShowSignInPanels)
        .Method("EnsureSessionOrSignIn", &ApiService::EnsureSessionOrSignIn);
    // Marked entries
    type.Field("markedEntryPanel", &ApiService::markedEntryPanel)
        .Field("markedEntryApiPanel", &ApiService::markedEntryApiPanel)
        .Field("entryDetailsContent", &ApiService::entryDetailsContent)
        .Method("SubmitMarkedEntriesBySocket", &ApiService::SubmitMarkedEntriesBySocket)
        .Method("SubmitMarkedEntriesByApi", &ApiService::SubmitMarkedEntriesByApi);
}

ApiService* ApiService::Instance() {
    return Singleton<ApiService>::Get();
}

void ApiService::SetInstance(ApiService* service) {
    Singleton<ApiService>::Set(service);
}

void ApiService::Awake() {
    if (!Singleton<ApiService>::Claim(this, WakeRule::PersistentKeepFirst)) return;
    if (!engine::LaunchSettings::serviceAddress().empty()) baseAddress = engine::LaunchSettings::serviceAddress();
    SetBaseAddress(baseAddress.empty() ? texts::kDefaultBaseAddress : std::string_view(baseAddress));
}

const std::string& ApiService::BaseAddress() {
    return BaseAddressSlot();
}

namespace {

// Plain http is only for the loopback host (tests, the desktop sign-in's redirect); the service is https.
bool IsRefusedAddress(std::string_view address) {
    constexpr std::string_view kPlain = "http://";
    if (address.size() < kPlain.size()) return false;
    std::string scheme(address.substr(0, kPlain.size()));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != kPlain) return false;
    std::string_view rest = address.substr(kPlain.size());
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.starts_with("[")) host = host.substr(0, host.find(']') + 1);
    else host = host.substr(0, host.find(':'));
    return !(host == "localhost" || host == "[::1]" || host.starts_with("127."));
}

}  // namespace

void ApiService::SetBaseAddress(std::string_view address) {
    if (IsRefusedAddress(address)) {
        Log::Error(texts::kInsecureBaseAddress);
        BaseAddressSlot().clear();
        return;
    }
    BaseAddressSlot() = address;
}

std::string ApiService::BuildUrl(std::string_view path) {
    path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
    return BaseAddress() + std::string(texts::kPathSeparator) + std::string(path);
}

const ApiService::Timeouts& ApiService::timeouts() {
    return TimeoutSlot();
}

void ApiService::SetTimeouts(const Timeouts& timeouts) {
    TimeoutSlot() = timeouts;
}

void ApiService::WarnMembersIgnored(const engine::JsonReadResult& read) {
    Log::Warning(FormatText(texts::kReplyMembersIgnored, {read.ErrorText()}));
}

// ---- Request routines ----

engine::Routine ApiService::Create(Transport transport, std::string path, std::string body,
                                   engine::WebForm form, ReplyReader read, ErrorCallback onError,
                                   std::string_view unauthorizedLine) {
    auto request = std::make_shared<Request>(Request{transport, std::move(path), std::move(body),
                                                     std::move(form), std::move(read), std::move(onError)});
    if (!unauthorizedLine.empty()) request->unauthorizedLine = unauthorizedLine;
    return RequestRoutine(Ref<ApiService>(this), std::move(request), 1);
}

engine::Routine ApiService::CreateForm(std::string path, engine::WebForm form, ReplyReader read,
                                       ErrorCallback onError) {
    auto request = std::make_shared<Request>(
        Request{Transport::Form, std::move(path), {}, std::move(form), std::move(read), std::move(onError)});
    return RequestRoutine(nullptr, std::move(request), 1);
}

namespace {

WebRequest BuildWebRequest(std::string url, bool json, std::string_view body) {
    WebRequest request = json ? WebRequest(std::move(url), "POST") : WebRequest::Get(std::move(url));
    std::string token = StoredAccessToken();
    if (json) {
        request.SetRequestHeader(texts::kContentTypeHeader, texts::kJsonContentType);
        request.SetUploadData(body, std::string(texts::kJsonContentType));
        request.SetTimeout(ApiService::timeouts().json);
        SetBearer(request, token);  // always, with a bare prefix when no token is stored
    } else {
        request.SetTimeout(ApiService::timeouts().get);
        if (!token.empty()) SetBearer(request, token);
    }
    SetServiceHeader(request);
    return request;
}

WebRequest BuildFormRequest(std::string url, const engine::WebForm& form) {
    WebRequest request = WebRequest::Post(std::move(url), form);
    request.SetTimeout(ApiService::timeouts().form);
    std::string token = StoredAccessToken();
    if (!token.empty()) {
        SetBearer(request, token);
        SetServiceHeader(request);
    }
    return request;
}

}  // namespace

engine::Routine ApiService::RequestRoutine(Ref<ApiService> owner, std::shared_ptr<Request> request,
                                           int attempt) {
    std::string url = BuildUrl(request->path);
    if (request->transport == Transport::Form) {
        WebRequest web = BuildFormRequest(std::move(url), request->form);
        engine::WebRequestAsyncOperation sending = web.SendWebRequest();
        co_await sending;
        std::string text = web.Text();
        std::string shown = ReplyForLog(text);
        Log::Info(FormatText(texts::kFormReplyReceived, {shown}));
        if (web.Result() == WebRequestResult::ConnectionError ||
            web.Result() == WebRequestResult::ProtocolError)
            request->Fail(web.Error());
        else
            request->Deliver(text, texts::kFormReplyUnreadable, shown);
        co_return;
    }

    {
        WebRequest web = request->transport == Transport::AuthorizedForm
                             ? BuildFormRequest(std::move(url), request->form)
                             : BuildWebRequest(std::move(url), request->transport == Transport::Json, request->body);
        engine::WebRequestAsyncOperation sending = web.SendWebRequest();
        co_await sending;
        if (web.Result() == WebRequestResult::Success) {
            std::string text = web.Text();
            Log::Info(FormatText(texts::kReplyReceived, {ReplyForLog(text)}));
            request->Deliver(text, texts::kReplyUnreadableError);
            co_return;
        }
        if (web.ResponseCode() != 401) {
            request->Fail(RequestFailedText(web));
            co_return;
        }
        if (attempt >= kMaxAttempts) {
            Log::Warning(texts::kGaveUp);
            request->Fail(RequestFailedText(web));
            co_return;
        }
    }

    ApiService* service = owner.Get();
    if (!service) {
        Log::Warning(texts::kNoService);
        request->Fail(texts::kSessionRefreshFailed);
        co_return;
    }
    Log::Warning(request->unauthorizedLine);
    auto slot = std::make_shared<RetrySlot>();
    RefreshCallback retry = request->transport == Transport::Json ? RetrySendJsonAfterRefresh(owner, request, attempt, slot)
                            : request->transport == Transport::Get
                                ? RetrySendGetAfterRefresh(owner, request, attempt, slot)
                                : RetryAfterRefresh(texts::kRetryForm, owner, request, attempt, slot);
    engine::Coroutine refresh = service->StartCoroutine(service->UnauthorizedRoutine(std::move(retry)));
    co_await refresh;
    if (slot->retry) co_await slot->retry;
    // The refresh, or the retry, was stopped before it answered: nobody else will answer the caller.
    if (!request->settled) {
        Log::Warning(texts::kRefreshEndedUnanswered);
        request->Fail(texts::kSessionRefreshFailed);
    }
}

ApiService::RefreshCallback ApiService::RetrySendJsonAfterRefresh(Ref<ApiService> owner,
                                                                  std::shared_ptr<Request> request,
                                                                  int attempt,
                                                                  std::shared_ptr<RetrySlot> slot) {
    return RetryAfterRefresh(texts::kRetryJson, owner, std::move(request), attempt, std::move(slot));
}

ApiService::RefreshCallback ApiService::RetrySendGetAfterRefresh(Ref<ApiService> owner,
                                                                 std::shared_ptr<Request> request,
                                                                 int attempt,
                                                                 std::shared_ptr<RetrySlot> slot) {
    return RetryAfterRefresh(texts::kRetryGet, owner, std::move(request), attempt, std::move(slot));
}

ApiService::RefreshCallback ApiService::RetryAfterRefresh(std::string_view retryLine, Ref<ApiService> owner,
                                                          std::shared_ptr<Request> request, int attempt,
                                                          std::shared_ptr<RetrySlot> slot) {
    return [retryLine, owner, request = std::move(request), attempt, slot = std::move(slot)](bool refreshed) {
        if (slot->answered) return;
        slot->answered = true;
        ApiService* service = owner.Get();
        if (refreshed && service) {
            Log::Info(retryLine);
            slot->retry = service->StartCoroutine(RequestRoutine(owner, request, attempt + 1));
            return;
        }
        Log::Error(refreshed ? texts::kNoService : texts::kRetryRefused);
        // The caller still gets its answer while the player is asked to sign in; nothing waits for ever.
        if (service && service->IsSignInPanelOpen()) Log::Warning(texts::kRetrySignInOpen);
        request->Fail(texts::kSessionRefreshFailed);
    };
}

// ---- Access-token refresh ----

engine::Routine ApiService::UnauthorizedRoutine(RefreshCallback onComplete) {
    return RefreshRoutine(Ref<ApiService>(this), std::move(onComplete));
}

engine::Routine ApiService::RefreshRoutine(Ref<ApiService> self, RefreshCallback onComplete) {
    auto complete = [&onComplete](bool refreshed) {
        if (onComplete) onComplete(refreshed);
    };
    Log::Info(texts::kRefreshStart);
    if (!self) {
        complete(false);
        co_return;
    }
    if (self->refreshInProgress_) {
        Log::Info(texts::kRefreshWaiting);
        engine::WaitWhile otherRefresh{[self] { return self && self->refreshInProgress_; }};
        co_await otherRefresh;
        complete(false);
        co_return;
    }
    if (!self->CanRefresh()) {
        complete(false);
        co_return;
    }

    RefreshInFlight inFlight(*self);
    ++self->refreshAttempt_;
    Log::Info(FormatText(texts::kRefreshAttempt, {std::to_string(self->refreshAttempt_),
                                                  std::to_string(texts::kRefreshAttemptLimit)}));
    Log::Info(texts::kRefreshTokenPresent);
    self->LogRefreshState();

    WebRequest request(BuildUrl(texts::kRefreshPath), "POST");
    SetBearer(request, StoredRefreshToken());
    SetServiceHeader(request);
    request.SetRequestHeader(texts::kContentTypeHeader, texts::kJsonContentType);
    request.SetUploadData(std::string_view{}, std::string(texts::kJsonContentType));
    request.SetTimeout(timeouts().refresh);
    engine::WebRequestAsyncOperation sending = request.SendWebRequest();
    co_await sending;
    if (!self) co_return;

    if (request.Result() == WebRequestResult::Success) {
        // The reply carries a token: it is read, never logged.
        TokenReply reply;
        std::string error;
        if (!ReadTokenReply(request.Text(), reply, error)) {
            Log::Error(FormatText(texts::kRefreshUnreadable, {error}));
            inFlight.Release();
            self->HandleSessionStatus(texts::kStatusRefreshUnreadable);
            complete(false);
            co_return;
        }
        PlayerStore::WriteStoredToken(PlayerStore::Token::Access, reply.accessToken);
        engine::PlayerPrefs::Save();
        PlayerStore::accessToken = reply.accessToken;
        PlayerStore::accessTokenExpiry = reply.expiry;
        self->refreshAttempt_ = 0;
        inFlight.Release();
        Log::Info(texts::kRefreshSucceeded);
        self->LogRefreshState();
        Log::Info(FormatText(texts::kRefreshTokens,
                             {Presence(StoredAccessToken()), Presence(StoredRefreshToken())}));
        complete(true);
        co_return;
    }

    std::int64_t code = request.ResponseCode();
    Log::Error(FormatText(texts::kRefreshFailed, {std::to_string(code), request.Error()}));
    inFlight.Release();
    if (code == 401 || code == 403) {
        self->HandleSessionStatus(texts::kStatusRefreshRejected);
    } else if (self->refreshAttempt_ > 1) {
        Log::Error(FormatText(texts::kRefreshGaveUp, {std::to_string(texts::kRefreshAttemptLimit)}));
        self->refreshAttempt_ = 0;
    } else {
        Log::Info(FormatText(texts::kRefreshWillRetry, {std::to_string(self->refreshAttempt_),
                                                        std::to_string(texts::kRefreshAttemptLimit)}));
        ++self->refreshAttempt_;
    }
    complete(false);
}

void ApiService::ResetRefreshState() {
    refreshAttempt_ = 0;
    refreshInProgress_ = false;
    Log::Info(texts::kRefreshReset);
}

bool ApiService::CanRefresh() const {
    if (!StoredRefreshToken().empty()) return true;
    Log::Error(texts::kNoRefreshToken);
    return false;
}

bool ApiService::HasAccessToken() const {
    if (!StoredAccessToken().empty()) return true;
    Log::Warning(texts::kNoAccessToken);
    return false;
}

void ApiService::LogRefreshState() const {
    Log::Info(
        FormatText(texts::kRefreshState, {TrueFalse(!StoredRefreshToken().empty()),
                                          std::to_string(refreshAttempt_), TrueFalse(refreshInProgress_)}));
}

// ---- Session status and the sign-in fallback ----

void ApiService::HandleSessionStatus(std::string_view status) {
    Log::Error(FormatText(texts::kSessionStatus, {status}));
    bool ending = std::any_of(texts::kSessionEndingWords.begin(), texts::kSessionEndingWords.end(),
                              [status](std::string_view word) { return status.find(word) != status.npos; });
    if (!ending) {
        Log::Warning(texts::kSessionStatusKept);
        return;
    }
    Log::Warning(texts::kSessionEnding);
    Log::Info(
        FormatText(texts::kSessionTokens, {Presence(StoredAccessToken()), Presence(StoredRefreshToken())}));
    PlayerStore::ClearTokensOnStatus(core_texts::kTokensRevokedStatus);
    PlayerStore::ClearSession();
    // Next frame, so that the panels change outside whatever callback brought the status here.
    MainThreadDispatcher::Enqueue([self = Ref<ApiService>(this)] {
        if (self) self->ShowSessionExpired();
    });
}

bool ApiService::IsSignInPanelOpen() const {
    engine::Component* panel = signInPanel.Get();
    return panel && panel->gameObject()->activeInHierarchy();
}

void ApiService::ShowSignInPanels() {
    if (IsSignInPanelOpen()) {
        Log::Warning(texts::kSignInAlreadyOpen);
        return;
    }
    Log::Info(texts::kShowingSignIn);
    for (const auto& object : hideOnSignIn) {
        if (object) object->SetActive(false);
    }
    for (const auto& object : showOnSignIn) {
        if (object) object->SetActive(true);
    }
}

void ApiService::ShowSessionExpired() {
    ShowSignInPanels();
    UiEffects* effects = UiEffects::Instance();
    if (!effects) {
        Log::Warning(texts::kNoToastService);
        return;
    }
    effects->ShowToast(texts::kSessionExpiredToast, true, UiEffects::kToastSeconds);
}

void ApiService::EnsureSessionOrSignIn() {
    Log::Info(texts::kEnsuringSession);
    if (PlayerStore::TryRestoreSession()) {
        Log::Info(texts::kSessionRestored);
        return;
    }
    if (IsSignInPanelOpen()) {
        Log::Warning(texts::kSignInOpenNoChange);
        return;
    }
    Log::Warning(texts::kNoSessionSignIn);
    ShowSignInPanels();
}

void ApiService::RestoreSessionOrSignIn() {
    Log::Info(texts::kEnsuringSession);
    if (PlayerStore::TryRestoreSession()) {
        Log::Info(texts::kSessionRestored);
        return;
    }
    Log::Warning(texts::kNoSessionSignIn);
    ShowSignInPanels();
}

TERNWICK_COMPONENT(ApiService)

}  // namespace mossgrove

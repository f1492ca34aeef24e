#include "engine/net/WebRequestPump.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/net/HttpTexts.h"
#include "engine/runtime/Log.h"
#include "net/HttpSyntax.h"
#include "net/WebRequestState.h"

namespace engine {

using detail::WebRequestState;

namespace {

constexpr char kProtocols[] = "http,https";

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& state = *static_cast<WebRequestState*>(user);
    std::size_t bytes = size * count;
    if (state.downloadLimit > 0 && state.body.size() + bytes > state.downloadLimit) {
        state.overLimit = true;
        return 0;  // any short count fails the transfer with CURLE_WRITE_ERROR
    }
    state.body.insert(state.body.end(), data, data + bytes);
    return bytes;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Called once per header line, status lines of redirects and interim replies included: each status line
// starts a new reply, so only the final reply's headers remain.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& state = *static_cast<WebRequestState*>(user);
    std::size_t bytes = size * count;
    std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        state.statusLine = std::string(Trim(line));
        state.responseHeaders.clear();
        return bytes;
    }
    if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        if (!state.responseHeaders.empty()) {
            auto& value = state.responseHeaders.back().second;
            value += ' ';
            value += Trim(line);
        }
        return bytes;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return bytes;  // the blank line, or not a header
    state.responseHeaders.emplace_back(std::string(Trim(line.substr(0, colon))),
                                       std::string(Trim(line.substr(colon + 1))));
    return bytes;
}

std::string WithDetail(std::string_view text, const WebRequestState& state) {
    std::string out(text);
    if (state.errorBuffer[0] != '\0') {
        out += ": ";
        out += std::string_view(state.errorBuffer);
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    }
    return out;
}

void SetOutcome(WebRequestState& state, CURLcode code) {
    using R = WebRequestResult;
    auto fail = [&](R result, std::string error) {
        state.result = result;
        state.error = std::move(error);
    };
    switch (code) {
        case CURLE_OK:
            if (state.responseCode >= 400) {
                fail(R::ProtocolError, state.statusLine.empty() ? "HTTP " + std::to_string(state.responseCode)
                                                                : state.statusLine);
            } else {
                state.result = R::Success;
            }
            return;
        case CURLE_OPERATION_TIMEDOUT:
            state.responseCode = 0;
            return fail(R::ConnectionError, std::string(http_text::kTimeout));
        case CURLE_COULDNT_CONNECT:
            return fail(R::ConnectionError, std::string(http_text::kCannotConnect));
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return fail(R::ConnectionError, std::string(http_text::kCannotResolve));
        case CURLE_TOO_MANY_REDIRECTS:
            return fail(R::ConnectionError, std::string(http_text::kRedirectLimit));
        case CURLE_UNSUPPORTED_PROTOCOL:
            return fail(R::ConnectionError, std::string(http_text::kUnsupportedProtocol));
        case CURLE_URL_MALFORMAT:
            return fail(R::ConnectionError, std::string(http_text::kMalformedUrl));
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
            return fail(R::ConnectionError, WithDetail(http_text::kTlsFailed, state));
        case CURLE_FILESIZE_EXCEEDED:
            return fail(R::DataProcessingError, std::string(http_text::kDownloadLimit));
        case CURLE_WRITE_ERROR:
            if (state.overLimit) return fail(R::DataProcessingError, std::string(http_text::kDownloadLimit));
            return fail(R::DataProcessingError, WithDetail(curl_easy_strerror(code), state));
        case CURLE_BAD_CONTENT_ENCODING:
            return fail(R::DataProcessingError, WithDetail(curl_easy_strerror(code), state));
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
            return fail(R::ConnectionError, std::string(http_text::kReceiveFailed));
        case CURLE_SEND_ERROR:
            return fail(R::ConnectionError, std::string(http_text::kSendFailed));
        default:
            return fail(R::ConnectionError, WithDetail(curl_easy_strerror(code), state));
    }
}

void Decode(WebRequestState& state) {
    if (state.result != WebRequestResult::Success || !state.decoder) return;
    std::string error;
    try {
        state.content = state.decoder(state.body, error);
    } catch (const std::exception& exception) {
        error = exception.what();
    } catch (...) {
        error = std::string(http_text::kDecodeFailed);
    }
    if (!error.empty()) {
        state.content.reset();
        state.result = WebRequestResult::DataProcessingError;
        state.error = std::move(error);
    }
}

}  // namespace

struct WebRequestPump::Impl {
    CURLM* multi = nullptr;
    std::unordered_map<CURL*, std::shared_ptr<WebRequestState>> active;
    std::vector<std::shared_ptr<WebRequestState>> notifications;
    // Requests that cannot start; they fail in the next early update, like any other.
    std::vector<std::pair<std::shared_ptr<WebRequestState>, std::string_view>> refused;

    // Frees the transfer's curl objects; the state keeps its outcome.
    static void Release(WebRequestState& state) {
        if (state.easy) curl_easy_cleanup(state.easy);
        if (state.headerList) curl_slist_free_all(state.headerList);
        state.easy = nullptr;
        state.headerList = nullptr;
        state.pump = nullptr;
        state.done = true;
    }

    static void Fail(WebRequestState& state, std::string_view error) {
        state.result = WebRequestResult::ConnectionError;
        state.error = std::string(error);
        state.responseCode = 0;
        Release(state);
    }

    static void Finish(WebRequestState& state, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(state.easy, CURLINFO_RESPONSE_CODE, &status);
        state.responseCode = status;
        SetOutcome(state, code);
        Decode(state);
        Release(state);
    }

    static bool Configure(WebRequestState& state) {
        CURL* easy = state.easy;
        auto set = [&](CURLoption option, auto value) {
            return curl_easy_setopt(easy, option, value) == CURLE_OK;
        };
        bool ok = set(CURLOPT_URL, state.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
                  set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_NOSIGNAL, 1L) &&
                  set(CURLOPT_FOLLOWLOCATION, 1L) &&
                  set(CURLOPT_MAXREDIRS, static_cast<long>(state.redirectLimit)) &&
                  set(CURLOPT_TIMEOUT_MS, static_cast<long>(state.timeout) * 1000L) &&
                  set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L) &&
                  set(CURLOPT_ACCEPT_ENCODING, "") && set(CURLOPT_USERAGENT, "Ternwick/" TERNWICK_VERSION) &&
                  set(CURLOPT_ERRORBUFFER, state.errorBuffer) && set(CURLOPT_WRITEFUNCTION, OnBody) &&
                  set(CURLOPT_WRITEDATA, &state) && set(CURLOPT_HEADERFUNCTION, OnHeader) &&
                  set(CURLOPT_HEADERDATA, &state);
        if (state.downloadLimit > 0)
            ok = ok && set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(state.downloadLimit));

        const std::string& method = state.method;
        if (method == "HEAD") {
            ok = ok && set(CURLOPT_NOBODY, 1L);
        } else if (method == "GET" && !state.hasUpload) {
            ok = ok && set(CURLOPT_HTTPGET, 1L);
        } else {
            if (method == "POST" || state.hasUpload) {
                // POSTFIELDS does not copy: the bytes live in the state until the transfer is released.
                static const char kEmpty[] = "";
                const char* data =
                    state.upload.empty() ? kEmpty : reinterpret_cast<const char*>(state.upload.data());
                ok = ok && set(CURLOPT_POSTFIELDS, data) &&
                     set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(state.upload.size()));
            }
            if (method != "POST") ok = ok && set(CURLOPT_CUSTOMREQUEST, method.c_str());
        }

        bool hasContentType = false;
        for (const auto& [name, value] : state.requestHeaders) {
            hasContentType = hasContentType || http_syntax::EqualsIgnoringCase(name, "Content-Type");
            // "Name;" is curl's way to send a header with an empty value ("Name:" would remove it).
            std::string line = value.empty() ? name + ";" : name + ": " + value;
            state.headerList = curl_slist_append(state.headerList, line.c_str());
        }
        if ((state.hasUpload || method == "POST") && !hasContentType) {
            std::string type =
                state.uploadContentType.empty() ? "application/octet-stream" : state.uploadContentType;
            state.headerList = curl_slist_append(state.headerList, ("Content-Type: " + type).c_str());
        }
        state.headerList = curl_slist_append(state.headerList, "Expect:");  // no 100-continue round trip
        return ok && state.headerList && set(CURLOPT_HTTPHEADER, state.headerList);
    }
};

namespace {
void InitialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

WebRequestPump::WebRequestPump() : impl_(std::make_unique<Impl>()) {
    InitialiseCurl();
    impl_->multi = curl_multi_init();
}

void WebRequestPump::RunBlocking(WebRequestState& state) {
    InitialiseCurl();
    if (!http_syntax::IsToken(state.method)) return Impl::Fail(state, http_text::kInvalidMethod);
    state.easy = curl_easy_init();
    if (!state.easy || !Impl::Configure(state)) return Impl::Fail(state, http_text::kStartFailed);
    Impl::Finish(state, curl_easy_perform(state.easy));
}

WebRequestPump::~WebRequestPump() {
    for (auto& [easy, state] : impl_->active) {
        curl_multi_remove_handle(impl_->multi, easy);
        impl_->Fail(*state, http_text::kAborted);
    }
    impl_->active.clear();
    for (auto& [state, error] : impl_->refused) impl_->Fail(*state, http_text::kAborted);
    impl_->refused.clear();
    for (auto& state : impl_->notifications) state->notificationQueued = false;
    impl_->notifications.clear();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

WebRequestPump& WebRequestPump::Current() {
    return Runtime::Current().Service<WebRequestPump>();
}

void WebRequestPump::Start(const std::shared_ptr<WebRequestState>& state) {
    state->pump = this;
    if (!http_syntax::IsToken(state->method)) {
        impl_->refused.emplace_back(state, http_text::kInvalidMethod);
        return;
    }
    state->easy = curl_easy_init();
    if (!state->easy || !impl_->multi || !impl_->Configure(*state) ||
        curl_multi_add_handle(impl_->multi, state->easy) != CURLM_OK) {
        impl_->refused.emplace_back(state, http_text::kStartFailed);
        return;
    }
    impl_->active.emplace(state->easy, state);
}

void WebRequestPump::Stop(WebRequestState& state) {
    std::shared_ptr<WebRequestState> keep;  // the pump's lists may hold the last reference
    auto found = impl_->active.find(state.easy);
    if (found != impl_->active.end()) {
        keep = found->second;
        impl_->active.erase(found);
        curl_multi_remove_handle(impl_->multi, state.easy);
    }
    std::erase_if(impl_->refused, [&](const auto& entry) {
        if (entry.first.get() != &state) return false;
        keep = entry.first;
        return true;
    });
    if (keep) impl_->Fail(state, http_text::kAborted);
}

void WebRequestPump::QueueNotification(std::shared_ptr<WebRequestState> state) {
    if (state->notificationQueued) return;
    state->notificationQueued = true;
    impl_->notifications.push_back(std::move(state));
}

void WebRequestPump::EarlyUpdate() {
    for (auto& [state, error] : std::exchange(impl_->refused, {})) {
        impl_->Fail(*state, error);
        QueueNotification(state);
    }
    if (!impl_->active.empty()) {
        int running = 0;
        curl_multi_perform(impl_->multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;  // the message dies with remove_handle: copy first
            CURLcode code = message->data.result;
            auto found = impl_->active.find(easy);
            if (found == impl_->active.end()) continue;
            auto state = found->second;
            impl_->active.erase(found);
            curl_multi_remove_handle(impl_->multi, easy);
            impl_->Finish(*state, code);
            QueueNotification(state);
        }
    }

    // Callbacks may send new requests or dispose this one; those are seen from the next frame on.
    auto ready = std::move(impl_->notifications);
    impl_->notifications.clear();
    for (auto& state : ready) {
        state->notificationQueued = false;
        auto callbacks = std::move(state->callbacks);
        state->callbacks.clear();
        for (auto& callback : callbacks) {
            if (state->disposed || !state->owner) break;
            try {
                callback(*state->owner);
            } catch (const std::exception& error) {
                Log::Exception(error);
            } catch (...) {
                Log::Exception("WebRequest callback threw a non-standard exception");
            }
        }
    }
}

void WebRequestPump::WaitForActivity(std::chrono::milliseconds timeout) {
    if (impl_->active.empty() || !impl_->notifications.empty() || !impl_->refused.empty()) return;
    curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(timeout.count()), nullptr);
}

std::size_t WebRequestPump::ActiveCount() const {
    return impl_->active.size();
}

}  // namespace engine

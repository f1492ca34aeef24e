#include "engine/net/WebRequest.h"

#include <algorithm>

#include "engine/net/HttpTexts.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequestPump.h"
#include "engine/runtime/Log.h"
#include "net/HttpSyntax.h"
#include "net/WebRequestState.h"

namespace engine {

using http_syntax::IsToken;

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return http_syntax::EqualsIgnoringCase(a, b);
}

// Headers that frame the message: curl writes them from the request itself.
bool IsFramingHeader(std::string_view name) {
    return SameName(name, "Content-Length") || SameName(name, "Transfer-Encoding") ||
           SameName(name, "Host") || SameName(name, "Connection");
}

const std::vector<std::uint8_t> kNoBytes;
const std::string kNoText;
const std::any kNoContent;
const std::vector<WebRequest::Header> kNoHeaders;

}  // namespace

std::string_view ToString(WebRequestResult result) {
    switch (result) {
        case WebRequestResult::InProgress:
            return "InProgress";
        case WebRequestResult::Success:
            return "Success";
        case WebRequestResult::ConnectionError:
            return "ConnectionError";
        case WebRequestResult::ProtocolError:
            return "ProtocolError";
        case WebRequestResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

bool WebRequestAsyncOperation::IsDone() const {
    return !state_ || state_->done;
}

void WebRequestAsyncOperation::OnCompleted(Callback callback) const {
    if (!state_ || state_->disposed || !callback) return;
    state_->callbacks.push_back(std::move(callback));
    if (state_->done && Runtime::Exists()) WebRequestPump::Current().QueueNotification(state_);
}

WebRequest::WebRequest(std::string url, std::string method)
    : state_(std::make_shared<detail::WebRequestState>()) {
    state_->url = std::move(url);
    state_->method = std::move(method);
    state_->owner = this;
}

WebRequest WebRequest::Get(std::string url) {
    return WebRequest(std::move(url), "GET");
}
WebRequest WebRequest::Head(std::string url) {
    return WebRequest(std::move(url), "HEAD");
}
WebRequest WebRequest::Delete(std::string url) {
    return WebRequest(std::move(url), "DELETE");
}

WebRequest WebRequest::Post(std::string url, const WebForm& form) {
    WebRequest request(std::move(url), "POST");
    WebForm::Encoded encoded = form.Encode();
    request.SetRequestHeader("Content-Type", encoded.contentType);
    request.SetUploadData(std::move(encoded.body), encoded.contentType);
    return request;
}

WebRequest WebRequest::Post(std::string url, std::string_view body, std::string contentType) {
    WebRequest request(std::move(url), "POST");
    if (!contentType.empty()) request.SetRequestHeader("Content-Type", contentType);
    request.SetUploadData(body, std::move(contentType));
    return request;
}

WebRequest WebRequest::Put(std::string url, std::string_view body, std::string contentType) {
    WebRequest request(std::move(url), "PUT");
    if (!contentType.empty()) request.SetRequestHeader("Content-Type", contentType);
    request.SetUploadData(body, std::move(contentType));
    return request;
}

WebRequest::WebRequest(WebRequest&& other) noexcept : state_(std::move(other.state_)) {
    if (state_) state_->owner = this;
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        if (state_) {
            Dispose();
            state_->owner = nullptr;
        }
        state_ = std::move(other.state_);
        if (state_) state_->owner = this;
    }
    return *this;
}

WebRequest::~WebRequest() {
    if (!state_) return;
    Dispose();
    state_->owner = nullptr;
}

void WebRequest::SetUploadData(std::vector<std::uint8_t> body, std::string contentType) {
    state_->hasUpload = true;
    state_->upload = std::move(body);
    state_->uploadContentType = contentType.empty() ? "application/octet-stream" : std::move(contentType);
}

void WebRequest::SetUploadData(std::string_view body, std::string contentType) {
    SetUploadData(std::vector<std::uint8_t>(body.begin(), body.end()), std::move(contentType));
}

bool WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    if (!IsToken(name) || IsFramingHeader(name) ||
        value.find_first_of(std::string_view("\r\n\0", 3)) != value.npos) {
        Log::Error(std::string(http_text::kBadHeader) +
                   (IsToken(name) ? std::string(name) : "(not a token)"));
        return false;
    }
    for (auto& header : state_->requestHeaders) {
        if (SameName(header.first, name)) {
            header.second = value;
            return true;
        }
    }
    state_->requestHeaders.emplace_back(std::string(name), std::string(value));
    return true;
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    for (const auto& header : state_->requestHeaders) {
        if (SameName(header.first, name)) return header.second;
    }
    return std::nullopt;
}

void WebRequest::SetTimeout(int seconds) {
    state_->timeout = std::max(0, seconds);
}
int WebRequest::Timeout() const {
    return state_->timeout;
}
void WebRequest::SetRedirectLimit(int limit) {
    state_->redirectLimit = std::max(0, limit);
}
int WebRequest::RedirectLimit() const {
    return state_->redirectLimit;
}
void WebRequest::SetDownloadLimit(std::size_t bytes) {
    state_->downloadLimit = bytes;
}
void WebRequest::SetDownloadDecoder(DownloadDecoder decoder) {
    state_->decoder = std::move(decoder);
}

// A request goes out once; a second send is a caller's mistake, logged and ignored.
bool WebRequest::MarkSent() {
    if (state_->sent) {
        Log::Error(std::string(http_text::kSentTwice) + state_->method);
        return false;
    }
    state_->sent = true;
    return true;
}

WebRequestAsyncOperation WebRequest::SendWebRequest() {
    if (MarkSent()) WebRequestPump::Current().Start(state_);
    return WebRequestAsyncOperation(state_);
}

void WebRequest::SendBlocking() {
    if (MarkSent()) WebRequestPump::RunBlocking(*state_);
}

void WebRequest::Abort() {
    if (!state_->pump) return;
    WebRequestPump* pump = state_->pump;
    pump->Stop(*state_);
    pump->QueueNotification(state_);
}

void WebRequest::Dispose() {
    state_->disposed = true;
    state_->callbacks.clear();
    if (state_->pump) state_->pump->Stop(*state_);
}

const std::string& WebRequest::Url() const {
    return state_->url;
}
const std::string& WebRequest::Method() const {
    return state_->method;
}
bool WebRequest::IsDone() const {
    return state_->done;
}
WebRequestResult WebRequest::Result() const {
    return state_->result;
}
std::int64_t WebRequest::ResponseCode() const {
    return state_->responseCode;
}
const std::string& WebRequest::Error() const {
    return state_->done ? state_->error : kNoText;
}
const std::vector<std::uint8_t>& WebRequest::Data() const {
    return state_->done ? state_->body : kNoBytes;
}
const std::any& WebRequest::DownloadedContent() const {
    return state_->done ? state_->content : kNoContent;
}

std::string WebRequest::Text() const {
    const auto& bytes = Data();
    std::size_t skip = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) skip = 3;
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(skip), bytes.end());
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    std::optional<std::string> value;
    for (const auto& header : GetResponseHeaders()) {
        if (!SameName(header.first, name)) continue;
        if (value) {
            *value += ", ";
            *value += header.second;
        } else {
            value = header.second;
        }
    }
    return value;
}

const std::vector<WebRequest::Header>& WebRequest::GetResponseHeaders() const {
    return state_->done ? state_->responseHeaders : kNoHeaders;
}

}  // namespace engine

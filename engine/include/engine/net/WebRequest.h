#pragma once
// HTTP requests for game code, driven by the frame loop on the main thread.
//
//   Routine LoadProfile() {
//       WebRequest request = WebRequest::Get(url);
//       request.SetTimeout(20);
//       request.SetRequestHeader("Authorization", "Bearer " + token);
//       co_await request.SendWebRequest();
//       if (request.Result() == WebRequestResult::Success) Use(request.Text());
//       else Log::Warning(request.Error() + " (" + std::to_string(request.ResponseCode()) + ")");
//   }
//
// SendWebRequest starts the transfer; it finishes in a later frame's early update (WebRequestPump), never
// inside SendWebRequest and never on another thread. A routine waits by `co_await`ing the send; other code
// passes a callback to OnCompleted. Destroying the request (for instance because its routine was stopped)
// aborts the transfer; its callbacks then never run.
//
// Outcome: Success for replies below 400; ProtocolError for 4xx and 5xx (the body is still read);
// ConnectionError when no complete reply came (refused, time-out, redirect limit, TLS failure, abort), with
// ResponseCode() 0 on time-out or when nothing answered; DataProcessingError when the download went over the
// size limit or the download decoder refused it. Error() holds the reason text ("" on success).
//
// Only http and https are allowed, also for redirects. TLS certificates are always checked against the
// system's trust store. A WebRequest belongs to the main thread; a moved-from request must not be used.
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WebForm;
class WebRequest;
namespace detail {
struct WebRequestState;
}

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

std::string_view ToString(WebRequestResult result);

// What SendWebRequest returns: something to wait on.
class WebRequestAsyncOperation {
public:
    using Callback = std::function<void(const WebRequest&)>;

    bool IsDone() const;
    // For `co_await`: true until the request has finished.
    bool KeepWaiting() const { return !IsDone(); }
    // Runs `callback` on the main thread in the early update after the request finished (also when it already
    // has). Not run when the request is disposed first.
    void OnCompleted(Callback callback) const;

private:
    friend class WebRequest;
    explicit WebRequestAsyncOperation(std::shared_ptr<detail::WebRequestState> state)
        : state_(std::move(state)) {}
    std::shared_ptr<detail::WebRequestState> state_;
};

class WebRequest {
public:
    using Header = std::pair<std::string, std::string>;
    // Turns the downloaded bytes into an object when a transfer succeeds (a texture, for the media kit).
    // Runs on the main thread before the completion callbacks; setting `error` makes the result
    // DataProcessingError with that text. The object is read back with DownloadedContent().
    using DownloadDecoder = std::function<std::any(std::span<const std::uint8_t> bytes, std::string& error)>;

    // A request with any method and no body.
    WebRequest(std::string url, std::string method);
    static WebRequest Get(std::string url);
    static WebRequest Head(std::string url);
    static WebRequest Delete(std::string url);
    // POST of a form; the form gives the body and the content type.
    static WebRequest Post(std::string url, const WebForm& form);
    // POST / PUT of a raw body (JSON text, say) with its content type.
    static WebRequest Post(std::string url, std::string_view body, std::string contentType);
    static WebRequest Put(std::string url, std::string_view body, std::string contentType);

    WebRequest(WebRequest&& other) noexcept;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    // Settings; they take effect when the request is sent.
    // The body to send (may be empty). An empty content type means application/octet-stream.
    void SetUploadData(std::vector<std::uint8_t> body, std::string contentType);
    void SetUploadData(std::string_view body, std::string contentType);
    // Adds a header, or replaces the value of one set before (keeping its place). Headers go out in the order
    // first set. Refuses (logs an error, returns false) names that are not HTTP tokens, values with CR, LF or
    // NUL, and the framing headers Content-Length, Transfer-Encoding, Host and Connection.
    bool SetRequestHeader(std::string_view name, std::string_view value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    // Whole-request time-out in seconds; 0 (the default) waits without limit.
    void SetTimeout(int seconds);
    int Timeout() const;
    // Redirects followed at most (default 32); one more ends it with ConnectionError. 0 follows none.
    void SetRedirectLimit(int limit);
    int RedirectLimit() const;
    // Largest body accepted in bytes (after decompression); 0 (the default) means no limit.
    void SetDownloadLimit(std::size_t bytes);
    void SetDownloadDecoder(DownloadDecoder decoder);

    // Starts the transfer. Sending twice logs an error and returns the first send's operation.
    WebRequestAsyncOperation SendWebRequest();
    // Runs the whole transfer now, blocking the calling thread (up to the time-out, when one is set), for the
    // rare step that must have the answer before the frame goes on. Needs no runtime; runs no callbacks.
    void SendBlocking();
    // Stops a transfer in progress now: ConnectionError "Request aborted"; completion callbacks still run.
    void Abort();
    // Stops a transfer in progress and drops its callbacks; the outcome read so far stays readable.
    void Dispose();

    const std::string& Url() const;
    const std::string& Method() const;
    bool IsDone() const;
    WebRequestResult Result() const;
    std::int64_t ResponseCode() const;
    const std::string& Error() const;

    // The body received, as bytes and as text (a leading UTF-8 byte order mark removed).
    const std::vector<std::uint8_t>& Data() const;
    std::string Text() const;
    const std::any& DownloadedContent() const;

    // The final reply's headers in the order received. A name asked for ignores case; several headers of that
    // name are joined with ", ".
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const std::vector<Header>& GetResponseHeaders() const;

private:
    friend class WebRequestAsyncOperation;
    bool MarkSent();
    std::shared_ptr<detail::WebRequestState> state_;
};

}  // namespace engine

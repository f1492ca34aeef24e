#include "engine/net/LoopbackListener.h"

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <deque>
#include <mutex>

#include "engine/net/HttpTexts.h"
#include "engine/net/Url.h"
#include "engine/runtime/Log.h"
#include "net/HttpSyntax.h"

namespace engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// Covers header and body together, since the deadline is set once before the header is read; a
// reply gets a fresh one of the same length.
constexpr auto kReadTimeout = std::chrono::seconds(10);
constexpr auto kDrainTime = std::chrono::seconds(1);
constexpr std::size_t kMaxConnections = 16;
// Requests held while no NextRequest is waiting; one more is answered with 503.
constexpr std::size_t kMaxQueued = 8;

// Keeps order and duplicates and skips empty items: "a=1&&b&c=x=y" gives (a, 1), (b, empty) and
// (c, x=y), because only the first '=' separates.
std::vector<LoopbackRequest::Pair> ParseQuery(std::string_view query) {
    std::vector<LoopbackRequest::Pair> pairs;
    while (!query.empty()) {
        auto amp = query.find('&');
        std::string_view item = query.substr(0, amp);
        if (!item.empty()) {
            auto eq = item.find('=');
            pairs.emplace_back(UnescapeUrl(item.substr(0, eq)), eq == std::string_view::npos
                                                                    ? std::string()
                                                                    : UnescapeUrl(item.substr(eq + 1)));
        }
        // Without this exit npos + 1 would wrap to 0 and the last item would be parsed again
        // without end.
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return pairs;
}

}  // namespace

namespace detail {

class Session;

// State shared by the listener, its thread and the exchanges. The exchanges hold it by shared_ptr,
// so a request may outlive the listener.
struct LoopbackCore : std::enable_shared_from_this<LoopbackCore> {
    LoopbackCore(std::string prefix, std::size_t limit)
        : pathPrefix(std::move(prefix)), maxRequestBytes(limit) {}

    asio::io_context io;
    // Declared after io, so it is destroyed before the context it uses.
    tcp::acceptor acceptor{io};
    const std::string pathPrefix;
    const std::size_t maxRequestBytes;
    std::uint16_t port = 0;  // set before the thread starts

    std::mutex mutex;
    bool running = true;
    // At most one of the two deques is non-empty: Offer queues only when nobody waits, and
    // NextRequest waits only when nothing is queued.
    std::deque<TaskCompletionSource<LoopbackRequest>> waiters;
    std::deque<LoopbackRequest> queued;

    // Weak, because pending handlers and exchanges keep a session alive; this list only serves
    // counting and stopping.
    std::vector<std::weak_ptr<Session>> sessions;  // the listener's thread only

    void Accept();
    void CloseAll();
    // Hands a request to the first waiter, or queues it. False when it can take no more.
    bool Offer(std::shared_ptr<LoopbackExchange> exchange);
    bool Matches(std::string_view path) const;
    bool IsLoopbackHost(std::string_view host) const;
};

// One request together with the right to answer it once. Holding the session keeps the connection
// open while the application prepares its answer and no socket operation is pending.
struct LoopbackExchange {
    std::shared_ptr<LoopbackCore> core;
    std::shared_ptr<Session> session;
    std::string method;
    std::string target;
    std::string path;
    std::vector<LoopbackRequest::Pair> query;
    std::vector<LoopbackRequest::Pair> headers;
    std::string body;
    std::atomic<bool> answered{false};

    ~LoopbackExchange();
};

}  // namespace detail

namespace detail {

// One connection that serves one request: Start, OnHeader, OnRequest, one Reply, then the close.
// Each pending operation captures shared_from_this, which keeps the object alive until its handler
// has run.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, detail::LoopbackCore& core) : stream_(std::move(socket)), core_(core) {}

    // Cannot be part of the constructor, because shared_from_this needs the owning shared_ptr to
    // exist already.
    void Start() {
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(core_.maxRequestBytes));
        stream_.expires_after(kReadTimeout);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                                    self->OnHeader(error, bytes);
                                });
    }

    // Only the first reply is sent; a later call returns without effect.
    void Reply(int status, std::string body, std::string contentType, bool drain = false) {
        if (replied_) return;
        replied_ = true;
        // Shared with the handler, because async_write refers to the message until the write has
        // completed.
        auto response = std::make_shared<http::response<http::string_body>>();
        response->version(11);
        // Beast's result() throws for a code above 999, so a status outside 100 to 999 goes out as
        // 500.
        response->result(static_cast<unsigned>(status >= 100 && status <= 999 ? status : 500));
        response->set(http::field::content_type, contentType);
        response->set(http::field::cache_control, "no-store");
        response->keep_alive(false);
        response->body() = std::move(body);
        // Derives Content-Length from the body, so the body has to be in place first.
        response->prepare_payload();
        stream_.expires_after(kReadTimeout);
        writing_ = true;
        http::async_write(stream_, *response,
                          [self = shared_from_this(), response, drain](beast::error_code error, std::size_t) {
                              self->writing_ = false;
                              if (drain && !error && !self->stopping_) return self->Drain();
                              self->Close();
                          });
    }

    // The listener stops: a reply on its way is finished (the browser gets the page it was sent), then the
    // connection closes; everything else closes now.
    void Stop() {
        // The write handler reads this too and then skips the drain.
        stopping_ = true;
        if (!writing_) Close();
    }

    // Errors are ignored because the socket may be closed already: Stop, a handler and the release
    // of an exchange can each lead here.
    void Close() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.close();
    }

private:
    // A refused request may still be arriving. Closing with unread data would reset the connection and could
    // wipe the refusal before the client reads it, so the rest is read and dropped for a moment first.
    void Refuse(int status, std::string_view why) {
        Log::Warning(std::string(http_text::kListenerBadRequest) + std::string(why));
        Reply(status, std::string(why), "text/plain; charset=utf-8", true);
    }

    // Shutting down only the sending side tells the client that the reply is complete, while its
    // remaining data can still be read.
    void Drain() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        // Set once and not renewed by DrainSome, so a client that keeps sending is cut off after
        // this time.
        stream_.expires_after(kDrainTime);
        DrainSome();
    }

    void DrainSome() {
        stream_.async_read_some(asio::buffer(discard_),
                                [self = shared_from_this()](beast::error_code e, std::size_t) {
                                    if (e) return self->Close();
                                    self->DrainSome();
                                });
    }

    void OnHeader(beast::error_code error, std::size_t bytes) {
        if (error == http::error::header_limit) return Refuse(431, "request header too large");
        // A connection that ended, timed out or was cancelled can take no reply and is just
        // closed; other errors are answered with 400.
        if (error)
            return error == http::error::end_of_stream || error == beast::error::timeout ||
                           error == asio::error::operation_aborted
                       ? Close()
                       : Refuse(400, "malformed request");
        // The header and the body together stay within the limit; a declared length over it is refused
        // before any of the body is read.
        std::size_t left = core_.maxRequestBytes > bytes ? core_.maxRequestBytes - bytes : 0;
        // With a limit of 65536 and a header of 536 bytes, 65000 remain, so a declared 65001 is
        // refused here. A chunked body declares no length and meets body_limit during the read.
        if (parser_->content_length() && *parser_->content_length() > left)
            return Refuse(413, "request too large");
        parser_->body_limit(left);
        http::async_read(
            stream_, buffer_, *parser_,
            [self = shared_from_this()](beast::error_code e, std::size_t) { self->OnRequest(e); });
    }

    void OnRequest(beast::error_code error) {
        if (error == http::error::body_limit) return Refuse(413, "request too large");
        if (error)
            return error == beast::error::timeout || error == asio::error::operation_aborted
                       ? Close()
                       : Refuse(400, "malformed request");
        // The answer may take as long as the application needs, so the read deadline must not go
        // on running.
        stream_.expires_never();
        auto request = parser_->release();
        // Turns away requests sent under another host name that happens to resolve to this
        // machine.
        if (!core_.IsLoopbackHost(request[http::field::host]))
            return Refuse(400, "host is not this listener");

        auto exchange = std::make_shared<detail::LoopbackExchange>();
        exchange->target = std::string(request.target());
        std::string_view target = exchange->target;
        auto question = target.find('?');
        exchange->path = std::string(target.substr(0, question));
        // The exchange has no session yet, so destroying it on this return does not post a Close
        // that would cut off the 404.
        if (!core_.Matches(exchange->path)) return Reply(404, "not found", "text/plain; charset=utf-8");
        if (question != std::string_view::npos) exchange->query = ParseQuery(target.substr(question + 1));
        exchange->method = std::string(request.method_string());
        for (const auto& field : request) {
            exchange->headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        }
        exchange->body = std::move(request.body());
        // The session keeps no pointer back to the exchange, so no ownership cycle arises.
        exchange->session = shared_from_this();
        exchange->core = core_.shared_from_this();
        // A refused offer marks the exchange answered so that its release does not close the busy reply.
        if (!core_.Offer(exchange)) {
            exchange->answered = true;
            exchange.reset();
            Reply(503, "busy", "text/plain; charset=utf-8");
        }
    }

    beast::tcp_stream stream_;
    detail::LoopbackCore& core_;
    // Header and body reads must share this buffer, because the first may already have taken in
    // part of the body.
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    bool replied_ = false;
    bool writing_ = false;
    bool stopping_ = false;
    char discard_[4096] = {};
};

// Dropping the last copy of an unanswered request closes its connection. That can happen on any
// thread, so the close is posted to the listener's.
LoopbackExchange::~LoopbackExchange() {
    if (answered || !session) return;
    asio::post(core->io, [connection = std::move(session)] { connection->Close(); });
}

void LoopbackCore::Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error) {
            // One failed accept does not end the listening; operation_aborted means that CloseAll
            // has closed the acceptor.
            if (error != asio::error::operation_aborted && acceptor.is_open()) Accept();
            return;
        }
        // Finished sessions go first, so that the limit counts live connections only.
        std::erase_if(sessions, [](const std::weak_ptr<Session>& session) { return session.expired(); });
        if (sessions.size() >= kMaxConnections) {
            beast::error_code ignored;
            socket.close(ignored);
        } else {
            auto session = std::make_shared<Session>(std::move(socket), *this);
            sessions.push_back(session);
            session->Start();
        }
        Accept();
    });
}

// Must run on the listener's thread, since sessions has no lock; Stop posts it there.
void LoopbackCore::CloseAll() {
    beast::error_code ignored;
    acceptor.close(ignored);
    for (auto& weak : sessions) {
        if (auto session = weak.lock()) session->Stop();
    }
    sessions.clear();
    // No io.stop(): the run ends by itself once the replies still being written are out (each is bounded by
    // its write time-out).
}

bool LoopbackCore::Offer(std::shared_ptr<LoopbackExchange> exchange) {
    std::optional<TaskCompletionSource<LoopbackRequest>> waiter;
    {
        std::lock_guard lock(mutex);
        if (!running) return false;
        if (waiters.empty()) {
            if (queued.size() >= kMaxQueued) return false;
            queued.push_back(LoopbackRequest(std::move(exchange)));
            return true;
        }
        // Taken out under the lock and completed after it, because a continuation may call
        // NextRequest, which locks the same mutex.
        waiter.emplace(std::move(waiters.front()));
        waiters.pop_front();
    }
    waiter->TrySetResult(LoopbackRequest(std::move(exchange)));  // continuations run here, outside the lock
    return true;
}

// The prefix "/cb/" accepts "/cb/x" and "/cb" but not "/cbx"; the prefix "/cb" accepts all three.
bool LoopbackCore::Matches(std::string_view path) const {
    if (path.starts_with(pathPrefix)) return true;
    // "/signin" is under "/signin/" too.
    return pathPrefix.size() > 1 && pathPrefix.back() == '/' &&
           path == std::string_view(pathPrefix).substr(0, pathPrefix.size() - 1);
}

// The port is required: on port 5000 "LOCALHOST:5000" passes, while "localhost" alone does not.
bool LoopbackCore::IsLoopbackHost(std::string_view host) const {
    std::string suffix = ":" + std::to_string(port);
    if (!host.ends_with(suffix)) return false;
    host.remove_suffix(suffix.size());
    return host == "127.0.0.1" || http_syntax::EqualsIgnoringCase(host, "localhost");
}

}  // namespace detail

// The accessors return references into the shared exchange, valid as long as some LoopbackRequest
// holds it.
const std::string& LoopbackRequest::Method() const {
    return exchange_->method;
}
const std::string& LoopbackRequest::Target() const {
    return exchange_->target;
}
const std::string& LoopbackRequest::Path() const {
    return exchange_->path;
}
const std::vector<LoopbackRequest::Pair>& LoopbackRequest::Query() const {
    return exchange_->query;
}
const std::string& LoopbackRequest::Body() const {
    return exchange_->body;
}

// Case matters here and the first match wins. A name given without '=' yields an empty string, an
// absent one nullopt.
std::optional<std::string> LoopbackRequest::QueryParameter(std::string_view name) const {
    for (const auto& [key, value] : exchange_->query) {
        if (key == name) return value;
    }
    return std::nullopt;
}

std::optional<std::string> LoopbackRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : exchange_->headers) {
        if (http_syntax::EqualsIgnoringCase(key, name)) return value;
    }
    return std::nullopt;
}

// True means that the reply was handed to the listener's thread, not that the client received it.
// The atomic exchange lets one caller through when several answer at once.
bool LoopbackRequest::Respond(LoopbackResponse response) const {
    auto& exchange = *exchange_;
    if (exchange.answered.exchange(true)) return false;
    {
        std::lock_guard lock(exchange.core->mutex);
        if (!exchange.core->running) return false;
    }
    asio::post(exchange.core->io, [session = exchange.session, reply = std::move(response)]() mutable {
        session->Reply(reply.status, std::move(reply.body), std::move(reply.contentType));
    });
    return true;
}

// A missing leading slash is added: "signin/" becomes "/signin/" and an empty prefix becomes "/".
LoopbackListener::LoopbackListener(std::string pathPrefix, std::uint16_t port, std::size_t maxRequestBytes)
    : pathPrefix_(std::move(pathPrefix)), port_(port), maxRequestBytes_(maxRequestBytes) {
    if (pathPrefix_.empty() || pathPrefix_.front() != '/') pathPrefix_.insert(pathPrefix_.begin(), '/');
}

LoopbackListener::~LoopbackListener() {
    Close();
}

// Returns true without effect while running, and can be used again after Stop. core_ is set only
// when every step has succeeded, so a failed bind can be retried.
bool LoopbackListener::Start() {
    if (closed_) return false;
    if (core_) return true;
    auto core = std::make_shared<detail::LoopbackCore>(pathPrefix_, maxRequestBytes_);
    beast::error_code error;
    tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), port_);
    core->acceptor.open(endpoint.protocol(), error);
    // A restarted sign-in binds the same fixed port again at once.
    if (!error) core->acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) core->acceptor.bind(endpoint, error);
    if (!error) core->acceptor.listen(asio::socket_base::max_listen_connections, error);
    // Port 0 lets the system choose, so the real number is read back; Port and the host check
    // depend on it.
    if (!error) core->port = core->acceptor.local_endpoint(error).port();
    if (error) {
        Log::Error(std::string(http_text::kListenerBindFailed) + std::to_string(port_) + ": " +
                   error.message());
        return false;
    }
    // Queued before the thread starts, because io.run() returns at once when it has no work.
    core->Accept();
    core_ = core;
    thread_ = std::thread([core] {
        for (;;) {
            try {
                core->io.run();
                return;
            } catch (const std::exception& exception) {  // from a task continuation; keep serving
                Log::Exception(exception);
            }
        }
    });
    return true;
}

std::uint16_t LoopbackListener::Port() const {
    return core_ ? core_->port : 0;
}

std::string LoopbackListener::Prefix() const {
    return "http://127.0.0.1:" + std::to_string(Port()) + pathPrefix_;
}

// Failures come back as faulted tasks. Several waiting calls are served in the order they were
// made.
Task<LoopbackRequest> LoopbackListener::NextRequest() {
    if (!core_) return Task<LoopbackRequest>::FromError(std::string(http_text::kListenerNotStarted));
    std::unique_lock lock(core_->mutex);
    if (!core_->running) return Task<LoopbackRequest>::FromError(std::string(http_text::kListenerStopped));
    if (!core_->queued.empty()) {
        LoopbackRequest request = std::move(core_->queued.front());
        core_->queued.pop_front();
        lock.unlock();
        TaskCompletionSource<LoopbackRequest> ready;
        ready.TrySetResult(std::move(request));
        return ready.GetTask();
    }
    core_->waiters.emplace_back();
    return core_->waiters.back().GetTask();
}

// Clearing running and emptying both deques under one lock means that no request or waiter can
// slip in afterwards.
void LoopbackListener::Stop() {
    if (!core_) return;
    auto core = std::move(core_);
    std::deque<TaskCompletionSource<LoopbackRequest>> waiters;
    std::deque<LoopbackRequest> queued;
    {
        std::lock_guard lock(core->mutex);
        core->running = false;
        waiters.swap(core->waiters);
        queued.swap(core->queued);
    }
    queued.clear();  // their connections close unanswered
    asio::post(core->io, [core] { core->CloseAll(); });
    if (thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();  // stopped from a continuation on its own thread; it ends after this handler
    } else if (thread_.joinable()) {
        thread_.join();
    }
    // Faulted last and without the lock, because their continuations may call back into this
    // listener.
    for (auto& waiter : waiters) waiter.TrySetException(std::string(http_text::kListenerStopped));
}

void LoopbackListener::Close() {
    Stop();
    closed_ = true;
}

}  // namespace engine

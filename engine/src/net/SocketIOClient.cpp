// Asio's inlined scheduler trips -Wnull-dereference at -O2: a false alarm inside Boost, silenced for this
// file.
#pragma GCC diagnostic ignored "-Wnull-dereference"

#include "engine/net/SocketIOClient.h"

#include <algorithm>
#include <atomic>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <cctype>
#include <cmath>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <unordered_map>

#include "engine/net/SocketIOTexts.h"
#include "engine/runtime/Log.h"
#include "net/SocketIOProtocol.h"
#include "net/WebSocketTransport.h"

namespace engine {

namespace net = boost::asio;
namespace texts = socketio_texts;
using socketio::error_code;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kGracefulCloseLimit = std::chrono::seconds(1);
// Longer than the graceful close, so the network thread normally ends by itself before Stop forces
// it.
constexpr auto kStopLimit = std::chrono::seconds(3);
constexpr std::size_t kWriteBatchBytes = 256u << 10;  // emits queued meanwhile share a write up to this size

void LogInfo(std::string_view text) {
    Log::Info(std::string(texts::kLogPrefix) + std::string(text));
}
void LogWarning(std::string_view text) {
    Log::Warning(std::string(texts::kLogPrefix) + std::string(text));
}
void LogError(std::string_view text) {
    Log::Error(std::string(texts::kLogPrefix) + std::string(text));
}

// A server URL in pieces. The scheme decides tls and the default port, and query is kept without
// its '?'.
struct Address {
    bool tls = false;
    std::string host;  // without brackets
    std::string port;
    std::string path;
    std::string query;
};

// Returns nullopt and puts the cause into error when the URL cannot be used. After the scheme,
// "host:8443/x?a=1#f" gives host "host", port "8443", path "/x" and query "a=1"; the fragment is
// dropped.
std::optional<Address> ParseAddress(std::string_view url, std::string& error) {
    Address address;
    auto schemeEnd = url.find("://");
    // Without "://" the scheme stays empty and is refused below, so schemeEnd + 3 is computed only
    // when the separator was found.
    std::string scheme(schemeEnd == std::string_view::npos ? std::string_view() : url.substr(0, schemeEnd));
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme == "ws" || scheme == "http") {
        address.port = "80";
    } else if (scheme == "wss" || scheme == "https") {
        address.tls = true;
        address.port = "443";
    } else {
        error = "the scheme must be ws, wss, http or https";
        return std::nullopt;
    }
    std::string_view rest = url.substr(schemeEnd + 3);
    rest = rest.substr(0, rest.find('#'));
    // A '?' ends the authority too, so a query that follows the host without a path is still split
    // off.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?"));
    std::string_view tail = rest.substr(authority.size());
    std::string_view portText;
    // An IPv6 address contains colons itself, so the port is looked for only after the closing
    // bracket.
    if (!authority.empty() && authority.front() == '[') {
        auto close = authority.find(']');
        if (close == std::string_view::npos) {
            error = "unclosed IPv6 address";
            return std::nullopt;
        }
        address.host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after.front() == ':')
            portText = after.substr(1);
        else if (!after.empty()) {
            error = "unexpected text after the host";
            return std::nullopt;
        }
    } else {
        auto colon = authority.rfind(':');
        address.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    }
    // An '@' would mean user information in the URL, which is refused instead of becoming part of
    // the host name.
    if (address.host.empty() || address.host.find('@') != std::string::npos) {
        error = "missing or unsupported host";
        return std::nullopt;
    }
    // A colon with nothing after it keeps the scheme's default port.
    if (!portText.empty()) {
        unsigned long port = 0;
        for (char c : portText) {
            // Testing port before each digit keeps it at 655359 or below, so a long run of digits
            // is refused and cannot overflow. A value such as 65536 leaves the loop and is caught
            // by the check after it.
            if (c < '0' || c > '9' || port > 65535) {
                error = "invalid port";
                return std::nullopt;
            }
            port = port * 10 + static_cast<unsigned long>(c - '0');
        }
        if (port == 0 || port > 65535) {
            error = "invalid port";
            return std::nullopt;
        }
        // Written back from the number, which removes leading zeros: "0080" becomes "80".
        address.port = std::to_string(port);
    }
    auto question = tail.find('?');
    address.path = std::string(tail.substr(0, question));
    if (question != std::string_view::npos) address.query = std::string(tail.substr(question + 1));
    return address;
}

// RFC 3986 escaping of a query name or value: unreserved characters kept, every other byte percent-encoded.
std::string EscapeQuery(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned, since isalnum is undefined for negative values and c >> 4 must stay
    // between 0 and 15.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // The high four bits give the first digit and the low four the second: '/' is 0x2F and
            // becomes "%2F".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Completes an emit's task exactly once. Dropped unfinished (its handler destroyed when the network thread
// stops) it faults the task, so no caller waits forever.
class EmitCompletion {
public:
    // An empty completion belongs to frames nobody waits for, such as the answer to a ping;
    // Succeed and Fail then do nothing.
    EmitCompletion() = default;
    explicit EmitCompletion(TaskCompletionSource<void> source) : source_(std::move(source)) {}
    // A moved-from optional still counts as filled, so exchange is used to empty it; otherwise the
    // destructor of other would try to fault a task that now belongs here.
    EmitCompletion(EmitCompletion&& other) noexcept : source_(std::exchange(other.source_, std::nullopt)) {}
    // A completion still pending in this object is faulted before it is replaced, so its caller
    // does not wait forever.
    EmitCompletion& operator=(EmitCompletion&& other) noexcept {
        if (this != &other) {
            Fail(texts::kClientClosed);
            source_ = std::exchange(other.source_, std::nullopt);
        }
        return *this;
    }
    ~EmitCompletion() { Fail(texts::kClientClosed); }

    // source_ is emptied before the task completes, so a second call and the destructor find
    // nothing left to do.
    void Succeed() {
        if (source_) std::exchange(source_, std::nullopt)->TrySetResult();
    }
    void Fail(std::string_view why) {
        if (source_) std::exchange(source_, std::nullopt)->TrySetException(std::string(why));
    }

private:
    std::optional<TaskCompletionSource<void>> source_;
};

}  // namespace

// The client's working part, owned jointly by SocketIOClient and the network thread. Connect,
// Disconnect, Emit and Stop post their work to io_, so the connection state is used on one thread
// and needs no lock. Supervise calls RunConnection once for each attempt. Incoming frames pass
// through HandleFrame, HandleMessage and Dispatch to the handlers; outgoing ones pass through
// Send, WriteNext and Written.
class SocketIOClient::Core : public std::enable_shared_from_this<Core> {
public:
    Core(std::string url, SocketIOOptions options);

    void Start();
    void Stop();

    void AddConnected(ConnectedHandler handler) { Add(connectedHandlers_, std::move(handler)); }
    void AddError(ReasonHandler handler) { Add(errorHandlers_, std::move(handler)); }
    void AddDisconnected(ReasonHandler handler) { Add(disconnectedHandlers_, std::move(handler)); }
    void AddAny(AnyHandler handler);
    void SetEvent(const std::string& name, EventHandler handler);

    void Connect();
    void Disconnect();
    bool Connected() const { return connected_.load(); }
    Task<void> Emit(std::string name, Json args);

private:
    // An entry of a connection's write queue: a frame with the completion of its emit, or a marker
    // for the close.
    struct Outgoing {
        std::string frame;
        EmitCompletion done;
        bool close = false;  // the WebSocket close handshake instead of a frame
    };

    // One connection attempt and, when it succeeds, the connection's life. Network thread only.
    struct Connection : std::enable_shared_from_this<Connection> {
        explicit Connection(net::io_context& io) : timer(io), watchdog(io) {}
        std::unique_ptr<socketio::WebSocketTransport> transport;
        net::steady_timer timer;  // the connect time-out, later the graceful close's limit
        net::steady_timer watchdog;
        bool engineOpen = false;
        bool connected = false;  // the server accepted our CONNECT
        bool closing = false;    // a graceful close is under way: nothing more is queued
        bool ending = false;     // aborted: only completions are left to run
        bool manual = false;     // ended by Disconnect() or the client's destruction
        bool rejected = false;   // the server sent a connect error
        // The first reason given is kept. RunConnection takes an empty one as the sign of an end
        // that this side did not cause.
        std::string reason;
        std::chrono::milliseconds heartbeat{0};  // pingInterval + pingTimeout
        // Start of the current heartbeat period, set by the open packet and moved on by each ping.
        Clock::time_point lastPing;
        // Frames not yet handed to the transport. Once closing is set, nothing is added behind the
        // close marker.
        std::deque<Outgoing> queue;
        // True while the transport has a write or a close under way; WriteNext does not start
        // another meanwhile.
        bool writing = false;
    };

    // What Supervise needs for its next step: wasConnected resets its attempt count, and a false
    // retry ends the loop.
    struct Outcome {
        bool wasConnected = false;
        bool retry = true;
    };

    // Handlers are held by shared pointer, so copying a list copies no function objects.
    template <typename Handler>
    using HandlerList = std::vector<std::shared_ptr<const Handler>>;

    template <typename Handler>
    void Add(HandlerList<Handler>& list, Handler handler) {
        if (!handler) return;
        std::lock_guard lock(handlersMutex_);
        list.push_back(std::make_shared<const Handler>(std::move(handler)));
    }
    // Calls the handlers in the order they were added, on a copy taken under the lock. A handler
    // may therefore register another without a deadlock; the new one is first called at the next
    // notification. Nothing is reported once the client is stopping.
    template <typename Handler, typename... Args>
    void Notify(const HandlerList<Handler>& list, const Args&... args) {
        if (stopping_) return;
        HandlerList<Handler> copy;
        {
            std::lock_guard lock(handlersMutex_);
            copy = list;
        }
        for (const auto& handler : copy) Guarded([&] { (*handler)(args...); });
    }
    // An exception that left a handler would leave io_.run() as well and terminate the process,
    // because the network thread does not catch it. It is logged here, and the next handler still
    // runs.
    template <typename Body>
    static void Guarded(Body&& body) {
        try {
            body();
        } catch (const std::exception& error) {
            LogError(std::string(texts::kLogHandlerFailed) + error.what());
        } catch (...) {
            LogError(std::string(texts::kLogHandlerFailed) + "unknown exception");
        }
    }

    // Hands work to the network thread from any thread; a read paused for a stream gives way to it.
    template <typename Work>
    void Post(Work&& work) {
        // Posted before the wake-up, so the work is already queued when a paused read gives way.
        net::post(io_, std::forward<Work>(work));
        pause_->Wake();
    }

    net::awaitable<void> Supervise();
    net::awaitable<Outcome> RunConnection();
    net::awaitable<void> Watchdog(std::shared_ptr<Connection> connection);
    void HandleFrame(const std::shared_ptr<Connection>& connection, std::string_view frame);
    void HandleMessage(const std::shared_ptr<Connection>& connection, std::string_view text);
    void Dispatch(Json& data);
    void Send(const std::shared_ptr<Connection>& connection, std::string frame, EmitCompletion done = {});
    void WriteNext(const std::shared_ptr<Connection>& connection);
    void Written(const std::shared_ptr<Connection>& connection, error_code ec, bool close);
    void Fail(Connection& connection, std::string_view reason);
    void FailQueued(Connection& connection);
    void CloseGracefully(const std::shared_ptr<Connection>& connection, std::string_view reason);
    std::chrono::milliseconds Backoff(int attempt);
    std::string Describe(const error_code& ec) const;

    net::io_context io_;  // first member: destroyed last, after everything that uses it
    // Keeps io_.run() from returning while there is no connection; Stop releases it.
    std::optional<net::executor_work_guard<net::io_context::executor_type>> work_;
    std::thread thread_;
    // Fulfilled when io_.run() has returned. Stop waits on it because std::thread::join has no
    // time limit.
    std::promise<void> finished_;
    std::future<void> finishedFuture_ = finished_.get_future();

    const SocketIOOptions options_;
    // Empty when the URL could not be parsed; addressError_ then holds the cause, which Connect
    // reports.
    std::optional<Address> address_;
    std::string addressError_;
    socketio::WebSocketTarget target_;
    std::string where_;  // host:port, for logs (the query may carry secrets)
    // Encoded once and sent on each new connection. If that is impossible, connectFrameError_ is
    // filled and HandleFrame ends the attempt when the open packet arrives.
    std::string connectFrame_;
    std::string connectFrameError_;
    std::unique_ptr<net::ssl::context> tls_;
    // Woken with each piece of work posted from another thread, so that a paused read gives way to it.
    const std::shared_ptr<socketio::StreamPause> pause_ = std::make_shared<socketio::StreamPause>();

    // Written on the network thread and read by Connected() from any thread, hence atomic.
    std::atomic<bool> connected_{false};

    // Guards the handler lists and the event map, which callers change while the network thread
    // reads them.
    std::mutex handlersMutex_;
    HandlerList<ConnectedHandler> connectedHandlers_;
    HandlerList<ReasonHandler> errorHandlers_;
    HandlerList<ReasonHandler> disconnectedHandlers_;
    // Replaced whole when one is added, so that each event takes the list with one reference count.
    std::shared_ptr<const HandlerList<AnyHandler>> anyHandlers_ = std::make_shared<HandlerList<AnyHandler>>();
    std::unordered_map<std::string, std::shared_ptr<const EventHandler>> eventHandlers_;

    // Network thread only.
    bool wantConnected_ = false;
    // True while Supervise runs, so that Connect does not start a second loop beside it.
    bool supervising_ = false;
    bool stopping_ = false;
    unsigned epoch_ = 0;  // counts Connect() calls that followed a Disconnect()
    net::steady_timer retryTimer_{io_};
    std::shared_ptr<Connection> current_;
    std::mt19937 random_{std::random_device{}()};
    // This flag and the next two let their warnings through once in the client's life, so that a
    // busy server does not flood the log.
    bool ackLogged_ = false;
    bool binaryLogged_ = false;
    bool namespaceLogged_ = false;
};

// A bad URL or an auth map that cannot be encoded does not throw here. The cause is stored and
// reported once a connection is asked for.
SocketIOClient::Core::Core(std::string url, SocketIOOptions options) : options_(std::move(options)) {
    address_ = ParseAddress(url, addressError_);
    if (address_) {
        if (!address_->path.empty() && address_->path != "/") LogWarning(texts::kLogPathIgnored);
        where_ = address_->host + ":" + address_->port;
        target_.tls = address_->tls;
        target_.host = address_->host;
        target_.port = address_->port;
        // The request path comes from the options alone; a path in the URL was only warned about
        // above.
        std::string path = options_.path.empty() ? "/socket.io/" : options_.path;
        if (path.front() != '/') path.insert(path.begin(), '/');
        // EIO=4 names the Engine.IO protocol revision, and transport=websocket skips the usual
        // start with HTTP polling.
        target_.target = path + "?EIO=4&transport=websocket";
        // The URL's own query is appended as written, while names and values from the options are
        // raw text and get escaped.
        if (!address_->query.empty()) target_.target += "&" + address_->query;
        for (const auto& [name, value] : options_.query)
            target_.target += "&" + EscapeQuery(name) + "=" + EscapeQuery(value);
        target_.headers = options_.extraHeaders;
    }
    try {
        connectFrame_ = socketio::EncodeConnect(options_.auth);
    } catch (const std::exception& error) {
        connectFrameError_ = std::string("the auth map cannot be written as JSON: ") + error.what();
    }
    if (connectFrame_.size() > options_.maxOutgoingFrameSize)
        connectFrameError_ = "the auth map is larger than maxOutgoingFrameSize";
    if (address_ && address_->tls) {
        tls_ = std::make_unique<net::ssl::context>(net::ssl::context::tls_client);
        error_code ec;
        tls_->set_default_verify_paths(ec);
        if (ec) LogWarning("cannot load the system certificate store: " + ec.message());
        if (!options_.extraCertificatesFile.empty()) {
            // Adds to the system's certificates and does not replace them.
            tls_->load_verify_file(options_.extraCertificatesFile, ec);
            if (ec) LogError("cannot load " + options_.extraCertificatesFile + ": " + ec.message());
        }
    }
}

// Separate from the constructor, because shared_from_this works only once the owning shared_ptr
// exists. The thread keeps that pointer, so the core lives at least until run() has returned.
void SocketIOClient::Core::Start() {
    // Must be in place before the thread starts, or run() would find no work and return at once.
    work_.emplace(io_.get_executor());
    thread_ = std::thread([self = shared_from_this()] {
        self->io_.run();
        self->finished_.set_value();
    });
}

// Asks for a graceful close, waits up to kStopLimit and then stops io_ by force. Since stopping_
// is set first, the disconnected handlers are not called for this close.
void SocketIOClient::Core::Stop() {
    Post([this] {
        stopping_ = true;
        wantConnected_ = false;
        retryTimer_.cancel();
        if (current_) CloseGracefully(current_, texts::kClientDisconnect);
        // With the guard gone, run() returns once the close, the timers and Supervise are done.
        work_.reset();
    });
    // A handler may destroy the client. It runs on the network thread, which cannot join itself.
    if (std::this_thread::get_id() == thread_.get_id()) {
        LogWarning(texts::kLogDestroyedOnOwnThread);
        thread_.detach();  // the thread holds the core and ends once the close is done
        return;
    }
    // Handlers left behind by a forced stop are destroyed without running, and their
    // EmitCompletions then fault the waiting tasks.
    if (finishedFuture_.wait_for(kStopLimit) != std::future_status::ready) io_.stop();
    thread_.join();
}

// An event name has one handler: a new one replaces the old, and an empty one removes it, which is
// how Off works. A Dispatch that already holds the old handler can still finish with it.
void SocketIOClient::Core::SetEvent(const std::string& name, EventHandler handler) {
    std::lock_guard lock(handlersMutex_);
    if (handler)
        eventHandlers_[name] = std::make_shared<const EventHandler>(std::move(handler));
    else
        eventHandlers_.erase(name);
}

void SocketIOClient::Core::Connect() {
    Post([this] {
        if (stopping_) return;
        if (!address_) {
            LogError(std::string(texts::kLogBadUrl) + addressError_);
            Notify(errorHandlers_, std::string(texts::kLogBadUrl) + addressError_);
            return;
        }
        // Repeating Connect without a Disconnect in between leaves epoch_ alone and so does not
        // reset the growing delays.
        if (!wantConnected_) {
            wantConnected_ = true;
            ++epoch_;
        }
        // A loop still winding down after Disconnect finds wantConnected_ true again and a new
        // epoch_, and carries on by itself.
        if (supervising_) return;
        supervising_ = true;
        net::co_spawn(io_, Supervise(), net::detached);
    });
}

void SocketIOClient::Core::Disconnect() {
    Post([this] {
        wantConnected_ = false;
        // Wakes a Supervise that is waiting between two attempts; it then sees wantConnected_
        // false and ends.
        retryTimer_.cancel();
        if (current_) CloseGracefully(current_, texts::kClientDisconnect);
    });
}

// Encoding and the size check happen on the caller's thread, so bad input gives a faulted task at
// once. Otherwise the task completes when the frame has been written, which does not mean that the
// server has handled it.
Task<void> SocketIOClient::Core::Emit(std::string name, Json args) {
    if (!args.is_array()) return Task<void>::FromError(std::string(texts::kArgsNotArray));
    std::string frame;
    try {
        frame = socketio::EncodeEvent(name, args);
    } catch (const std::exception& error) {
        return Task<void>::FromError(std::string(texts::kInvalidPayload) + error.what());
    }
    if (frame.size() > options_.maxOutgoingFrameSize) {
        LogWarning(std::string(texts::kLogFrameTooLarge) + std::to_string(frame.size()) + " > " +
                   std::to_string(options_.maxOutgoingFrameSize) + " bytes");
        return Task<void>::FromError(std::string(texts::kFrameTooLarge));
    }
    TaskCompletionSource<void> source;
    Task<void> task = source.GetTask();
    // The completion travels inside the posted work. If that work is destroyed without running,
    // the completion's destructor faults the task.
    Post([this, frame = std::move(frame), done = EmitCompletion(source)]() mutable {
        // The connection is judged when the work runs, not when Emit was called. Without an
        // accepted connection the emit fails; it is not kept for the next one.
        auto connection = current_;
        if (!connection || !connection->connected || connection->closing || connection->ending)
            return done.Fail(texts::kNotConnected);
        Send(connection, std::move(frame), std::move(done));
    });
    return task;
}

// Runs attempt after attempt until the client no longer wants a connection or retrying is ruled
// out. attempt counts the retries since the last accepted connection or the last fresh Connect.
net::awaitable<void> SocketIOClient::Core::Supervise() {
    int attempt = 0;
    unsigned epoch = epoch_;
    while (wantConnected_ && !stopping_) {
        if (epoch != epoch_) {
            epoch = epoch_;
            attempt = 0;
        }
        Outcome outcome = co_await RunConnection();
        if (stopping_ || !wantConnected_) break;
        if (epoch != epoch_) continue;  // Disconnect() and Connect() meanwhile: start afresh
        if (!outcome.retry || !options_.reconnection) {
            wantConnected_ = false;
            break;
        }
        if (outcome.wasConnected) attempt = 0;
        // With a limit of 2, the first three failures find attempt at 0, 1 and 2, and the third
        // gives up: one try and two retries. A negative limit means no limit.
        if (options_.reconnectionAttempts >= 0 && attempt >= options_.reconnectionAttempts) {
            wantConnected_ = false;
            LogWarning(texts::kReconnectFailed);
            Notify(errorHandlers_, std::string(texts::kReconnectFailed));
            break;
        }
        auto wait = Backoff(attempt++);
        LogInfo(std::string(texts::kLogReconnecting) + std::to_string(wait.count()) + " ms");
        retryTimer_.expires_after(wait);
        // Receiving the error here keeps a cancelled wait from throwing; the loop condition then
        // decides whether to go on.
        error_code ec;
        co_await retryTimer_.async_wait(net::redirect_error(net::use_awaitable, ec));
    }
    supervising_ = false;
}

// Makes one attempt and, if it succeeds, reads until the connection ends. Failures do not return
// early but fall through to the clean-up at the end, so the outcome is reported in one place.
net::awaitable<SocketIOClient::Core::Outcome> SocketIOClient::Core::RunConnection() {
    auto connection = std::make_shared<Connection>(io_);
    connection->transport = target_.tls ? socketio::MakeTlsWebSocketTransport(io_, *tls_, pause_)
                                        : socketio::MakePlainWebSocketTransport(io_, pause_);
    current_ = connection;
    connection->timer.expires_after(options_.connectTimeout);
    // This limit covers the WebSocket opening, the open packet and the server's acceptance
    // together. The test of connected handles an expiry that was already queued when the
    // acceptance cancelled the timer.
    connection->timer.async_wait([this, connection](error_code ec) {
        if (!ec && !connection->connected) Fail(*connection, texts::kConnectTimeout);
    });

    error_code ec = co_await connection->transport->Open(target_);
    if (ec) {
        Fail(*connection, "websocket error: " + Describe(ec));
    } else {
        // Capturing by reference works because the sink and all it refers to live in this
        // coroutine's frame while Read is awaited.
        const socketio::WebSocketTransport::MessageSink sink = [&](std::string_view message, bool text) {
            // Messages still delivered after one of them has ended the connection are dropped.
            if (connection->ending) return;
            if (!text) {
                if (!std::exchange(binaryLogged_, true)) LogWarning(texts::kLogBinaryIgnored);
            } else {
                HandleFrame(connection, message);
            }
        };
        while (!connection->ending) {
            ec = co_await connection->transport->Read(sink);
            if (ec) {
                bool closed = socketio::IsClosed(ec);
                // Has to be read before Fail, which fills in an empty reason.
                bool unexpected = connection->reason.empty();  // not the echo of our own abort or close
                Fail(*connection, connection->connected
                                      ? (closed ? texts::kTransportClose : texts::kTransportError)
                                      : "websocket error: " + Describe(ec));
                if (unexpected && !closed)
                    LogWarning(std::string(texts::kTransportError) + ": " + Describe(ec));
                break;
            }
        }
    }

    // Cancelling lets the pending time-out handler and the Watchdog finish; both hold the
    // connection alive.
    connection->timer.cancel();
    connection->watchdog.cancel();
    FailQueued(*connection);
    if (current_ == connection) current_.reset();
    Outcome outcome{connection->connected, !connection->rejected};
    // An accepted connection ends with the disconnected handlers and a failed attempt with the
    // error handlers. An attempt given up through Disconnect reaches neither.
    if (connection->connected) {
        LogInfo(std::string(texts::kLogDisconnected) + connection->reason);
        Notify(disconnectedHandlers_, connection->reason);
    } else if (!connection->manual) {
        LogWarning(std::string(texts::kLogConnectFailed) + connection->reason);
        Notify(errorHandlers_, connection->reason);
    }
    co_return outcome;
}

// Ends the connection when no ping arrives within the heartbeat. A ping only moves lastPing and
// leaves the timer alone, so the loop checks again on waking. With a heartbeat of 45 s and a ping
// at 25 s, the timer wakes at 45 s, finds the deadline at 70 s and waits on.
net::awaitable<void> SocketIOClient::Core::Watchdog(std::shared_ptr<Connection> connection) {
    while (!connection->ending) {
        connection->watchdog.expires_at(connection->lastPing + connection->heartbeat);
        error_code ec;
        co_await connection->watchdog.async_wait(net::redirect_error(net::use_awaitable, ec));
        if (ec || connection->ending) break;
        if (Clock::now() >= connection->lastPing + connection->heartbeat) {
            LogWarning(std::string(texts::kPingTimeout));
            Fail(*connection, texts::kPingTimeout);
        }
    }
}

// Handles the Engine.IO layer, where the first character is the packet type and the rest its body.
// Until a valid open packet has arrived, a non-empty frame of another kind ends the connection.
void SocketIOClient::Core::HandleFrame(const std::shared_ptr<Connection>& connection,
                                       std::string_view frame) {
    using socketio::EnginePacket;
    if (frame.empty()) return LogWarning(std::string(texts::kLogMalformed) + "empty frame");
    auto type = static_cast<EnginePacket>(frame.front());
    std::string_view body = frame.substr(1);
    if (!connection->engineOpen) {
        std::string error = "expected the open packet";
        auto open = type == EnginePacket::Open ? socketio::ParseOpen(body, error) : std::nullopt;
        if (!open) {
            LogWarning(std::string(texts::kHandshakeFailed) + ": " + error);
            return Fail(*connection, texts::kHandshakeFailed);
        }
        if (!connectFrameError_.empty()) {
            LogError(connectFrameError_);
            // The auth map would fail in the same way on each attempt, so marking the connection
            // rejected keeps Supervise from retrying.
            connection->rejected = true;
            return Fail(*connection, connectFrameError_);
        }
        connection->engineOpen = true;
        connection->heartbeat = open->pingInterval + open->pingTimeout;
        // Set before the Watchdog starts, because its first deadline is counted from here.
        connection->lastPing = Clock::now();
        net::co_spawn(io_, Watchdog(connection), net::detached);
        // The connection does not count as connected yet; that waits for the server's answer in
        // HandleMessage.
        return Send(connection, connectFrame_);
    }
    switch (type) {
        case EnginePacket::Ping:
            connection->lastPing = Clock::now();
            // "3" is the Engine.IO pong, which the server expects in answer to its ping.
            return Send(connection, "3");
        case EnginePacket::Message:
            return HandleMessage(connection, body);
        case EnginePacket::Close:
            return Fail(*connection, texts::kTransportClose);
        case EnginePacket::Pong:
        case EnginePacket::Upgrade:
        case EnginePacket::Noop:
            return;
        case EnginePacket::Open:
            return LogWarning(std::string(texts::kLogMalformed) + "a second open packet");
    }
    // Reached when the character matches no enumerator, which the cast above allows.
    LogWarning(std::string(texts::kLogMalformed) + "unknown Engine.IO packet type");
}

// Handles the Socket.IO packet inside an Engine.IO message. A malformed one is logged by its size,
// without its content, and skipped; the connection goes on.
void SocketIOClient::Core::HandleMessage(const std::shared_ptr<Connection>& connection,
                                         std::string_view text) {
    using socketio::PacketType;
    std::string error;
    auto packet = socketio::ParsePacket(text, error);
    if (!packet) {
        return LogWarning(std::string(texts::kLogMalformed) + error + " (" + std::to_string(text.size()) +
                          " bytes)");
    }
    if (packet->nsp != "/") {
        if (!std::exchange(namespaceLogged_, true)) LogWarning(texts::kLogOtherNamespace);
        return;
    }
    switch (packet->type) {
        case PacketType::Connect:
            // A repeated acceptance is ignored, so the connected handlers run once for each
            // connection.
            if (connection->connected || connection->closing) return;
            connection->connected = true;
            connection->timer.cancel();
            connected_ = true;
            LogInfo(std::string(texts::kLogConnected) + where_);
            return Notify(connectedHandlers_);
        case PacketType::ConnectError:
            // A refusal by the server makes Outcome::retry false, so there is no automatic
            // reconnection after it.
            connection->rejected = true;
            return Fail(*connection, socketio::ConnectErrorText(packet->data));
        case PacketType::Disconnect:
            // Unlike a connect error this leaves rejected false, so Supervise may connect again.
            return Fail(*connection, texts::kServerDisconnect);
        case PacketType::Event:
            if (!connection->connected) {
                return LogWarning(std::string(texts::kLogMalformed) +
                                  "an event before the connection was accepted");
            }
            // The event is still delivered; only the acknowledgement the server asked for is not
            // sent.
            if (packet->ackId && !std::exchange(ackLogged_, true))
                LogWarning(std::string(texts::kLogAckIgnored) + packet->data[0].get<std::string>() + ")");
            return Dispatch(packet->data);
        case PacketType::Ack:
        case PacketType::BinaryAck:
            if (!std::exchange(ackLogged_, true)) LogWarning(std::string(texts::kLogAckIgnored) + "none)");
            return;
        case PacketType::BinaryEvent:
            if (!std::exchange(binaryLogged_, true)) LogWarning(texts::kLogBinaryIgnored);
            return;
    }
}

// Builds a new list and swaps the pointer, so a Dispatch that took the old list goes on with it
// undisturbed.
void SocketIOClient::Core::AddAny(AnyHandler handler) {
    if (!handler) return;
    std::lock_guard lock(handlersMutex_);
    auto list = std::make_shared<HandlerList<AnyHandler>>(*anyHandlers_);
    list->push_back(std::make_shared<const AnyHandler>(std::move(handler)));
    anyHandlers_ = std::move(list);
}

// Expects an array that starts with the event name: ["chat", "hi"] becomes the name "chat" and the
// arguments ["hi"]. The array is taken apart in place, so the caller must not use it as a packet
// afterwards. The handlers for any event run before the named one.
void SocketIOClient::Core::Dispatch(Json& data) {
    if (stopping_) return;
    std::string name = std::move(data[0].get_ref<std::string&>());
    data.erase(data.begin());  // what is left is the argument array
    std::shared_ptr<const HandlerList<AnyHandler>> any;
    std::shared_ptr<const EventHandler> named;
    {
        // Only the pointers are fetched under the lock. The handlers run without it and may call
        // On, Off or OnAny, and a handler removed meanwhile stays alive for this event.
        std::lock_guard lock(handlersMutex_);
        any = anyHandlers_;
        if (auto it = eventHandlers_.find(name); it != eventHandlers_.end()) named = it->second;
    }
    const Json& args = data;
    for (const auto& handler : *any) Guarded([&] { (*handler)(name, args); });
    if (named) Guarded([&] { (*named)(args); });
}

// Frames leave in the order of these calls. While a write is under way they collect in the queue,
// and Written starts the next batch.
void SocketIOClient::Core::Send(const std::shared_ptr<Connection>& connection, std::string frame,
                                EmitCompletion done) {
    if (connection->ending || connection->closing) return done.Fail(texts::kConnectionLost);
    connection->queue.push_back(Outgoing{std::move(frame), std::move(done)});
    if (!connection->writing) WriteNext(connection);
}

// Everything queued up to the next close goes out in one write; the tasks complete when it is written.
void SocketIOClient::Core::WriteNext(const std::shared_ptr<Connection>& connection) {
    if (connection->writing || connection->queue.empty()) return;
    connection->writing = true;
    std::weak_ptr<Connection> weak = connection;
    auto& queue = connection->queue;
    // The marker reaches the front only when the frames before it have been written, so the close
    // handshake cannot overtake an emit.
    if (queue.front().close) {
        queue.pop_front();
        return connection->transport->Close([this, weak](error_code ec) { Written(weak.lock(), ec, true); });
    }
    std::vector<std::string_view> frames;
    auto completions = std::make_shared<std::vector<EmitCompletion>>();
    std::size_t bytes = 0;
    for (auto& item : queue) {
        // The first frame is taken whatever its size, or one above the limit would never leave.
        // Frames of 200000 and 100000 bytes go out in two writes, since together they exceed
        // 262144.
        if (item.close || (!frames.empty() && bytes + item.frame.size() > kWriteBatchBytes)) break;
        frames.push_back(item.frame);
        completions->push_back(std::move(item.done));
        bytes += item.frame.size();
    }
    // The transport copies the frames, and the tasks ride with the write: destroyed unrun (the network
    // thread stopped) they fault, and the connection is not kept alive for them.
    connection->transport->Write(frames, [this, weak, completions](error_code ec) {
        for (auto& completion : *completions)
            ec ? completion.Fail(texts::kConnectionLost) : completion.Succeed();
        Written(weak.lock(), ec, false);
    });
    // The entries may go only after Write has copied the frames, because the views point into
    // their strings.
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(frames.size()));
}

// A null connection means that it was released while the write was under way. After a success the
// next batch starts, which may be the close marker.
void SocketIOClient::Core::Written(const std::shared_ptr<Connection>& connection, error_code ec, bool close) {
    if (!connection) return;
    connection->writing = false;
    if (ec) {
        if (!close) Fail(*connection, texts::kTransportError);
        return FailQueued(*connection);
    }
    if (!connection->ending) WriteNext(connection);
}

// Ends a connection at once and may be called repeatedly: the first reason stays and the abort
// happens once. The handlers are not told here; RunConnection does that after its read loop.
void SocketIOClient::Core::Fail(Connection& connection, std::string_view reason) {
    if (connection.reason.empty()) connection.reason = std::string(reason);
    if (connection.ending) return;
    connection.ending = true;
    // A connection that is no longer the current one must not clear the flag of its successor.
    if (connection.connected && current_.get() == &connection) connected_ = false;
    connection.transport->Abort();
    connection.timer.cancel();
    connection.watchdog.cancel();
}

void SocketIOClient::Core::FailQueued(Connection& connection) {
    // The frames being written are not queued any more: their write's completion reports them.
    for (auto& item : connection.queue) item.done.Fail(texts::kConnectionLost);
    connection.queue.clear();
}

// Lets the emits already queued go out, then the Socket.IO disconnect packet, then the WebSocket
// close. An attempt not yet accepted has nothing to finish and is aborted.
void SocketIOClient::Core::CloseGracefully(const std::shared_ptr<Connection>& connection,
                                           std::string_view reason) {
    if (connection->ending || connection->closing) return;
    connection->manual = true;
    if (connection->reason.empty()) connection->reason = std::string(reason);
    if (!connection->connected) return Fail(*connection, reason);
    connected_ = false;
    connection->queue.push_back(Outgoing{socketio::EncodeDisconnect(), {}});
    connection->queue.push_back(Outgoing{{}, {}, true});
    // Set after the two entries were added directly; from here on Send refuses, so nothing can
    // follow the marker.
    connection->closing = true;
    if (!connection->writing) WriteNext(connection);
    // The timer is free for this, as its connect time-out was cancelled on acceptance. A server
    // that does not answer the close is cut off when it expires.
    connection->timer.expires_after(kGracefulCloseLimit);
    connection->timer.async_wait([this, connection](error_code ec) {
        if (!ec) Fail(*connection, connection->reason);
    });
}

// Doubles the delay with each attempt and then shifts it at random, so that many clients do not
// return together. With a delay of 1000 ms, attempt 2 and factor 0.5, the base is 4000 ms: a draw
// of 0.35 gives a deviation of 700 and, as 3 is odd, 4700 ms; a draw of 0.45 gives 900 and, as 4
// is even, 3100 ms.
std::chrono::milliseconds SocketIOClient::Core::Backoff(int attempt) {
    double ms =
        static_cast<double>(options_.reconnectionDelay.count()) * std::pow(2.0, std::min(attempt, 60));
    double factor = std::clamp(options_.randomizationFactor, 0.0, 1.0);
    if (factor > 0) {
        double draw = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
        double deviation = std::floor(draw * factor * ms);
        ms = (static_cast<int>(std::floor(draw * 10)) & 1) == 0 ? ms - deviation : ms + deviation;
    }
    // Clamped after the random shift, so the maximum holds for the final wait, and before the
    // cast, because converting a double beyond the integer's range is undefined.
    ms = std::clamp(ms, 0.0,
                    static_cast<double>(std::max<std::int64_t>(options_.reconnectionDelayMax.count(), 0)));
    return std::chrono::milliseconds(static_cast<std::int64_t>(ms));
}

std::string SocketIOClient::Core::Describe(const error_code& ec) const {
    if (ec == net::error::operation_aborted) return "aborted";
    return ec.message();
}

// Starts the network thread at once, but no connection is made before Connect.
SocketIOClient::SocketIOClient(std::string url, SocketIOOptions options)
    : core_(std::make_shared<Core>(std::move(url), std::move(options))) {
    core_->Start();
}

// Waits for the network thread to end, unless it is called on that thread.
SocketIOClient::~SocketIOClient() {
    core_->Stop();
}

// Handlers of all kinds run on the network thread, so one that blocks also holds up the answers to
// pings and the emits.
void SocketIOClient::OnConnected(ConnectedHandler handler) {
    core_->AddConnected(std::move(handler));
}
void SocketIOClient::OnError(ReasonHandler handler) {
    core_->AddError(std::move(handler));
}
void SocketIOClient::OnDisconnected(ReasonHandler handler) {
    core_->AddDisconnected(std::move(handler));
}
void SocketIOClient::On(const std::string& name, EventHandler handler) {
    core_->SetEvent(name, std::move(handler));
}
void SocketIOClient::Off(const std::string& name) {
    core_->SetEvent(name, nullptr);
}
void SocketIOClient::OnAny(AnyHandler handler) {
    core_->AddAny(std::move(handler));
}
void SocketIOClient::Connect() {
    core_->Connect();
}
void SocketIOClient::Disconnect() {
    core_->Disconnect();
}
bool SocketIOClient::Connected() const {
    return core_->Connected();
}
Task<void> SocketIOClient::Emit(std::string name, Json args) {
    return core_->Emit(std::move(name), std::move(args));
}

}  // namespace engine

#pragma once
// One WebSocket connection over TCP or TLS, driven by the client's network thread (no locking inside).
// Reads are awaited; writes and the close handshake are started one at a time by the caller.
#include <utility>  // before asio/awaitable.hpp, which uses std::exchange without it

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "net/WebSocketFraming.h"

namespace engine::socketio {

struct WebSocketTarget {
    bool tls = false;
    std::string host;
    std::string port;
    std::string target;  // path and query of the upgrade request
    std::vector<std::pair<std::string, std::string>> headers;
    std::size_t maxMessageSize = 16u << 20;
};

// Holds the network thread between reads while data streams in. Any thread may cut a pause short, so that
// work it hands the network thread (an emit, a disconnect) does not wait for the pause to end.
class StreamPause {
public:
    // Returns after `limit`, or at once when Wake() was called since the last Wait: then true.
    bool Wait(std::chrono::microseconds limit) {
        std::unique_lock lock(mutex_);
        woken_.wait_for(lock, limit, [this] { return wake_; });
        return std::exchange(wake_, false);
    }
    void Wake() {
        {
            std::lock_guard lock(mutex_);
            wake_ = true;
        }
        woken_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable woken_;
    bool wake_ = false;
};

class WebSocketTransport {
public:
    using Done = std::function<void(error_code)>;
    // One whole message and its kind; the text is valid only during the call.
    using MessageSink = std::function<void(std::string_view message, bool text)>;

    virtual ~WebSocketTransport() = default;

    // TCP connect, TLS handshake (wss) and the WebSocket upgrade.
    virtual boost::asio::awaitable<error_code> Open(const WebSocketTarget& target) = 0;
    // Waits for data, then hands every whole message that has arrived to `sink`, in order, without going
    // back to the event loop between them; stops early once Abort() is called. An error ends the connection.
    virtual boost::asio::awaitable<error_code> Read(const MessageSink& sink) = 0;
    // Queues `messages` as text frames, all in one write; they are copied, so they need not outlive the
    // call. `done` runs once they are written to the socket. At most one Write or Close outstanding at a
    // time.
    virtual void Write(const std::vector<std::string_view>& messages, Done done) = 0;
    // Sends the close frame; Read then ends with a closed error once the server answers.
    virtual void Close(Done done) = 0;
    // Drops the connection at once: every outstanding operation completes with an error.
    virtual void Abort() = 0;
};

// One translation unit each: the TLS stream's code is compiled apart from the plain one's.
// `pause` is shared by the client's transports; the client wakes it when it hands the network thread work.
std::unique_ptr<WebSocketTransport> MakePlainWebSocketTransport(boost::asio::io_context& io,
                                                                std::shared_ptr<StreamPause> pause);
std::unique_ptr<WebSocketTransport> MakeTlsWebSocketTransport(boost::asio::io_context& io,
                                                              boost::asio::ssl::context& tls,
                                                              std::shared_ptr<StreamPause> pause);

}  // namespace engine::socketio

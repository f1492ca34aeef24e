#pragma once
// One WebSocket connection over TCP or TLS, driven by the client's network thread (no locking inside).
// Reads are awaited; writes and the close handshake are started one at a time by the caller.
#include <utility>  // before asio/awaitable.hpp, which uses std::exchange without it

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::socketio {

struct WebSocketTarget {
    bool tls = false;
    std::string host;
    std::string port;
    std::string target;  // path and query of the upgrade request
    std::vector<std::pair<std::string, std::string>> headers;
    std::size_t maxMessageSize = 16u << 20;
};

class WebSocketTransport {
public:
    using Done = std::function<void(boost::beast::error_code)>;

    virtual ~WebSocketTransport() = default;

    // TCP connect, TLS handshake (wss) and the WebSocket upgrade.
    virtual boost::asio::awaitable<boost::beast::error_code> Open(const WebSocketTarget& target) = 0;
    // One whole message into `buffer`; `text` tells its kind.
    virtual boost::asio::awaitable<boost::beast::error_code> Read(boost::beast::flat_buffer& buffer,
                                                                  bool& text) = 0;
    // At most one Write or Close outstanding at a time; `message` must live until `done` runs.
    virtual void Write(const std::string& message, Done done) = 0;
    virtual void Close(Done done) = 0;
    // Drops the connection at once: every outstanding operation completes with an error.
    virtual void Abort() = 0;
};

// `tls` may be null for ws://.
std::unique_ptr<WebSocketTransport> MakeWebSocketTransport(boost::asio::io_context& io, bool secure,
                                                           boost::asio::ssl::context* tls);

}  // namespace engine::socketio

// The WebSocket transport over plain TCP (ws://).
#include <boost/asio/ip/tcp.hpp>

#include "net/WebSocketTransportImpl.h"

namespace engine::socketio {

namespace {

// Open awaits this between Connect and Upgrade. With kTls false, Upgrade leaves port 80 out of the
// host it sends, while port 8080 gives "host:8080".
struct NoSecurity {
    static constexpr bool kTls = false;
    static boost::asio::awaitable<error_code> Handshake(detail::TransportState<boost::asio::ip::tcp::socket>&,
                                                        const WebSocketTarget&) {
        co_return error_code();
    }
};

}  // namespace

std::unique_ptr<WebSocketTransport> MakePlainWebSocketTransport(boost::asio::io_context& io,
                                                                std::shared_ptr<StreamPause> pause) {
    // The bare tcp::socket makes kPlain true, which selects the reads that wait for readiness and
    // pause during a stream.
    return std::make_unique<detail::BasicWebSocketTransport<boost::asio::ip::tcp::socket, NoSecurity>>(
        std::move(pause), io);
}

}  // namespace engine::socketio

// The WebSocket transport over TLS (wss://): the server's certificate is verified against the host name.
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <boost/asio/ssl/error.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/ssl/stream.hpp>

#include "net/WebSocketTransportImpl.h"

namespace engine::socketio {

namespace {

namespace net = boost::asio;
using TlsStream = net::ssl::stream<net::ip::tcp::socket>;

struct TlsSecurity {
    static constexpr bool kTls = true;
    static net::awaitable<error_code> Handshake(detail::TransportState<TlsStream>& state,
                                                const WebSocketTarget& target) {
        // The host name has to be set before the handshake, since it travels in the client's first
        // message and lets a server with several names pick the matching certificate.
        auto& tls = state.stream();
        // SSL_set_tlsext_host_name, without the macro's C cast.
        if (!SSL_ctrl(tls.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                      const_cast<char*>(target.host.c_str())))
            co_return error_code(static_cast<int>(::ERR_get_error()), net::error::get_ssl_category());
        tls.set_verify_mode(net::ssl::verify_peer);
        // Both verify settings must precede the handshake. verify_peer makes a failed check end it
        // with an error, and the callback adds the comparison with target.host to the check of the
        // chain.
        tls.set_verify_callback(net::ssl::host_name_verification(target.host));
        error_code ec;
        co_await tls.async_handshake(net::ssl::stream_base::client,
                                     net::redirect_error(net::use_awaitable, ec));
        // Abort can run when the handshake has already succeeded but this coroutine has not yet
        // resumed; the error keeps Open from going on to Upgrade.
        if (!ec && state.aborted()) ec = net::error::operation_aborted;
        co_return ec;
    }
};

}  // namespace

std::unique_ptr<WebSocketTransport> MakeTlsWebSocketTransport(net::io_context& io, net::ssl::context& tls,
                                                              std::shared_ptr<StreamPause> pause) {
    // This stream is not a bare tcp::socket, so Read takes its async_read_some branch and does not
    // wait on the pause.
    return std::make_unique<detail::BasicWebSocketTransport<TlsStream, TlsSecurity>>(std::move(pause), io,
                                                                                     tls);
}

}  // namespace engine::socketio

// Asio's inlined scheduler trips -Wnull-dereference at -O2: a false alarm inside Boost, silenced for this
// file.
#pragma GCC diagnostic ignored "-Wnull-dereference"

#include "net/WebSocketTransport.h"

#include <openssl/ssl.h>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <optional>

namespace engine::socketio {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;
using beast::error_code;

namespace {

template <typename NextLayer>
class BasicWebSocketTransport final : public WebSocketTransport {
public:
    static constexpr bool kSecure = !std::is_same_v<NextLayer, beast::tcp_stream>;

    template <typename... Args>
    explicit BasicWebSocketTransport(Args&&... args) : ws_(std::forward<Args>(args)...) {}

    net::awaitable<error_code> Open(const WebSocketTarget& target) override {
        error_code ec;
        auto& tcpStream = beast::get_lowest_layer(ws_);
        auto token = net::redirect_error(net::use_awaitable, ec);
        auto address = net::ip::make_address(target.host, ec);
        if (!ec) {
            unsigned long port = std::stoul(target.port);
            co_await tcpStream.async_connect(tcp::endpoint(address, static_cast<unsigned short>(port)),
                                             token);
        } else {
            ec = {};
            resolver_.emplace(ws_.get_executor());
            auto endpoints = co_await resolver_->async_resolve(target.host, target.port, token);
            if (ec || aborted_) co_return ec ? ec : net::error::operation_aborted;
            co_await tcpStream.async_connect(endpoints, token);
        }
        if (ec || aborted_) co_return ec ? ec : net::error::operation_aborted;
        tcpStream.socket().set_option(tcp::no_delay(true), ec);
        ec = {};
        if constexpr (kSecure) {
            auto& tls = ws_.next_layer();
            // SSL_set_tlsext_host_name, without the macro's C cast.
            if (!SSL_ctrl(tls.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                          const_cast<char*>(target.host.c_str())))
                co_return error_code(static_cast<int>(::ERR_get_error()), net::error::get_ssl_category());
            tls.set_verify_mode(net::ssl::verify_peer);
            tls.set_verify_callback(net::ssl::host_name_verification(target.host));
            co_await tls.async_handshake(net::ssl::stream_base::client, token);
            if (ec || aborted_) co_return ec ? ec : net::error::operation_aborted;
        }
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout =
            std::chrono::seconds(5);  // bounds the closing handshake; the caller times the opening
        timeouts.idle_timeout =
            websocket::stream_base::none();  // the Engine.IO heartbeat watches the connection
        timeouts.keep_alive_pings = false;
        ws_.set_option(timeouts);
        ws_.set_option(
            websocket::stream_base::decorator([headers = target.headers](websocket::request_type& request) {
                for (const auto& [name, value] : headers) request.set(name, value);
            }));
        ws_.read_message_max(target.maxMessageSize);
        ws_.auto_fragment(false);
        std::string host = target.host;
        if (!((kSecure && target.port == "443") || (!kSecure && target.port == "80")))
            host += ":" + target.port;
        co_await ws_.async_handshake(host, target.target, token);
        if (!ec && aborted_) ec = net::error::operation_aborted;
        co_return ec;
    }

    net::awaitable<error_code> Read(beast::flat_buffer& buffer, bool& text) override {
        error_code ec;
        co_await ws_.async_read(buffer, net::redirect_error(net::use_awaitable, ec));
        text = ws_.got_text();
        co_return ec;
    }

    void Write(const std::string& message, Done done) override {
        ws_.text(true);
        ws_.async_write(net::buffer(message),
                        [done = std::move(done)](error_code ec, std::size_t) { done(ec); });
    }

    void Close(Done done) override {
        ws_.async_close(websocket::close_code::normal, [done = std::move(done)](error_code ec) { done(ec); });
    }

    void Abort() override {
        aborted_ = true;
        if (resolver_) resolver_->cancel();
        error_code ignored;
        beast::get_lowest_layer(ws_).socket().cancel(ignored);
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

private:
    websocket::stream<NextLayer> ws_;
    std::optional<tcp::resolver> resolver_;
    bool aborted_ = false;
};

}  // namespace

std::unique_ptr<WebSocketTransport> MakeWebSocketTransport(net::io_context& io, bool secure,
                                                           net::ssl::context* tls) {
    if (secure)
        return std::make_unique<BasicWebSocketTransport<beast::ssl_stream<beast::tcp_stream>>>(io, *tls);
    return std::make_unique<BasicWebSocketTransport<beast::tcp_stream>>(io);
}

}  // namespace engine::socketio

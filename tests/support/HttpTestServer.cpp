/*
 * Runs a scripted HTTP or HTTPS server whose handlers all run on one background thread.
 * Impl::Accept makes a Session for each connection, which does the TLS handshake if there is one,
 * reads one request, picks the reply, records the request, waits out any delay, writes and closes.
 * The test's thread reaches the script, the recorded requests and the counters under one mutex,
 * and a condition variable wakes its waits. Pending handlers hold a shared pointer to their
 * Session, which keeps the connection alive between steps.
 */
#include "HttpTestServer.h"

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

namespace testing_support {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

// Header names compare without regard to case, so "Content-Type" equals "content-type". The casts
// matter because std::tolower is undefined for negative char values.
bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A throw-away certificate for 127.0.0.1, signed by its own key.
void UseSelfSignedCertificate(ssl::context& context) {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("cannot make a test certificate");
    // The stored version counts from zero: 2 means X.509 v3, which the extension added below
    // requires.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // The start lies a minute in the past, so the certificate is already valid at the first
    // handshake; it ends an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    // Clients match an IP address in the URL against this entry, so the address must appear here
    // as an IP and not just as the common name.
    X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(cert, san, -1);
    X509_EXTENSION_free(san);
    // Signing comes after all the fields are set because the signature covers them, the extension
    // included.
    X509_sign(cert, key, EVP_sha256());
    SSL_CTX_use_certificate(context.native_handle(), cert);
    SSL_CTX_use_PrivateKey(context.native_handle(), key);
    // The context holds its own references by now, so these calls release just the local ones.
    X509_free(cert);
    EVP_PKEY_free(key);
}

}  // namespace

// A header sent twice yields its first value. An absent header gives nullopt, which stays distinct
// from a header with an empty value.
std::optional<std::string> HttpTestServer::Received::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (SameText(key, name)) return value;
    }
    return std::nullopt;
}

// The mutex guards script, received and the two counters; tls and port are set before the thread
// starts and do not change afterwards. io is declared first so that it is destroyed last, after
// the acceptor that depends on it.
struct HttpTestServer::Impl {
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::optional<ssl::context> tls;
    std::thread thread;
    std::uint16_t port = 0;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::map<std::string, Reply, std::less<>> script;
    std::vector<Received> received;
    std::size_t hangups = 0;
    std::size_t failedHandshakes = 0;

    // Returns a copy made under the lock, so a later Script call cannot alter a reply already
    // chosen. The transparent std::less<> allows the lookup by string_view.
    Reply ReplyFor(std::string_view path) {
        std::lock_guard lock(mutex);
        auto found = script.find(path);
        return found == script.end() ? Text("no script for this path", 404) : found->second;
    }
    void Record(Received request) {
        {
            std::lock_guard lock(mutex);
            received.push_back(std::move(request));
        }
        changed.notify_all();
    }
    // The pointer to member lets one locked increment serve both hangups and failedHandshakes.
    void Count(std::size_t Impl::*counter) {
        {
            std::lock_guard lock(mutex);
            ++(this->*counter);
        }
        changed.notify_all();
    }
    template <typename Predicate>
    bool WaitFor(std::chrono::milliseconds timeout, Predicate done) const {
        // The predicate runs with the mutex held, so it must read the fields directly; calling
        // Requests() or Hangups() inside it would lock the same mutex twice.
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, done);
    }

    void Accept();
};

namespace {

// One request and one reply over plain TCP or TLS, depending on Stream. It must be owned by a
// shared_ptr before Start is called, since the handlers use shared_from_this.
template <typename Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    template <typename... Args>
    Session(HttpTestServer::Impl& server, Args&&... args)
        : server_(server), stream_(std::forward<Args>(args)...) {}

    void Start() {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            Read();
        } else {
            stream_.async_handshake(ssl::stream_base::server,
                                    [self = this->shared_from_this()](beast::error_code e) {
                                        if (e) {
                                            self->server_.Count(&HttpTestServer::Impl::failedHandshakes);
                                            return self->Close();
                                        }
                                        self->Read();
                                    });
        }
    }

private:
    void Read() {
        http::async_read(
            stream_, buffer_, request_,
            [self = this->shared_from_this()](beast::error_code e, std::size_t) { self->OnRequest(e); });
    }

    void OnRequest(beast::error_code error) {
        // A connection that closes early or sends a malformed request gets no reply and is not
        // recorded.
        if (error) return Close();
        HttpTestServer::Received received;
        received.method = std::string(request_.method_string());
        received.target = std::string(request_.target());
        // For the target "/a?x=1" the path is "/a". Without a question mark find gives npos, and
        // substr keeps the whole target.
        received.path = received.target.substr(0, received.target.find('?'));
        for (const auto& field : request_) {
            received.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        }
        received.body = request_.body();
        // The reply is chosen before the request is recorded, so a test that waits for the request
        // and then scripts the path anew affects only later requests. Recording before writing
        // means that a client holding its reply can already find the request in Requests().
        reply_ = server_.ReplyFor(received.path);
        server_.Record(std::move(received));
        if (reply_.delay.count() <= 0) return Write();

        // While the reply is held back, a read tells whether the client gives up and closes the connection.
        timer_.expires_after(reply_.delay);
        timer_.async_wait([self = this->shared_from_this()](beast::error_code e) {
            // An error means the hang-up handler cancelled the timer. The flag covers a timer that
            // had already expired with its handler queued, which cancel can no longer stop.
            if (e || self->hungUp_) return;
            // Cleared before the cancel, because the cancelled read still calls its handler with
            // an error, which would otherwise count as a hang-up.
            self->waiting_ = false;
            beast::get_lowest_layer(self->stream_).socket().cancel();
            self->Write();
        });
        waiting_ = true;
        beast::get_lowest_layer(stream_).socket().async_read_some(
            asio::buffer(probe_), [self = this->shared_from_this()](beast::error_code e, std::size_t) {
                if (!self->waiting_) return;
                if (e) {
                    self->hungUp_ = true;
                    self->timer_.cancel();
                    self->server_.Count(&HttpTestServer::Impl::hangups);
                    self->Close();
                }
            });
    }

    void Write() {
        response_.version(11);
        response_.result(static_cast<unsigned>(reply_.status));
        // insert keeps repeated names, so a reply can carry the same header twice, where set would
        // replace the first.
        for (const auto& [name, value] : reply_.headers) response_.insert(name, value);
        response_.keep_alive(false);
        response_.body() = reply_.body;
        if (reply_.chunked) {
            response_.chunked(true);
        } else {
            // Derives Content-Length from the body, so the body must be assigned first.
            response_.prepare_payload();
        }
        http::async_write(
            stream_, response_,
            [self = this->shared_from_this()](beast::error_code, std::size_t) { self->Close(); });
    }

    // Errors are ignored since the client may have closed its side already.
    void Close() {
        beast::error_code ignored;
        beast::get_lowest_layer(stream_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(stream_).close();
    }

    HttpTestServer::Impl& server_;
    Stream stream_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    http::response<http::string_body> response_;
    HttpTestServer::Reply reply_;
    asio::steady_timer timer_{server_.io};
    char probe_[1] = {};
    bool waiting_ = false;
    bool hungUp_ = false;
};

}  // namespace

// Accepting again right after each Start lets connections overlap: one whose reply is held back
// does not block the next. An accept error ends the chain.
void HttpTestServer::Impl::Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error) return;
        if (tls) {
            std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(*this, std::move(socket), *tls)
                ->Start();
        } else {
            std::make_shared<Session<beast::tcp_stream>>(*this, std::move(socket))->Start();
        }
        Accept();
    });
}

HttpTestServer::HttpTestServer(Tls tls) : impl_(std::make_shared<Impl>()) {
    if (tls == Tls::SelfSigned) {
        impl_->tls.emplace(ssl::context::tls_server);
        UseSelfSignedCertificate(*impl_->tls);
    }
    // Port 0 asks the system for a free port, which local_endpoint reports once the acceptor is
    // bound.
    tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), 0);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    impl_->port = impl_->acceptor.local_endpoint().port();
    // The first accept must be pending before the thread starts, because run() returns at once
    // when the io context has no work.
    impl_->Accept();
    impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}

HttpTestServer::~HttpTestServer() {
    // Stopping drops every pending handler: held-back replies and open connections go with the io context.
    impl_->io.stop();
    // The handlers use Impl through plain references, so the thread must have ended before impl_
    // is released.
    impl_->thread.join();
}

// The acceptor takes a free port and gives it up on return. Another process could claim the port
// later, so use it promptly.
std::uint16_t HttpTestServer::ClosedPort() {
    asio::io_context io;
    tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
    return acceptor.local_endpoint().port();
}

std::string HttpTestServer::SendRaw(std::uint16_t port, std::string_view bytes,
                                    std::chrono::milliseconds timeout) {
    asio::io_context io;
    tcp::socket socket(io);
    std::string request(bytes);
    std::string reply;
    char chunk[4096];
    // The lambdas capture locals by reference, which works because they run only inside run_for
    // below, on the calling thread.
    std::function<void()> readSome = [&] {
        socket.async_read_some(asio::buffer(chunk), [&](beast::error_code error, std::size_t count) {
            reply.append(chunk, count);
            // End of file arrives as an error, so no further read is queued and run_for returns
            // before the time-out.
            if (!error) readSome();
        });
    };
    socket.async_connect(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port),
                         [&](beast::error_code error) {
                             if (error) return;
                             asio::async_write(socket, asio::buffer(request),
                                               [&](beast::error_code, std::size_t) { readSome(); });
                         });
    // On a time-out the part received so far is returned; a failed connection gives an empty
    // string.
    io.run_for(timeout);
    return reply;
}

std::uint16_t HttpTestServer::Port() const {
    return impl_->port;
}

std::string HttpTestServer::Url(std::string_view path) const {
    return std::string(impl_->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(Port()) +
           std::string(path);
}

// Scripting a path again replaces its reply. The path must be given without a query, since lookups
// use the part before the question mark.
void HttpTestServer::Script(std::string path, Reply reply) {
    std::lock_guard lock(impl_->mutex);
    impl_->script[std::move(path)] = std::move(reply);
}

std::vector<HttpTestServer::Received> HttpTestServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

// Counts from the server's start, not from this call: after two requests, waiting for one more
// means passing 3.
bool HttpTestServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    return impl_->WaitFor(timeout, [&] { return impl_->received.size() >= count; });
}

std::size_t HttpTestServer::Hangups() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->hangups;
}

bool HttpTestServer::WaitForHangups(std::size_t count, std::chrono::milliseconds timeout) const {
    return impl_->WaitFor(timeout, [&] { return impl_->hangups >= count; });
}

std::size_t HttpTestServer::FailedHandshakes() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->failedHandshakes;
}

}  // namespace testing_support

#pragma once
// A real HTTP server for engine-level web request tests: its own thread, 127.0.0.1, a free port.
// Replies are scripted per path; every request is recorded with its headers in the order received.
// Each reply closes its connection. With Tls::SelfSigned it speaks HTTPS with a fresh self-signed
// certificate, which a client that checks certificates must refuse.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

class HttpTestServer {
public:
    using Pair = std::pair<std::string, std::string>;

    struct Reply {
        int status = 200;
        std::vector<Pair> headers;
        std::string body;
        std::chrono::milliseconds delay{0};  // before the reply is written
        bool chunked = false;                // chunked transfer coding instead of Content-Length
    };
    static Reply Text(std::string body, int status = 200) {
        return Reply{status, {}, std::move(body), {}, false};
    }
    static Reply Redirect(std::string location, int status = 302) {
        return Reply{status, {{"Location", std::move(location)}}, {}, {}, false};
    }

    struct Received {
        std::string method;
        std::string target;
        std::string path;
        std::vector<Pair> headers;  // in the order received
        std::string body;
        std::optional<std::string> Header(std::string_view name) const;  // ignoring case
    };

    enum class Tls { None, SelfSigned };

    explicit HttpTestServer(Tls tls = Tls::None);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // A loopback port that nothing listens on (it was free a moment ago).
    static std::uint16_t ClosedPort();
    // Sends `bytes` as they are to 127.0.0.1:`port` and returns what comes back until the peer closes (or the
    // time-out passes), for requests no well-behaved client would send.
    static std::string SendRaw(std::uint16_t port, std::string_view bytes,
                               std::chrono::milliseconds timeout = std::chrono::seconds(5));

    std::uint16_t Port() const;
    // "http://127.0.0.1:<port><path>" (https with TLS).
    std::string Url(std::string_view path) const;

    // The reply for requests to `path` (query ignored). Unscripted paths get 404.
    void Script(std::string path, Reply reply);

    std::vector<Received> Requests() const;
    // Waits until `count` requests have been received; false after `timeout`.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    // Clients that closed their connection while a delayed reply was still pending.
    std::size_t Hangups() const;
    bool WaitForHangups(std::size_t count, std::chrono::milliseconds timeout) const;
    // TLS handshakes that the client broke off.
    std::size_t FailedHandshakes() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace testing_support

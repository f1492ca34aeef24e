#pragma once
// A small HTTP listener on 127.0.0.1, for a browser that comes back to the game (desktop sign-in).
//
//   LoopbackListener listener("/signin/", 0);         // port 0 picks a free port
//   if (!listener.Start()) return;                    // logs why
//   Application::OpenURL(provider + EscapeDataString(listener.Prefix()));
//   Task<LoopbackRequest> next = listener.NextRequest();
//   co_await next;                                    // fails when the listener stops
//   if (next.IsCompletedSuccessfully()) {
//       const LoopbackRequest& request = next.Result();
//       std::optional<std::string> code = request.QueryParameter("code");
//       request.Respond({200, page});
//   }
//   listener.Close();
//
// The listener runs on its own thread and binds to 127.0.0.1 only. Requests whose path is under the prefix
// are handed out in arrival order, one per NextRequest (a few wait in line when nobody has asked yet); others
// get 404. Requests over the size limit, without a loopback Host header or malformed are refused with a 4xx
// reply. Every reply closes its connection. Start, Stop, Close and NextRequest belong to the thread that owns
// the listener; a request's getters and Respond may be used from any thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/routine/Task.h"

namespace engine {

namespace detail {
struct LoopbackCore;
struct LoopbackExchange;
}  // namespace detail

struct LoopbackResponse {
    int status = 200;
    std::string body;
    std::string contentType = "text/html; charset=utf-8";
};

// One request received by the listener. Copies share the request; its connection stays open until Respond is
// called, every copy is gone (the connection then closes without an answer) or the listener stops.
class LoopbackRequest {
public:
    using Pair = std::pair<std::string, std::string>;

    const std::string& Method() const;
    const std::string& Target() const;  // path and query as sent
    const std::string& Path() const;    // the target up to '?', still escaped
    // Query parameters in order, names and values unescaped ('+' as space).
    const std::vector<Pair>& Query() const;
    // The first parameter of that name (exact match).
    std::optional<std::string> QueryParameter(std::string_view name) const;
    // A request header by name, ignoring case.
    std::optional<std::string> Header(std::string_view name) const;
    const std::string& Body() const;

    // Sends the reply (with its Content-Length) and closes the connection. False when a reply was already
    // sent or the listener has stopped.
    bool Respond(LoopbackResponse response) const;

private:
    friend struct detail::LoopbackCore;
    explicit LoopbackRequest(std::shared_ptr<detail::LoopbackExchange> exchange)
        : exchange_(std::move(exchange)) {}
    std::shared_ptr<detail::LoopbackExchange> exchange_;
};

class LoopbackListener {
public:
    static constexpr std::size_t kDefaultMaxRequestBytes = 64 * 1024;

    // `pathPrefix` is the path requests must start with ("/" takes all; a missing leading '/' is added).
    explicit LoopbackListener(std::string pathPrefix = "/", std::uint16_t port = 0,
                              std::size_t maxRequestBytes = kDefaultMaxRequestBytes);
    ~LoopbackListener();  // closes
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // Binds 127.0.0.1 and starts the listener's thread. False (with one log line) when the port cannot be
    // bound or the listener was closed; true at once when already listening.
    bool Start();
    bool IsListening() const { return core_ != nullptr; }
    // The bound port (the chosen one when constructed with 0); 0 while not listening.
    std::uint16_t Port() const;
    // "http://127.0.0.1:<port><pathPrefix>".
    std::string Prefix() const;

    // The next request under the prefix. Fails with "listener stopped" when the listener stops before one
    // comes (or "listener not started"). Completes on the listener's thread.
    Task<LoopbackRequest> NextRequest();

    // Stops listening: waiting NextRequest tasks fail, connections close, the thread is joined. Start may be
    // called again. A reply already given to Respond is written out first, so a browser answered just before
    // the stop still gets its page; no client is waited for otherwise.
    void Stop();
    // Stops for good; Start then returns false.
    void Close();

private:
    std::string pathPrefix_;
    std::uint16_t port_;
    std::size_t maxRequestBytes_;
    bool closed_ = false;
    std::shared_ptr<detail::LoopbackCore> core_;
    std::thread thread_;
};

}  // namespace engine

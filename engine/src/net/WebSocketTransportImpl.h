#pragma once
// The WebSocket transport over any Asio stream, included by the plain and the TLS translation unit only.
//
// Reading: one large read from the socket, then every whole frame in it is handed on at once, so a burst of
// small messages costs one read and one trip through the event loop per read, not per message; while data
// streams in, reads are paced (see AwaitData). Writing: the frames of one Write (and any control replies) go
// out in one write.
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <cstring>
#include <optional>
#include <type_traits>

#include "net/WebSocketTransport.h"

namespace engine::socketio {

namespace detail {

namespace net = boost::asio;
using tcp = net::ip::tcp;

inline constexpr std::size_t kReadChunk = 64u << 10;        // the least room offered to each socket read
inline constexpr std::size_t kKeptBuffer = 4 * kReadChunk;  // a larger read buffer is released once empty
inline constexpr auto kCloseReplyLimit = std::chrono::seconds(1);
inline constexpr auto kBurstGap = std::chrono::microseconds(100);  // data sooner than this: a stream
inline constexpr auto kFirstPause = std::chrono::microseconds(250);
inline constexpr auto kLongestPause = std::chrono::milliseconds(8);  // the most a stream's data is held back
// A pause that finds less than this many bytes per microsecond of pause (1 MB/s) ends the stream.
inline constexpr std::size_t kStreamBytesPerUs = 1;

template <typename Stream>
class TransportState : public std::enable_shared_from_this<TransportState<Stream>> {
public:
    template <typename... Args>
    explicit TransportState(std::shared_ptr<StreamPause> pause, net::io_context& io, Args&&... args)
        : stream_(io, std::forward<Args>(args)...), flushed_(io), pause_(std::move(pause)) {}

    Stream& stream() { return stream_; }
    auto& socket() { return stream_.lowest_layer(); }
    bool aborted() const { return aborted_; }

    // TCP connect; the caller then secures the stream when it is TLS, and calls Upgrade.
    net::awaitable<error_code> Connect(const WebSocketTarget& target) {
        error_code ec;
        auto token = net::redirect_error(net::use_awaitable, ec);
        auto address = net::ip::make_address(target.host, ec);
        if (!ec) {
            unsigned long port = std::stoul(target.port);
            co_await socket().async_connect(tcp::endpoint(address, static_cast<unsigned short>(port)), token);
        } else {
            ec = {};
            resolver_.emplace(stream_.get_executor());
            auto endpoints = co_await resolver_->async_resolve(target.host, target.port, token);
            if (ec || aborted_) co_return Checked(ec);
            co_await net::async_connect(socket(), endpoints, token);
        }
        if (ec || aborted_) co_return Checked(ec);
        socket().set_option(tcp::no_delay(true), ec);  // emits go out at once, not held for more data
        if constexpr (kPlain) socket().non_blocking(true, ec);  // reads take what is there
        co_return error_code();
    }

    net::awaitable<error_code> Upgrade(const WebSocketTarget& target, bool secure) {
        maxMessage_ = target.maxMessageSize;
        std::string host = target.host;
        if (host.find(':') != std::string::npos) host = "[" + host + "]";
        if (!((secure && target.port == "443") || (!secure && target.port == "80")))
            host += ":" + target.port;
        error_code ec;
        UpgradeRequest request = BuildUpgradeRequest(host, target.target, target.headers, ec);
        if (ec) co_return ec;
        auto token = net::redirect_error(net::use_awaitable, ec);
        co_await net::async_write(stream_, net::buffer(request.text), token);
        if (ec || aborted_) co_return Checked(ec);
        for (;;) {
            Reserve(kMaxUpgradeReply);
            std::size_t room = std::min(capacity_, kMaxUpgradeReply) - end_;
            if (room == 0) co_return MakeError(WebSocketError::replyTooLarge);
            std::size_t got =
                co_await stream_.async_read_some(net::buffer(buffer_.get() + end_, room), token);
            if (ec || aborted_) co_return Checked(ec);
            end_ += got;
            std::size_t headerEnd = UpgradeReplyEnd({buffer_.get(), end_});
            if (headerEnd == 0) continue;
            ec = CheckUpgradeReply({buffer_.get(), headerEnd}, request.expectedAccept);
            begin_ = headerEnd;  // what follows is already the first frames
            drained_ = false;    // and more may wait in the socket, announced before anyone listened
            co_return ec;
        }
    }

    net::awaitable<error_code> Read(const WebSocketTransport::MessageSink& sink) {
        error_code ec;
        for (;;) {
            if (aborted_) co_return net::error::operation_aborted;
            bool delivered = false;
            ec = Deliver(sink, delivered);
            if (ec == MakeError(WebSocketError::closed)) {
                // Let the answering close frame reach the server before the caller drops the connection.
                if (writing_ || !outbox_.empty()) {
                    error_code ignored;
                    flushed_.expires_after(kCloseReplyLimit);
                    co_await flushed_.async_wait(net::redirect_error(net::use_awaitable, ignored));
                }
                co_return ec;
            }
            if (ec || delivered) co_return ec;
            Reserve(needed_);
            auto room = net::buffer(buffer_.get() + end_, capacity_ - end_);
            std::size_t got = 0;
            if constexpr (kPlain) {
                // Waiting for readiness and then reading without blocking takes, in one call, everything that
                // arrived meanwhile; an asynchronous read would complete through the event loop each time.
                bool paused = drained_ && streaming_;  // a full pause unless cut short (pauseCut_)
                if (drained_) {
                    ec = co_await AwaitData();
                    if (ec || aborted_) co_return Checked(ec);
                }
                got = stream_.read_some(room, ec);
                if (ec == net::error::would_block || ec == net::error::try_again) {
                    drained_ = true;
                    EndStream();
                    continue;
                }
                drained_ = got < room.size();  // a short read emptied the socket
                if (paused && !pauseCut_) {
                    // A stream that keeps up its rate is held back longer each time, up to kLongestPause.
                    if (got < static_cast<std::size_t>(pauseLength_.count()) * kStreamBytesPerUs)
                        EndStream();
                    else
                        pauseLength_ = std::min<std::chrono::microseconds>(2 * pauseLength_, kLongestPause);
                }
            } else {
                // TLS keeps records of its own buffered, so it reads through the stream every time.
                got = co_await stream_.async_read_some(room, net::redirect_error(net::use_awaitable, ec));
            }
            if (ec || aborted_) co_return Checked(ec);
            end_ += got;
        }
    }

    void Write(const std::vector<std::string_view>& messages, WebSocketTransport::Done done) {
        for (auto message : messages) AppendFrame(outbox_, Opcode::Text, message, masks_.Next());
        Queue(std::move(done));
    }

    void Close(WebSocketTransport::Done done) {
        closeSent_ = true;
        AppendFrame(outbox_, Opcode::Close, std::string_view("\x03\xe8", 2), masks_.Next());  // 1000: normal
        Queue(std::move(done));
    }

    void Abort() {
        aborted_ = true;
        if (resolver_) resolver_->cancel();
        error_code ignored;
        socket().cancel(ignored);
        socket().close(ignored);
        flushed_.cancel();
    }

private:
    // Waits until the socket has data. While data streams in, the thread pauses instead, off the event loop's
    // wait, and the pause grows while the stream keeps its rate. A server writing one small frame at a time
    // then neither wakes this thread for each nor sends each in a TCP segment of its own: its writes
    // meanwhile gather in its socket, which costs it far less per frame, and the next read takes a whole
    // batch. A pause that finds nothing or little ends the stream, so a lone event, or the first of a burst,
    // waits for nothing. Each pause ends early when the client hands this thread work, and then lets the
    // event loop run it.
    net::awaitable<error_code> AwaitData() {
        if (streaming_) {
            pauseCut_ = pause_->Wait(pauseLength_);
            co_await net::post(stream_.get_executor(), net::use_awaitable);
            co_return error_code();
        }
        auto start = std::chrono::steady_clock::now();
        error_code ec;
        co_await socket().async_wait(tcp::socket::wait_read, net::redirect_error(net::use_awaitable, ec));
        streaming_ = std::chrono::steady_clock::now() - start < kBurstGap;
        co_return ec;
    }

    void EndStream() {
        streaming_ = false;
        pauseLength_ = kFirstPause;
    }

    static constexpr bool kPlain = std::is_same_v<Stream, tcp::socket>;

    error_code Checked(const error_code& ec) const { return ec ? ec : net::error::operation_aborted; }

    // Room for at least `wanted` more bytes after what is buffered (a frame of `wanted` bytes in all when it
    // is larger than a read chunk).
    void Reserve(std::size_t wanted) {
        std::size_t held = end_ - begin_;
        std::size_t room = std::max(kReadChunk, wanted > held ? wanted - held : 0);
        if (capacity_ - end_ >= room) return;
        if (begin_ != 0) {
            std::memmove(buffer_.get(), buffer_.get() + begin_, held);
            begin_ = 0;
            end_ = held;
            if (capacity_ - end_ >= room) return;
        }
        std::size_t capacity = std::max(held + room, 2 * capacity_);
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        if (held != 0) std::memcpy(grown.get(), buffer_.get(), held);
        buffer_ = std::move(grown);
        capacity_ = capacity;
    }

    // Every whole frame buffered: messages to `sink`, control frames answered.
    error_code Deliver(const WebSocketTransport::MessageSink& sink, bool& delivered) {
        needed_ = 0;
        while (!aborted_ && end_ > begin_) {
            std::string_view data(buffer_.get() + begin_, end_ - begin_);
            FrameHeader header;
            HeaderStatus status = ParseFrameHeader(data, header);
            if (status == HeaderStatus::Invalid) return MakeError(WebSocketError::protocolViolation);
            if (status == HeaderStatus::Incomplete) break;
            if (header.payloadSize > maxMessage_ || (header.opcode == Opcode::Continuation &&
                                                     fragments_.size() + header.payloadSize > maxMessage_))
                return MakeError(WebSocketError::messageTooBig);
            std::size_t total = header.headerSize + static_cast<std::size_t>(header.payloadSize);
            if (data.size() < total) {
                needed_ = total;
                break;
            }
            std::string_view payload = data.substr(header.headerSize, total - header.headerSize);
            begin_ += total;
            switch (header.opcode) {
                case Opcode::Text:
                case Opcode::Binary:
                    if (fragmented_) return MakeError(WebSocketError::protocolViolation);
                    if (header.fin) {
                        delivered = true;
                        sink(payload, header.opcode == Opcode::Text);
                    } else {
                        fragmented_ = true;
                        fragmentsText_ = header.opcode == Opcode::Text;
                        fragments_.assign(payload);
                    }
                    break;
                case Opcode::Continuation:
                    if (!fragmented_) return MakeError(WebSocketError::protocolViolation);
                    fragments_.append(payload);
                    if (header.fin) {
                        fragmented_ = false;
                        delivered = true;
                        sink(fragments_, fragmentsText_);
                        std::string().swap(fragments_);
                    }
                    break;
                case Opcode::Ping:
                    AppendFrame(outbox_, Opcode::Pong, payload, masks_.Next());
                    Queue({});
                    break;
                case Opcode::Pong:
                    break;
                case Opcode::Close:
                    if (!closeSent_) {
                        closeSent_ = true;
                        AppendFrame(outbox_, Opcode::Close, payload.substr(0, 2), masks_.Next());
                        Queue({});
                    }
                    return MakeError(WebSocketError::closed);
            }
        }
        if (begin_ == end_) {
            begin_ = end_ = 0;
            if (capacity_ > kKeptBuffer) {
                buffer_.reset();
                capacity_ = 0;
            }
        }
        return {};
    }

    void Queue(WebSocketTransport::Done done) {
        if (done) outboxDone_.push_back(std::move(done));
        if (aborted_) {
            // Nothing more goes out; the callers still hear back, from the event loop as always.
            outbox_.clear();
            for (auto& pending : std::exchange(outboxDone_, {}))
                net::post(stream_.get_executor(),
                          [pending = std::move(pending)] { pending(net::error::operation_aborted); });
            return;
        }
        Flush();
    }

    void Flush() {
        if (writing_ || outbox_.empty()) return;
        writing_ = true;
        flight_.swap(outbox_);
        outbox_.clear();
        net::async_write(stream_, net::buffer(flight_),
                         [self = this->shared_from_this(), dones = std::exchange(outboxDone_, {})](
                             error_code ec, std::size_t) mutable { self->Written(ec, std::move(dones)); });
    }

    void Written(error_code ec, std::vector<WebSocketTransport::Done> dones) {
        writing_ = false;
        flight_.clear();
        if (aborted_ && !ec) ec = net::error::operation_aborted;
        if (ec) {
            outbox_.clear();
            auto queued = std::exchange(outboxDone_, {});
            for (auto& done : dones) done(ec);
            for (auto& done : queued) done(ec);
        } else {
            for (auto& done : dones) done(ec);  // may queue the next write
            Flush();
        }
        if (!writing_ && outbox_.empty()) flushed_.cancel();
    }

    Stream stream_;
    std::optional<tcp::resolver> resolver_;
    bool aborted_ = false;
    std::size_t maxMessage_ = 16u << 20;

    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0, begin_ = 0, end_ = 0;
    std::size_t needed_ = 0;  // the size of the frame that is arriving, when it is known
    bool fragmented_ = false;
    bool fragmentsText_ = true;
    std::string fragments_;

    MaskSource masks_;
    std::string outbox_, flight_;
    std::vector<WebSocketTransport::Done> outboxDone_;
    bool writing_ = false;
    bool closeSent_ = false;
    net::steady_timer flushed_;  // cancelled once nothing is left to write

    bool drained_ = true;     // the last read emptied the socket: wait before the next
    bool streaming_ = false;  // data came at once when the last wait began, and every pause since found more
    std::chrono::microseconds pauseLength_ = kFirstPause;
    bool pauseCut_ = false;  // the last pause ended early: what it found says nothing of the stream's rate
    std::shared_ptr<StreamPause> pause_;
};

// The transport's state is shared with its pending writes, so that it outlives the transport until they end.
// `Secure` secures a connected stream: a static Handshake(state, target) and kTls.
template <typename Stream, typename Secure>
class BasicWebSocketTransport final : public WebSocketTransport {
public:
    template <typename... Args>
    explicit BasicWebSocketTransport(std::shared_ptr<StreamPause> pause, net::io_context& io, Args&&... args)
        : state_(
              std::make_shared<TransportState<Stream>>(std::move(pause), io, std::forward<Args>(args)...)) {}

    net::awaitable<error_code> Open(const WebSocketTarget& target) override {
        error_code ec = co_await state_->Connect(target);
        if (!ec) ec = co_await Secure::Handshake(*state_, target);
        if (!ec) ec = co_await state_->Upgrade(target, Secure::kTls);
        if (!ec && state_->aborted()) ec = net::error::operation_aborted;
        co_return ec;
    }
    net::awaitable<error_code> Read(const MessageSink& sink) override { return state_->Read(sink); }
    void Write(const std::vector<std::string_view>& messages, Done done) override {
        state_->Write(messages, std::move(done));
    }
    void Close(Done done) override { state_->Close(std::move(done)); }
    void Abort() override { state_->Abort(); }

private:
    std::shared_ptr<TransportState<Stream>> state_;
};

}  // namespace detail

}  // namespace engine::socketio

/*
 * Records what a client reports under one mutex and lets a test wait until enough reports have
 * arrived. The fixture owns a peer, builds clients aimed at its socket URL and attaches its own
 * recorder before the caller can connect them. A test then drives the server through posts to the
 * peer and reads the outcome from copies of the recorder's lists. The test body owns the client,
 * so it is destroyed before the recorder that its handlers write to.
 */
#pragma once
// Shared pieces of the Socket.IO client tests: a recorder of everything a client reports, and a fixture that
// owns a test peer. Handlers run on the client's network thread, so the recorder locks; tests wait on it with
// bounds.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/SocketIOClient.h"
#include "support/Peer.h"

namespace engine::test {

using namespace std::chrono_literals;
using SteadyTime = std::chrono::steady_clock::time_point;

class ClientRecorder {
public:
    struct Moment {
        std::string text;
        SteadyTime at;
    };

    // The handlers capture this recorder by pointer, so it must outlive the client. Attach before
    // Connect, or early reports could be missed.
    void Attach(SocketIOClient& client) {
        client.OnConnected([this] { Push(connects_, ""); });
        client.OnError([this](const std::string& reason) { Push(errors_, reason); });
        client.OnDisconnected([this](const std::string& reason) { Push(disconnects_, reason); });
        client.OnAny([this](const std::string& name, const Json& args) {
            std::lock_guard lock(mutex_);
            events_.emplace_back(name, args);
        });
    }

    std::vector<Moment> Connects() const { return Copy(connects_); }
    std::vector<Moment> Errors() const { return Copy(errors_); }
    std::vector<Moment> Disconnects() const { return Copy(disconnects_); }
    std::vector<std::pair<std::string, Json>> Events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::vector<Json> Events(const std::string& name) const {
        std::vector<Json> out;
        // The loop keeps the temporary copy alive, and the lock is already released while it runs.
        for (auto& [event, args] : Events())
            if (event == name) out.push_back(args);
        return out;
    }

    // Counts are totals since the recorder was made, not new arrivals: after one drop and return,
    // a test waits for 2.
    bool WaitConnects(std::size_t count, std::chrono::milliseconds limit = 10s) const {
        return WaitFor([&] { return Connects().size() >= count; }, limit);
    }
    bool WaitDisconnects(std::size_t count, std::chrono::milliseconds limit = 10s) const {
        return WaitFor([&] { return Disconnects().size() >= count; }, limit);
    }
    bool WaitErrors(std::size_t count, std::chrono::milliseconds limit = 10s) const {
        return WaitFor([&] { return Errors().size() >= count; }, limit);
    }
    bool WaitEvents(const std::string& name, std::size_t count, std::chrono::milliseconds limit = 10s) const {
        return WaitFor([&] { return Events(name).size() >= count; }, limit);
    }

private:
    void Push(std::vector<Moment>& list, std::string text) {
        // The time is taken under the lock, so the stamps within a list never run backwards.
        std::lock_guard lock(mutex_);
        list.push_back({std::move(text), std::chrono::steady_clock::now()});
    }
    // The argument is only a reference, so nothing is read from the list until the lock is held.
    std::vector<Moment> Copy(const std::vector<Moment>& list) const {
        std::lock_guard lock(mutex_);
        return list;
    }

    mutable std::mutex mutex_;
    std::vector<Moment> connects_, errors_, disconnects_;
    std::vector<std::pair<std::string, Json>> events_;
};

class SocketIOTest : public ::testing::Test {
protected:
    // A derived fixture passes its peer options here, as the heartbeat tests do. The default lets
    // gtest build the fixture without arguments.
    explicit SocketIOTest(std::vector<std::string> peerArgs = {}) : peer_(std::move(peerArgs)) {}

    // Short delays keep the reconnection tests quick; randomisation off makes the delays exact lower bounds.
    static SocketIOOptions QuickOptions() {
        SocketIOOptions options;
        options.reconnectionDelay = 50ms;
        options.reconnectionDelayMax = 200ms;
        options.randomizationFactor = 0;
        options.connectTimeout = 5s;
        return options;
    }

    std::unique_ptr<SocketIOClient> MakeClient(SocketIOOptions options = QuickOptions()) {
        auto client = std::make_unique<SocketIOClient>(peer_.SocketUrl(), std::move(options));
        recorder_.Attach(*client);
        return client;
    }

    std::unique_ptr<SocketIOClient> ConnectedClient(SocketIOOptions options = QuickOptions()) {
        auto client = MakeClient(std::move(options));
        client->Connect();
        // EXPECT, because a fatal assertion needs a function that returns void. The client is
        // returned even if the wait fails.
        EXPECT_TRUE(recorder_.WaitConnects(1));
        return client;
    }

    // Emits from the server and waits until the client has seen a marker event sent after it (events keep
    // order).
    void ServerEmit(const std::string& event, const Json& args) {
        // Does not wait for the client; Sync and WaitEvents do that.
        peer_.Post("/emit", {{"event", event}, {"args", args}});
    }
    void Sync() {
        // Counted before the emit so that earlier markers cannot satisfy the wait: with 2 seen, it
        // waits for a third.
        auto seen = recorder_.Events("sync").size();
        ServerEmit("sync", Json::array());
        ASSERT_TRUE(recorder_.WaitEvents("sync", seen + 1));
    }

    Json Received() const { return peer_.Get("/received"); }
    Json Connections() const { return peer_.Get("/connections"); }

    Peer peer_;
    ClientRecorder recorder_;
};

}  // namespace engine::test

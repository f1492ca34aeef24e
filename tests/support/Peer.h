#pragma once
// Peer: starts a test peer from tests/peers/ (`node <script> <args...>`) as a child process, waits until it
// prints its ports, talks to its JSON control API, and always stops it: the destructor closes its stdin,
// sends SIGTERM, and kills and reaps it if it lingers. A crashed test process closes the peer's stdin too,
// which ends it.
#include <sys/types.h>
#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine::test {

using PeerJson = nlohmann::ordered_json;

class Peer {
public:
    // Throws std::runtime_error when node cannot start or the peer does not report its ports in time.
    explicit Peer(std::vector<std::string> args = {}, std::string script = "peer.js");
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    int ControlPort() const { return control_; }
    int SocketPort() const { return socket_; }
    int HttpPort() const { return http_; }
    std::string SocketUrl() const;  // http://127.0.0.1:<socket port>
    std::string HttpUrl() const;    // http://127.0.0.1:<http port>

    // The control API. Each throws std::runtime_error on a transport failure or a status other than 200.
    PeerJson Get(const std::string& path) const;
    PeerJson Post(const std::string& path, const PeerJson& body = PeerJson::object()) const;

private:
    void Stop();

    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int control_ = 0;
    int socket_ = 0;
    int http_ = 0;
};

// One peer for all the tests of a suite, started in the suite's SetUpTestSuite. GoogleTest skips the tests of a
// suite whose set-up throws, and a skipped test counts as passed; so Start keeps the error instead, and every test
// that reaches the peer fails with the peer's own error.
//
//   static void SetUpTestSuite() { peer.Start(); }
//   static void TearDownTestSuite() { peer.Stop(); }
//   static inline SuitePeer peer;   // peer->Post("/reset") in each test's fixture
class SuitePeer {
public:
    void Start(std::vector<std::string> args = {}, std::string script = "peer.js");
    void Stop();
    // The running peer; throws std::runtime_error naming the start error when it did not start.
    Peer& operator*() const;
    Peer* operator->() const { return &**this; }

private:
    std::unique_ptr<Peer> peer_;
    std::string error_ = "the suite's peer was not started";
};

// Runs `node <peers dir>/<script> <args...>` and returns the first line it prints (without the newline), then
// ends it. Throws std::runtime_error when it cannot start or prints no line within `limit`.
std::string RunNodeScript(const std::string& script, const std::vector<std::string>& args,
                          std::chrono::milliseconds limit);

// Polls `condition` until it holds or `limit` passes; true when it held. For waits on real peers, whose
// timing the test cannot control; the assertion is on the condition, never on the time taken.
bool WaitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace engine::test

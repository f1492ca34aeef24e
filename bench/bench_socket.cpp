// bench_socket: events per second received and the latency from the server's emit to the event handler, for
// our Socket.IO client and for the npm socket.io-client on Node.js, in the same run against the same server
// (the test peer on loopback). Both sides stamp with the monotonic clock, so latencies compare across
// processes. Each side also reports the CPU time (user + system) its whole process spent per event received
// during the burst, the server's CPU time per event meanwhile (how the client's reading paces the server),
// and its process's peak resident set. The last line gives the medians' ratios. Usage: bench_socket [burst
// events] [paced events] [rounds] [both|engine|node]; one client alone is for profiling the server's side.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/SocketIOClient.h"
#include "engine/runtime/Log.h"
#include "support/Peer.h"

namespace {

using engine::Json;
using namespace std::chrono_literals;

struct Figures {
    double eventsPerSecond = 0;    // burst through socket.io's emit: bounded by the server as well
    double firehosePerSecond = 0;  // prebuilt frames written at once: the client's own receiving rate
    double p50Us = 0;
    double p99Us = 0;
    double cpuUsPerEvent = 0;        // user + system time of the client's process over the burst, per event
    double serverCpuUsPerEvent = 0;  // the same of the server's process: what the client's pacing costs it
    double peakRssMb = 0;            // the client process's peak resident set so far
};

std::int64_t NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t CpuUs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto us = [](const timeval& time) { return std::int64_t{time.tv_sec} * 1000000 + time.tv_usec; };
    return us(usage.ru_utime) + us(usage.ru_stime);
}

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
}

double Percentile(std::vector<std::int64_t> values, double p) {
    std::sort(values.begin(), values.end());
    auto index =
        std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())));
    return static_cast<double>(values[index]);
}

// Our client: the same two phases as bench-client.js.
Figures MeasureOurs(const engine::test::Peer& peer, int burst, int paced) {
    std::mutex mutex;
    std::condition_variable changed;
    bool connected = false;
    int received = 0, fireReceived = 0;
    std::int64_t firstStamp = 0, lastArrival = 0, fireStamp = 0, fireLast = 0;
    std::vector<std::int64_t> latencies;
    latencies.reserve(static_cast<std::size_t>(paced));

    engine::SocketIOOptions options;
    options.reconnection = false;
    engine::SocketIOClient client(peer.SocketUrl(), options);
    client.OnConnected([&] {
        std::lock_guard lock(mutex);
        connected = true;
        changed.notify_all();
    });
    client.On("burst", [&](const Json& args) {
        std::int64_t now = NowUs();
        std::lock_guard lock(mutex);
        if (args[0].get<int>() == 0) firstStamp = args[1].get<std::int64_t>();
        lastArrival = now;
        if (++received == burst) changed.notify_all();
    });
    client.On("firehose", [&](const Json&) {
        std::int64_t now = NowUs();
        std::lock_guard lock(mutex);
        fireLast = now;
        if (++fireReceived == burst) changed.notify_all();
    });
    client.On("paced", [&](const Json& args) {
        std::int64_t now = NowUs();
        std::lock_guard lock(mutex);
        latencies.push_back(now - args[1].get<std::int64_t>());
        if (static_cast<int>(latencies.size()) == paced) changed.notify_all();
    });
    client.Connect();
    auto wait = [&](auto done) {
        std::unique_lock lock(mutex);
        if (!changed.wait_for(lock, 120s, done))
            throw std::runtime_error("bench_socket: our client timed out");
    };
    wait([&] { return connected; });
    auto serverBefore = peer.Get("/cpu").at("us").get<std::int64_t>();
    std::int64_t cpuBefore = CpuUs();
    peer.Post("/emit", {{"event", "burst"}, {"count", burst}, {"stamp", true}});
    wait([&] { return received == burst; });
    double cpuUsPerEvent = static_cast<double>(CpuUs() - cpuBefore) / burst;
    double serverCpuUsPerEvent =
        static_cast<double>(peer.Get("/cpu").at("us").get<std::int64_t>() - serverBefore) / burst;
    auto fire = peer.Post("/emit", {{"event", "firehose"}, {"count", burst}, {"prebuilt", true}});
    wait([&] { return fireReceived == burst; });
    fireStamp = fire.at("stamp").get<std::int64_t>();
    peer.Post("/emit", {{"event", "paced"}, {"count", paced}, {"stamp", true}, {"intervalMs", 1}});
    wait([&] { return static_cast<int>(latencies.size()) == paced; });

    std::lock_guard lock(mutex);
    return {burst / (static_cast<double>(lastArrival - firstStamp) / 1e6),
            burst / (static_cast<double>(fireLast - fireStamp) / 1e6),
            Percentile(latencies, 0.5),
            Percentile(latencies, 0.99),
            cpuUsPerEvent,
            serverCpuUsPerEvent,
            PeakRssMb()};
}

Figures MeasureNode(const engine::test::Peer& peer, int burst, int paced) {
    auto line = engine::test::RunNodeScript(
        "bench-client.js",
        {peer.SocketUrl(), std::to_string(peer.ControlPort()), std::to_string(burst), std::to_string(paced)},
        120s);
    auto result = Json::parse(line);
    return {result.at("eventsPerSecond").get<double>(), result.at("firehosePerSecond").get<double>(),
            result.at("p50Us").get<double>(),           result.at("p99Us").get<double>(),
            result.at("cpuUsPerEvent").get<double>(),   result.at("serverCpuUsPerEvent").get<double>(),
            result.at("peakRssMb").get<double>()};
}

// Each figure on its own: the round with the lowest value, or the median round.
Figures Pick(const std::vector<Figures>& rounds, bool median) {
    auto pick = [&](double Figures::*field) {
        std::vector<double> values;
        for (const auto& round : rounds) values.push_back(round.*field);
        std::sort(values.begin(), values.end());
        return values[median ? values.size() / 2 : 0];
    };
    return {pick(&Figures::eventsPerSecond), pick(&Figures::firehosePerSecond),
            pick(&Figures::p50Us),           pick(&Figures::p99Us),
            pick(&Figures::cpuUsPerEvent),   pick(&Figures::serverCpuUsPerEvent),
            pick(&Figures::peakRssMb)};
}

void Print(const char* who, const Figures& figures) {
    std::printf(
        "%-24s emit %7.0f ev/s  firehose %8.0f ev/s  p50 %6.1f us  p99 %6.1f us  cpu %5.2f us/ev  server "
        "cpu %5.2f us/ev  peak rss %5.1f MB\n",
        who, figures.eventsPerSecond, figures.firehosePerSecond, figures.p50Us, figures.p99Us,
        figures.cpuUsPerEvent, figures.serverCpuUsPerEvent, figures.peakRssMb);
}

}  // namespace

int main(int argc, char** argv) {
    int burst = argc > 1 ? std::stoi(argv[1]) : 200000;
    int paced = argc > 2 ? std::stoi(argv[2]) : 2000;
    int rounds = argc > 3 ? std::stoi(argv[3]) : 7;
    std::string only = argc > 4 ? argv[4] : "both";
    if (only != "both" && only != "engine" && only != "node") {
        std::fprintf(stderr, "bench_socket: the fourth argument is both, engine or node\n");
        return 2;
    }
    engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
        if (level != engine::LogLevel::Info)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    });
    try {
        engine::test::Peer peer;
        std::vector<Figures> ours, node;
        // A discarded warm-up round lets the server's JIT settle; then the order alternates, so that neither
        // client always meets the server first.
        for (int round = -1; round < rounds; ++round) {
            bool oursFirst = round % 2 == 0;
            Figures a, b;
            for (bool engine : {oursFirst, !oursFirst}) {
                if (only == (engine ? "node" : "engine")) continue;
                (engine ? a : b) = engine ? MeasureOurs(peer, burst, paced) : MeasureNode(peer, burst, paced);
            }
            if (round < 0) continue;
            if (only != "node") Print("round: engine client", ours.emplace_back(a));
            if (only != "engine") Print("round: socket.io-client", node.emplace_back(b));
        }
        if (only != "both") return 0;
        std::printf("\n%d rounds, %d burst events, %d paced events (1 ms apart); each figure alone\n", rounds,
                    burst, paced);
        Print("min: engine client", Pick(ours, false));
        Print("min: socket.io-client", Pick(node, false));
        Figures a = Pick(ours, true), b = Pick(node, true);
        Print("median: engine client", a);
        Print("median: socket.io-client", b);
        std::printf(
            "ratio engine/node (medians): emit throughput %.2fx (goal >= 1.2), cpu per event %.2fx (goal <= "
            "0.33), p99 %.2fx (goal <= 1), p50 %.2fx, firehose throughput %.2fx, server cpu per event %.2fx; "
            "peak rss %.2fx, engine's %.1f MB (goal < 16)\n",
            a.eventsPerSecond / b.eventsPerSecond, a.cpuUsPerEvent / b.cpuUsPerEvent, a.p99Us / b.p99Us,
            a.p50Us / b.p50Us, a.firehosePerSecond / b.firehosePerSecond,
            a.serverCpuUsPerEvent / b.serverCpuUsPerEvent, a.peakRssMb / b.peakRssMb, a.peakRssMb);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_socket failed: %s\n", error.what());
        return 1;
    }
    return 0;
}

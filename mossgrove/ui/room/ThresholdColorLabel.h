#pragma once
// The latency label: every three seconds (from two seconds after start) it sends a ping through the socket
// manager and restarts the ping stopwatch; the online controller's pong handler stops the stopwatch on the
// network thread and hands the elapsed milliseconds to SetValue on the main thread. The text is the number
// with a fixed suffix, green below 100 ms, amber below 200 ms, red from 200 ms on.
//
//   const auto ms = ThresholdColorLabel::PingWatch().Stop();          // network thread
//   MainThreadDispatcher::Enqueue([ms] { ThresholdColorLabel::Instance()->SetValue(*ms); });
//
// The stopwatch is shared by the whole run and is the one thing the network thread touches; the component
// itself is main-thread only. While there is no connected socket manager no ping is sent (one line when the
// label starts waiting) and the text keeps its last value. One per run: the first copy survives scene loads,
// later copies remove their object.
#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TextMeshProUGUI;
}

namespace mossgrove {

// A stopwatch that one thread restarts while another stops it: its whole state is one atomic steady-clock
// reading, so the two never see each other half done.
class PingStopwatch {
public:
    void Restart();
    // Stops the watch and gives the whole milliseconds since the last Restart; none when it was not running
    // (no ping outstanding, or its pong was already counted).
    std::optional<std::int64_t> Stop();
    bool IsRunning() const;

private:
    static constexpr std::int64_t kStopped = std::numeric_limits<std::int64_t>::min();
    std::atomic<std::int64_t> startNanos_{kStopped};
};

class ThresholdColorLabel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    static ThresholdColorLabel* Instance();
    static void SetInstance(ThresholdColorLabel* label);
    // The ping stopwatch; safe from any thread.
    static PingStopwatch& PingWatch();

    static constexpr float kFirstPingSeconds = 2.0f;
    static constexpr float kPingIntervalSeconds = 3.0f;
    static constexpr std::int64_t kAmberFromMs = 100;
    static constexpr std::int64_t kRedFromMs = 200;

    // Shows `ms` with the suffix in its threshold colour. No latency text: one warning.
    void SetValue(std::int64_t ms);
    // Restarts the stopwatch and sends the ping, when the socket manager is connected.
    void SendPing();
    static engine::Color ColourFor(std::int64_t ms);

    engine::Ref<engine::TextMeshProUGUI> latencyText;

protected:
    void Awake() override;
    void Start() override;

private:
    bool reportedWaiting_ = false;
};

}  // namespace mossgrove

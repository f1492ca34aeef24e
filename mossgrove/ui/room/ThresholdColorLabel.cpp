/*
 * Measures the socket's round trip and shows it as a coloured number. SendPing runs on a repeating
 * timer, starts the shared stopwatch and emits the ping; whoever receives the answer stops the
 * watch and passes the milliseconds to SetValue, which picks the colour through ColourFor. The
 * stopwatch is the one piece of state shared between threads, held in a single atomic.
 */
#include "ui/room/ThresholdColorLabel.h"

#include <chrono>
#include <string>

#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/SocketManager.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

namespace {
// A steady clock, so changes to the system time cannot distort a measurement.
std::int64_t SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

void PingStopwatch::Restart() {
    startNanos_.store(SteadyNanos(), std::memory_order_release);
}

std::optional<std::int64_t> PingStopwatch::Stop() {
    // Reading and clearing in one exchange means that of two racing calls only one gets the time.
    // The stopped mark is tested before the subtraction, which would overflow with it.
    const std::int64_t start = startNanos_.exchange(kStopped, std::memory_order_acq_rel);
    if (start == kStopped) return std::nullopt;
    const std::int64_t elapsed = SteadyNanos() - start;
    // Cuts off fractions: 1,999,999 ns gives 1 ms.
    return elapsed < 0 ? 0 : elapsed / 1'000'000;
}

bool PingStopwatch::IsRunning() const {
    return startNanos_.load(std::memory_order_acquire) != kStopped;
}

void ThresholdColorLabel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("latencyText", &ThresholdColorLabel::latencyText);
    type.Method("SendPing", &ThresholdColorLabel::SendPing);
}

ThresholdColorLabel* ThresholdColorLabel::Instance() {
    return Singleton<ThresholdColorLabel>::Get();
}
void ThresholdColorLabel::SetInstance(ThresholdColorLabel* label) {
    Singleton<ThresholdColorLabel>::Set(label);
}

PingStopwatch& ThresholdColorLabel::PingWatch() {
    static PingStopwatch watch;
    return watch;
}

void ThresholdColorLabel::Awake() {
    Singleton<ThresholdColorLabel>::Claim(this, WakeRule::PersistentKeepFirst);
}

void ThresholdColorLabel::Start() {
    PingWatch().Stop();  // a new label has no ping outstanding
    // The text must match the name under which Reflect registers the method.
    InvokeRepeating("SendPing", kFirstPingSeconds, kPingIntervalSeconds);
}

void ThresholdColorLabel::SendPing() {
    SocketManager* socket = SocketManager::Instance();
    if (!socket || !socket->IsConnected()) {
        // Offline the label simply waits; one line per wait, not one per ping.
        if (!reportedWaiting_) engine::Log::Info(texts::kLatencyWaiting, this);
        reportedWaiting_ = true;
        return;
    }
    // Cleared once connected, so a later loss of connection is reported again.
    reportedWaiting_ = false;
    // Started before the emit, so an answer handled on the network thread cannot find the watch
    // still stopped.
    PingWatch().Restart();
    socket->Emit(texts::kEvtPing, engine::Time::realtimeSinceStartup());
}

// The lower limit is tested first: 99 is green, 100 and 199 are amber, 200 is red.
engine::Color ThresholdColorLabel::ColourFor(std::int64_t ms) {
    if (ms < kAmberFromMs) return engine::Color(0.43f, 0.88f, 0.0f, 1.0f);
    if (ms < kRedFromMs) return engine::Color(0.88f, 0.75f, 0.0f, 1.0f);
    return engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
}

void ThresholdColorLabel::SetValue(std::int64_t ms) {
    if (!latencyText) {
        engine::Log::Warning(FormatText(texts::kLatencyNoText, {std::to_string(ms)}), this);
        return;
    }
    latencyText->SetText(FormatText(texts::kLatencyShown, {std::to_string(ms)}));
    latencyText->SetColor(ColourFor(ms));
}

TERNWICK_COMPONENT(ThresholdColorLabel)

}  // namespace mossgrove

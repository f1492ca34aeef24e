/*
 * Gives UTC time from the system clock or, while pinned, from a set instant that moves on with the
 * runtime's clock. Each pinned read adds the runtime seconds passed since the pin. Local time is
 * UTC plus an offset set in minutes, not the system's time zone.
 */
#include "engine/runtime/WallClock.h"

#include <atomic>
#include <chrono>
#include <cmath>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;

// Read from the network thread as well (stamps of received events), so the pin is atomic.
std::atomic<bool> pinned{false};
std::atomic<std::int64_t> pinnedMicros{0};
std::atomic<double> pinnedClockSeconds{0.0};
std::atomic<int> localOffsetMinutes{0};

double RuntimeSeconds() {
    return Runtime::Exists() ? Runtime::Current().GetClock().Now() : 0.0;
}

// Rounds down where plain division rounds towards zero, so instants before 1970 land in the right
// second: -1 microsecond gives 0 - 1 = -1.
std::int64_t FloorDiv(std::int64_t value, std::int64_t by) {
    return value / by - (value % by < 0 ? 1 : 0);
}

}  // namespace

std::int64_t WallClock::UtcNowMicros() {
    if (pinned.load()) {
        const double since = RuntimeSeconds() - pinnedClockSeconds.load();
        return pinnedMicros.load() + static_cast<std::int64_t>(std::llround(since * kMicrosPerSecond));
    }
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t WallClock::UtcNowSeconds() {
    return FloorDiv(UtcNowMicros(), kMicrosPerSecond);
}

void WallClock::PinUtc(std::int64_t unixMicros) {
    pinnedMicros.store(unixMicros);
    pinnedClockSeconds.store(RuntimeSeconds());
    // The flag is set after both values, so a thread that sees the first pin also sees what it
    // stands on.
    pinned.store(true);
}

void WallClock::Unpin() {
    pinned.store(false);
}

bool WallClock::IsPinned() {
    return pinned.load();
}

void WallClock::SetLocalOffsetMinutes(int minutes) {
    localOffsetMinutes.store(minutes);
}

int WallClock::LocalOffsetMinutes() {
    return localOffsetMinutes.load();
}

std::int64_t WallClock::LocalNowSeconds() {
    return UtcNowSeconds() + std::int64_t{localOffsetMinutes.load()} * 60;
}

}  // namespace engine

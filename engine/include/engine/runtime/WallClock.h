#pragma once
// The date and time of day as the game reads them. Everything is UTC; the local zone is one settable offset,
// so no reading depends on the machine's zone or locale. Tests pin the UTC time: from then on it moves with
// the runtime's clock (the manual clock in tests), so dates advance exactly as frames are stepped.
#include <cstdint>

namespace engine {

struct WallClock {
    // Unix microseconds / whole seconds (rounded down, also before 1970).
    static std::int64_t UtcNowMicros();
    static std::int64_t UtcNowSeconds();

    // From now on UTC reads `unixMicros`, plus the runtime clock's time since this call.
    static void PinUtc(std::int64_t unixMicros);
    // Back to the system clock.
    static void Unpin();
    static bool IsPinned();

    // The local zone as minutes east of UTC (0 by default).
    static void SetLocalOffsetMinutes(int minutes);
    static int LocalOffsetMinutes();
    // Unix seconds shifted into the local zone: a local date's midnight is a multiple of 86400.
    static std::int64_t LocalNowSeconds();
};

}  // namespace engine

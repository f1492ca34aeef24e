#pragma once
// How list rows print numbers and dates. One fixed culture for every player: digits 0-9, no locale. Date
// arithmetic is in UTC. The accepted date forms are listed in ui/UiTexts.h (record rows section).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mossgrove {

// A row's shown number: the theme catalog's number format (digits in groups of three).
std::string RowNumberText(std::int64_t value);

// A server date text as Unix seconds, read as UTC in the engine's invariant forms (engine/text/Invariant.h);
// none for a text in no accepted form or an impossible date (month 13, 31 April, 25:00).
std::optional<std::int64_t> ParseServerDate(std::string_view text);

// Whole days from `dateText` to `nowUnixSeconds`, rounded down; a date in the future (a clock ahead of
// ours) gives 0. None when the text does not parse.
std::optional<std::int64_t> WholeDaysSince(std::string_view dateText, std::int64_t nowUnixSeconds);

// The rows' days text for `dateText` at `nowUnixSeconds`; 0 days when there is no date, and with one warning
// when the date does not parse.
std::string DaysText(std::string_view dateText, std::int64_t nowUnixSeconds);

// The current UTC time in Unix microseconds or whole seconds (rounded down): engine::WallClock, which tests
// pin.
std::int64_t UtcNowMicros();
std::int64_t UtcNowSeconds();

}  // namespace mossgrove

#pragma once
// Culture-neutral text, one rule for every player: numbers use the digits 0-9 with '.' as the decimal point
// and no grouping; texts are ordered by code point (the byte order of UTF-8, std::string's operator<);
// dates are read and written in the fixed forms below, always as UTC.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Unicode decimal digits (general category Nd): ASCII, Arabic-Indic, extended Arabic-Indic, Devanagari,
// full-width and every other script's run of ten.
bool IsDecimalDigit(char32_t c);
// 0..9 for a decimal digit, -1 for anything else.
int DecimalDigitValue(char32_t c);

// Accepted date forms, read as UTC (surrounding blanks ignored):
//   yyyy-MM-dd HH:mm:ss and yyyy-MM-ddTHH:mm:ss, each with optional fraction digits and an optional Z;
//   M/d/yyyy h:mm:ss tt (hours 1 to 12 with AM or PM).
// None for any other form or an impossible date (month 13, 31 April, 25:00).
std::optional<std::int64_t> ParseUtcDate(std::string_view text);
// yyyy-MM-ddTHH:mm:ssZ.
std::string FormatUtcDateTime(std::int64_t unixSeconds);
// yyyy-MM-dd.
std::string FormatUtcDay(std::int64_t unixSeconds);

}  // namespace engine

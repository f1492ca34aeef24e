/*
 * Reads and writes UTC dates as Unix seconds and recognises decimal digits of many scripts, with
 * no use of the process locale. ParseUtcDate trims the text and tries the two accepted layouts in
 * turn; each walks a DateCursor over the text and hands its fields to ToUnix, which checks their
 * ranges. Formatting goes the other way, splitting the seconds into a civil day and a second of
 * that day.
 */
#include "engine/text/Invariant.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>

namespace engine {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// A cursor over the date text; every read moves past what it matched or fails without moving.
class DateCursor {
public:
    explicit DateCursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    // Between `least` and `most` ASCII digits.
    bool Digits(std::size_t least, std::size_t most, int& out) {
        // Works on a local end and commits to pos_ only on success, which is what lets a caller
        // try something else after a failure. It stops after `most` digits even if more follow, so
        // the next read meets the surplus digit. Keep `most` at 9 or less, or value could overflow
        // an int.
        std::size_t end = pos_;
        int value = 0;
        while (end < text_.size() && end - pos_ < most && text_[end] >= '0' && text_[end] <= '9')
            value = value * 10 + (text_[end++] - '0');
        if (end - pos_ < least) return false;
        pos_ = end;
        out = value;
        return true;
    }
    bool Char(char c) {
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool Word(std::string_view word) {
        // pos_ never exceeds the text size, so substr cannot throw; near the end it returns a
        // shorter piece, which compares unequal.
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::optional<std::int64_t> ToUnix(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                              std::chrono::day{unsigned(day)}};
    // ok() knows month lengths and leap years, so February 30 or month 0 is refused. The fields
    // come from Digits and cannot be negative, so only upper limits are tested; a leap second of
    // 60 is refused too.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const std::int64_t days = sys_days(date).time_since_epoch().count();
    // For 1970-01-02 00:00:01 days is 1, giving 86401. Dates before 1970 give negative results.
    return days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

// yyyy-MM-dd HH:mm:ss and yyyy-MM-ddTHH:mm:ss, each with optional fraction digits and an optional Z.
std::optional<std::int64_t> ParseIso(std::string_view text) {
    DateCursor at(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0;
    if (!at.Digits(4, 4, year) || !at.Char('-') || !at.Digits(2, 2, month) || !at.Char('-') ||
        !at.Digits(2, 2, day) || !(at.Char(' ') || at.Char('T')) || !at.Digits(2, 2, hour) || !at.Char(':') ||
        !at.Digits(2, 2, minute) || !at.Char(':') || !at.Digits(2, 2, second))
        return std::nullopt;
    // The fraction is checked for form and then dropped, so the result is cut to whole seconds. A
    // point with no digit after it fails.
    if (at.Char('.') && !at.Digits(1, 7, fraction)) return std::nullopt;
    // The result is ignored because text without the Z is taken as UTC as well.
    at.Char('Z');
    if (!at.AtEnd()) return std::nullopt;
    return ToUnix(year, month, day, hour, minute, second);
}

// M/d/yyyy h:mm:ss tt (the invariant culture's general form), hours 1 to 12 with AM or PM.
std::optional<std::int64_t> ParseInvariant(std::string_view text) {
    DateCursor at(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!at.Digits(1, 2, month) || !at.Char('/') || !at.Digits(1, 2, day) || !at.Char('/') ||
        !at.Digits(4, 4, year) || !at.Char(' ') || !at.Digits(1, 2, hour) || !at.Char(':') ||
        !at.Digits(2, 2, minute) || !at.Char(':') || !at.Digits(2, 2, second) || !at.Char(' '))
        return std::nullopt;
    const bool pm = at.Word("PM");
    if (!pm && !at.Word("AM")) return std::nullopt;
    if (!at.AtEnd() || hour < 1 || hour > 12) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13. This relies on the range check just
    // above.
    hour = hour % 12 + (pm ? 12 : 0);
    return ToUnix(year, month, day, hour, minute, second);
}


// The first code point of every run of ten decimal digits (Unicode 15, general category Nd).
constexpr char32_t kDigitZeros[] = {
    0x0030,  0x0660,  0x06F0,  0x07C0,  0x0966,  0x09E6,  0x0A66,  0x0AE6,  0x0B66,  0x0BE6,  0x0C66,
    0x0CE6,  0x0D66,  0x0DE6,  0x0E50,  0x0ED0,  0x0F20,  0x1040,  0x1090,  0x17E0,  0x1810,  0x1946,
    0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,  0xA900,  0xA9D0,
    0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066, 0x110F0, 0x11136, 0x111D0, 0x112F0,
    0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0, 0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x11F50,
    0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E4F0,
    0x1E950, 0x1FBF0,
};

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
std::chrono::year_month_day CivilDay(std::int64_t unixSeconds) {
    // C++ division rounds toward zero, so a negative remainder needs one day less: -1 / 86400 is
    // 0, but second -1 belongs to 1969-12-31, day -1.
    const std::int64_t days = unixSeconds / kSecondsPerDay - (unixSeconds % kSecondsPerDay < 0 ? 1 : 0);
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

std::int64_t SecondOfDay(std::int64_t unixSeconds) {
    const std::int64_t rest = unixSeconds % kSecondsPerDay;
    // Must round the same way as CivilDay: -1 gives 86399, which is 23:59:59 on the day before the
    // epoch.
    return rest < 0 ? rest + kSecondsPerDay : rest;
}

}  // namespace

int DecimalDigitValue(char32_t c) {
    // Finds the first run that starts after c, so the run before it is the only one that can hold
    // c. The table must stay in ascending order for this search.
    const auto* after = std::upper_bound(std::begin(kDigitZeros), std::end(kDigitZeros), c);
    if (after == std::begin(kDigitZeros)) return -1;
    const char32_t zero = *(after - 1);
    // 0x0664 falls in the run at 0x0660 and gives 4; 'A' (0x41) is 17 past '0' and gives -1.
    return c - zero < 10 ? static_cast<int>(c - zero) : -1;
}

bool IsDecimalDigit(char32_t c) {
    return DecimalDigitValue(c) >= 0;
}

std::optional<std::int64_t> ParseUtcDate(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // The order is free: one layout needs '-' after four digits, the other '/' after one or two,
    // so no text fits both.
    if (auto iso = ParseIso(text)) return iso;
    return ParseInvariant(text);
}

std::string FormatUtcDateTime(std::int64_t unixSeconds) {
    const std::chrono::year_month_day day = CivilDay(unixSeconds);
    const std::int64_t second = SecondOfDay(unixSeconds);
    char out[40];
    std::snprintf(out, sizeof out, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                  static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
    return out;
}

std::string FormatUtcDay(std::int64_t unixSeconds) {
    // Relies on the year taking four characters, so that yyyy-MM-dd is the first ten.
    return FormatUtcDateTime(unixSeconds).substr(0, 10);
}

}  // namespace engine

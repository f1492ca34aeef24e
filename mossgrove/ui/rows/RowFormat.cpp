#include "ui/rows/RowFormat.h"

#include <chrono>
#include <string>
#include <utility>

#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/runtime/Log.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// A cursor over the date text; every read moves past what it matched or fails without moving.
class DateCursor {
public:
    explicit DateCursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    // Between `least` and `most` ASCII digits.
    bool Digits(std::size_t least, std::size_t most, int& out) {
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
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const std::int64_t days = sys_days(date).time_since_epoch().count();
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
    if (at.Char('.') && !at.Digits(1, 7, fraction)) return std::nullopt;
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
    hour = hour % 12 + (pm ? 12 : 0);
    return ToUnix(year, month, day, hour, minute, second);
}

}  // namespace

std::string RowNumberText(std::int64_t value) {
    return ThemeCatalog::NumberFormat.Format(value);
}

std::optional<std::int64_t> ParseServerDate(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (auto iso = ParseIso(text)) return iso;
    return ParseInvariant(text);
}

std::optional<std::int64_t> WholeDaysSince(std::string_view dateText, std::int64_t nowUnixSeconds) {
    const std::optional<std::int64_t> date = ParseServerDate(dateText);
    if (!date) return std::nullopt;
    if (nowUnixSeconds <= *date) return 0;
    return (nowUnixSeconds - *date) / kSecondsPerDay;
}

std::string DaysText(std::string_view dateText, std::int64_t nowUnixSeconds) {
    const std::optional<std::int64_t> days = WholeDaysSince(dateText, nowUnixSeconds);
    if (!days) engine::Log::Warning(FormatText(texts::kRowBadDate, {std::to_string(dateText.size())}));
    return FormatText(texts::kRowDaysFormat, {std::to_string(days.value_or(0))});
}

namespace {

std::function<std::int64_t()>& NowSource() {
    static std::function<std::int64_t()> source;
    return source;
}

}  // namespace

void SetUtcNowSource(std::function<std::int64_t()> microsSource) {
    NowSource() = std::move(microsSource);
}

std::int64_t UtcNowMicros() {
    if (const auto& source = NowSource()) return source();
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t UtcNowSeconds() {
    constexpr std::int64_t kMicrosPerSecond = 1'000'000;
    const std::int64_t micros = UtcNowMicros();
    // Rounded down also before 1970.
    return micros / kMicrosPerSecond - (micros % kMicrosPerSecond < 0 ? 1 : 0);
}

}  // namespace mossgrove

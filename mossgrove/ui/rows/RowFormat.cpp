/*
 * Turns record values and server dates into the text that rows show. DaysText asks WholeDaysSince,
 * which asks ParseServerDate; an unreadable date travels back up as nullopt, and DaysText alone
 * turns it into 0 days. The day functions take the current time as a parameter and read no clock
 * themselves.
 */
#include "ui/rows/RowFormat.h"

#include <string>

#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/WallClock.h"
#include "engine/text/Invariant.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

}  // namespace

std::string RowNumberText(std::int64_t value) {
    return ThemeCatalog::NumberFormat.Format(value);
}

std::optional<std::int64_t> ParseServerDate(std::string_view text) {
    return engine::ParseUtcDate(text);
}

std::optional<std::int64_t> WholeDaysSince(std::string_view dateText, std::int64_t nowUnixSeconds) {
    const std::optional<std::int64_t> date = ParseServerDate(dateText);
    if (!date) return std::nullopt;
    if (nowUnixSeconds <= *date) return 0;
    // Integer division drops the started day: 172799 seconds after the date gives 1, 172800 gives
    // 2. The early return above keeps the difference positive.
    return (nowUnixSeconds - *date) / kSecondsPerDay;
}

std::string DaysText(std::string_view dateText, std::int64_t nowUnixSeconds) {
    const std::optional<std::int64_t> days = WholeDaysSince(dateText, nowUnixSeconds);
    // A record without a date (the group's member records carry none) shows 0 days; only one that does not
    // read is worth a warning.
    if (!days && !dateText.empty()) engine::Log::Warning(FormatText(texts::kRowBadDate, {std::to_string(dateText.size())}));
    return FormatText(texts::kRowDaysFormat, {std::to_string(days.value_or(0))});
}

std::int64_t UtcNowMicros() {
    return engine::WallClock::UtcNowMicros();
}

std::int64_t UtcNowSeconds() {
    return engine::WallClock::UtcNowSeconds();
}

}  // namespace mossgrove

/*
 * Keeps the day's rewarded-ad count and last reward time in daily_ and mirrors both, with a day
 * stamp, in PlayerPrefs. LoadDailyState accepts the stored values only when their stamp is
 * today's; otherwise it goes through ResetIfNewDay, which zeroes memory and store together. Memory
 * holds the day as a number counted from the Unix epoch, the store holds it as text, and both
 * follow UTC.
 */
#include <charconv>
#include <cstdint>
#include <string>

#include "ads/AdsManager.h"
#include "ads/AdsTexts.h"
#include "core/TextFormat.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/WallClock.h"
#include "engine/text/Invariant.h"

namespace mossgrove {

namespace texts = ads_texts;
using engine::PlayerPrefs;

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t DayOf(std::int64_t unixSeconds) {
    // Rounds down, also before 1970, where plain division would round towards zero and merge two
    // days: -1 gives 0 / 86400 - 1 = -1, and -86401 gives -1 - 1 = -2.
    return unixSeconds >= 0 ? unixSeconds / kSecondsPerDay : (unixSeconds + 1) / kSecondsPerDay - 1;
}

// The stamp names the calendar day, so it changes once per UTC day.
std::string TodayStamp() { return engine::FormatUtcDay(engine::WallClock::UtcNowSeconds()); }
// Before the first load: no day yet.
constexpr std::int64_t kNoDay = INT64_MIN;

// Any text that is not a whole 64-bit number reads as 0.
std::int64_t ParseTime(const std::string& text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void AdsManager::LoadDailyState() {
    const std::int64_t now = engine::WallClock::UtcNowSeconds();
    if (PlayerPrefs::GetString(texts::kDayStampKey, texts::kNoDayStamp) != engine::FormatUtcDay(now)) {
        // kNoDay equals no result of DayOf, so the reset cannot return early, and it also leaves
        // out the new-day log line.
        daily_.day = kNoDay;
        return ResetIfNewDay();
    }
    daily_.day = DayOf(now);
    daily_.todayCount = PlayerPrefs::GetInt(texts::kDayCountKey, 0);
    daily_.lastRewardTime = ParseTime(PlayerPrefs::GetString(texts::kLastRewardKey, texts::kZeroTime));
}

void AdsManager::ResetIfNewDay() {
    const std::int64_t now = engine::WallClock::UtcNowSeconds();
    // Any difference counts, so a clock set back to an earlier day resets as well.
    if (DayOf(now) == daily_.day) return;
    const std::string today = engine::FormatUtcDay(now);
    if (daily_.day != kNoDay) engine::Log::Info(FormatText(texts::kNewDay, {today}), this);
    daily_.day = DayOf(now);
    PlayerPrefs::SetString(texts::kDayStampKey, today);
    PlayerPrefs::SetInt(texts::kDayCountKey, 0);
    PlayerPrefs::SetString(texts::kLastRewardKey, texts::kZeroTime);
    PlayerPrefs::Save();
    daily_.todayCount = 0;
    daily_.lastRewardTime = 0;
}

// Leaves the day stamp alone, so ResetIfNewDay has to run before the count is changed and saved;
// otherwise a new day's reward would be stored under the old stamp.
void AdsManager::SaveDailyState() {
    PlayerPrefs::SetInt(texts::kDayCountKey, daily_.todayCount);
    PlayerPrefs::SetString(texts::kLastRewardKey, std::to_string(daily_.lastRewardTime));
    PlayerPrefs::Save();
}

// Resets without comparing days, and stores today's stamp so that the next load on this day
// accepts the zeros.
void AdsManager::ResetDailyCount() {
    daily_.todayCount = 0;
    daily_.lastRewardTime = 0;
    daily_.day = DayOf(engine::WallClock::UtcNowSeconds());
    PlayerPrefs::SetInt(texts::kDayCountKey, 0);
    PlayerPrefs::SetString(texts::kLastRewardKey, std::to_string(0));
    PlayerPrefs::SetString(texts::kDayStampKey, TodayStamp());
    PlayerPrefs::Save();
    RefreshButtons();
}

}  // namespace mossgrove

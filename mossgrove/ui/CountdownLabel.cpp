/*
 * Counts down to a Unix time and writes what is left to two sets of labels: whole days in one, the
 * clock part within the day in the other. A readable JSON value is handed to the integer form,
 * which checks the range, notes the start and schedules Tick once a second. Tick works the rest
 * out afresh from that start, so late ticks add no drift, and it stops itself at zero. A refused
 * target ends any running countdown and shows zero.
 */
#include "ui/CountdownLabel.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "ui/RowFormat.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;
// The same name registers Tick and schedules, cancels and queries it, so these uses must agree.
constexpr const char* kTickMethod = "Tick";

// A whole number written in decimal digits, with an optional sign and nothing else.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes a minus but no plus, so a plus is dropped first; end still marks the same
    // place. "+90" gives 90, while "90s" stops short of end and is refused.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

void CountdownLabel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("dayTexts", &CountdownLabel::dayTexts).Field("timeTexts", &CountdownLabel::timeTexts);
    type.Method(kTickMethod, &CountdownLabel::Tick);
}

CountdownLabel* CountdownLabel::Instance() {
    return Singleton<CountdownLabel>::Get();
}

void CountdownLabel::Awake() {
    Singleton<CountdownLabel>::Claim(this, WakeRule::SceneKeepFirst);
}

void CountdownLabel::StartCountdown(std::int64_t unixSeconds) {
    // Cancelled before the range check, so a refused target leaves no old tick running and a
    // restart never stacks two.
    CancelInvoke(kTickMethod);
    if (unixSeconds < kMinUnixSeconds || unixSeconds > kMaxUnixSeconds) {
        RefuseTarget(FormatText(texts::kCountdownOutOfRange, {std::to_string(unixSeconds)}));
        return;
    }
    targetUnixSeconds = unixSeconds;
    // The wall clock is read just once here; Tick adds elapsed realtime to it, so a clock change
    // during the countdown does not shift the result.
    startUtcMicros_ = UtcNowMicros();
    startRealtime_ = engine::Time::realtimeSinceStartupAsDouble();
    InvokeRepeating(kTickMethod, 0.0f, 1.0f);
}

void CountdownLabel::StartCountdown(const engine::Json& serverValue) {
    std::optional<std::int64_t> seconds = engine::AsInt64(serverValue);
    if (!seconds && serverValue.is_string())
        seconds = ParseWholeNumber(serverValue.get_ref<const std::string&>());
    if (!seconds) {
        // RefuseTarget does not cancel the tick, so each caller does it first.
        CancelInvoke(kTickMethod);
        RefuseTarget(texts::kCountdownUnreadable);
        return;
    }
    StartCountdown(*seconds);
}

void CountdownLabel::RefuseTarget(std::string_view line) {
    engine::Log::Warning(line, this);
    targetUnixSeconds = 0;
    ShowRemaining(0);
}

bool CountdownLabel::IsTicking() const {
    return IsInvoking(kTickMethod);
}

void CountdownLabel::Tick() {
    const double elapsed = engine::Time::realtimeSinceStartupAsDouble() - startRealtime_;
    const std::int64_t nowMicros = startUtcMicros_ + static_cast<std::int64_t>(std::llround(elapsed * 1e6));
    // Both ends are within the representable dates, so the difference cannot overflow.
    const std::int64_t remainingMicros = targetUnixSeconds * kMicrosPerSecond - nowMicros;
    if (remainingMicros <= 0) {
        CancelInvoke(kTickMethod);
        ShowRemaining(0);
        return;
    }
    // Division drops the fraction: 6,750,000 microseconds left show as 6 seconds.
    ShowRemaining(remainingMicros / kMicrosPerSecond);
}

std::int64_t CountdownLabel::WholeDays(std::int64_t seconds) {
    return seconds > 0 ? seconds / kSecondsPerDay : 0;
}

// Leaves out the whole days that WholeDays gives: 90,061 seconds are 1 day and 01:01:01.
std::string CountdownLabel::TimeText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const auto hours = static_cast<int>(seconds / 3600 % 24);
    const auto minutes = static_cast<int>(seconds / 60 % 60);
    const auto secs = static_cast<int>(seconds % 60);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, secs);
    return text;
}

void CountdownLabel::ShowRemaining(std::int64_t seconds) {
    const std::string days = std::to_string(WholeDays(seconds));
    const std::string time = TimeText(seconds);
    for (const auto& label : dayTexts)
        if (label) label->SetText(days);
    for (const auto& label : timeTexts)
        if (label) label->SetText(time);
}

TERNWICK_COMPONENT(CountdownLabel)

}  // namespace mossgrove

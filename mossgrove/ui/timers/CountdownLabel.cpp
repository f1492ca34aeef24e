/*
 * Shows the days, hours, minutes and seconds left until a Unix time on two sets of labels. Both
 * StartCountdown overloads end either in a one-second Tick schedule or in RefuseTarget, which
 * shows zero. Tick compares targetTime with the current UTC clock instead of counting down, so
 * late ticks add no drift, and it cancels its own schedule once the target is reached.
 */
#include "ui/timers/CountdownLabel.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/rows/RowFormat.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;
// One name shared by Reflect, the schedule, its cancelling and IsTicking, which must agree for the
// tick to be found.
constexpr const char* kTickMethod = "Tick";

// A whole number written in decimal digits, with an optional sign and nothing else.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    // std::from_chars does not accept a leading plus. Only the front of the view moves, so end
    // stays right.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed, so "12s" is refused although 12 was read; a number too
    // large for 64 bits is refused through error.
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
    CancelInvoke(kTickMethod);
    // Checked before targetTime is set, because Tick relies on this range when it multiplies by a
    // million.
    if (unixSeconds < kMinUnixSeconds || unixSeconds > kMaxUnixSeconds) {
        RefuseTarget(FormatText(texts::kCountdownOutOfRange, {std::to_string(unixSeconds)}));
        return;
    }
    targetUnixSeconds = unixSeconds;
    targetTime = std::chrono::sys_seconds(std::chrono::seconds(unixSeconds));
    InvokeRepeating(kTickMethod, 0.0f, 1.0f);
}

void CountdownLabel::StartCountdown(const engine::Json& serverValue) {
    std::optional<std::int64_t> seconds = engine::AsInt64(serverValue);
    if (!seconds && serverValue.is_string())
        seconds = ParseWholeNumber(serverValue.get_ref<const std::string&>());
    if (!seconds) {
        // This path does not reach the other overload, so it has to cancel the old schedule
        // itself.
        CancelInvoke(kTickMethod);
        RefuseTarget(texts::kCountdownUnreadable);
        return;
    }
    StartCountdown(*seconds);
}

void CountdownLabel::RefuseTarget(std::string_view line) {
    engine::Log::Warning(line, this);
    targetUnixSeconds = 0;
    targetTime = {};
    ShowRemaining(0);
}

bool CountdownLabel::IsTicking() const {
    return IsInvoking(kTickMethod);
}

void CountdownLabel::Tick() {
    // The target is within the representable dates, so neither the product nor the difference overflows.
    const std::int64_t remainingMicros =
        targetTime.time_since_epoch().count() * kMicrosPerSecond - UtcNowMicros();
    if (remainingMicros <= 0) {
        CancelInvoke(kTickMethod);
        ShowRemaining(0);
        return;
    }
    // The division drops the fraction: with 1.5 seconds left the labels show 1, and during the
    // last second they already show 0.
    ShowRemaining(remainingMicros / kMicrosPerSecond);
}

std::int64_t CountdownLabel::WholeDays(std::int64_t seconds) {
    return seconds > 0 ? seconds / kSecondsPerDay : 0;
}

std::string CountdownLabel::TimeText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // The remainder by 24 drops the days, which WholeDays counts: 90,061 seconds is 1 day there
    // and 1 hour, 1 minute and 1 second here.
    const auto hours = static_cast<int>(seconds / 3600 % 24);
    const auto minutes = static_cast<int>(seconds / 60 % 60);
    const auto secs = static_cast<int>(seconds % 60);
    char text[32];
    std::snprintf(text, sizeof text, texts::kCountdownTimeFormat, hours, minutes, secs);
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

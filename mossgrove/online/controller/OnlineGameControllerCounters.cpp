/*
 * Keeps the named counters and the labels that show them in step. AddToCounter changes a value the
 * caller passes by reference, then uses the key to find the label array to rewrite. CounterValue
 * picks which integer that reference can be: the stored one or a local stand-by.
 */
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "core/NamedCounters.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"

namespace mossgrove {

namespace {

// Counters come from the server: the sum is taken wide and held to what a counter can show.
int SaturatedSum(int value, int delta) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + delta;
    // 5 plus -8 gives 0, not -3; the largest int plus 1 stays the largest int.
    if (sum < 0) return 0;
    return sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(sum);
}

}  // namespace

// An empty key changes nothing. An unknown key still changes value, but no label follows and a
// warning is logged.
void OnlineGameController::AddToCounter(std::string_view key, int& value, int delta) {
    if (key.empty()) return;
    value = SaturatedSum(value, delta);
    const NamedCounter* counter = FindNamedCounter(key);
    const std::string shown = std::to_string(value);
    if (!counter) {
        engine::Log::Warning(FormatText(online_texts::kCounterUnknown, {key, std::to_string(delta), shown}), this);
        return;
    }
    SetCounterLabels(CounterLabels(counter->labelArray), value);
    engine::Log::Info(FormatText(online_texts::kCounterChanged, {key, std::to_string(delta), shown}), this);
}

void OnlineGameController::SetCounterLabels(LabelArray* labels, int value) {
    if (!labels) return;
    const std::string shown = std::to_string(value);
    for (const auto& label : *labels)
        if (label) label->SetText(shown);
}

// Returns a reference, so writing to it changes the store itself; local is used when there are no
// prices or the key has no field.
int& OnlineGameController::CounterValue(std::string_view key, int& local) {
    int* stored = PlayerStore::prices ? CounterField(*PlayerStore::prices, key) : nullptr;
    return stored ? *stored : local;
}

// The whole text must be a number that fits an int: "-5" is read, while "12a" and an empty text
// give none.
std::optional<int> OnlineGameController::ReadCounterText(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

// Unreadable text and "0" both come back as 0; use ReadCounterText where the difference matters.
int OnlineGameController::ParseCounterText(std::string_view text) {
    return ReadCounterText(text).value_or(0);
}

// Array numbers start at 1, so 1 gives counterLabels1. A number out of range gives null, which
// SetCounterLabels accepts.
OnlineGameController::LabelArray* OnlineGameController::CounterLabels(int n) {
    LabelArray* arrays[kCounterLabelArrays] = {
        &counterLabels1,  &counterLabels2,  &counterLabels3,  &counterLabels4,  &counterLabels5,
        &counterLabels6,  &counterLabels7,  &counterLabels8,  &counterLabels9,  &counterLabels10,
        &counterLabels11, &counterLabels12, &counterLabels13, &counterLabels14};
    return n >= 1 && n <= kCounterLabelArrays ? arrays[n - 1] : nullptr;
}

}  // namespace mossgrove

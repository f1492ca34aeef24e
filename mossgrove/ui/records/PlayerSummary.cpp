/*
 * Orders player summaries by presence and message date, and builds escaped picture addresses.
 * Sorting works on date keys and pointers into the caller's list, so only the returned entries are
 * copied.
 */
#include "ui/records/PlayerSummary.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "core/TextFormat.h"
#include "engine/net/Url.h"
#include "engine/runtime/Log.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace {

// The date text as a comparable number; none when it does not have the fixed shape or a field is out of range.
std::optional<std::int64_t> DateKey(std::string_view date) {
    // A 'd' in the shape stands for a digit; any other character must match exactly.
    const std::string_view shape = ui_texts::kSummaryDateShape;
    if (date.size() != shape.size()) return std::nullopt;
    std::int64_t key = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] != 'd') {
            if (date[i] != shape[i]) return std::nullopt;
            continue;
        }
        if (date[i] < '0' || date[i] > '9') return std::nullopt;
        key = key * 10 + (date[i] - '0');
    }
    // The digits form one number: "2024-03-05 14:07:09" gives 20240305140709, which needs 64 bits.
    // Dividing by 100000000 leaves 202403, and % 100 gives month 3.
    const int month = static_cast<int>(key / 100000000 % 100);
    const int day = static_cast<int>(key / 1000000 % 100);
    const int hour = static_cast<int>(key / 10000 % 100);
    const int minute = static_cast<int>(key / 100 % 100);
    const int second = static_cast<int>(key % 100);
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return key;
}

}  // namespace

std::vector<PlayerSummary> InPresenceOrder(const std::vector<PlayerSummary>& list, std::size_t count) {
    std::vector<std::pair<std::optional<std::int64_t>, const PlayerSummary*>> keyed;
    keyed.reserve(list.size());
    for (const PlayerSummary& entry : list) keyed.emplace_back(DateKey(entry.date), &entry);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second->rank != b.second->rank) return a.second->rank > b.second->rank;
        // A valid key is never negative, so -1 puts unreadable dates last within their rank.
        return a.first.value_or(-1) > b.first.value_or(-1);
    });
    std::vector<PlayerSummary> best;
    // A count above the list size returns the whole list; 0 returns none.
    for (std::size_t i = 0; i < keyed.size() && i < count; ++i) best.push_back(*keyed[i].second);
    return best;
}

void PlayerSummary::BuildEscaped() {
    // Cleared first, so an address from an earlier picture name cannot remain when the name is now
    // empty.
    pictureAddress.reset();
    if (pictureRef.empty()) return;
    try {
        pictureAddress = std::string(ui_texts::kPlayerPicturePrefix) + engine::EscapeDataString(pictureRef);
    } catch (const std::exception& error) {
        engine::Log::Error(FormatText(ui_texts::kPlayerPictureError, {playerName, error.what()}));
        pictureAddress.reset();
    }
}

}  // namespace mossgrove

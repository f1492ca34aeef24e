/*
 * Converts experience to levels and back through one table of cost bands, and keeps the signed-in
 * player's record and the level bar in step with it. Cumulative is the base for the rest:
 * LevelFromXp searches it, AddXp takes the cap and next threshold from it, and ShowLevelProgress
 * measures the fill against it. AddXp computes everything first, then writes the record, then
 * draws the bar.
 */
#include "core/LevelProgression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/CoreTexts.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

namespace {

// Entries must stay in ascending order of firstLevel, starting at 0: Cumulative stops at the first
// band it does not reach, and LevelCost keeps the last one that matches.
struct Band {
    std::int64_t firstLevel;
    std::int64_t cost;
};
// Each band runs up to the next band's first level; the last one to the cap.
constexpr std::array<Band, 5> kBands = {{{0, 1000}, {10, 3000}, {20, 5000}, {30, 10000}, {100, 20000}}};
// One past the top level, so that level 10000 still has an upper threshold to measure progress
// against.
constexpr std::int64_t kLevelLimit = std::int64_t{LevelProgression::kMaxLevel} + 1;

// C(n) in 64 bits, n clamped to 0..kMaxLevel + 1.
constexpr std::int64_t Cumulative(std::int64_t n) {
    n = std::clamp<std::int64_t>(n, 0, kLevelLimit);
    std::int64_t total = 0;
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        std::int64_t end = i + 1 < kBands.size() ? kBands[i + 1].firstLevel : kLevelLimit;
        // For n = 25 the bands contribute 10 x 1000, 10 x 3000 and 5 x 5000, which makes 65000;
        // the fourth gives -5 levels and ends the loop.
        std::int64_t levels = std::min(n, end) - kBands[i].firstLevel;
        if (levels <= 0) break;
        total += levels * kBands[i].cost;
    }
    return total;
}
static_assert(Cumulative(10) == 10000 && Cumulative(20) == 40000 && Cumulative(30) == 90000);

// Trims the six decimals of std::to_string: 1500.500000 becomes 1500.5, and 1000.000000 becomes
// 1000, its own zeros protected by the point.
std::string Decimal(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void LevelProgression::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("progressImage", &LevelProgression::progressImage)
        .Field("levelText", &LevelProgression::levelText)
        .Field("nextLevelText", &LevelProgression::nextLevelText);
}

int LevelProgression::LevelCost(int level) {
    std::int64_t cost = kBands[0].cost;
    for (const auto& band : kBands)
        if (level >= band.firstLevel) cost = band.cost;
    return static_cast<int>(cost);
}

int LevelProgression::GetCumulativeXp(int n) {
    return static_cast<int>(Cumulative(n));
}

int LevelProgression::LevelFromXp(float xp) {
    // Written as a negation so that NaN also lands here.
    if (!(xp > 0)) return 0;
    // Smallest L with C(L + 1) > xp: C grows with L, so a binary search over 0..kMaxLevel.
    const double experience = xp;
    // At xp 1000, C(1) is not above it but C(2) = 2000 is, so the result is 1: reaching a
    // threshold exactly grants the level.
    int low = 0;
    int high = kMaxLevel;
    while (low < high) {
        int mid = low + (high - low) / 2;
        if (static_cast<double>(Cumulative(std::int64_t{mid} + 1)) > experience)
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

void LevelProgression::AddXp(float amount) {
    if (!std::isfinite(amount)) {
        engine::Log::Warning(core_texts::kLevelBadAmount, this);
        return;
    }
    const auto& record = PlayerStore::currentRecord;
    if (!record) {
        engine::Log::Warning(core_texts::kLevelNoRecord, this);
        return;
    }
    double experience = static_cast<double>(amount) + static_cast<double>(record->xp);
    // Catches a negative sum and also a NaN already held in the record.
    if (!(experience > 0)) experience = 0;
    experience = std::min(experience, static_cast<double>(Cumulative(kLevelLimit)));
    const float newXp = static_cast<float>(experience);
    // Uses the rounded float that gets stored, not the double, so the record's level and xp agree.
    const int newLevel = LevelFromXp(newXp);
    const int next = GetCumulativeXp(newLevel + 1);

    engine::Log::Info(FormatText(core_texts::kLevelXp, {Decimal(newXp)}));
    engine::Log::Info(FormatText(core_texts::kLevelLevel, {std::to_string(newLevel)}));
    engine::Log::Info(FormatText(core_texts::kLevelNext, {std::to_string(next)}));

    record->xp = newXp;
    record->level = newLevel;
    record->nextLevelXp = static_cast<float>(next);
    ShowLevelProgress(newLevel, newXp, static_cast<float>(next));
}

void LevelProgression::ShowLevelProgress(int level, float xp, float) {
    if (!progressImage || !levelText || !nextLevelText) {
        engine::Log::Warning(core_texts::kLevelBarUnwired, this);
        return;
    }
    const double base = static_cast<double>(Cumulative(level));
    const double span = static_cast<double>(Cumulative(std::int64_t{level} + 1)) - base;
    // The span is 0 only where Cumulative clamps both ends, for a negative level or one above
    // kMaxLevel. Normally, level 10 with 11500 xp gives (11500 - 10000) / 3000 = 0.5.
    double fill = span > 0 ? (static_cast<double>(xp) - base) / span : (xp >= base ? 1.0 : 0.0);
    if (!(fill > 0)) fill = 0;  // NaN included
    levelText->SetText(std::to_string(level));
    nextLevelText->SetText(std::to_string(std::int64_t{level} + 1));
    progressImage->SetFillAmount(static_cast<float>(std::min(fill, 1.0)));
}

TERNWICK_COMPONENT(LevelProgression)

}  // namespace mossgrove

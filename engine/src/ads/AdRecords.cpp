/*
 * Builds readable text from ad records: an error gives its message and numeric code, an impression
 * its format, unit, network and revenue, joined by labels from ads_text.
 */
#include "engine/ads/AdRecords.h"

#include "engine/ads/AdsTexts.h"
#include <charconv>

namespace engine::ads {

std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Banner: return "banner";
    }
    // Reached by a value that no case lists, such as an out-of-range cast.
    return "unknown";
}

std::string Describe(const AdError& error) {
    return error.message + std::string(ads_text::kCodeLead) + std::to_string(static_cast<int>(error.code)) + ")";
}

namespace {
// Shortest round-trip form, '.' and no grouping whatever the locale.
std::string NumberText(double value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null, so result.ptr marks the end; a double's shortest form
    // takes at most 24 characters, within the 32.
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string Describe(const ImpressionData& impression) {
    return std::string(ToString(impression.format)) + std::string(ads_text::kImpressionUnit) + impression.adUnitId +
           std::string(ads_text::kImpressionNetwork) + impression.network + std::string(ads_text::kImpressionRevenue) +
           NumberText(impression.revenue);
}

}  // namespace engine::ads

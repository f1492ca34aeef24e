#pragma once
// Fixed texts of the ads kit: the error messages its events carry, and its log lines.
#include <string_view>

namespace engine::ads_text {

inline constexpr std::string_view kNetworkName = "offline";

// AdError::message
inline constexpr std::string_view kNotInitialized = "the ad kit is not initialised";
inline constexpr std::string_view kEmptyAppKey = "no application key";
inline constexpr std::string_view kInitRefused = "the initialisation was refused";
inline constexpr std::string_view kNoFill = "no fill";
inline constexpr std::string_view kLoadFailed = "the ad could not be loaded";
inline constexpr std::string_view kNotReady = "no ad is loaded";
inline constexpr std::string_view kShowFailed = "the ad could not be shown";

// Describe()
inline constexpr std::string_view kCodeLead = " (code ";
inline constexpr std::string_view kImpressionUnit = " ad ";
inline constexpr std::string_view kImpressionNetwork = " shown by ";
inline constexpr std::string_view kImpressionRevenue = ", revenue ";

// Log lines (context-free, so labelled).
inline constexpr std::string_view kInitTwice = "Ads: already initialised or initialising; the call is ignored";

}  // namespace engine::ads_text

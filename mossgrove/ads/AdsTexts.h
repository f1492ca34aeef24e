#pragma once
// Fixed texts of the ads manager: store keys, the claim's path and codes, toast and log texts.
#include <string_view>

#include "core/NamedCounters.h"

namespace mossgrove::ads_texts {

// PlayerPrefs keys of the daily state.
inline constexpr std::string_view kDayStampKey = "ads.dayStamp";
inline constexpr std::string_view kDayCountKey = "ads.dayCount";
inline constexpr std::string_view kLastRewardKey = "ads.lastRewardTime";
// Read for an absent stamp: never a day.
inline constexpr std::string_view kNoDayStamp = "none";
inline constexpr std::string_view kZeroTime = "0";

// The reward claim.
inline constexpr std::string_view kClaimPath = "ads/reward";
// The one reward an ad grants: the balance, which the reward flight credits on arrival.
inline constexpr std::string_view kRewardCounterKey = core_texts::kNamedCounterKey9;
inline constexpr std::string_view kDailyLimitCode = "daily-limit";
inline constexpr std::string_view kTooSoonCode = "too-soon";
inline constexpr std::string_view kDailyLimitToast = "You have watched all of today's rewarded ads.";
inline constexpr std::string_view kTooSoonToast = "The next rewarded ad is not ready yet. Please wait a little.";
inline constexpr std::string_view kClaimFailedToast = "The reward could not be claimed.";

// Log lines (logged with the manager as context).
inline constexpr std::string_view kNotReady = "no rewarded ad may be shown now ('{}')";
inline constexpr std::string_view kInitFailed = "the ad kit did not initialise: {}";
inline constexpr std::string_view kImpression = "impression: {}";
inline constexpr std::string_view kRewardedLoadFailed = "the rewarded ad did not load: {}";
inline constexpr std::string_view kRewardedNoFill = "no rewarded ad to load now: {}";
inline constexpr std::string_view kRewardedDisplayFailed = "the rewarded ad could not be shown: {}";
inline constexpr std::string_view kInterstitialLoadFailed = "the interstitial ad did not load: {}";
inline constexpr std::string_view kInterstitialNoFill = "no interstitial ad to load now: {}";
inline constexpr std::string_view kInterstitialDisplayFailed = "the interstitial ad could not be shown: {}";
inline constexpr std::string_view kBannerLoadFailed = "the banner did not load: {}";
inline constexpr std::string_view kBannerNoFill = "no banner to load now: {}";
inline constexpr std::string_view kBannerDisplayFailed = "the banner could not be shown: {}";
inline constexpr std::string_view kClaimError = "the reward claim failed: {}";
inline constexpr std::string_view kClaimNoApi = "no web API client; the reward is not claimed";
inline constexpr std::string_view kClaimUnanswered = "the reward claim ended without an answer";
inline constexpr std::string_view kClaimRefused = "the reward claim was refused: '{}'";
inline constexpr std::string_view kClaimNoReward = "the reward claim's grant names no reward";
inline constexpr std::string_view kUnmatchedReward = "the granted reward '{}' is not one this manager grants";
inline constexpr std::string_view kRewardOutOfRange = "the granted amount {} of '{}' is outside 1 to {}; nothing is shown";
inline constexpr std::string_view kRewardNoEffects = "no UI-effects service; the reward of {} is not shown";
inline constexpr std::string_view kNewDay = "a new UTC day ({}): the ad count starts again";

}  // namespace mossgrove::ads_texts

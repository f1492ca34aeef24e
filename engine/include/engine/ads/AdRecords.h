#pragma once
// The records the ads kit's events carry.
#include <string>
#include <string_view>

namespace engine::ads {

enum class AdFormat { Rewarded, Interstitial, Banner };
std::string_view ToString(AdFormat format);

enum class AdErrorCode {
    NotInitialized = 1,  // a load or show before the initialisation succeeded
    InitFailed,          // the initialisation was refused (an empty application key, or scripted so)
    NoFill,              // the network had no ad for this unit
    LoadFailed,          // the load failed for another reason
    NotReady,            // a show of an ad that is not loaded
    ShowFailed,          // the ad was ready but could not be shown
};

struct AdError {
    AdErrorCode code = AdErrorCode::LoadFailed;
    std::string message;
};
// "<message> (code <n>)".
std::string Describe(const AdError& error);

// The ad unit an event is about.
struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Rewarded;
    std::string network;
};

struct AdReward {
    std::string name;
    int amount = 0;
};

// Passed to the initialisation-success handlers.
struct AdConfiguration {
    bool ok = true;
};

// One shown ad, reported on the kit's impression event.
struct ImpressionData {
    std::string adUnitId;
    AdFormat format = AdFormat::Rewarded;
    std::string network;
    double revenue = 0;
};
// "<format> ad <unit> shown by <network>, revenue <r>" (the revenue with '.' and no grouping).
std::string Describe(const ImpressionData& impression);

}  // namespace engine::ads

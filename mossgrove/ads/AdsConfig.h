#pragma once
// The application key and ad-unit ids the ads manager initialises the ad kit with, by the ad object they
// belong to.
#include <string_view>

#include "core/AdIdentifiers.h"

namespace mossgrove {

class AdsConfig {
public:
    AdsConfig() = delete;

    static constexpr std::string_view AppKey() { return AdIdentifiers::AppKey(); }
    static constexpr std::string_view BannerAdUnitId() { return AdIdentifiers::AdUnitId3(); }
    static constexpr std::string_view InterstitialAdUnitId() { return AdIdentifiers::AdUnitId2(); }
    static constexpr std::string_view RewardedAdUnitId() { return AdIdentifiers::AdUnitId1(); }
};

}  // namespace mossgrove

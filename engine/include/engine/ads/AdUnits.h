#pragma once
// The ad objects of the mediation kit (engine/ads/AdMediation.h holds the rules of delivery): a rewarded and
// an interstitial ad (load, then show once; a shown ad must be loaded again) and a banner (load, show, hide).
//
//   RewardedAd ad(unitId);
//   auto id = ad.Rewarded().Add([](const AdInfo&, const AdReward& reward) { ... });
//   ad.LoadAd();                     // later frame: Loaded, or LoadFailed with NoFill / LoadFailed
//   if (ad.IsAdReady()) ad.ShowAd(); // later frames: Displayed, then Rewarded (when granted) and Closed
//   ad.Rewarded().Remove(id);
//
// Destroying an ad object drops the events still on their way to it, also from inside one of its handlers.
// A load while a load is pending is ignored (the pending one answers); a show of an ad that is not ready
// raises DisplayFailed with NotReady.
#include <memory>
#include <string>
#include <string_view>

#include "engine/ads/AdEvent.h"
#include "engine/ads/AdRecords.h"

namespace engine::ads {

namespace detail {
struct AdUnitState;
}

class AdUnit {
public:
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    const std::string& AdUnitId() const;
    AdFormat Format() const;
    bool IsAdReady() const;

protected:
    AdUnit(std::string adUnitId, AdFormat format);
    ~AdUnit();
    std::shared_ptr<detail::AdUnitState> state_;
};

// What the rewarded and the interstitial ad share: load, show once, and the events of a full-screen ad.
class FullScreenAd : public AdUnit {
public:
    void LoadAd();
    // The placement name is passed on to nothing offline; it is kept for the shape of the call.
    void ShowAd(std::string_view placementName = {});

    AdEvent<AdInfo>& Loaded();
    AdEvent<AdError>& LoadFailed();
    AdEvent<AdInfo>& Displayed();
    AdEvent<AdInfo, AdError>& DisplayFailed();
    AdEvent<AdInfo>& Clicked();
    AdEvent<AdInfo>& Closed();

protected:
    using AdUnit::AdUnit;
};

class RewardedAd final : public FullScreenAd {
public:
    explicit RewardedAd(std::string adUnitId);

    // Raised before Closed when the ad was watched to its end and the reward granted.
    AdEvent<AdInfo, AdReward>& Rewarded();
};

class InterstitialAd final : public FullScreenAd {
public:
    explicit InterstitialAd(std::string adUnitId);
};

// The banner's size and place; the offline provider only keeps them.
struct BannerConfig {
    int width = 320;
    int height = 50;
    bool bottom = true;
};

class BannerAd final : public AdUnit {
public:
    explicit BannerAd(std::string adUnitId, BannerConfig config = {});

    const BannerConfig& Config() const { return config_; }
    // Shown means a loaded banner the caller asked to show and has not hidden since.
    bool IsShown() const;

    void LoadAd();
    void ShowAd();  // a banner that is not loaded raises DisplayFailed with NotReady
    void HideAd();
    void DestroyAd();  // unloads; a later LoadAd loads again

    AdEvent<AdInfo>& Loaded();
    AdEvent<AdError>& LoadFailed();
    AdEvent<AdInfo>& Displayed();
    AdEvent<AdInfo, AdError>& DisplayFailed();
    AdEvent<AdInfo>& Clicked();
    AdEvent<AdInfo>& Expanded();
    AdEvent<AdInfo>& Collapsed();
    AdEvent<AdInfo>& LeftApplication();

private:
    BannerConfig config_;
};

}  // namespace engine::ads

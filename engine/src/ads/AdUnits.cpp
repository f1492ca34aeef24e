/*
 * Ad objects are thin handles over a shared state block: load and show calls pass that block to
 * the current AdsService, and the event accessors return references into it. The service writes
 * the outcome into the block and raises its events in a later frame, so LoadAd and ShowAd return
 * before the result is known. Queued deliveries hold the block too, so it can outlive the ad
 * object.
 */
#include "engine/ads/AdUnits.h"

#include <utility>

#include "ads/AdsService.h"
#include "engine/ads/AdMediation.h"

namespace engine::ads {

AdUnit::AdUnit(std::string adUnitId, AdFormat format) : state_(std::make_shared<detail::AdUnitState>()) {
    state_->adUnitId = std::move(adUnitId);
    state_->format = format;
}

// The flag makes the service skip deliveries still queued for this ad; the state itself lives on
// until the last of them lets go.
AdUnit::~AdUnit() {
    state_->destroyed = true;
    for (auto* event : {&state_->loadedEvent, &state_->displayedEvent, &state_->clickedEvent, &state_->closedEvent,
                        &state_->expandedEvent, &state_->collapsedEvent, &state_->leftApplicationEvent})
        event->RemoveAll();
    state_->loadFailedEvent.RemoveAll();
    state_->displayFailedEvent.RemoveAll();
    state_->rewardedEvent.RemoveAll();
}

const std::string& AdUnit::AdUnitId() const { return state_->adUnitId; }
AdFormat AdUnit::Format() const { return state_->format; }
// A load can finish while a full-screen ad is still showing and set loaded again; the second test
// keeps the ad unready until it closes.
bool AdUnit::IsAdReady() const { return state_->loaded && !state_->showing; }

// ---- Full-screen ads ----

void FullScreenAd::LoadAd() { AdsService::Current().Load(state_); }
void FullScreenAd::ShowAd(std::string_view) { AdsService::Current().Show(state_); }
AdEvent<AdInfo>& FullScreenAd::Loaded() { return state_->loadedEvent; }
AdEvent<AdError>& FullScreenAd::LoadFailed() { return state_->loadFailedEvent; }
AdEvent<AdInfo>& FullScreenAd::Displayed() { return state_->displayedEvent; }
AdEvent<AdInfo, AdError>& FullScreenAd::DisplayFailed() { return state_->displayFailedEvent; }
AdEvent<AdInfo>& FullScreenAd::Clicked() { return state_->clickedEvent; }
AdEvent<AdInfo>& FullScreenAd::Closed() { return state_->closedEvent; }

RewardedAd::RewardedAd(std::string adUnitId) : FullScreenAd(std::move(adUnitId), AdFormat::Rewarded) {}
AdEvent<AdInfo, AdReward>& RewardedAd::Rewarded() { return state_->rewardedEvent; }

InterstitialAd::InterstitialAd(std::string adUnitId) : FullScreenAd(std::move(adUnitId), AdFormat::Interstitial) {}

// ---- BannerAd ----

BannerAd::BannerAd(std::string adUnitId, BannerConfig config)
    : AdUnit(std::move(adUnitId), AdFormat::Banner), config_(config) {}
// A reload without a fill clears loaded, so this turns false although bannerShown stays set; the
// next fill makes it true again with no new ShowAd.
bool BannerAd::IsShown() const { return state_->loaded && state_->bannerShown; }
void BannerAd::LoadAd() { AdsService::Current().Load(state_); }

void BannerAd::ShowAd() { AdsService::Current().Show(state_); }
// Keeps loaded set, so ShowAd can bring the banner back without another load.
void BannerAd::HideAd() { state_->bannerShown = false; }

void BannerAd::DestroyAd() {
    state_->loaded = false;
    state_->bannerShown = false;
}

AdEvent<AdInfo>& BannerAd::Loaded() { return state_->loadedEvent; }
AdEvent<AdError>& BannerAd::LoadFailed() { return state_->loadFailedEvent; }
AdEvent<AdInfo>& BannerAd::Displayed() { return state_->displayedEvent; }
AdEvent<AdInfo, AdError>& BannerAd::DisplayFailed() { return state_->displayFailedEvent; }
AdEvent<AdInfo>& BannerAd::Clicked() { return state_->clickedEvent; }
AdEvent<AdInfo>& BannerAd::Expanded() { return state_->expandedEvent; }
AdEvent<AdInfo>& BannerAd::Collapsed() { return state_->collapsedEvent; }
AdEvent<AdInfo>& BannerAd::LeftApplication() { return state_->leftApplicationEvent; }

}  // namespace engine::ads

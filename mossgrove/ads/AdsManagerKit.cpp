/*
 * Drives the ad kit from start-up to teardown. Start subscribes and initialises; success leads to
 * OnSdkInitialized, which creates the three ad objects, connects their events and requests the
 * first rewarded and interstitial ads. From then on events drive these two: closing or a failed
 * display requests the next ad at once, a failed load does so after a pause. An earned reward also
 * updates the daily state and starts the claim. kit_ holds the ad objects, the handler tokens and
 * the rewardedLoaded flag.
 */
#include "ads/AdsConfig.h"
#include "ads/AdsManager.h"
#include "ads/AdsTexts.h"
#include "core/TextFormat.h"
#include "engine/ads/AdMediation.h"
#include "engine/ads/AdUnits.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/WallClock.h"

namespace mossgrove {

namespace texts = ads_texts;
using engine::ads::AdError;
using engine::ads::AdErrorCode;
using engine::ads::AdInfo;
using engine::ads::AdMediation;

namespace {

// Pause before a failed load is tried again. Each new failure starts another retry, so the number
// of attempts has no limit.
constexpr float kRetrySeconds = 2;

// An empty inventory is the network's ordinary answer; anything else is a fault worth an error line.
void LogLoadFailure(const AdError& error, std::string_view noFill, std::string_view failed,
                    const engine::Object* context) {
    const std::string described = engine::ads::Describe(error);
    if (error.code == AdErrorCode::NoFill) return engine::Log::Info(FormatText(noFill, {described}), context);
    engine::Log::Error(FormatText(failed, {described}), context);
}

}  // namespace

void AdsManager::Start() {
    if (!claimed_) return;
    // Both handlers are in place before Init, so an outcome reported during that call is not
    // missed.
    kit_.initSucceeded = AdMediation::InitSucceeded().Add([this](const auto&) { OnSdkInitialized(); });
    kit_.initFailed = AdMediation::InitFailed().Add([this](const AdError& error) { OnSdkInitFailed(error); });
    AdMediation::Init(AdsConfig::AppKey());
}

void AdsManager::OnSdkInitialized() {
    kit_.rewarded = std::make_unique<engine::ads::RewardedAd>(std::string(AdsConfig::RewardedAdUnitId()));
    kit_.interstitial =
        std::make_unique<engine::ads::InterstitialAd>(std::string(AdsConfig::InterstitialAdUnitId()));
    kit_.banner = std::make_unique<engine::ads::BannerAd>(std::string(AdsConfig::BannerAdUnitId()));
    // This event belongs to AdMediation and not to an ad object, so resetting the objects does not
    // remove the handler; RemoveKitHandlers needs the token.
    kit_.impression = AdMediation::ImpressionDataReady().Add([this](const engine::ads::ImpressionData& data) {
        engine::Log::Info(FormatText(texts::kImpression, {engine::ads::Describe(data)}), this);
    });

    // The ad objects live no longer than this manager, so their handlers may hold it directly.
    engine::ads::RewardedAd& rewarded = *kit_.rewarded;
    rewarded.Loaded().Add([this](const AdInfo&) { OnRewardedLoaded(); });
    rewarded.LoadFailed().Add([this](const AdError& error) { OnRewardedLoadFailed(error); });
    rewarded.DisplayFailed().Add([this](const AdInfo&, const AdError& error) { OnRewardedDisplayFailed(error); });
    rewarded.Rewarded().Add([this](const AdInfo&, const engine::ads::AdReward&) { OnRewardedReward(); });
    rewarded.Closed().Add([this](const AdInfo&) { OnRewardedClosed(); });

    engine::ads::InterstitialAd& interstitial = *kit_.interstitial;
    interstitial.LoadFailed().Add([this](const AdError& error) { OnInterstitialLoadFailed(error); });
    interstitial.DisplayFailed().Add(
        [this](const AdInfo&, const AdError& error) { OnInterstitialDisplayFailed(error); });
    interstitial.Closed().Add([this](const AdInfo&) { LoadInterstitialAd(); });

    engine::ads::BannerAd& banner = *kit_.banner;
    // Banner failures are only logged; neither handler asks for a new load.
    banner.LoadFailed().Add([this](const AdError& error) {
        LogLoadFailure(error, texts::kBannerNoFill, texts::kBannerLoadFailed, this);
    });
    banner.DisplayFailed().Add([this](const AdInfo&, const AdError& error) {
        engine::Log::Error(FormatText(texts::kBannerDisplayFailed, {engine::ads::Describe(error)}), this);
    });

    LoadRewardedAd();
    LoadInterstitialAd();
}

void AdsManager::OnSdkInitFailed(const AdError& error) {
    engine::Log::Error(FormatText(texts::kInitFailed, {engine::ads::Describe(error)}), this);
}

// The flag falls before the request, so the ad counts as absent until Loaded arrives. Before
// OnSdkInitialized there is no ad object, and only the flag changes.
void AdsManager::LoadRewardedAd() {
    kit_.rewardedLoaded = false;
    if (kit_.rewarded) kit_.rewarded->LoadAd();
}

void AdsManager::LoadInterstitialAd() {
    if (kit_.interstitial) kit_.interstitial->LoadAd();
}

// Has no effect until OnSdkInitialized has made the banner; an earlier call is not remembered.
void AdsManager::FirstBannerCall() {
    if (kit_.banner) kit_.banner->ShowAd();
}

void AdsManager::SecondBannerCall() {
    if (kit_.banner) kit_.banner->HideAd();
}

void AdsManager::OnRewardedLoaded() {
    kit_.rewardedLoaded = true;
    RefreshButtons();
}

void AdsManager::OnRewardedLoadFailed(const AdError& error) {
    kit_.rewardedLoaded = false;
    LogLoadFailure(error, texts::kRewardedNoFill, texts::kRewardedLoadFailed, this);
    StartCoroutine(RetryRewardedLoadRoutine());
}

void AdsManager::OnRewardedDisplayFailed(const AdError& error) {
    engine::Log::Error(FormatText(texts::kRewardedDisplayFailed, {engine::ads::Describe(error)}), this);
    if (kit_.rewarded) kit_.rewarded->LoadAd();
}

void AdsManager::OnRewardedReward() {
    ResetIfNewDay();  // a reward after midnight counts for the new day
    // Must follow the reset: with 4 ads counted yesterday, the reset gives 0 and this gives 1,
    // whereas counting first would give 5 and then lose the new reward to the reset.
    ++daily_.todayCount;
    daily_.lastRewardTime = engine::WallClock::UtcNowSeconds();
    SaveDailyState();
    RefreshButtons();
    // The count is already saved here, so it does not wait for the service's answer to the claim.
    StartCoroutine(RewardClaimRoutine(lastRequestedName_));
}

void AdsManager::OnRewardedClosed() {
    kit_.rewardedLoaded = false;
    RefreshButtons();
    if (kit_.rewarded) kit_.rewarded->LoadAd();
}

void AdsManager::OnInterstitialLoadFailed(const AdError& error) {
    LogLoadFailure(error, texts::kInterstitialNoFill, texts::kInterstitialLoadFailed, this);
    StartCoroutine(RetryInterstitialLoadRoutine());
}

void AdsManager::OnInterstitialDisplayFailed(const AdError& error) {
    engine::Log::Error(FormatText(texts::kInterstitialDisplayFailed, {engine::ads::Describe(error)}), this);
    if (kit_.interstitial) kit_.interstitial->LoadAd();
}

engine::Routine AdsManager::RetryRewardedLoadRoutine() {
    co_await engine::WaitForSeconds{kRetrySeconds};
    // Checked after the wait, because RemoveKitHandlers may have destroyed the ad in the meantime.
    if (kit_.rewarded) kit_.rewarded->LoadAd();
}

engine::Routine AdsManager::RetryInterstitialLoadRoutine() {
    co_await engine::WaitForSeconds{kRetrySeconds};
    if (kit_.interstitial) kit_.interstitial->LoadAd();
}

void AdsManager::RemoveKitHandlers() {
    // Destroying the ad objects takes their handlers with them.
    kit_.rewarded.reset();
    kit_.interstitial.reset();
    kit_.banner.reset();
    kit_.rewardedLoaded = false;
    // The ad objects are released in either case, but the shared mediation events are touched only
    // while the runtime exists.
    if (!engine::Runtime::Exists()) return;
    // These handlers capture this, so one left registered would let a later event call into a
    // destroyed manager.
    AdMediation::InitSucceeded().Remove(kit_.initSucceeded);
    AdMediation::InitFailed().Remove(kit_.initFailed);
    AdMediation::ImpressionDataReady().Remove(kit_.impression);
}

}  // namespace mossgrove

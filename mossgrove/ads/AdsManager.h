#pragma once
// The advertising manager: the one owner of the ad kit (engine/ads/). It initialises the kit, keeps one
// rewarded and one interstitial ad loaded, creates a banner it never shows, and offers the rewarded ad
// through the reward buttons of the scene (each button's object name is the reward it offers).
//
//   AdsManager::Instance()->ShowAdWhenReady("daily-coins");   // what a reward button's click does
//
// Rules:
//   - A reward button is interactable only while IsAdReady holds: fewer than dailyLimit rewards on the
//     current UTC day, at least minIntervalSeconds since the last reward (equality suffices), the rewarded
//     ad loaded, and ads not disabled in the scene. Update refreshes the buttons every frame.
//   - The day stamp, the day's count and the last reward time live in PlayerPrefs. They are hints for the
//     buttons only: anyone can edit them, so the web service must enforce its own daily count and interval
//     per account before it grants a claim.
//   - The count starts again at 0 when the UTC day changes, at wake or while the manager runs.
//   - A reward is counted and saved when the ad reports it, then claimed from the web service; only the
//     service's grant shows the reward (the reward flight, which credits the balance on screen). A failed
//     or refused claim is one error toast; the ad stays counted.
//   - A failed load is tried again 2 seconds (scaled) later, without limit. An empty inventory (no fill) is
//     an ordinary answer and logged as information; other failures are errors.
//   - The interstitial is kept loaded but never shown; the banner is created and observed, never loaded.
//   - Everything runs on the main thread; the kit delivers its events in the frame loop.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class Sprite;
class Transform;
namespace ads {
struct AdError;
struct AdInfo;
class BannerAd;
class InterstitialAd;
class RewardedAd;
}  // namespace ads
}  // namespace engine

namespace mossgrove {

class ApiService;

class AdsManager : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The kept instance (the first to wake; it survives scene loads); null when there is none.
    static AdsManager* Instance();

    AdsManager();
    ~AdsManager() override;

    // ---- Reward buttons and readiness (AdsManager.cpp) ----

    // A reward button's show request: remembers the name, then shows the rewarded ad when it is ready
    // (switching that button off until the next refresh) or logs that it is not.
    void ShowAdWhenReady(std::string_view name);
    bool IsAdReady() const;
    void RefreshButtons();
    // The first button (in list order) whose object name is exactly `name` becomes not interactable.
    void DisableButtonByName(std::string_view name);
    // Does nothing: the interstitial is never shown.
    void ShowInterstitialAd() {}

    engine::Ref<ApiService> api;
    engine::Ref<engine::Sprite> rewardIcon;
    engine::Ref<engine::Transform> rewardTarget;
    engine::Ref<engine::Transform> rewardOrigin;
    engine::Ref<engine::Transform> rewardParent;
    std::vector<engine::Ref<engine::Button>> adButtons;
    int dailyLimit = 5;
    int minIntervalSeconds = 400;
    bool adsDisabled = false;

    const std::string& LastRequestedName() const { return lastRequestedName_; }

    // ---- Ad kit: initialisation, loads and the kit's events (AdsManagerKit.cpp) ----

    void LoadRewardedAd();
    void LoadInterstitialAd();
    // Show and hide the banner; nothing calls them, and nothing happens before the kit is initialised.
    void FirstBannerCall();
    void SecondBannerCall();
    bool RewardedLoaded() const { return kit_.rewardedLoaded; }
    engine::ads::RewardedAd* RewardedAdObject() const { return kit_.rewarded.get(); }
    engine::ads::InterstitialAd* InterstitialAdObject() const { return kit_.interstitial.get(); }
    engine::ads::BannerAd* BannerAdObject() const { return kit_.banner.get(); }

    // ---- Daily state (AdsManagerDaily.cpp) ----

    void LoadDailyState();
    // When the count belongs to another UTC day than today (or to none yet): stores today's stamp, count 0 and
    // the zero time, and clears both in memory.
    void ResetIfNewDay();
    void SaveDailyState();
    // Starts the day's count again at once (nothing in the game calls it).
    void ResetDailyCount();
    int TodayCount() const { return daily_.todayCount; }
    std::int64_t LastRewardTime() const { return daily_.lastRewardTime; }

    // ---- Reward claim (AdsManagerClaim.cpp) ----

    // Claims the reward of the ad shown for `name` from the web service and grants what it answers; ends after
    // exactly one outcome (grant, refusal toast, or failure toast).
    engine::Routine RewardClaimRoutine(std::string name);
    // Shows the reward when it is the balance reward, with an amount the flight can show; anything else is
    // one warning and no grant.
    void GrantReward(std::string_view rewardName, int amount);
    // The largest amount one grant shows (each unit is one flying icon).
    static constexpr int kMaxGrantedAmount = 1000;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // AdsManagerKit.cpp
    void OnSdkInitialized();
    void OnSdkInitFailed(const engine::ads::AdError& error);
    void OnRewardedLoaded();
    void OnRewardedLoadFailed(const engine::ads::AdError& error);
    void OnRewardedDisplayFailed(const engine::ads::AdError& error);
    void OnRewardedReward();
    void OnRewardedClosed();
    void OnInterstitialLoadFailed(const engine::ads::AdError& error);
    void OnInterstitialDisplayFailed(const engine::ads::AdError& error);
    engine::Routine RetryRewardedLoadRoutine();
    engine::Routine RetryInterstitialLoadRoutine();
    void RemoveKitHandlers();

    struct Kit {
        std::unique_ptr<engine::ads::RewardedAd> rewarded;
        std::unique_ptr<engine::ads::InterstitialAd> interstitial;
        std::unique_ptr<engine::ads::BannerAd> banner;
        bool rewardedLoaded = false;
        engine::ads::AdEvent<>::HandlerId initSucceeded = 0;
        engine::ads::AdEvent<>::HandlerId initFailed = 0;
        engine::ads::AdEvent<>::HandlerId impression = 0;
    } kit_;

    struct Daily {
        int todayCount = 0;
        std::int64_t lastRewardTime = 0;
        std::int64_t day = INT64_MIN;  // the UTC day (days since 1970) the count belongs to
    } daily_;

    std::string lastRequestedName_;
    bool claimed_ = false;  // this copy is the instance (a copy that lost at wake touches nothing)
};

}  // namespace mossgrove

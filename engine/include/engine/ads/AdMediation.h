#pragma once
// The ad mediation kit: initialise once with the application key, then create ad objects by ad-unit id, load
// them and show them, and hear about it through events.
//
//   AdMediation::InitSucceeded().Add([](const AdConfiguration&) {
//       rewarded = std::make_unique<RewardedAd>(rewardedUnitId);
//       rewarded->Loaded().Add([](const AdInfo&) { ...offer the ad... });
//       rewarded->Rewarded().Add([](const AdInfo&, const AdReward& reward) { ...grant it... });
//       rewarded->LoadAd();
//   });
//   AdMediation::Init(appKey);
//
// The rules callers rely on:
//   - Every event is raised on the main thread, in the early update of a later frame than the call that caused
//     it (never inside Init, LoadAd or ShowAd), in the order the kit produced them.
//   - No ad network is contacted. Ads come from the offline provider (engine/ads/OfflineAds.h), which tests
//     script; unscripted, it initialises and answers every load with no fill.
//   - Init is taken once per runtime: a second call while one is pending or done logs one warning and does
//     nothing. An empty application key fails the initialisation (InitFailed).
//   - Before a successful initialisation every load fails with NotInitialized and every show with NotReady.
//   - The state belongs to the runtime: a new runtime starts uninitialised, with no handlers.
#include <string>
#include <string_view>

#include "engine/ads/AdEvent.h"
#include "engine/ads/AdRecords.h"

namespace engine::ads {

class AdMediation {
public:
    AdMediation() = delete;

    // Starts the initialisation; `userId` may be empty (no user id).
    static void Init(std::string_view appKey, std::string_view userId = {});
    // True from the delivery of the initialisation-success event on.
    static bool IsInitialized();

    static AdEvent<AdConfiguration>& InitSucceeded();
    static AdEvent<AdError>& InitFailed();
    static AdEvent<ImpressionData>& ImpressionDataReady();
};

}  // namespace engine::ads

#pragma once
// The offline provider behind the ads kit: deterministic ads with no network, scripted by tests.
//
//   OfflineAds::Configure({.rewardedLoad = LoadOutcome::Fill});         // every rewarded load fills
//   OfflineAds::QueueLoad(AdFormat::Rewarded, LoadOutcome::Failure);    // ...except the next one
//   OfflineAds::QueueShow(ShowOutcome::ClosedEarly);                    // the next show is closed early
//
// The script and the queues belong to the current runtime; a new runtime starts with the default script,
// which initialises and answers every load with no fill (what the player runs with). Delays are seconds of
// unscaled time, counted from the frame of the call; a delay of 0 answers on the next frame.
//
// A show of a ready ad raises Displayed and the impression, then after showSeconds:
//   Completed: Rewarded (rewarded ads, when the reward is granted), then Closed;
//   ClosedEarly: Closed only;
//   DisplayFailed: DisplayFailed (ShowFailed) in place of all of these; the ad is used up all the same.
#include <cstddef>

#include "engine/ads/AdRecords.h"

namespace engine::ads {

enum class LoadOutcome { Fill, NoFill, Failure };
enum class ShowOutcome { Completed, ClosedEarly, DisplayFailed };

struct OfflineAdScript {
    bool initSucceeds = true;
    double initSeconds = 0;
    LoadOutcome rewardedLoad = LoadOutcome::NoFill;
    LoadOutcome interstitialLoad = LoadOutcome::NoFill;
    LoadOutcome bannerLoad = LoadOutcome::NoFill;
    double loadSeconds = 0;
    ShowOutcome show = ShowOutcome::Completed;
    bool rewardGranted = true;
    double showSeconds = 0;
    AdReward reward{"reward", 1};
};

class OfflineAds {
public:
    OfflineAds() = delete;

    static void Configure(const OfflineAdScript& script);
    static const OfflineAdScript& Script();
    // The next loads of `format` take these outcomes in order, before the script's default.
    static void QueueLoad(AdFormat format, LoadOutcome outcome);
    // The next shows (rewarded and interstitial) take these, before the script's default.
    static void QueueShow(ShowOutcome outcome, bool rewardGranted = true);

    // What reached the provider: loads and shows asked of each format.
    static std::size_t LoadCount(AdFormat format);
    static std::size_t ShowCount(AdFormat format);
};

}  // namespace engine::ads

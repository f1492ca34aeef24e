/*
 * Plays ad outcomes from a script: Load and Show take a queued outcome or the script's default and
 * turn it into timed deliveries that update the unit's state and raise its events. Post collects
 * the deliveries in one list, and EarlyUpdate runs the ripe ones by due time. Until Init has
 * succeeded, Load only produces a NotInitialized failure. The AdMediation and OfflineAds functions
 * at the end forward to the current service.
 */
#include "ads/AdsService.h"

#include <algorithm>
#include <utility>

#include "engine/ads/AdMediation.h"
#include "engine/ads/AdsTexts.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"

namespace engine::ads {

namespace {

// The result indexes arrays of three, so a format whose value is above 2 would need larger arrays.
std::size_t Slot(AdFormat format) { return static_cast<std::size_t>(format); }

AdError MakeError(AdErrorCode code, std::string_view message) { return AdError{code, std::string(message)}; }

// Deliveries remember the frame they were posted in: none is run in that same frame.
std::int64_t FrameOf() { return Time::frameCount; }

}  // namespace

AdInfo detail::AdUnitState::Info() const { return AdInfo{adUnitId, format, std::string(ads_text::kNetworkName)}; }

AdsService& AdsService::Current() { return Runtime::Current().Service<AdsService>(); }

void AdsService::Post(double delaySeconds, std::function<void()> deliver,
                      std::shared_ptr<detail::AdUnitState> unit) {
    // A negative delay counts as zero: at time 10.0, a delay of 0.5 is due at 10.5 and one of -1
    // at 10.0.
    const double due = Time::unscaledTimeAsDouble + std::max(0.0, delaySeconds);
    pending_.push_back(Delivery{due, nextOrder_++, FrameOf(), std::move(deliver), std::move(unit)});
}

void AdsService::EarlyUpdate() {
    if (pending_.empty()) return;
    const double now = Time::unscaledTimeAsDouble;
    const std::int64_t frame = FrameOf();
    std::vector<Delivery> due;
    auto keep = std::stable_partition(pending_.begin(), pending_.end(), [&](const Delivery& delivery) {
        // Both tests are needed: a zero-delay delivery posted in frame 7 is due at once by the
        // clock, and the frame test holds it until frame 8.
        return !(delivery.due <= now && delivery.frame < frame);
    });
    // Ripe deliveries leave the list before any of them runs, because a handler may call Post and
    // grow pending_ in the middle of the loop.
    std::move(keep, pending_.end(), std::back_inserter(due));
    pending_.erase(keep, pending_.end());
    // Equal due times fall back to posting order, so with a show time of zero the displayed event
    // still comes before the closed one.
    std::sort(due.begin(), due.end(), [](const Delivery& a, const Delivery& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Delivery& delivery : due) {
        // Tested right before each call, so an ad destroyed by an earlier delivery of this batch
        // hears nothing more. Deliveries without a unit, such as the one from Init, run
        // regardless.
        if (delivery.unit && delivery.unit->destroyed) continue;
        delivery.deliver();
    }
}

void AdsService::Init(bool keyPresent) {
    // A second call only logs a warning, even when the first attempt failed.
    if (initStarted) return Log::Warning(ads_text::kInitTwice);
    initStarted = true;
    // The outcome is settled at the call; configuring another script during the delay does not
    // change it.
    const bool succeeds = keyPresent && script.initSucceeds;
    const std::string_view reason = keyPresent ? ads_text::kInitRefused : ads_text::kEmptyAppKey;
    Post(script.initSeconds, [this, succeeds, reason] {
        if (!succeeds) return initFailed.Raise(MakeError(AdErrorCode::InitFailed, reason));
        // Set before the event is raised, so a handler of initSucceeded can load an ad straight
        // away.
        initialized = true;
        initSucceeded.Raise(AdConfiguration{});
    });
}

void AdsService::Load(const std::shared_ptr<detail::AdUnitState>& unit) {
    ++loads[Slot(unit->format)];
    if (!initialized) {
        // Posted rather than raised here, so a handler attached just after LoadAd still hears the
        // failure.
        Post(0, [unit] {
            unit->loadFailedEvent.Raise(MakeError(AdErrorCode::NotInitialized, ads_text::kNotInitialized));
        }, unit);
        return;
    }
    // A repeated call during a load raises no event and uses up no queued outcome, though it has
    // been counted above.
    if (unit->loading) return;
    std::deque<LoadOutcome>& queue = queuedLoads[Slot(unit->format)];
    LoadOutcome outcome = unit->format == AdFormat::Rewarded       ? script.rewardedLoad
                          : unit->format == AdFormat::Interstitial ? script.interstitialLoad
                                                                   : script.bannerLoad;
    // A queued outcome replaces the script's default for one load: with NoFill queued and Fill in
    // the script, the first load fails and the second fills.
    if (!queue.empty()) {
        outcome = queue.front();
        queue.pop_front();
    }
    unit->loading = true;
    Post(script.loadSeconds, [unit, outcome] {
        // Both flags change before an event is raised, so a handler may call LoadAd or ShowAd from
        // inside it. An outcome other than Fill also clears an earlier fill.
        unit->loading = false;
        unit->loaded = outcome == LoadOutcome::Fill;
        if (unit->loaded) return unit->loadedEvent.Raise(unit->Info());
        unit->loadFailedEvent.Raise(outcome == LoadOutcome::NoFill
                                        ? MakeError(AdErrorCode::NoFill, ads_text::kNoFill)
                                        : MakeError(AdErrorCode::LoadFailed, ads_text::kLoadFailed));
    }, unit);
}

void AdsService::Show(const std::shared_ptr<detail::AdUnitState>& unit) {
    ++shows[Slot(unit->format)];
    if (!unit->loaded || unit->showing) {
        Post(0, [unit] {
            unit->displayFailedEvent.Raise(unit->Info(), MakeError(AdErrorCode::NotReady, ads_text::kNotReady));
        }, unit);
        return;
    }
    // A banner stays loaded, never sets showing and takes nothing from queuedShows, so it can be
    // shown repeatedly on one fill.
    if (unit->format == AdFormat::Banner) {
        unit->bannerShown = true;
        return PostDisplayed(unit);
    }
    QueuedShow show{script.show, script.rewardGranted};
    if (!queuedShows.empty()) {
        show = queuedShows.front();
        queuedShows.pop_front();
    }
    // A full-screen show spends the fill, even when the display then fails; another show needs
    // another load.
    unit->loaded = false;
    unit->showing = true;
    if (show.outcome == ShowOutcome::DisplayFailed) {
        Post(0, [unit] {
            unit->showing = false;
            unit->displayFailedEvent.Raise(unit->Info(), MakeError(AdErrorCode::ShowFailed, ads_text::kShowFailed));
        }, unit);
        return;
    }
    PostDisplayed(unit);
    // Copied now, so a script configured while the ad is showing does not alter its reward.
    const AdReward reward = script.reward;
    Post(script.showSeconds, [unit, show, reward] {
        unit->showing = false;
        // The reward is raised ahead of the close, and only for a rewarded ad that ran to
        // completion with the reward granted; a completed interstitial just closes.
        if (show.outcome == ShowOutcome::Completed && show.rewardGranted && unit->format == AdFormat::Rewarded)
            unit->rewardedEvent.Raise(unit->Info(), reward);
        // A handler of the reward may have destroyed the ad.
        if (!unit->destroyed) unit->closedEvent.Raise(unit->Info());
    }, unit);
}

void AdsService::PostDisplayed(const std::shared_ptr<detail::AdUnitState>& unit) {
    // The unit's own event goes first, then the service-wide impression. The captured pointer
    // keeps the state readable if a displayed handler destroys the ad.
    Post(0, [this, unit] {
        unit->displayedEvent.Raise(unit->Info());
        impression.Raise(ImpressionData{unit->adUnitId, unit->format, std::string(ads_text::kNetworkName), 0});
    }, unit);
}

// ---- AdMediation ----

void AdMediation::Init(std::string_view appKey, std::string_view) { AdsService::Current().Init(!appKey.empty()); }
// The existence test comes first, so asking without a runtime gives false and never reaches
// Current.
bool AdMediation::IsInitialized() { return Runtime::Exists() && AdsService::Current().initialized; }
AdEvent<AdConfiguration>& AdMediation::InitSucceeded() { return AdsService::Current().initSucceeded; }
AdEvent<AdError>& AdMediation::InitFailed() { return AdsService::Current().initFailed; }
AdEvent<ImpressionData>& AdMediation::ImpressionDataReady() { return AdsService::Current().impression; }

// ---- OfflineAds ----

void OfflineAds::Configure(const OfflineAdScript& script) { AdsService::Current().script = script; }
const OfflineAdScript& OfflineAds::Script() { return AdsService::Current().script; }
void OfflineAds::QueueLoad(AdFormat format, LoadOutcome outcome) {
    AdsService::Current().queuedLoads[Slot(format)].push_back(outcome);
}
// One queue serves both full-screen formats, so the next accepted show of either takes the front
// entry.
void OfflineAds::QueueShow(ShowOutcome outcome, bool rewardGranted) {
    AdsService::Current().queuedShows.push_back({outcome, rewardGranted});
}
// Counts calls, including those refused before initialisation or ignored during a load.
std::size_t OfflineAds::LoadCount(AdFormat format) { return AdsService::Current().loads[Slot(format)]; }
std::size_t OfflineAds::ShowCount(AdFormat format) { return AdsService::Current().shows[Slot(format)]; }

}  // namespace engine::ads

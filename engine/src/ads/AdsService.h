#pragma once
// The ads kit's per-runtime state: the initialisation, the global events, the offline script and the events
// on their way, delivered in the early update of a later frame.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdEvent.h"
#include "engine/ads/AdRecords.h"
#include "engine/ads/OfflineAds.h"
#include "engine/runtime/Runtime.h"

namespace engine::ads {

namespace detail {

// One ad object's state, shared with the deliveries on their way to it so that an ad destroyed from inside
// one of its own handlers stays readable until that handler returns.
struct AdUnitState {
    std::string adUnitId;
    AdFormat format = AdFormat::Rewarded;
    bool destroyed = false;
    bool loading = false;
    bool loaded = false;
    bool showing = false;
    bool bannerShown = false;

    AdEvent<AdInfo> loadedEvent;
    AdEvent<AdError> loadFailedEvent;
    AdEvent<AdInfo> displayedEvent;
    AdEvent<AdInfo, AdError> displayFailedEvent;
    AdEvent<AdInfo, AdReward> rewardedEvent;
    AdEvent<AdInfo> clickedEvent;
    AdEvent<AdInfo> closedEvent;
    AdEvent<AdInfo> expandedEvent;
    AdEvent<AdInfo> collapsedEvent;
    AdEvent<AdInfo> leftApplicationEvent;

    AdInfo Info() const;
};

}  // namespace detail

class AdsService final : public RuntimeService {
public:
    static AdsService& Current();

    void EarlyUpdate() override;

    // Runs `deliver` in the early update of the first later frame that starts `delaySeconds` (unscaled) or
    // more after this frame's start; deliveries to a destroyed unit are dropped.
    void Post(double delaySeconds, std::function<void()> deliver,
              std::shared_ptr<detail::AdUnitState> unit = nullptr);

    void Init(bool keyPresent);
    bool initialized = false;
    bool initStarted = false;

    void Load(const std::shared_ptr<detail::AdUnitState>& unit);
    void Show(const std::shared_ptr<detail::AdUnitState>& unit);

    AdEvent<AdConfiguration> initSucceeded;
    AdEvent<AdError> initFailed;
    AdEvent<ImpressionData> impression;

    OfflineAdScript script;
    std::deque<LoadOutcome> queuedLoads[3];
    struct QueuedShow {
        ShowOutcome outcome;
        bool rewardGranted;
    };
    std::deque<QueuedShow> queuedShows;
    std::size_t loads[3] = {};
    std::size_t shows[3] = {};

private:
    void PostDisplayed(const std::shared_ptr<detail::AdUnitState>& unit);

    struct Delivery {
        double due;
        std::uint64_t order;
        std::int64_t frame;
        std::function<void()> deliver;
        std::shared_ptr<detail::AdUnitState> unit;
    };
    std::vector<Delivery> pending_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine::ads

/*
 * Tests the ad kit against its offline provider. A test chooses the outcomes through OfflineAds,
 * calls the kit, and steps the runtime so that the pending events are delivered; the words
 * collected in the trace then show which events came and in what order. Loads and shows need a
 * finished initialisation, so most of the ad tests begin with InitNow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdMediation.h"
#include "engine/ads/AdUnits.h"
#include "engine/ads/OfflineAds.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace engine::ads;

namespace {

// Records every event of the kit and of one rewarded ad as short words, in delivery order.
class AdsKitTest : public testing_support::EngineTest {
protected:
    // The handlers write into the fixture's trace, which outlives the ads the tests create. Call
    // this before the step that delivers the events, or they go unrecorded.
    void Trace(RewardedAd& ad) {
        ad.Loaded().Add([this](const AdInfo& info) { trace.push_back("loaded " + info.adUnitId); });
        ad.LoadFailed().Add([this](const AdError& error) { trace.push_back("load failed " + Code(error)); });
        ad.Displayed().Add([this](const AdInfo&) { trace.push_back("displayed"); });
        ad.DisplayFailed().Add(
            [this](const AdInfo&, const AdError& error) { trace.push_back("display failed " + Code(error)); });
        ad.Rewarded().Add([this](const AdInfo&, const AdReward& reward) {
            trace.push_back("rewarded " + reward.name + " " + std::to_string(reward.amount));
        });
        ad.Closed().Add([this](const AdInfo&) { trace.push_back("closed"); });
    }
    // Leaves "init" in the trace, so a test that compares the whole trace clears it first. The
    // impression handler belongs to the kit, not to one ad, and stays for all ads of the test.
    void InitNow() {
        AdMediation::InitSucceeded().Add([this](const AdConfiguration&) { trace.push_back("init"); });
        AdMediation::InitFailed().Add([this](const AdError& error) { trace.push_back("init failed " + Code(error)); });
        AdMediation::ImpressionDataReady().Add([this](const ImpressionData& data) {
            trace.push_back("impression " + data.adUnitId);
        });
        AdMediation::Init("app-key");
        Step();
    }
    // Expected words are built with the same conversion as recorded ones, so the tests do not
    // depend on the number behind a code.
    static std::string Code(const AdError& error) { return std::to_string(static_cast<int>(error.code)); }
    static std::string Code(AdErrorCode code) { return std::to_string(static_cast<int>(code)); }

    std::vector<std::string> trace;
};

}  // namespace

TEST_F(AdsKitTest, EventsArriveOnALaterFrameAndTheDefaultProviderHasNoFill) {
    AdMediation::InitSucceeded().Add([this](const AdConfiguration&) { trace.push_back("init"); });
    AdMediation::Init("app-key");
    EXPECT_TRUE(trace.empty());  // never inside the call
    EXPECT_FALSE(AdMediation::IsInitialized());
    Step();
    EXPECT_TRUE(AdMediation::IsInitialized());

    RewardedAd ad("unit-r");
    Trace(ad);
    ad.LoadAd();
    // The load has been asked for, but its result also waits for the next step.
    EXPECT_EQ(trace, (std::vector<std::string>{"init"}));
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"init", "load failed " + Code(AdErrorCode::NoFill)}));
    EXPECT_FALSE(ad.IsAdReady());
    // A load that finds no ad still counts as a load.
    EXPECT_EQ(OfflineAds::LoadCount(AdFormat::Rewarded), 1u);
}

TEST_F(AdsKitTest, ScriptedLoadsFillFailOrFindNoFillInQueueOrder) {
    InitNow();
    OfflineAds::Configure({.rewardedLoad = LoadOutcome::Fill});
    // Queued outcomes are used up first, one a load, and then the configured one applies: the
    // three loads below give Failure, NoFill and Fill.
    OfflineAds::QueueLoad(AdFormat::Rewarded, LoadOutcome::Failure);
    OfflineAds::QueueLoad(AdFormat::Rewarded, LoadOutcome::NoFill);
    RewardedAd ad("unit-r");
    Trace(ad);
    trace.clear();
    for (int i = 0; i < 3; ++i) {
        ad.LoadAd();
        Step();
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"load failed " + Code(AdErrorCode::LoadFailed),
                                               "load failed " + Code(AdErrorCode::NoFill), "loaded unit-r"}));
    EXPECT_TRUE(ad.IsAdReady());
}

TEST_F(AdsKitTest, BeforeTheInitialisationLoadsAndShowsFail) {
    RewardedAd ad("unit-r");
    Trace(ad);
    ad.LoadAd();
    ad.ShowAd();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"load failed " + Code(AdErrorCode::NotInitialized),
                                               "display failed " + Code(AdErrorCode::NotReady)}));
    // The show is counted although it was refused.
    EXPECT_EQ(OfflineAds::ShowCount(AdFormat::Rewarded), 1u);
}

TEST_F(AdsKitTest, TheInitialisationIsTakenOnceAndNeedsAKey) {
    AdMediation::InitFailed().Add([this](const AdError& error) { trace.push_back("init failed " + Code(error)); });
    // The empty key fails, yet it uses up the one initialisation: the second call, with a proper
    // key, is only logged and the kit stays uninitialised.
    AdMediation::Init("");
    AdMediation::Init("app-key");
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"init failed " + Code(AdErrorCode::InitFailed)}));
    EXPECT_TRUE(log.Contains("already initialised"));
    EXPECT_FALSE(AdMediation::IsInitialized());
}

// How a shown ad ends, on the manual clock: a show lasts showSeconds after it is displayed.
TEST_F(AdsKitTest, AShowCompletesIsClosedEarlyOrGrantsNoReward) {
    struct Case {
        ShowOutcome outcome;
        bool rewardGranted;
        // The words that follow "displayed" and the impression once the show is over.
        std::vector<std::string> end;
    };
    // A reward needs both a completed show and the grant; the last row has the grant but was
    // closed early, so it ends without one.
    const std::vector<Case> cases = {
        {ShowOutcome::Completed, true, {"rewarded prize 3", "closed"}},
        {ShowOutcome::Completed, false, {"closed"}},
        {ShowOutcome::ClosedEarly, true, {"closed"}},
    };
    InitNow();
    OfflineAds::Configure({.rewardedLoad = LoadOutcome::Fill, .showSeconds = 30, .reward = {"prize", 3}});
    for (const Case& c : cases) {
        RewardedAd ad("unit-r");
        Trace(ad);
        ad.LoadAd();
        Step();
        // Drops the "loaded" of this round, and "init" in the first, so that the trace holds the
        // show alone.
        trace.clear();
        OfflineAds::QueueShow(c.outcome, c.rewardGranted);
        ad.ShowAd();
        // The ad is used up by the call itself, before any event has arrived.
        EXPECT_FALSE(ad.IsAdReady());
        Step();
        EXPECT_EQ(trace, (std::vector<std::string>{"displayed", "impression unit-r"}));
        // The ad was displayed in the step above, so after 29.5 of its 30 seconds nothing new may
        // show. The half second that follows reaches 30 and ends it.
        runtime->RunFor(29.5, 0.5);
        EXPECT_EQ(trace.size(), 2u);
        Step(0.5);
        std::vector<std::string> expected = {"displayed", "impression unit-r"};
        expected.insert(expected.end(), c.end.begin(), c.end.end());
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(AdsKitTest, AFailedDisplayUsesTheAdUp) {
    InitNow();
    OfflineAds::Configure({.rewardedLoad = LoadOutcome::Fill, .show = ShowOutcome::DisplayFailed});
    RewardedAd ad("unit-r");
    Trace(ad);
    ad.LoadAd();
    Step();
    trace.clear();
    ad.ShowAd();
    ad.ShowAd();  // a second show while the first one is on its way
    Step();
    // The first show took the ad and fails at display; the second found none left. Both failures
    // arrive in the same step, in the order of the calls.
    EXPECT_EQ(trace, (std::vector<std::string>{"display failed " + Code(AdErrorCode::ShowFailed),
                                               "display failed " + Code(AdErrorCode::NotReady)}));
    EXPECT_FALSE(ad.IsAdReady());
}

TEST_F(AdsKitTest, AnAdDestroyedInItsOwnHandlerHearsNothingMore) {
    InitNow();
    OfflineAds::Configure({.rewardedLoad = LoadOutcome::Fill});
    // Held by pointer so that the handler can destroy the ad while one of its events is being
    // delivered.
    auto ad = std::make_unique<RewardedAd>("unit-r");
    Trace(*ad);
    // Added after the handlers of Trace, so the reward is recorded before the ad goes. The
    // "closed" that would come next must then stay out of the trace.
    ad->Rewarded().Add([&](const AdInfo&, const AdReward&) { ad.reset(); });
    ad->LoadAd();
    Step();
    trace.clear();
    ad->ShowAd();
    Steps(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"displayed", "impression unit-r", "rewarded reward 1"}));
    EXPECT_EQ(ad, nullptr);
}

TEST_F(AdsKitTest, ARemovedHandlerIsNotCalled) {
    AdEvent<int> event;
    std::vector<int> calls;
    // Declared ahead of the first handler, which captures it by reference; it gets its real id
    // only when the second handler is added.
    AdEvent<int>::HandlerId second = 0;
    event.Add([&](const int& value) {
        calls.push_back(value);
        event.Remove(second);  // removed while the event is raised
    });
    second = event.Add([&](const int& value) { calls.push_back(-value); });
    // An empty handler is not taken, and the id 0 says so.
    EXPECT_EQ(event.Add({}), 0u);
    event.Raise(1);
    event.Raise(2);
    // In the first raise the second handler is removed before its turn, so -1 never appears; the
    // second raise finds it gone and adds only 2.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FALSE(event.Remove(second));
}

TEST_F(AdsKitTest, ABannerShowsOnlyOnceLoaded) {
    InitNow();
    trace.clear();
    OfflineAds::Configure({.bannerLoad = LoadOutcome::Fill});
    BannerAd banner("unit-b");
    banner.Displayed().Add([this](const AdInfo&) { trace.push_back("displayed"); });
    banner.DisplayFailed().Add(
        [this](const AdInfo&, const AdError& error) { trace.push_back("display failed " + Code(error)); });
    banner.Loaded().Add([this](const AdInfo&) { trace.push_back("loaded"); });
    // Not loaded yet, so this show fails with NotReady. That event comes ahead of "loaded" because
    // the show was asked for first.
    banner.ShowAd();
    banner.LoadAd();
    Step();
    banner.ShowAd();
    Step();
    EXPECT_TRUE(banner.IsShown());
    // Hiding takes effect at once, without a step.
    banner.HideAd();
    EXPECT_FALSE(banner.IsShown());
    EXPECT_EQ(trace, (std::vector<std::string>{"display failed " + Code(AdErrorCode::NotReady), "loaded",
                                               "displayed", "impression unit-b"}));
}

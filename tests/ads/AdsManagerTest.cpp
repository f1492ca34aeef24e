// The ads manager over the offline ad kit, with its reward claim answered by the HTTP test peer. UTC time is
// pinned to the manual clock, so days and intervals pass as frames are stepped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/AdsTexts.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/ads/AdMediation.h"
#include "engine/ads/OfflineAds.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/WallClock.h"
#include "engine/text/Invariant.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "support/ApiPeerTest.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ads_texts;
using engine::ads::AdFormat;
using engine::ads::LoadOutcome;
using engine::ads::OfflineAds;

namespace {

constexpr std::int64_t kNoonUtc = 1'798'804'800;  // 2027-01-01 12:00:00 UTC
constexpr std::int64_t kMidnightUtc = 1'798'848'000;  // 2027-01-02 00:00:00 UTC
const std::string kButton = "daily-coins";
const std::string kClaimPath(texts::kClaimPath);

std::string Granted(const std::string& name, int amount) {
    return R"({"success":true,"message":"","rewardName":")" + name + R"(","amount":)" + std::to_string(amount) +
           "}";
}
std::string Refused(std::string_view code) {
    return R"({"success":false,"message":")" + std::string(code) + R"(","amount":0})";
}

// A scene with the UI-effects service (error toast, flying item, the controller that credits the balance), and
// an ads manager with two reward buttons of the same name and a third one, on the offline kit filling every
// rewarded load.
class AdsManagerTest : public testing_support::ApiPeerTest {
protected:
    AdsManagerTest() { Pin(kNoonUtc); }
    ~AdsManagerTest() override { WallClock::Unpin(); }

    static void Pin(std::int64_t unixSeconds) { WallClock::PinUtc(unixSeconds * 1'000'000); }

    // A new run of the game: a fresh runtime at `unixSeconds`, with the stored prefs of the last one.
    void Restart(std::int64_t unixSeconds) {
        runtime.reset();
        runtime = std::make_unique<Runtime>(std::make_unique<ManualClock>());
        api = GameObject::Create("api")->AddComponent<ApiService>();
        ApiService::SetBaseAddress(peer->HttpUrl());
        Pin(unixSeconds);
    }

    AdsManager* Wake(std::function<void(AdsManager&)> setUp = {}) {
        OfflineAds::Configure({.rewardedLoad = LoadOutcome::Fill});
        controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        PlayerStore::prices = std::make_shared<PlayerCounters>();
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        effects->onlineController = controller;
        effects->errorPanel = GameObject::CreateUI("error");
        effects->errorText =
            GameObject::CreateUI("text", effects->errorPanel->transform())->AddComponent<TextMeshProUGUI>();
        effects->errorPanel->SetActive(false);
        GameObject* fly = GameObject::CreateUI("fly");
        fly->AddComponent<Image>();
        fly->SetActive(false);
        effects->flyItemPrefab = fly;

        GameObject* host = GameObject::CreateUI("ads");
        host->SetActive(false);
        manager = host->AddComponent<AdsManager>();
        manager->api = api;
        manager->rewardOrigin = GameObject::CreateUI("origin")->transform();
        manager->rewardTarget = GameObject::CreateUI("target")->transform();
        manager->rewardParent = GameObject::CreateUI("parent")->transform();
        for (const std::string& name : {kButton, kButton, std::string("weekly-coins")})
            manager->adButtons.emplace_back(GameObject::CreateUI(name, host->transform())->AddComponent<Button>());
        if (setUp) setUp(*manager);
        host->SetActive(true);
        Steps(3);  // start, initialisation, load
        return manager;
    }

    std::vector<bool> Interactable() const {
        std::vector<bool> states;
        for (const Ref<Button>& button : manager->adButtons) states.push_back(button->interactable());
        return states;
    }
    bool Offered() const { return manager->adButtons[2]->interactable(); }

    // Presses the first button and lets the ad run to its reward; the claim is then on its way.
    void WatchAd() {
        manager->adButtons[0]->onClick.Invoke();
        Steps(2);
    }
    // The claim request the ad's reward sent, as the peer received its body.
    nlohmann::json AwaitClaimBody() {
        EXPECT_TRUE(PumpUntil([&] { return Received(kClaimPath).size() == 1; }));
        const auto sent = Received(kClaimPath);
        return sent.empty() ? nlohmann::json() : nlohmann::json::parse(sent[0]["body"].get<std::string>());
    }

    static void SetStoredDay(std::int64_t unixSeconds, int count, const std::string& lastReward) {
        PlayerPrefs::SetString(texts::kDayStampKey, FormatUtcDay(unixSeconds));
        PlayerPrefs::SetInt(texts::kDayCountKey, count);
        PlayerPrefs::SetString(texts::kLastRewardKey, lastReward);
    }

    OnlineGameController* controller = nullptr;
    UiEffects* effects = nullptr;
    AdsManager* manager = nullptr;
};

}  // namespace

TEST_F(AdsManagerTest, ANewInstallStoresTodayAndOffersTheAdOnceItIsLoaded) {
    GameObject* host = GameObject::CreateUI("ads");
    manager = host->AddComponent<AdsManager>();
    EXPECT_EQ(PlayerPrefs::GetString(texts::kDayStampKey), "2027-01-01");
    EXPECT_EQ(PlayerPrefs::GetInt(texts::kDayCountKey, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetString(texts::kLastRewardKey), "0");
    Object::DestroyImmediate(host);

    Wake();
    EXPECT_TRUE(manager->RewardedLoaded());
    EXPECT_EQ(Interactable(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AdsManagerTest, TheButtonsWaitForTheLoad) {
    OfflineAds::Configure({.rewardedLoad = LoadOutcome::Fill, .loadSeconds = 5});
    GameObject* host = GameObject::CreateUI("ads");
    host->SetActive(false);
    manager = host->AddComponent<AdsManager>();
    manager->adButtons.emplace_back(GameObject::CreateUI(kButton, host->transform())->AddComponent<Button>());
    host->SetActive(true);
    EXPECT_FALSE(manager->adButtons[0]->interactable());
    runtime->RunFor(4.5, 0.5);
    EXPECT_FALSE(manager->adButtons[0]->interactable());
    runtime->RunFor(2, 0.5);  // the load was asked for a frame after the start, and lasts 5 s
    EXPECT_TRUE(manager->adButtons[0]->interactable());
}

TEST_F(AdsManagerTest, FiveAdsADayHoldWithinTheUtcDayAndTheCountStartsAgainOnTheNext) {
    SetStoredDay(kNoonUtc, 5, std::to_string(kNoonUtc - 1000));
    Wake();
    EXPECT_EQ(manager->TodayCount(), 5);
    EXPECT_FALSE(Offered());

    Restart(kMidnightUtc - 60);  // a restart on the same day keeps the stored count
    Wake();
    EXPECT_EQ(manager->TodayCount(), 5);
    EXPECT_FALSE(Offered());

    runtime->RunFor(61, 0.5);  // midnight passes while the game runs
    EXPECT_EQ(manager->TodayCount(), 0);
    EXPECT_EQ(manager->LastRewardTime(), 0);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(PlayerPrefs::GetString(texts::kDayStampKey), "2027-01-02");
    EXPECT_EQ(PlayerPrefs::GetInt(texts::kDayCountKey, -1), 0);

    SetStoredDay(kNoonUtc, 5, std::to_string(kNoonUtc));
    Restart(kMidnightUtc + 3600);  // a restart on a later day
    Wake();
    EXPECT_EQ(manager->TodayCount(), 0);
    EXPECT_EQ(manager->LastRewardTime(), 0);
    EXPECT_TRUE(Offered());
}

TEST_F(AdsManagerTest, AStoredTimeThatIsNotANumberCountsAsZero) {
    SetStoredDay(kNoonUtc, 2, "soon");
    Wake();
    EXPECT_EQ(manager->TodayCount(), 2);
    EXPECT_EQ(manager->LastRewardTime(), 0);
    EXPECT_TRUE(Offered());
}

TEST_F(AdsManagerTest, ARewardSwitchesTheButtonsOffForExactly400Seconds) {
    Script(kClaimPath, 200, Granted("coins", 1));
    Wake();
    WatchAd();
    const std::int64_t rewardedAt = manager->LastRewardTime();
    EXPECT_EQ(manager->TodayCount(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(texts::kDayCountKey), 1);
    EXPECT_EQ(PlayerPrefs::GetString(texts::kLastRewardKey), std::to_string(rewardedAt));
    EXPECT_EQ(AwaitClaimBody(), (nlohmann::json{{"placement", kButton}, {"buttonName", kButton}}));
    ASSERT_TRUE(manager->RewardedLoaded());  // loaded again after the close
    EXPECT_FALSE(Offered());

    ASSERT_TRUE(runtime->RunUntil([&] { return WallClock::UtcNowSeconds() >= rewardedAt + 399; }, 500, 0.5));
    Step(0.25);
    EXPECT_FALSE(Offered());
    ASSERT_TRUE(runtime->RunUntil([&] { return WallClock::UtcNowSeconds() >= rewardedAt + 400; }, 5, 0.25));
    Step();
    EXPECT_TRUE(Offered());
}

TEST_F(AdsManagerTest, AFailedLoadIsTriedAgainEveryTwoSeconds) {
    OfflineAds::Configure({.rewardedLoad = LoadOutcome::Failure});
    GameObject* host = GameObject::CreateUI("ads");
    manager = host->AddComponent<AdsManager>();
    Steps(3);
    EXPECT_EQ(OfflineAds::LoadCount(AdFormat::Rewarded), 1u);
    runtime->RunFor(1.9, 0.1);
    EXPECT_EQ(OfflineAds::LoadCount(AdFormat::Rewarded), 1u);
    runtime->RunFor(0.2, 0.1);
    EXPECT_EQ(OfflineAds::LoadCount(AdFormat::Rewarded), 2u);
    runtime->RunFor(2.1, 0.1);
    EXPECT_EQ(OfflineAds::LoadCount(AdFormat::Rewarded), 3u);
    EXPECT_FALSE(manager->RewardedLoaded());
    EXPECT_EQ(log.Errors().size(), 3u);  // one per failed load; the interstitial finds no fill
}

TEST_F(AdsManagerTest, NoFillIsTriedAgainWithoutAnErrorLine) {
    OfflineAds::Configure({});
    GameObject::CreateUI("ads")->AddComponent<AdsManager>();
    runtime->RunFor(5, 0.1);
    EXPECT_EQ(OfflineAds::LoadCount(AdFormat::Rewarded), 3u);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

// How each answer of the service ends a claim: a grant of the balance shows the reward flight, which credits
// it; anything else is at most one toast.
TEST_F(AdsManagerTest, TheClaimIsConfirmedRefusedOrFailsByTheServicesAnswer) {
    struct Case {
        int status;
        std::string body;
        int credited;       // balance added by the reward flight
        std::string toast;  // the error toast shown, empty for none
    };
    const std::vector<Case> cases = {
        {200, Granted("coins", 3), 3, ""},
        {200, Granted("Coins", 2), 2, ""},  // the name is compared lower-cased
        {200, Granted("gems", 2), 0, ""},
        {200, Granted("coins", 1'000'000), 0, ""},
        {200, R"({"success":true,"amount":2})", 0, ""},
        {200, Refused(texts::kDailyLimitCode), 0, std::string(texts::kDailyLimitToast)},
        {200, Refused(texts::kTooSoonCode), 0, std::string(texts::kTooSoonToast)},
        {200, Refused("other"), 0, std::string(texts::kClaimFailedToast)},
        {500, "{}", 0, std::string(texts::kClaimFailedToast)},
        {200, "not json", 0, std::string(texts::kClaimFailedToast)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Script(kClaimPath, c.status, c.body);
        Restart(kNoonUtc);
        Wake();
        PlayerStore::prices->balance = 10;
        Coroutine claim = manager->StartCoroutine(manager->RewardClaimRoutine(kButton));
        ASSERT_TRUE(PumpUntil([&] { return claim.IsDone(); }));
        runtime->RunFor(3, 0.1);  // the reward flight

        EXPECT_EQ(PlayerStore::prices->balance, 10 + c.credited);
        EXPECT_EQ(effects->errorPanel->activeSelf(), !c.toast.empty());
        if (!c.toast.empty()) {
            EXPECT_EQ(effects->errorText->text(), c.toast);
        }
    }
}

TEST_F(AdsManagerTest, AShowRequestNeedsAReadyAdAndSwitchesOffTheFirstButtonOfItsName) {
    Wake();
    manager->adButtons[1]->onClick.Invoke();
    EXPECT_EQ(manager->LastRequestedName(), kButton);
    EXPECT_EQ(Interactable(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(OfflineAds::ShowCount(AdFormat::Rewarded), 1u);

    manager->ShowAdWhenReady("weekly-coins");  // the ad is being shown: not ready
    EXPECT_TRUE(log.Contains(FormatText(texts::kNotReady, {"weekly-coins"})));
    EXPECT_EQ(OfflineAds::ShowCount(AdFormat::Rewarded), 1u);
}

TEST_F(AdsManagerTest, AdsDisabledInTheSceneOfferNothingAndForgetTheRequest) {
    Wake([](AdsManager& ads) { ads.adsDisabled = true; });
    EXPECT_TRUE(manager->RewardedLoaded());
    EXPECT_EQ(Interactable(), (std::vector<bool>{false, false, false}));
    manager->ShowAdWhenReady(kButton);
    EXPECT_EQ(manager->LastRequestedName(), "");
    EXPECT_EQ(OfflineAds::ShowCount(AdFormat::Rewarded), 0u);
}

TEST_F(AdsManagerTest, ASecondManagerDestroysItselfAndTheFirstLetsGoOfTheKitOnDestroy) {
    Wake();
    AdsManager* second = GameObject::Create("second")->AddComponent<AdsManager>();
    Step();
    EXPECT_EQ(AdsManager::Instance(), manager);
    (void)second;
    Object::Destroy(manager->gameObject());
    Step();
    EXPECT_EQ(AdsManager::Instance(), nullptr);
    EXPECT_EQ(ads::AdMediation::InitSucceeded().HandlerCount(), 0u);
}

/*
 * Ties the reward buttons to the rewarded ad. Waking claims the single instance, hooks the buttons
 * and loads the day's state; after that each frame resets the count on a new day and sets the
 * buttons from one readiness test. A click runs the same test again, so a button state that is out
 * of date cannot start a show.
 */
#include "ads/AdsManager.h"

#include "ads/AdsTexts.h"
#include "api/ApiService.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/ads/AdUnits.h"
#include "engine/media/Sprite.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/WallClock.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace mossgrove {

namespace texts = ads_texts;

void AdsManager::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    // Reward buttons and readiness
    type.Field("api", &AdsManager::api)
        .Field("rewardIcon", &AdsManager::rewardIcon)
        .Field("rewardTarget", &AdsManager::rewardTarget)
        .Field("rewardOrigin", &AdsManager::rewardOrigin)
        .Field("rewardParent", &AdsManager::rewardParent)
        .Field("adButtons", &AdsManager::adButtons)
        .Field("dailyLimit", &AdsManager::dailyLimit)
        .Field("minIntervalSeconds", &AdsManager::minIntervalSeconds)
        .Field("adsDisabled", &AdsManager::adsDisabled);
}

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

AdsManager* AdsManager::Instance() { return Singleton<AdsManager>::Get(); }

void AdsManager::Awake() {
    if (!Singleton<AdsManager>::Claim(this, WakeRule::PersistentKeepFirst)) return;
    claimed_ = true;
    for (const engine::Ref<engine::Button>& button : adButtons) {
        if (!button) continue;
        button->SetInteractable(false);
        const std::string name = button->GetName();
        // The button's name is copied at wake, so a later rename does not change the name
        // requested. The manager is held by Ref and tested, as a click may come after it is gone.
        button->onClick.AddListener([manager = engine::Ref<AdsManager>(this), name] {
            if (manager) manager->ShowAdWhenReady(name);
        });
    }
    LoadDailyState();
}

void AdsManager::Update() {
    if (!claimed_) return;
    // The reset comes first so that a spent count, say 5 of 5, no longer holds the buttons back in
    // the first frame of a new day.
    ResetIfNewDay();
    RefreshButtons();
}

void AdsManager::OnDestroy() {
    if (!claimed_) return;
    for (const engine::Ref<engine::Button>& button : adButtons)
        if (button) button->onClick.RemoveAllListeners();
    RemoveKitHandlers();
}

bool AdsManager::IsAdReady() const {
    // With an interval of 400 and a last reward at second 1000, the time test fails at 1399 and
    // passes at 1400.
    return daily_.todayCount < dailyLimit &&
           engine::WallClock::UtcNowSeconds() - daily_.lastRewardTime >= std::int64_t{minIntervalSeconds} &&
           kit_.rewardedLoaded && !adsDisabled;
}

void AdsManager::RefreshButtons() {
    const bool ready = IsAdReady();
    for (const engine::Ref<engine::Button>& button : adButtons)
        if (button) button->SetInteractable(ready);
}

void AdsManager::DisableButtonByName(std::string_view name) {
    for (const engine::Ref<engine::Button>& button : adButtons) {
        if (!button || button->GetName() != name) continue;
        button->SetInteractable(false);
        return;
    }
}

void AdsManager::ShowAdWhenReady(std::string_view name) {
    if (adsDisabled) return;
    lastRequestedName_ = std::string(name);
    if (!IsAdReady()) return engine::Log::Info(FormatText(texts::kNotReady, {name}), this);
    // Only the named button goes off here. The others follow at the next refresh; until then a
    // click on them fails the readiness test, because the loaded flag is cleared below.
    DisableButtonByName(name);
    // A shown ad is used up: no second show until the next one has loaded.
    kit_.rewardedLoaded = false;
    kit_.rewarded->ShowAd();
}

TERNWICK_COMPONENT(AdsManager)

}  // namespace mossgrove

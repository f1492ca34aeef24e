/*
 * Turns a watched ad into a reward by asking the web service and acting on its answer. The claim
 * routine sends the ad's name, waits until the request ends, then reads the outcome its callbacks
 * left in a shared holder. A refusal or failed request becomes a toast, while a success passes the
 * service's own reward name and amount to the grant step, which checks both before it starts the
 * flight.
 */
#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdsManager.h"
#include "ads/AdsRecords.h"
#include "ads/AdsTexts.h"
#include "api/ApiService.h"
#include "core/TextFormat.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = ads_texts;

namespace {

constexpr float kToastSeconds = 5;
constexpr float kRewardFlightSeconds = 2;

void ErrorToast(std::string_view text) {
    if (UiEffects* effects = UiEffects::Instance()) effects->ShowToast(text, true, kToastSeconds);
}

// The refusal's message serves as a code; one not listed here gets the general failure text.
std::string_view RefusalToast(std::string_view code) {
    if (code == texts::kDailyLimitCode) return texts::kDailyLimitToast;
    if (code == texts::kTooSoonCode) return texts::kTooSoonToast;
    return texts::kClaimFailedToast;
}

std::string AsciiLower(std::string_view text) {
    std::string lowered(text);
    // tolower is undefined for negative values other than EOF, so each char goes through unsigned
    // char first.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

}  // namespace

engine::Routine AdsManager::RewardClaimRoutine(std::string name) {
    if (!api) {
        engine::Log::Error(texts::kClaimNoApi, this);
        ErrorToast(texts::kClaimFailedToast);
        co_return;
    }
    // The reply holder outlives neither the request nor this routine; the callbacks fill it.
    struct Holder {
        std::optional<AdRewardClaimReply> reply;
        bool done = false;
    };
    // The callbacks share ownership of the holder, so it exists for as long as either can still
    // write to it.
    auto holder = std::make_shared<Holder>();
    engine::Ref<AdsManager> self(this);
    engine::Routine request = api->SendJson<AdRewardClaimReply>(
        std::string(texts::kClaimPath), AdRewardClaimRequest{name, name},
        [holder](const AdRewardClaimReply& reply) {
            holder->reply = reply;
            holder->done = true;
        },
        [holder, self](const std::string& error) {
            if (self) engine::Log::Error(FormatText(texts::kClaimError, {error}), self.Get());
            holder->done = true;
        });
    // The request routine ends after its one callback, so the wait has an end whatever the outcome.
    co_await std::move(request);
    // The failure callback sets done as well, so this logs only when neither callback ran; both
    // cases then share the toast below.
    if (!holder->done) engine::Log::Error(texts::kClaimUnanswered, this);
    if (!holder->reply) co_return ErrorToast(texts::kClaimFailedToast);

    const AdRewardClaimReply& reply = *holder->reply;
    if (!reply.success) {
        engine::Log::Warning(FormatText(texts::kClaimRefused, {reply.message}), this);
        co_return ErrorToast(RefusalToast(reply.message));
    }
    if (!reply.rewardName) co_return engine::Log::Error(texts::kClaimNoReward, this);
    GrantReward(*reply.rewardName, reply.amount);
}

void AdsManager::GrantReward(std::string_view rewardName, int amount) {
    const std::string lowered = AsciiLower(rewardName);
    if (lowered != texts::kRewardCounterKey)
        return engine::Log::Warning(FormatText(texts::kUnmatchedReward, {rewardName}), this);
    // 1 and 1000 are accepted, 0 and 1001 are refused; an amount out of range is not clamped.
    if (amount < 1 || amount > kMaxGrantedAmount)
        return engine::Log::Warning(FormatText(texts::kRewardOutOfRange, {std::to_string(amount), lowered,
                                                                          std::to_string(kMaxGrantedAmount)}),
                                    this);
    UiEffects* effects = UiEffects::Instance();
    if (!effects) return engine::Log::Warning(FormatText(texts::kRewardNoEffects, {lowered}), this);
    StartCoroutine(effects->CreateTimedRandomRoutine(lowered, rewardIcon, rewardOrigin, rewardTarget, amount,
                                                     rewardParent, kRewardFlightSeconds));
    // Reached only once a flight has been started; every refusal above returns first.
    engine::PlayerPrefs::Save();
}

}  // namespace mossgrove

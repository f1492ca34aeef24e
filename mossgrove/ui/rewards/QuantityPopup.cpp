/*
 * Turns the number in a text field into one web request, then lowers a stored counter and reveals
 * the returned rewards. Submit wraps the service's routine in RequestRoutine, whose local mark
 * ties the in-flight flag to the routine's lifetime, and hands the reply to OnReply. OnReply reads
 * the result before it touches the counter and then starts RevealRewardsRoutine, which binds the
 * claim before its first wait. The rewards wait in a Claim shared with the button's listener until
 * a press adds them to the counters or a later reveal takes them over.
 */
#include "ui/rewards/QuantityPopup.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>
#include <utility>

#include "api/ApiService.h"
#include "core/AudioManager.h"
#include "core/CuePopup.h"
#include "core/LoadingOverlay.h"
#include "core/NamedCounters.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "core/UserDataRecord.h"
#include "engine/media/Animator.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "online/controller/OnlineGameController.h"
#include "ui/rewards/RewardLabelView.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

namespace {

constexpr float kToastSeconds = 5;

// Without a UiEffects instance the toast is dropped silently, so the failure paths below also
// write a log line.
void Toast(std::string_view text, bool isError) {
    if (UiEffects* effects = UiEffects::Instance()) effects->ShowToast(text, isError, kToastSeconds);
}

// A whole decimal number with nothing else but surrounding spaces.
bool ParseQuantity(std::string_view text, int& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    const char* end = text.data() + text.size();
    // from_chars accepts neither leading spaces nor a plus sign and reports overflow as an error
    // instead of wrapping. Stopping before the end means foreign characters: " 7 " gives 7, while
    // "7x" stops at the x and is refused.
    auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && !text.empty();
}

}  // namespace


// Clears the in-flight flag however the request routine ends: reply, failure, or stopped with the popup.
class QuantityPopup::RequestMark {
public:
    explicit RequestMark(QuantityPopup* popup) : popup_(popup) { popup->requestInFlight_ = true; }
    ~RequestMark() {
        // The routine's frame can be destroyed after the popup itself, so the reference is tested
        // before the write.
        if (popup_) popup_->requestInFlight_ = false;
    }
    // A copy would clear the flag when it died, while the request was still running.
    RequestMark(const RequestMark&) = delete;
    RequestMark& operator=(const RequestMark&) = delete;

private:
    engine::Ref<QuantityPopup> popup_;
};

// The strings are separate from the member names, so renaming a member does not rename its entry.
// quantity is not registered and starts at 1 with each component.
void QuantityPopup::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("quantityText", &QuantityPopup::quantityText)
        .Field("maxQuantity", &QuantityPopup::maxQuantity)
        .Field("minQuantity", &QuantityPopup::minQuantity)
        .Field("claimButton", &QuantityPopup::claimButton)
        .Field("countersOwner", &QuantityPopup::countersOwner)
        .Field("panel", &QuantityPopup::panel)
        .Field("busyOverlay", &QuantityPopup::busyOverlay)
        .Field("resultObject", &QuantityPopup::resultObject)
        .Field("firstPrefab", &QuantityPopup::firstPrefab)
        .Field("firstContainer", &QuantityPopup::firstContainer)
        .Field("rewardItemPrefab", &QuantityPopup::rewardItemPrefab)
        .Field("rewardContainer", &QuantityPopup::rewardContainer)
        .Field("cuePopup", &QuantityPopup::cuePopup)
        .Method("Open", &QuantityPopup::Open)
        .Method("Close", &QuantityPopup::Close)
        .Method("Increase", &QuantityPopup::Increase)
        .Method("Decrease", &QuantityPopup::Decrease)
        .Method("Submit", &QuantityPopup::Submit);
}

// ---- Panel and quantity ----

void QuantityPopup::Open() {
    if (!panel) return engine::Log::Warning(texts::kPopupNoPanel, this);
    // Zeroed before activation, so that the panel does not appear at full size for a moment before
    // it grows.
    panel->transform()->SetLocalScale(engine::Vector3::zero());
    panel->SetActive(true);
    UiEffects::AnimateScale(panel->transform(), kPanelSeconds);
    if (busyOverlay) busyOverlay->Show(this);
}

void QuantityPopup::Close() {
    // Released before the panel check, so a missing panel cannot leave the overlay held by this
    // popup.
    if (busyOverlay) busyOverlay->Hide(this);
    if (!panel) return engine::Log::Warning(texts::kPopupNoPanel, this);
    // The callback runs when the animation is over and needs only the panel, so it holds a
    // reference to that and not to the popup.
    UiEffects::AnimateScaleOut(panel->transform(), kPanelSeconds, [shown = panel] {
        if (shown) shown->SetActive(false);
    });
}

void QuantityPopup::WriteQuantity(int value) {
    if (quantityText) quantityText->SetText(std::to_string(value));
}

void QuantityPopup::Increase() {
    // The step starts from the quantity field, whatever the text shows. At the limit the text is
    // still rewritten, which puts the bound back on screen.
    if (quantity < maxQuantity) {
        ++quantity;
        WriteQuantity(quantity);
    } else {
        WriteQuantity(maxQuantity);
    }
}

void QuantityPopup::Decrease() {
    if (quantity > minQuantity) {
        --quantity;
        WriteQuantity(quantity);
    } else {
        WriteQuantity(minQuantity);
    }
}

// ---- Request ----

void QuantityPopup::Submit() {
    int number = 0;
    // Each failed check returns without a message and before any state changes. With maxQuantity
    // 10, "0", "11" and "3.5" all end here. The lower bound is zero itself, not minQuantity.
    if (!quantityText || !ParseQuantity(quantityText->text(), number) || number <= 0 || number > maxQuantity)
        return;
    if (requestInFlight_) return engine::Log::Info(texts::kQuantityBusy, this);
    ApiService* api = ApiService::Instance();
    if (!api) return engine::Log::Error(texts::kQuantityNoService, this);
    engine::Ref<QuantityPopup> self(this);
    // The number is captured so that the counter later falls by what was sent, even if the text
    // changes during the wait. The reference covers a reply that arrives after the popup is
    // destroyed.
    auto onReply = [self, number](const QuantityReply& reply) {
        if (self) self->OnReply(reply, number);
    };
    StartCoroutine(RequestRoutine(api->PopupRoutine(number, onReply, &QuantityPopup::LogRequestError)));
}

engine::Routine QuantityPopup::RequestRoutine(engine::Routine request) {
    // Lives in the coroutine's frame, so its destructor runs both when the request ends and when
    // the routine is stopped halfway. The flag is raised here and not in Submit, so a routine that
    // does not run leaves it false.
    RequestMark mark(this);
    co_await std::move(request);
}

void QuantityPopup::OnReply(const QuantityReply& reply, int number) {
    if (!reply.success) {
        ShowReplyToast(reply);
        engine::Log::Warning(FormatText(texts::kQuantityRefused, {reply.status}), this);
        return;
    }
    if (!countersOwner || !PlayerStore::prices) return engine::Log::Error(texts::kQuantityNoCounters, this);
    QuantityResult result;
    // Read before the counter is lowered, because an unreadable result must cost the player
    // nothing.
    if (!ReadQuantityResult(reply.result, result)) {
        engine::Log::Error(FormatText(texts::kQuantityNoResult, {std::to_string(number)}), this);
        Toast(texts::kQuantityNoResultToast, true);
        return;
    }
    engine::Log::Info(FormatText(texts::kQuantityAccepted, {std::to_string(number)}), this);
    // The counter drops by the quantity sent: a request for 3 adds -3.
    countersOwner->AddToCounter(texts::kSpentCounterKey,
                                *CounterField(*PlayerStore::prices, texts::kSpentCounterKey), -number);
    // Two reveals would fill the same containers. Stopping the earlier one loses no rewards, since
    // it bound its claim before its first wait and BindClaim carries over what was not claimed.
    StopCoroutine(reveal_);
    reveal_ = StartCoroutine(RevealRewardsRoutine(std::move(result.outcome), std::move(result.rewards)));
}

void QuantityPopup::ShowReplyToast(const QuantityReply& reply) {
    // The statuses and their toasts are parallel arrays: entry i of one belongs to entry i of the
    // other, so both must change together.
    for (std::size_t i = 0; i < std::size(texts::kQuantityStatuses); ++i)
        if (reply.status == texts::kQuantityStatuses[i]) return Toast(texts::kQuantityStatusToasts[i], false);
    Toast(FormatText(texts::kQuantityOtherStatusToast, {reply.status}), false);
}

// Static, so a failure is still reported when the popup no longer exists.
void QuantityPopup::LogRequestError(const std::string& message) {
    engine::Log::Error(FormatText(texts::kQuantityRequestFailed, {message}));
    Toast(texts::kQuantityFailedToast, true);
}

// ---- Reveal and claim ----

std::size_t QuantityPopup::UnclaimedCount() const {
    // A claimed claim keeps its list, so the flag decides and not the list's size.
    return claim_ && !claim_->claimed ? claim_->rewards.size() : 0;
}

void QuantityPopup::BindClaim(std::vector<RewardEntry> rewards) {
    if (std::size_t carried = UnclaimedCount()) {
        engine::Log::Info(FormatText(texts::kQuantityCarried, {std::to_string(carried)}), this);
        // Carried rewards go in front of the new ones: 2 left over and 3 new make one claim of 5.
        rewards.insert(rewards.begin(), claim_->rewards.begin(), claim_->rewards.end());
        claim_->claimed = true;  // its rewards now belong to the new claim
    }
    // Shared with the listener below, so the rewards stay valid for a press even after claim_
    // points to a newer claim.
    claim_ = std::make_shared<Claim>(Claim{std::move(rewards), false});
    // The listener id belongs to the button that issued it, and claimButton may have been
    // reassigned since, so the old button is remembered separately.
    if (boundButton_) boundButton_->onClick.RemoveListener(claimListener_);
    boundButton_ = claimButton;
    // Without a button the rewards stay pending and go with the next claim.
    if (!claimButton) return engine::Log::Warning(texts::kQuantityNoClaimButton, this);
    claimListener_ =
        claimButton->onClick.AddListener([self = engine::Ref<QuantityPopup>(this), claim = claim_] {
            if (self) self->ApplyRewardCountersLambda(*claim);
        });
}

void QuantityPopup::ApplyRewardCountersLambda(Claim& claim) {
    if (claim.claimed) return engine::Log::Info(texts::kQuantityClaimed, this);
    // Kept unclaimed until there is somewhere to add the rewards to.
    if (!countersOwner || !PlayerStore::prices) return engine::Log::Error(texts::kQuantityNoCounters, this);
    // Set before the rewards are added, so that a press arriving during the loop finds the claim
    // already used.
    claim.claimed = true;
    PlayerCounters& counters = *PlayerStore::prices;
    for (const RewardEntry& reward : claim.rewards) {
        const bool rewardable = std::find(std::begin(texts::kRewardKinds), std::end(texts::kRewardKinds),
                                          reward.kind) != std::end(texts::kRewardKinds);
        // A kind must be in the reward list and also have a field in the counters. Any other is
        // logged with its amount and skipped, and the remaining rewards are still added.
        int* stored = rewardable ? CounterField(counters, reward.kind) : nullptr;
        if (!stored) {
            engine::Log::Warning(
                FormatText(texts::kQuantitySkippedReward, {reward.kind, std::to_string(reward.amount)}),
                this);
            continue;
        }
        countersOwner->AddToCounter(reward.kind, *stored, reward.amount);
    }
}

engine::Routine QuantityPopup::RevealRewardsRoutine(std::string outcome, std::vector<RewardEntry> rewards) {
    if (resultObject) resultObject->SetActive(true);
    // Bound before the first wait, so the rewards can be claimed even if the reveal is stopped
    // later. BindClaim gets a copy because the labels below still need this list, which holds only
    // the new rewards and none carried over.
    BindClaim(rewards);

    if (firstContainer && firstPrefab) {
        ThemeCatalog::DestroyChildren(firstContainer.Get());
        engine::GameObject* shown = engine::Instantiate(firstPrefab.Get(), firstContainer.Get());
        engine::Animator* animator = shown ? shown->GetComponent<engine::Animator>() : nullptr;
        // The outcome is used as the name of a boolean animator parameter. An empty one leaves the
        // prefab in its default state.
        if (animator && !outcome.empty()) {
            if (animator->HasParameter(outcome))
                animator->SetBool(outcome, true);
            else
                engine::Log::Warning(FormatText(texts::kQuantityNoParameter, {outcome}), this);
        }
    } else {
        engine::Log::Warning(texts::kQuantityNoOutcomePrefab, this);
    }

    co_await engine::WaitForSeconds{kFirstWait};
    if (AudioManager* sound = AudioManager::Instance()) sound->PlayOneShot(texts::kQuantityRevealCue);
    co_await engine::WaitForSeconds{kCueWait};
    if (cuePopup) cuePopup->Show();

    if (!rewardContainer || !rewardItemPrefab) {
        engine::Log::Warning(texts::kQuantityNoRewardPrefab, this);
        co_return;
    }
    ThemeCatalog::DestroyChildren(rewardContainer.Get());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // The first label comes at once and each later one after a wait: three rewards appear at
        // 0, 0.2 and 0.4 s.
        if (i > 0) co_await engine::WaitForSeconds{kItemInterval};
        // Tested again because the container or the prefab may have been destroyed during the
        // wait.
        if (!rewardContainer || !rewardItemPrefab) co_return;
        engine::GameObject* item = engine::Instantiate(rewardItemPrefab.Get(), rewardContainer.Get());
        item->transform()->SetLocalScale(engine::Vector3::zero());
        if (auto* label = item->GetComponent<RewardLabelView>()) label->SetData(rewards[i]);
        UiEffects::AnimateScale(item->transform(), kItemPopSeconds);
    }
}

TERNWICK_COMPONENT(QuantityPopup)

}  // namespace mossgrove

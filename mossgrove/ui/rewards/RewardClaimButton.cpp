/*
 * Sends a counter key to the web service and, once the claim is granted, updates the slot view and
 * flies an icon whose landing credits the amount. From the reply on, the amount waits in
 * pendingGrant_ until the landing, the flight's kill callback, the delayed backstop, a later claim
 * or the destruction of the button takes it. Each of them empties pendingGrant_ before crediting,
 * so the first one pays and the others find nothing. claiming_ covers only the request and is
 * cleared before the flight begins.
 */
#include "ui/rewards/RewardClaimButton.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "api/ApiReplyRecords.h"
#include "api/ApiRequestBodies.h"
#include "api/ApiService.h"
#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "online/controller/OnlineGameController.h"
#include "screens/UpgradeSlotsView.h"
#include "ui/timers/TimedRevealWidget.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace {

// How long after the planned landing a dropped flight still gets its grant credited.
constexpr float kGrantBackstopMargin = 0.25f;

// What the request's callbacks leave for the claim routine.
struct ClaimState {
    // Set by both callbacks; still false after the wait means that neither ran.
    bool done = false;
    std::optional<RewardClaimReply> reply;
    std::string error;
};

}  // namespace

// Each setter stores the reply's text unchanged in one field of the record. The transparent
// comparator lets the table be searched with a string_view without building a string.
std::map<std::string, RewardClaimButton::SlotSetter, std::less<>> RewardClaimButton::SetterTable() {
    namespace core = core_texts;
    return {
        {std::string(core::kCounterKey1), [](SlotStateRecord& r, const std::string& v) { r.sparks = v; }},
        {std::string(core::kCounterKey2), [](SlotStateRecord& r, const std::string& v) { r.shields = v; }},
        {std::string(core::kCounterKey3), [](SlotStateRecord& r, const std::string& v) { r.lanterns = v; }},
        {std::string(core::kCounterKey4), [](SlotStateRecord& r, const std::string& v) { r.compasses = v; }},
        {std::string(core::kCounterKey5), [](SlotStateRecord& r, const std::string& v) { r.seeds = v; }},
        {std::string(core::kCounterKey6), [](SlotStateRecord& r, const std::string& v) { r.feathers = v; }},
        {std::string(core::kCounterKey7), [](SlotStateRecord& r, const std::string& v) { r.acorns = v; }},
        {std::string(ui_texts::kCounterKey8),
         [](SlotStateRecord& r, const std::string& v) { r.ribbons = v; }},
        {std::string(ui_texts::kCounterKey9),
         [](SlotStateRecord& r, const std::string& v) { r.pebbles = v; }},
    };
}

RewardClaimButton::RewardClaimButton()
    : requestAddress(ui_texts::kRewardClaimPath), counterKey(core_texts::kCounterKey1) {}

void RewardClaimButton::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("flyer", &RewardClaimButton::flyer)
        .Field("target", &RewardClaimButton::target)
        .Field("hideOnArrivalA", &RewardClaimButton::hideOnArrivalA)
        .Field("hideOnArrivalB", &RewardClaimButton::hideOnArrivalB)
        .Field("counterLabel", &RewardClaimButton::counterLabel)
        .Field("jumpPower", &RewardClaimButton::jumpPower)
        .Field("jumpCount", &RewardClaimButton::jumpCount)
        .Field("jumpDuration", &RewardClaimButton::jumpDuration)
        .Field("arrivalScale", &RewardClaimButton::arrivalScale)
        .Field("punchScale", &RewardClaimButton::punchScale)
        .Field("punchDuration", &RewardClaimButton::punchDuration)
        .Field("hint", &RewardClaimButton::hint)
        .Field("api", &RewardClaimButton::api)
        .Field("requestAddress", &RewardClaimButton::requestAddress)
        .Field("counterKey", &RewardClaimButton::counterKey)
        .Field("controller", &RewardClaimButton::controller)
        .Method("OnClick", &RewardClaimButton::OnClick);
}

void RewardClaimButton::Awake() {
    button_ = gameObject()->GetComponent<engine::Button>();
    // The resting scale and position are taken before any flight changes them. RestoreFlyer
    // returns to these values, and PunchLabel ends at the label scale saved below.
    if (flyer) {
        savedFlyerScale_ = flyer->localScale();
        savedFlyerPosition_ = flyer->position();
    }
    if (counterLabel) savedLabelScale_ = counterLabel->transform()->localScale();
    // The listener holds a bare this, so OnDestroy must remove it by the id kept here.
    if (button_) clickListener_ = button_->onClick.AddListener([this] { OnClick(); });
}

void RewardClaimButton::OnDisable() {
    // Only a hidden object stops the claim's routine; a disabled component keeps it running.
    if (!claiming_ || gameObject()->activeInHierarchy()) return;
    // The stopped routine can no longer clear the flag, and while it stays set every click is
    // turned away as busy.
    claiming_ = false;
    if (button_) button_->SetInteractable(true);
    engine::Log::Info(ui_texts::kClaimAbandoned, this);
}

void RewardClaimButton::OnDestroy() {
    // Settled first, while the members it needs still exist. The kill callback set off by the next
    // line then finds no pending grant and credits nothing.
    SettlePendingGrant();
    flight_.Kill();
    backstop_.Kill();
    if (button_) button_->onClick.RemoveListener(clickListener_);
}

void RewardClaimButton::OnClick() {
    if (claiming_) return engine::Log::Info(ui_texts::kClaimBusy, this);
    if (hint) hint->ResetState();
    if (flyer && target && button_) {
        // Locked before the routine starts, because a claim that fails immediately unlocks the
        // button through FailureTail and must not be locked again afterwards.
        button_->SetInteractable(false);
        claiming_ = true;
        const engine::Coroutine started = StartCoroutine(ClaimRoutine());
        // An inactive button cannot run the claim (the engine logs why): leave it usable.
        if (claiming_ && !started.IsRunning()) {
            // Reached only while claiming_ is still set: a routine that already ran to its end has
            // cleared the flag and dealt with the button itself.
            claiming_ = false;
            button_->SetInteractable(true);
        }
        return;
    }
    engine::Log::Warning(ui_texts::kClaimMissingParts, this);
    if (hint) hint->Begin();
}

engine::Routine RewardClaimButton::ClaimRoutine() {
    claiming_ = true;
    ApiService* service = api ? api.Get() : ApiService::Instance();
    if (!service) {
        engine::Log::Error(ui_texts::kClaimNoService, this);
        FailureTail();
        co_return;
    }
    // Held by the routine and both callbacks together, so a callback that comes after the routine
    // has stopped still writes to live memory.
    auto state = std::make_shared<ClaimState>();
    // The request ends in exactly one callback or, if the service goes away, in none: the wait ends with it.
    engine::Routine request = service->SendJson<RewardClaimReply>(
        requestAddress, SingleStringRequestBody{counterKey},
        [state](const RewardClaimReply& reply) {
            state->reply = reply;
            state->done = true;
        },
        [state](const std::string& error) {
            state->error = error;
            state->done = true;
        });
    co_await std::move(request);
    // A request that ended without a callback becomes an ordinary error, so the check below
    // handles both.
    if (!state->done) state->error = ui_texts::kClaimUnanswered;

    if (!state->error.empty()) {
        engine::Log::Error(FormatText(ui_texts::kClaimFailed, {state->error}), this);
        FailureTail();
        co_return;
    }
    // Also catches a failure callback that brought an empty message: there is no reply then, and
    // the log gets the no-reply text.
    if (!state->reply || !state->reply->success) {
        engine::Log::Warning(FormatText(ui_texts::kClaimRefused,
                                        {state->reply ? state->reply->message : ui_texts::kClaimNoReply}),
                             this);
        FailureTail();
        co_return;
    }

    // Granted: from here on the amount is owed to the counter until it is credited.
    const RewardClaimReply& reply = *state->reply;
    // Cleared before the button's object is hidden below. OnDisable would otherwise take the
    // hiding for an abandoned claim and enable the button again.
    claiming_ = false;
    // pendingGrant_ holds a single amount, so storing a new one over it would lose the old. With 5
    // still pending and 3 granted now, the 5 is credited here and then the 3 is stored.
    SettlePendingGrant();  // an earlier grant whose flight never landed
    pendingGrant_ = reply.amount;
    engine::Log::Info(FormatText(ui_texts::kClaimGranted, {counterKey, std::to_string(reply.amount)}), this);

    UpgradeSlotsView* view = UpgradeSlotsView::GetInstance();
    const bool hasRecord = view && view->data && view->data->slotState;
    if (hasRecord) {
        const auto setters = SetterTable();
        if (auto setter = setters.find(counterKey); setter != setters.end()) {
            // The record is copied, changed in one field and stored back before the refresh, so
            // the view redraws from the new value. A key without a setter skips both the change
            // and the refresh.
            SlotStateRecord record = *view->data->slotState;
            // The slot record takes the service's new total as text, while the stored counter is
            // raised later by reply.amount.
            setter->second(record, reply.newValue);
            view->data->slotState = record;
            view->RefreshAll();
        }
    } else {
        engine::Log::Warning(ui_texts::kClaimNoSlotsView, this);
    }

    if (button_) {
        button_->SetInteractable(false);
        // Hiding this object stops its routines. Nothing from here to the end awaits, so the
        // remaining steps do not depend on being resumed; a co_await added below would.
        button_->gameObject()->SetActive(false);
    }

    if (hasRecord) {
        if (auto slot = ThemeCatalog::CounterSlotIndex.find(counterKey);
            slot != ThemeCatalog::CounterSlotIndex.end()) {
            // A negative index becomes a very large unsigned number and fails both size checks, so
            // it touches neither list.
            const auto index = static_cast<std::size_t>(slot->second);
            if (index < view->lockObjects.size() && view->lockObjects[index])
                view->lockObjects[index]->SetActive(false);
            if (index < view->slotItems.size() && view->slotItems[index] && view->slotItems[index]->parent())
                view->slotItems[index]->parent()->gameObject()->SetActive(true);
        }
    }

    // Ends a punch left from an earlier landing. A label stopped halfway gets its saved scale back
    // at the end of the next punch.
    if (counterLabel) engine::DOKill(counterLabel->transform());
    engine::Ref<RewardClaimButton> self(this);
    JumpTo(flyer.Get(), target.Get(), jumpPower, jumpCount, jumpDuration, arrivalScale, [self] {
        // If the backstop or a kill has already credited the grant, the landing does nothing more.
        if (!self || !self->pendingGrant_) return;
        const int amount = *self->pendingGrant_;
        // Emptied before the credit, so that the kill callback of the finished flight cannot pay
        // the amount a second time.
        self->pendingGrant_.reset();
        self->backstop_.Kill();
        self->OnFlyerArrived(amount);
    });
    // The flyer or the target may have been destroyed during the request. JumpTo then returns
    // without starting a flight or calling the landing callback.
    if (!flight_.IsActive()) {
        SettlePendingGrant();  // nothing to fly: credit at once
        co_return;
    }
    flight_.OnKill([self] {
        if (self) self->SettlePendingGrant();
    });
    // Covers a flight that ends without either callback. With the default duration it fires after
    // 0.8 + 0.25 = 1.05 s, later than a normal landing, which cancels it.
    backstop_ = engine::DOTween::DelayedCall(
        jumpDuration + kGrantBackstopMargin,
        [self] {
            if (self) self->SettlePendingGrant();
        },
        false);
}

void RewardClaimButton::FailureTail() {
    // Shared end of every failed claim in ClaimRoutine: the flag is cleared along with the
    // button's lock, so the next click can start a new request.
    claiming_ = false;
    if (button_) {
        button_->gameObject()->SetActive(true);
        button_->SetInteractable(true);
    }
    if (hint) hint->Begin();
}

void RewardClaimButton::JumpTo(engine::Transform* flyerTransform, engine::Transform* targetTransform,
                               float power, int jumps, float duration, float endScale,
                               std::function<void()> onArrived) {
    if (!flyerTransform || !targetTransform) return;
    // A tween still running on the flyer would compete with this one for its position and scale.
    engine::DOKill(flyerTransform);
    flyerTransform->gameObject()->SetActive(true);
    engine::Ref<engine::Transform> flying(flyerTransform);
    flight_ = engine::DOTween::Sequence();
    // The jump and the shrink are joined with the same duration, so they end together and the
    // completion callback follows both.
    flight_
        .Append(engine::DOJump(flyerTransform, targetTransform->position(), power, jumps, duration)
                    .SetEase(engine::Ease::InOutQuad))
        .Join(engine::DOScale(flyerTransform, endScale, duration).SetEase(engine::Ease::InOutQuad))
        .OnComplete([flying, onArrived = std::move(onArrived)] {
            // The flyer may be destroyed in flight, so it is tested by itself; the landing
            // callback still runs without it.
            if (flying) flying->gameObject()->SetActive(false);
            if (onArrived) onArrived();
        });
}

void RewardClaimButton::OnFlyerArrived(int amount) {
    if (hideOnArrivalA) hideOnArrivalA->SetActive(false);
    if (hideOnArrivalB) hideOnArrivalB->SetActive(false);
    // The punch signals a changed counter, so it is left out when nothing was credited.
    if (Credit(amount)) PunchLabel();
    RestoreFlyer();
}

bool RewardClaimButton::Credit(int amount) {
    if (!controller) {
        engine::Log::Error(FormatText(ui_texts::kClaimNoController, {std::to_string(amount), counterKey}),
                           this);
        return false;
    }
    // Empty when there is no label or its text is not a whole number. shown then falls back to 0,
    // and read still tells this case from a real 0.
    const std::optional<int> read =
        counterLabel ? OnlineGameController::ReadCounterText(counterLabel->text()) : std::nullopt;
    int shown = read.value_or(0);
    // A named counter's value lives in the player store's record, so a grant is never lost to a label in a
    // themed number format. A key without a field there has only the label's number, and a label that shows
    // no whole number leaves it as it is.
    int& value = OnlineGameController::CounterValue(counterKey, shown);
    // CounterValue returns either the stored field or shown itself, and comparing addresses tells
    // which. With a stored field the label's text does not matter. Without one, an unreadable
    // label would make the sum start from the fallback 0, so nothing is changed.
    if (&value == &shown && !read) return false;
    controller->AddToCounter(counterKey, value, amount);
    // Written from value after the addition, so the label shows the counter itself even if it was
    // out of step before.
    if (counterLabel) counterLabel->SetText(std::to_string(value));
    return true;
}

void RewardClaimButton::SettlePendingGrant() {
    if (!pendingGrant_) return;
    const int amount = *pendingGrant_;
    // Emptied before the calls below, so a callback they set off finds nothing left to credit.
    pendingGrant_.reset();
    backstop_.Kill();
    Credit(amount);
    // The shortened ending: the amount is credited and the flyer put away, but the hide-on-arrival
    // objects stay as they are and the label is not punched.
    if (flyer) flyer->gameObject()->SetActive(false);
    RestoreFlyer();
}

void RewardClaimButton::PunchLabel() {
    if (!counterLabel) return;
    engine::Transform* label = counterLabel->transform();
    // Two punches at once would pull the scale in different directions.
    engine::DOKill(label);
    engine::Sequence punch = engine::DOTween::Sequence();
    // Grows to punchScale and returns to the scale saved at wake, not to the current one, so
    // repeated punches do not add up. With the defaults each half takes 0.3 s, 0.6 s in all.
    punch.Append(engine::DOScale(label, punchScale, punchDuration).SetEase(engine::Ease::OutQuad))
        .Append(engine::DOScale(label, savedLabelScale_, punchDuration));
}

void RewardClaimButton::RestoreFlyer() {
    if (!flyer) return;
    // Both callers have the flyer hidden by now, so the move back is not seen, and the next jump
    // starts from the original place and size.
    flyer->SetPosition(savedFlyerPosition_);
    flyer->SetLocalScale(savedFlyerScale_);
}

TERNWICK_COMPONENT(RewardClaimButton)

}  // namespace mossgrove

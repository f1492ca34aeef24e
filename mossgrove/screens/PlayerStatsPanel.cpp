/*
 * Shows the player's statistics and runs the reward countdown. RefreshStats requests a reply,
 * which FromReply turns into a named record; ApplyStats stores its values, has UpdateBonusValue
 * recompute and show the bonus and total, then starts or stops the countdown. A successful claim
 * enters the same countdown through StartCountdown, and when the time runs out StopCountdown
 * brings the claim button back. Request callbacks hold a Ref to the panel and test it before using
 * it, since the panel may be gone when the answer arrives.
 */
#include "screens/PlayerStatsPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "api/ApiService.h"
#include "core/AudioManager.h"
#include "core/LoadingOverlay.h"
#include "core/PlayerStore.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"
#include "match/BoardKinds.h"
#include "online/controller/OnlineGameController.h"
#include "screens/ScreensTexts.h"
#include "screens/UpgradeSlotsView.h"
#include "ui/collection/CollectionGrid.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::Log;

namespace {

void SetText(engine::TextMeshProUGUI* label, std::string_view text) {
    if (label) label->SetText(std::string(text));
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Pads a clock part to two places: 7 becomes 07, 12 stays 12. The countdown passes remainders of a
// positive count, so no negative value arrives here.
std::string TwoDigits(int value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

}  // namespace

PlayerStatsRecord PlayerStatsRecord::FromReply(const ListReplyF& reply) {
    // The reply only numbers its values, so this mapping gives them their meaning; exchanging two
    // of them would show wrong figures without any error. Note that value4 is the bonus amount and
    // value7 the percentage.
    return {.success = reply.success,
            .message = reply.message,
            .statA = reply.value1,
            .statB = reply.value2,
            .statC = reply.value3,
            .bonus = reply.value4,
            .total = reply.value5,
            .level = reply.value6,
            .percent = reply.value7,
            .countdownSeconds = reply.value8,
            .countdownPeriod = reply.value9};
}

void PlayerStatsPanel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    // The registered names are strings apart from the members, so renaming a member leaves its
    // registered name as it was.
    type.Field("statAText", &PlayerStatsPanel::statAText)
        .Field("statBText", &PlayerStatsPanel::statBText)
        .Field("statCText", &PlayerStatsPanel::statCText)
        .Field("bonusText", &PlayerStatsPanel::bonusText)
        .Field("percentText", &PlayerStatsPanel::percentText)
        .Field("totalText", &PlayerStatsPanel::totalText)
        .Field("levelText", &PlayerStatsPanel::levelText)
        .Field("loadingMarker", &PlayerStatsPanel::loadingMarker)
        .Field("countdownGroup", &PlayerStatsPanel::countdownGroup)
        .Field("claimButton", &PlayerStatsPanel::claimButton)
        .Field("clockText", &PlayerStatsPanel::clockText)
        .Field("daysText", &PlayerStatsPanel::daysText)
        .Field("levelImage", &PlayerStatsPanel::levelImage)
        .Field("countdownFill", &PlayerStatsPanel::countdownFill)
        .Field("noLevelMarker", &PlayerStatsPanel::noLevelMarker)
        .Field("popup", &PlayerStatsPanel::popup)
        .Field("overlay", &PlayerStatsPanel::overlay)
        .Field("openButton", &PlayerStatsPanel::openButton)
        .Field("onlineController", &PlayerStatsPanel::onlineController)
        .Field("slotIcons", &PlayerStatsPanel::slotIcons)
        .Field("equipmentBonus", &PlayerStatsPanel::equipmentBonus)
        .Method("Open", &PlayerStatsPanel::Open)
        .Method("Close", &PlayerStatsPanel::Close)
        .Method("RefreshStats", &PlayerStatsPanel::RefreshStats)
        .Method("ClaimReward", &PlayerStatsPanel::ClaimReward);
}

PlayerStatsPanel* PlayerStatsPanel::Instance() { return Singleton<PlayerStatsPanel>::Get(); }

void PlayerStatsPanel::Awake() { Singleton<PlayerStatsPanel>::Claim(this, WakeRule::SceneKeepFirst); }

// ---- Opening and closing ----

void PlayerStatsPanel::Open() {
    if (popup) {
        // Shrunk to nothing before it is activated, so the popup cannot appear at full size ahead
        // of the scale animation.
        popup->transform()->SetLocalScale({0, 0, 0});
        popup->SetActive(true);
        UiEffects::AnimateScale(popup->transform(), kPopSeconds);
    }
    if (overlay) overlay->Show(this);
    if (openButton) openButton->onClick.Invoke();
}

void PlayerStatsPanel::Close() {
    // The overlay is hidden even when no popup is set, because Open shows it under the same
    // condition.
    if (overlay) overlay->Hide(this);
    if (!popup) return;
    // The popup is deactivated only once it has shrunk. The callback holds its own Ref to that
    // object, so it needs neither the panel nor the popup field by then.
    engine::Ref<engine::GameObject> shown = popup;
    UiEffects::AnimateScaleOut(popup->transform(), kPopSeconds, [shown] {
        if (shown) shown->SetActive(false);
    });
}

// ---- Statistics ----

void PlayerStatsPanel::RefreshStats() {
    ApiService* api = ApiService::Instance();
    if (!api) return Log::Error(texts::kStatsNoClient, this);
    SetShown(loadingMarker.Get(), true);
    engine::Ref<PlayerStatsPanel> self(this);
    StartCoroutine(api->RecordListRoutineF(
        [self](const ListReplyF& reply) {
            if (!self) return;
            SetShown(self->loadingMarker.Get(), false);
            // A request can come back and still carry a refusal: the service's message is then
            // logged and the figures on screen stay as they were.
            if (reply.success)
                self->ApplyStats(PlayerStatsRecord::FromReply(reply));
            else
                Log::Error(FormatText(texts::kStatsRequestFailed, {reply.message}));
        },
        [self](const std::string& error) {
            if (self) SetShown(self->loadingMarker.Get(), false);
            Log::Error(FormatText(texts::kStatsRequestFailed, {error}));
        }));
}

void PlayerStatsPanel::ApplyStats(const engine::Json& record) {
    // Kept before the read, so stats holds the given object even when it cannot be read as a
    // reply; the shown figures are then left alone.
    stats = record;
    ListReplyF reply;
    const engine::JsonReadResult read = engine::FromJson(record, reply);
    if (!read.ok()) return engine::Log::Warning(FormatText(texts::kStatsUnreadable, {read.errors.front()}), this);
    ApplyStats(PlayerStatsRecord::FromReply(reply));
}

void PlayerStatsPanel::ApplyStats(const PlayerStatsRecord& record) {
    // The order must follow kStatsLogLabels, which the loop indexes alongside. The record's bonus
    // and total serve only this log: the panel shows the ones ComputeTotal derives.
    const int logged[9] = {record.statA, record.statB,   record.statC,           record.bonus,          record.total,
                           record.level, record.percent, record.countdownSeconds, record.countdownPeriod};
    for (std::size_t i = 0; i < 9; ++i)
        Log::Info(FormatText(texts::kStatsLogLabels[i], {std::to_string(logged[i])}), this);

    SetText(levelText.Get(), std::to_string(record.level));
    // The three values and the percentage must all be stored before UpdateBonusValue, which reads
    // them from the members.
    statA = record.statA;
    statB = record.statB;
    statC = record.statC;
    equipmentBonus = record.percent;
    UpdateBonusValue();

    // Player levels run past the slot pictures: the view holds the index to the set.
    if (UpgradeSlotsView* view = UpgradeSlotsView::GetInstance(); view && levelImage)
        levelImage->SetSprite(view->LevelSprite(UpgradeSlotsView::kSpecialSlot - 1, std::max(record.level, 1)));
    // A level of 0 or less leaves the marker and the picture's visibility unchanged, although the
    // picture itself was already set as for level 1.
    if (record.level > 0) {
        SetShown(noLevelMarker.Get(), false);
        if (levelImage) levelImage->gameObject()->SetActive(true);
    }
    if (record.countdownSeconds > 0)
        StartCountdown(record.countdownSeconds, record.countdownPeriod);
    else
        StopCountdown();
    // Comes after the reply's percentage is stored, so a percentage the grid sets from the
    // equipped items is not overwritten by this record.
    if (CollectionGrid* grid = CollectionGrid::Instance()) grid->Rebuild();
}

int PlayerStatsPanel::ComputeTotal() {
    const int sum = statA + statB + statC;
    // The product is rounded to single precision before the ceiling, which decides edge cases: 100
    // at 10 percent is exactly 10 here, while the same factor multiplied in double lands just
    // above 10 and would round up to 11. An ordinary case: 100 + 50 + 33 = 183 at 10 percent gives
    // 18.3, so the bonus is 19 and the total 202.
    const float product = static_cast<float>(sum) * (static_cast<float>(equipmentBonus) / 100.0f);
    bonus = static_cast<int>(std::ceil(static_cast<double>(product)));
    total = sum + bonus;
    return total;
}

void PlayerStatsPanel::UpdateBonusValue() {
    ++bonusUpdates_;
    // Refreshes bonus and total first; the texts below read the members, so a caller only has to
    // set equipmentBonus or the values beforehand.
    ComputeTotal();
    SetText(statAText.Get(), std::to_string(statA));
    SetText(statBText.Get(), std::to_string(statB));
    SetText(statCText.Get(), std::to_string(statC));
    SetText(bonusText.Get(), std::to_string(bonus));
    SetText(totalText.Get(), FormatText(texts::kStatsTotalFormat, {ThemeCatalog::NumberFormat.Format(total)}));
    SetText(percentText.Get(), std::to_string(equipmentBonus) + std::string(texts::kStatsPercentSuffix));
}

// ---- Countdown and claim ----

void PlayerStatsPanel::StartCountdown(int seconds, int period) {
    // Any earlier countdown ends first; otherwise two routines would write the same texts, and the
    // older one would show the claim button too early.
    StopCoroutine(countdownRoutine_);
    SetShown(countdownGroup.Get(), true);
    if (claimButton) claimButton->gameObject()->SetActive(false);
    Log::Info(FormatText(texts::kStatsCountdownStart, {std::to_string(seconds), std::to_string(period)}), this);
    countdownRoutine_ = StartCoroutine(CountdownRoutine(seconds, period));
}

void PlayerStatsPanel::StopCountdown() {
    StopCoroutine(countdownRoutine_);
    countdownRoutine_ = {};
    SetShown(countdownGroup.Get(), false);
    if (claimButton) claimButton->gameObject()->SetActive(true);
    if (countdownFill) countdownFill->SetFillAmount(1);
}

engine::Routine PlayerStatsPanel::CountdownRoutine(int seconds, int period) {
    float remaining = static_cast<float>(seconds);
    // A period the service leaves at 0 would divide by zero: the countdown is then its own period.
    const float span = period > 0 ? static_cast<float>(period) : std::max(remaining, 1.0f);
    while (remaining > 0) {
        // Rounding up keeps the clock at 1 during the last second instead of showing 0 early. With
        // 93784 seconds left, 93784 / 86400 is 1 day; the remaining 7384 / 3600 gives hour 02, 184
        // / 60 gives minute 03, and 184 % 60 gives second 04.
        const int s = static_cast<int>(std::ceil(remaining));
        SetText(daysText.Get(), std::to_string(s / 86400));
        SetText(clockText.Get(), FormatText(texts::kStatsClockFormat,
                                            {TwoDigits(s % 86400 / 3600), TwoDigits(s % 3600 / 60), TwoDigits(s % 60)}));
        // The fill grows as time passes: 30 seconds left of a period of 120 gives 1 - 0.25 = 0.75.
        if (countdownFill) countdownFill->SetFillAmount(1.0f - remaining / span);
        co_await engine::NextFrame{};
        remaining -= engine::Time::deltaTime;
    }
    // This routine is the running countdown: clear it before StopCountdown would stop it.
    countdownRoutine_ = {};
    StopCountdown();
}

void PlayerStatsPanel::ClaimReward() {
    if (claiming_) return;
    ApiService* api = ApiService::Instance();
    if (!api) return Log::Error(texts::kStatsNoClient, this);
    // Set only after the client check, because the flag is cleared in the request's callbacks
    // alone: set earlier, a missing client would block later claims.
    claiming_ = true;
    if (claimButton) claimButton->SetInteractable(false);
    engine::Ref<PlayerStatsPanel> self(this);
    // However the claim ends, the button is usable again: a second claim must stay possible.
    auto release = [self] {
        if (!self) return;
        self->claiming_ = false;
        if (self->claimButton) self->claimButton->SetInteractable(true);
    };
    StartCoroutine(api->RecordListRoutineB(
        [self, release](const SingleStringReply& reply) {
            // Runs before the success check, so a refused claim frees the button as well.
            release();
            if (!self) return;
            if (!reply.success) return Log::Warning(FormatText(texts::kStatsClaimRefused, {reply.message}), self.Get());
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(texts::kStatsClaimCue);
            // The store may hold no prices yet; the balance step is then skipped, but the
            // countdown still starts. Without a controller the sum is written directly and held at
            // 0 or above: a balance of 30 with an amount of -50 becomes 0.
            if (PlayerStore::prices) {
                int& balance = PlayerStore::prices->balance;
                if (self->onlineController)
                    self->onlineController->AddToCounter(kBalanceCounter, balance, reply.amount);
                else
                    balance = std::max(balance + reply.amount, 0);
            }
            self->StartCountdown(reply.value, reply.period);
        },
        [self, release](const std::string& error) {
            release();
            if (self) Log::Warning(FormatText(texts::kStatsClaimFailed, {error}), self.Get());
        }));
}

TERNWICK_COMPONENT(PlayerStatsPanel)

}  // namespace mossgrove

/*
 * Runs the action board panel and its reward entries. PlayReward opens an entry: for an unlocked
 * slot it starts EntryRefreshRoutine, which asks the service for the entry's state and hands it to
 * RefreshEntry, and for a locked slot it plays the intro and closes the board. RefreshEntry draws
 * an entry as claimable or waiting, and a waiting entry gets a CountdownRoutine that calls
 * RefreshEntry again at zero. WatchClaims ties the claim buttons to the same refresh, so after a
 * claim the service's answer decides what is shown. Routines keep an entry's index, not its
 * address, across waits.
 */
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "api/ApiService.h"
#include "core/LoadingOverlay.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "match/ActionBoardView.h"
#include "match/MatchTexts.h"
#include "match/BoardKinds.h"
#include "screens/UpgradeSlotsView.h"
#include "ui/effects/UiEffects.h"
#include "ui/rewards/RewardClaimButton.h"
#include "ui/rewards/RewardSequence.h"
#include "ui/timers/TimedRevealWidget.h"

namespace mossgrove {

namespace texts = match_texts;
using engine::Log;

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char above 0x7F can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Pads to two places: 7 gives "07" and 12 gives "12". Meant for clock parts, which are never
// negative here.
std::string TwoDigits(int value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

void SetText(engine::TextMeshProUGUI* label, std::string_view text) {
    if (label) label->SetText(std::string(text));
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

UpgradeSlotRecord* FindSlot(UpgradeSlotsView* view, int number) {
    return view ? view->FindSlot(number) : nullptr;
}

bool Unlocked(const UpgradeSlotRecord& slot) {
    return slot.unlocked != 0;
}

}  // namespace

// ---- Panel ----

void ActionBoardView::OpenBoard() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd();
    if (panel) {
        // Scaled to nothing before it is activated, so the panel is not seen at full size before
        // the pop animation starts.
        panel->transform()->SetLocalScale({0, 0, 0});
        panel->SetActive(true);
        UiEffects::AnimateScale(panel->transform(), kPopSeconds);
    }
    if (loadingOverlay) loadingOverlay->Show(this);
}

void ActionBoardView::CloseBoard() {
    if (loadingOverlay) loadingOverlay->Hide(this);
    if (!panel) return;
    // The panel stays active until the scale-out reports its end; deactivating it at once would
    // hide the animation. The callback holds a Ref because the panel may be destroyed meanwhile.
    engine::Ref<engine::GameObject> shown = panel;
    UiEffects::AnimateScaleOut(panel->transform(), kPopSeconds, [shown] {
        if (shown) shown->SetActive(false);
    });
}

// ---- Slot handlers ----

void ActionBoardView::OpenSlot(int number, const engine::Ref<engine::Button>& button, int introItem) {
    UpgradeSlotsView* view = UpgradeSlotsView::GetInstance();
    const UpgradeSlotRecord* slot = FindSlot(view, number);
    // A record can only come from an existing view, so past this line the view is not null.
    if (!slot) return;
    if (Unlocked(*slot)) {
        OpenBoard();
        // The slot's own button is invoked after the board is open, so its listeners act on a
        // board that is already active.
        if (button) button->onClick.Invoke();
        return;
    }
    RewardSequence* sequence = RewardSequence::GetInstance();
    if (sequence && introItem < static_cast<int>(view->intros.size()))
        sequence->Play(view->intros[static_cast<std::size_t>(introItem)]);
}

void ActionBoardView::OpenSlot1() { OpenSlot(1, slotButton1, 0); }
void ActionBoardView::OpenSlot2() { OpenSlot(2, slotButton2, 1); }
void ActionBoardView::OpenSlot3() { OpenSlot(3, slotButton3, 2); }
void ActionBoardView::OpenSlot4() { OpenSlot(4, slotButton4, 3); }
void ActionBoardView::OpenSlot5() { OpenSlot(5, slotButton5, 4); }
void ActionBoardView::OpenSlot6() { OpenSlot(6, slotButton6, 5); }
void ActionBoardView::OpenSlot7() { OpenSlot(7, slotButton7, 6); }
// There is no handler for slot 8, so intro positions shift from here on: slot 7 uses intro 6,
// while slot 9 uses intro 7 and slot 10 uses intro 8.
void ActionBoardView::OpenSlot9() { OpenSlot(9, slotButton9, 7); }
void ActionBoardView::OpenSlot10() { OpenSlot(10, slotButton10, 8); }

// ---- Opening an entry ----

void ActionBoardView::PlayReward(int index, const std::function<void(bool)>& onComplete) {
    // Lets each exit report its outcome without testing for an empty callback. It refers to the
    // parameter, so it must not be kept beyond this call.
    auto complete = [&onComplete](bool opened) {
        if (onComplete) onComplete(opened);
    };
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        Log::Error(FormatText(texts::kBoardIndexOutside, {KindForIndex(index), std::to_string(index)}), this);
        return complete(false);
    }
    UpgradeSlotsView* view = UpgradeSlotsView::GetInstance();
    if (!view) {
        Log::Error(texts::kBoardNoSlotsView, this);
        return complete(false);
    }
    // The entry's index doubles as the slot key, so the order of the entries has to agree with
    // UpgradeSlotKey. A negative number means that the key has no slot.
    const int number = view->LookupSlotId(static_cast<UpgradeSlotKey>(index));
    if (number < 0) {
        Log::Error(FormatText(texts::kBoardNoSlotForKind, {KindForIndex(index)}), this);
        return complete(false);
    }
    const UpgradeSlotRecord* slot = view->FindSlot(number);
    if (!slot) {
        Log::Error(FormatText(texts::kBoardSlotNotFound, {std::to_string(number)}), this);
        return complete(false);
    }
    if (Unlocked(*slot)) {
        // All kind objects are hidden before the chosen one is shown, so a previously opened entry
        // does not stay visible beside it.
        for (RewardEntryView& entry : entries) SetShown(entry.kindObject.Get(), false);
        SetShown(entries[static_cast<std::size_t>(index)].kindObject.Get(), true);
        SetShown(waitingIndicator.Get(), true);
        StartCoroutine(EntryRefreshRoutine(index));
        // True means that the entry was opened, not that its state has been read; the refresh
        // reports its own failures in the log.
        return complete(true);
    }
    const RewardRecord* intro = view->FindIntro(number);
    if (!intro) {
        Log::Error(FormatText(texts::kBoardIntroNotFound, {std::to_string(number)}), this);
        return complete(false);
    }
    // The intro is started before the board closes. Success is reported even when no
    // RewardSequence exists to play it.
    if (RewardSequence* sequence = RewardSequence::GetInstance()) sequence->Play(*intro);
    CloseBoard();
    complete(true);
}

// ---- Entry state ----

engine::Routine ActionBoardView::EntryRefreshRoutine(int index) {
    const std::string kind = KindForIndex(index);
    struct Result {
        std::optional<EntryStateReply> reply;
        std::string error;
    };
    // The callbacks share ownership of the result, so they never write into a routine that has
    // already been destroyed.
    auto result = std::make_shared<Result>();
    // The request routine ends in exactly one of its callbacks, or in none when its client goes: no wait
    // here outlives it.
    engine::Routine request = RequestEntryStateRoutine(
        kind, [result](const EntryStateReply& reply) { result->reply = reply; },
        [result](const std::string& error) { result->error = error; });
    co_await std::move(request);
    // Silence and refusal are both turned into an error text, so the code below has one failure
    // path. Once that path is passed, the reply is certain to be set.
    if (!result->reply && result->error.empty()) result->error = texts::kBoardUnanswered;
    if (result->reply && !result->reply->success)
        result->error = FormatText(texts::kBoardEntryRefused, {result->reply->message});

    // Done before any return, so the indicator goes away on failure too. The index is tested next
    // because the entries may have changed during the request.
    SetShown(waitingIndicator.Get(), false);
    if (index < 0 || index >= static_cast<int>(entries.size())) co_return;
    RewardEntryView& entry = entries[static_cast<std::size_t>(index)];
    if (!result->error.empty()) {
        Log::Error(FormatText(texts::kBoardEntryFailed, {result->error}), this);
        // With no usable state the entry is shown as waiting, never as claimable. Remaining equals
        // total here, so the progress bar starts empty.
        RefreshEntry(entry, false, kSevenDays, kSevenDays, 1);
        co_return;
    }
    const EntryStateReply& reply = *result->reply;
    // A total below 1 is replaced, which also keeps the clamp below valid, as its upper bound must
    // not be less than 0. With a total of 100, a remaining time of 130 becomes 100 and -5 becomes
    // 0.
    const int total = reply.totalSeconds < 1 ? kSevenDays : reply.totalSeconds;
    const bool ready = reply.available;
    if (ready)
        RefreshEntry(entry, true, 0, total, reply.count);
    else
        RefreshEntry(entry, false, std::clamp(reply.remainingSeconds, 0, total), total, reply.count);

    UpgradeSlotsView* view = UpgradeSlotsView::GetInstance();
    // The entry itself is already refreshed at this point; an unknown slot only leaves the ready
    // markers untouched.
    if (!FindSlot(view, reply.slotNumber)) {
        Log::Warning(FormatText(texts::kBoardEntryUnknownSlot, {std::to_string(reply.slotNumber)}), this);
        co_return;
    }
    // Slot numbers start at 1 and marker positions at 0, so slot 9 lights marker 8.
    const int marker = reply.slotNumber - 1;
    if (marker >= 0 && marker < static_cast<int>(view->readyMarkers.size()))
        SetShown(view->readyMarkers[static_cast<std::size_t>(marker)].Get(), ready);
}

engine::Routine ActionBoardView::RequestEntryStateRoutine(std::string kind,
                                                         std::function<void(const EntryStateReply&)> onSuccess,
                                                         std::function<void(const std::string&)> onError) {
    // A missing client is reported through onError, so the caller handles it like a failed
    // request.
    if (!api) {
        if (onError) onError(std::string(texts::kBoardNoClient));
        co_return;
    }
    Log::Info(FormatText(texts::kBoardEntryRequest, {kind}), this);
    engine::Routine request = api->SendGet<EntryStateReply>(std::string(texts::kEntryStatePath) + kind,
                                                            std::move(onSuccess), std::move(onError));
    co_await std::move(request);
}

void ActionBoardView::RefreshEntry(RewardEntryView& entry, bool available, int remaining, int total, int count) {
    Log::Info(FormatText(texts::kBoardEntryCount, {std::to_string(count)}), this);
    // The old countdown has to stop first; otherwise it would go on writing its own times here and
    // later turn the entry claimable on its own schedule.
    StopCoroutine(entry.countdown);
    entry.countdown = {};
    // The status text is chosen by the name of the kind object, not by the entry's index, so
    // renaming that object changes the text. Without an object the empty name is passed.
    SetKindStatusText(entry.kindObject ? entry.kindObject->GetName() : std::string(), available, entry.statusText.Get());
    // Written first: a countdown with nothing left ends in its first step and shows its own count.
    SetText(entry.countText.Get(), FormatText(texts::kEntryCountFormat, {std::to_string(count)}));
    if (available) {
        if (entry.claimButton) {
            entry.claimButton->SetActive(true);
            if (auto* button = entry.claimButton->GetComponent<engine::Button>()) button->SetInteractable(true);
        }
        SetShown(entry.waitingObject.Get(), false);
        if (entry.revealWidget) entry.revealWidget->Begin();
        if (entry.progressImage) entry.progressImage->SetFillAmount(1);
        SetText(entry.dayText.Get(), texts::kEntryAvailableDay);
        SetText(entry.timeText.Get(), texts::kEntryAvailableTime);
    } else {
        SetShown(entry.claimButton.Get(), false);
        SetShown(entry.waitingObject.Get(), true);
        if (entry.revealWidget) entry.revealWidget->ResetState();
        // The index is worked out from the address, so the entry must be an element of the entries
        // list and not a copy. The routine needs the index because an address could go stale
        // during its waits.
        const int index = static_cast<int>(&entry - entries.data());
        if (index >= 0 && index < static_cast<int>(entries.size()))
            entry.countdown = StartCoroutine(CountdownRoutine(index, remaining, total));
    }
}

engine::Routine ActionBoardView::CountdownRoutine(int index, int remaining, int total) {
    int seconds = std::max(remaining, 0);
    // Kept at 1 or more because it divides the remaining time below.
    const float span = std::max(static_cast<float>(total), 1.0f);
    // Looked up afresh at each use, since the list may shrink while the routine waits. Only the
    // upper bound is tested; RefreshEntry starts the routine with an index of 0 or more.
    auto entry = [this, index]() -> RewardEntryView* {
        return index < static_cast<int>(entries.size()) ? &entries[static_cast<std::size_t>(index)] : nullptr;
    };
    while (seconds >= 1) {
        if (RewardEntryView* shown = entry()) {
            // For 93784 seconds the day label shows 1 and the time label 02:03:04. Each part takes
            // the remainder of the next larger unit, so full days do not spill into the hours.
            SetText(shown->dayText.Get(), std::to_string(seconds / 86400));
            SetText(shown->timeText.Get(),
                    FormatText(texts::kEntryTimeFormat, {TwoDigits(seconds % 86400 / 3600),
                                                         TwoDigits(seconds % 3600 / 60), TwoDigits(seconds % 60)}));
            // The bar fills as time runs out: 25 seconds left of 100 give 0.75.
            if (shown->progressImage)
                shown->progressImage->SetFillAmount(1.0f - std::clamp(static_cast<float>(seconds) / span, 0.0f, 1.0f));
        }
        // The figure is shown before the wait and lowered after it, so a start at 3 shows 3, 2 and
        // 1 and then leaves the loop.
        co_await engine::WaitForSeconds{1.0f};
        seconds = std::max(seconds - 1, 0);
    }
    RewardEntryView* shown = entry();
    if (!shown) co_return;
    if (shown->progressImage) shown->progressImage->SetFillAmount(1);
    SetText(shown->dayText.Get(), texts::kEntryAvailableDay);
    SetText(shown->timeText.Get(), texts::kEntryFinishedTime);
    // This routine is the entry's countdown: it must not stop itself through RefreshEntry.
    shown->countdown = {};
    // The entry turns claimable without asking the service again, and its count is shown as 1.
    RefreshEntry(*shown, true, 0, total, 1);
}

void ActionBoardView::SetKindStatusText(std::string_view kind, bool available, engine::TextMeshProUGUI* text) {
    if (!text) return Log::Warning(texts::kBoardNoStatusText, this);
    // Only the incoming name is lowered, so a table name can match only if it is in lower case
    // itself.
    const std::string key = Lower(kind);
    int found = -1;
    for (int k = 0; k < kBoardKindCount; ++k) {
        // Kind 5 is known here by a second name; its name in kBoardKinds does not match.
        const std::string_view name = k == 5 ? texts::kKind5StatusName : kBoardKinds[static_cast<std::size_t>(k)];
        if (key == name) found = k;
    }
    if (found < 0)
        text->SetText(std::string(available ? texts::kKindAvailableFallback : texts::kKindWaitingFallback));
    else
        text->SetText(std::string(available ? texts::kKindAvailableTexts[static_cast<std::size_t>(found)]
                                            : texts::kKindWaitingTexts[static_cast<std::size_t>(found)]));
}

std::string ActionBoardView::KindForIndex(int index) {
    // Accepts any index, because PlayReward uses it to word the error for an index that is out of
    // range.
    if (index < 0 || index >= kBoardKindCount) return std::string(texts::kKindFallbackName);
    return std::string(kBoardKinds[static_cast<std::size_t>(index)]);
}

// ---- Claims ----

void ActionBoardView::WatchClaims() {
    // Each call adds listeners and removes none, so a second call would make one claim refresh the
    // entry twice. Entries without a claim button are skipped.
    engine::Ref<ActionBoardView> self(this);
    for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
        engine::GameObject* claim = entries[static_cast<std::size_t>(index)].claimButton.Get();
        engine::Button* button = claim ? claim->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        button->onClick.AddListener([self, index] {
            if (self && self->isActiveAndEnabled()) self->StartCoroutine(self->ClaimWatchRoutine(index));
        });
    }
}

engine::Routine ActionBoardView::ClaimWatchRoutine(int index) {
    // The claim button's own listener may run after this one: look from the next frame on.
    co_await engine::NextFrame{};
    if (index >= static_cast<int>(entries.size())) co_return;
    engine::GameObject* claim = entries[static_cast<std::size_t>(index)].claimButton.Get();
    engine::Ref<RewardClaimButton> claimer(claim ? claim->GetComponent<RewardClaimButton>() : nullptr);
    // Without a RewardClaimButton the wait ends at once, and it also ends if the claimer is
    // destroyed in the middle of a claim.
    co_await engine::WaitWhile{[claimer] { return claimer && claimer->IsClaiming(); }};
    // Granted or not, the service now says what the entry shows.
    SetShown(waitingIndicator.Get(), true);
    // The refresh turns the waiting indicator off again, so this routine does not have to.
    engine::Routine refresh = EntryRefreshRoutine(index);
    co_await std::move(refresh);
}

}  // namespace mossgrove

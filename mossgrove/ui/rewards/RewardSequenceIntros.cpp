/*
 * Takes an intro from its first step to the claim of its slot. NextStep walks through the entries
 * and claims after the last one, asking for the action board to open; Skip claims from any step
 * without the board. The claim is asynchronous, and only a successful reply leads to
 * OnRewardClaimed, which updates the slot's pictures, its record and, if asked, the board.
 * claiming_ is shared by both ways out, so one request runs at a time.
 */
#include <string>

#include "api/ApiService.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "match/ActionBoardView.h"
#include "screens/UpgradeSlotsView.h"
#include "ui/UiTexts.h"
#include "ui/rewards/RewardSequence.h"

namespace mossgrove {

namespace texts = ui_texts;
using engine::Log;

void RewardSequence::Play(const RewardRecord& intro) {
    currentReward = intro;
    step = 0;
    StartReveal(true);
}

void RewardSequence::NextStep() {
    ++step;
    // With 3 entries, the calls that make step 1 and 2 start a reveal, without the fade-in that
    // Play asks for; the call that makes it 3 ends the intro.
    if (step < static_cast<int>(currentReward.entries.size())) return StartReveal(false);
    if (revealRoot) revealRoot->gameObject()->SetActive(false);
    Claim(true);
}

void RewardSequence::Skip() {
    if (revealRoot) revealRoot->gameObject()->SetActive(false);
    Claim(false);
}

bool RewardSequence::MatchPlayedSlot(const UpgradeSlotRecord& slot) const {
    return slot.number == currentReward.kind;
}

void RewardSequence::Claim(bool openBoard) {
    if (claiming_) return;
    // Taken now and captured by value: Play may set another intro before the reply comes, and the
    // reply still belongs to this slot.
    const int slot = currentReward.kind;
    ApiService* api = ApiService::Instance();
    if (!api) return Log::Error(FormatText(texts::kIntroNoClient, {std::to_string(slot)}), this);
    // Set only after the client is found. Set earlier, the return above would leave it on with no
    // callback to clear it, and later claims would be ignored.
    claiming_ = true;
    // The reply can come after this component is gone. The callbacks test this reference before
    // they touch a member; the failure line is logged by a static method and needs no instance.
    engine::Ref<RewardSequence> self(this);
    StartCoroutine(api->RewardRoutine(
        slot,
        [self, slot, openBoard](const RewardReply& reply) {
            if (!self) return;
            self->claiming_ = false;
            if (reply.success) return self->OnRewardClaimed(slot, openBoard);
            Log::Warning(FormatText(texts::kIntroClaimRefused, {std::to_string(slot), reply.message}), self.Get());
        },
        [self](const std::string& error) {
            if (self) self->claiming_ = false;
            LogWithPrefixLambda(error);
        }));
}

void RewardSequence::OnRewardClaimed(int slot, bool openBoard) {
    const int index = slot - 1;
    Log::Info(FormatText(texts::kIntroClaimGranted, {std::to_string(index)}), this);
    UpgradeSlotsView* view = UpgradeSlotsView::GetInstance();
    if (!view) return;
    // Slot 0 gives index -1, which must be turned away before the cast to an unsigned size. Each
    // list of the view is tested by itself, since their lengths may differ.
    auto inside = [index](const auto& items) { return index >= 0 && index < static_cast<int>(items.size()); };
    const std::string outside = FormatText(texts::kIntroSlotOutside, {std::to_string(slot)});
    if (inside(view->slotImages)) {
        if (auto& image = view->slotImages[static_cast<std::size_t>(index)]) image->SetMaterial(nullptr);
        if (inside(view->slotFrames))
            if (auto& frame = view->slotFrames[static_cast<std::size_t>(index)]) frame->SetMaterial(nullptr);
    } else {
        Log::Warning(outside, this);
    }
    if (inside(view->lockOverlays)) {
        if (auto& lock = view->lockOverlays[static_cast<std::size_t>(index)]) lock->SetActive(false);
    } else {
        Log::Warning(outside, this);
    }

    // The service has the slot unlocked now; without its record nothing more is shown.
    UpgradeSlotRecord* record = view->FindSlot(slot);
    if (!record) return;
    record->unlocked = 1;
    record->state = 1;
    if (inside(view->readyMarkers))
        if (auto& marker = view->readyMarkers[static_cast<std::size_t>(index)]) marker->SetActive(true);
    if (!openBoard) return;
    ActionBoardView* board = ActionBoardView::Instance();
    if (!board) return;
    // Slot 8 has no case, so like a number outside 1 to 10 it opens nothing on the board.
    switch (slot) {
        case 1: return board->OpenSlot1();
        case 2: return board->OpenSlot2();
        case 3: return board->OpenSlot3();
        case 4: return board->OpenSlot4();
        case 5: return board->OpenSlot5();
        case 6: return board->OpenSlot6();
        case 7: return board->OpenSlot7();
        case 9: return board->OpenSlot9();
        case 10: return board->OpenSlot10();
        default: return;
    }
}

}  // namespace mossgrove

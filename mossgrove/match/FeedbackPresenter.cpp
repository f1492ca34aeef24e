#include "match/FeedbackPresenter.h"

#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/object/GameObject.h"
#include "match/MatchTexts.h"
#include "match/PlayerSlotView.h"

namespace mossgrove {

namespace texts = match_texts;
using engine::Log;

namespace {

std::vector<RankedRecord> RankedOf(const std::vector<ResultPlayerEntry>& entries) {
    std::vector<RankedRecord> ranked;
    ranked.reserve(entries.size());
    for (const ResultPlayerEntry& entry : entries) ranked.push_back({entry.seat, entry.avatar});
    return ranked;
}

}  // namespace

void FeedbackPresenter::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("slots", &FeedbackPresenter::slots);
}

void FeedbackPresenter::Awake() {
    if (!slots) slots = GetComponent<PlayerSlotView>();
}

PlayerSlotView* FeedbackPresenter::Slots() const {
    PlayerSlotView* view = slots.Get();
    if (!view) Log::Warning(texts::kFeedbackNoSlots, this);
    return view;
}

void FeedbackPresenter::ShowPanel(int seat, int value, bool sound) {
    if (PlayerSlotView* view = Slots()) view->ShowScoreChange(seat, value, sound);
}

void FeedbackPresenter::AnimateItems(const std::vector<ResultPlayerEntry>& entries, int animate, int) {
    if (PlayerSlotView* view = Slots()) view->AnimateRanking(RankedOf(entries), animate == 1);
}

void FeedbackPresenter::ShowItems(const std::vector<ResultPlayerEntry>& entries) {
    if (PlayerSlotView* view = Slots()) view->LoadPictures(RankedOf(entries));
}

TERNWICK_COMPONENT(FeedbackPresenter)

}  // namespace mossgrove

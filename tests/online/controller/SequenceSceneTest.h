#pragma once
// The shipped entry scene for the controller's round and board sequences: the controller, the UI-effects
// service and the theme catalog, the local player in seat 1, the players board's feedback presenter, and the
// score changes the board was asked to show.
#include <string>
#include <vector>

#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/object/GameObject.h"
#include "match/FeedbackPresenter.h"
#include "match/MatchTexts.h"
#include "match/PlayerSlotView.h"
#include "online/controller/MatchSequences.h"
#include "online/controller/OnlineGameController.h"
#include "support/EntrySceneFixture.h"
#include "ui/effects/UiEffects.h"

namespace testing_support {

class SequenceSceneTest : public EntrySceneFixture {
protected:
    static constexpr int kLocalSeat = 1;

    SequenceSceneTest() {
        controller = engine::FindObjectOfType<mossgrove::OnlineGameController>();
        effects = mossgrove::UiEffects::Instance();
        catalog = mossgrove::ThemeCatalog::Instance();
        mossgrove::SessionDataStore::Instance()->localSeat = kLocalSeat;
        if (controller && controller->playerSlots && !controller->Feedback())
            controller->playerSlots->gameObject()->AddComponent<mossgrove::FeedbackPresenter>()->slots =
                controller->playerSlots;
        log.Clear();
    }

    mossgrove::MatchSequence Run(mossgrove::MatchSequence sequence) {
        sequence.Start(*controller);
        return sequence;
    }
    // The score changes the players board was asked to show, in order.
    std::vector<std::string> Scores() const {
        std::vector<std::string> scores;
        const std::string_view pattern = mossgrove::match_texts::kScoreChange;
        const std::string prefix(pattern.substr(0, pattern.find("{}")));
        for (const engine::LogEntry& entry : log.Entries())
            if (const auto at = entry.text.find(prefix); at != std::string::npos) scores.push_back(entry.text.substr(at));
        return scores;
    }
    static std::string Score(int value, int seat) {
        return mossgrove::FormatText(mossgrove::match_texts::kScoreChange, {std::to_string(value), std::to_string(seat)});
    }

    mossgrove::OnlineGameController* controller = nullptr;
    mossgrove::UiEffects* effects = nullptr;
    mossgrove::ThemeCatalog* catalog = nullptr;
};

}  // namespace testing_support

// The round and match result sequences in the shipped entry scene, on the manual clock: the order and
// winners of a score reveal, the cell board's marks, the seats' highlight, the match summary's ranks and
// count-up labels, the lines that end them when a part is missing, and disposal mid-way.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/FeedbackPresenter.h"
#include "match/MatchTexts.h"
#include "match/PlayerSlotView.h"
#include "online/MatchSummaryRecord.h"
#include "online/OnlineTexts.h"
#include "online/controller/MatchSequences.h"
#include "online/controller/OnlineGameController.h"
#include "online/controller/SequenceSceneTest.h"
#include "ui/UiTexts.h"
#include "ui/board/MarkerGroupView.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::online_texts;

namespace {

// The text constants are string views, and this makes the owned string used as a Json key.
std::string Key(std::string_view key) { return std::string(key); }

// Builds one seat's answer as the reveal payload carries it. The start time is 1000 in each
// answer, so ordering by time and ordering by time since the start agree.
Json Answer(int seat, std::optional<int> value, std::int64_t time) {
    Json entry{{Key(texts::kRevealSeatKey), seat}, {Key(texts::kScoreTime), time},
               {Key(texts::kRevealStartKey), {{Key(texts::kScoreTime), 1000}}}};
    // Without a value the key is left out altogether instead of being stored as null or 0.
    if (value) entry[Key(texts::kScoreValue)] = *value;
    return entry;
}

// Adds seat variants to the scene its base provides, plus helpers that read results back from the
// log and the scene objects. The seat map and the catalog's variants are reached through static
// access, so the destructor empties both.
class ControllerRoundSequences : public testing_support::SequenceSceneTest {
protected:
    ControllerRoundSequences() {
        // Maps a seat number to its variant: seat 1 has variant 2, seat 2 has variant 1 and seat 3
        // has variant 3. Ordering by variant therefore gives 2, 1, 3, which can't be mistaken for
        // ordering by seat number.
        catalog->tierByNumber = {{1, 2}, {2, 1}, {3, 3}};
        // Drops what was logged during set-up, so the tests' log checks see only their own
        // entries.
        log.Clear();
    }
    ~ControllerRoundSequences() override {
        OnlineGameController::SeatMap.clear();
        // The instance is fetched afresh and may be null here, so it is tested before use.
        if (ThemeCatalog* kept = ThemeCatalog::Instance()) kept->tierByNumber.clear();
    }

    // The seats the reveal logged, in the order it showed them.
    std::vector<std::string> RevealedSeats() const {
        std::vector<std::string> seats;
        for (const LogEntry& entry : log.Entries()) {
            const auto at = entry.text.find("reveal: seat ");
            // The search text is 13 characters long, so the seat starts at at + 13 and runs to the
            // next space: "reveal: seat 3 ..." gives "3". With no later space the count becomes
            // very large and substr stops at the end of the text.
            if (at != std::string::npos) seats.push_back(entry.text.substr(at + 13, entry.text.find(' ', at + 13) - at - 13));
        }
        return seats;
    }
    // The colour of a marker of the result markers, without its alpha.
    static Color MarkerColour(GameObject* layout, std::string_view name) {
        Color colour = layout->transform()->Find(name)->gameObject()->GetComponent<Image>()->color();
        // With alpha fixed at 1 only red, green and blue count in the comparison with KindColour,
        // which passes 1 as well.
        colour.a = 1;
        return colour;
    }
    static Color KindColour(int kind) { return MarkerGroupView::GetKindColour(kind, 1); }
    // Nothing on the way is checked for null, so the path must lead to an object that has a text
    // component.
    std::string Text(GameObject* root, std::string_view path) const {
        return root->transform()->FindPath(path)->gameObject()->GetComponent<TextMeshProUGUI>()->text();
    }

};

TEST_F(ControllerRoundSequences, AScoreRevealShowsEarliestFirstEqualTimesInPayloadOrderAndMarksTheExactOnes) {
    // ASSERT ends the test here, since the lines below use the controller without a check.
    ASSERT_NE(controller, nullptr);
    // Seat 3 answered first; seats 2 and 1 at the same time, 2 first in the payload. Seats 2 and 3 are exact.
    const Json payload{{Key(texts::kRevealTargetKey), 40},
                       {Key(texts::kRevealFirstKey), Answer(2, 40, 5000)},
                       {Key(texts::kRevealMiddleKey), Answer(1, 10, 5000)},
                       {Key(texts::kRevealSecondKey), Answer(3, 40, 3000)},
                       {Key(texts::kRevealDoneKey), true}};
    MatchSequence reveal = Run(controller->ScoreRevealSequence3(payload));
    runtime->RunFor(1.6);
    EXPECT_EQ(Text(controller->targetBadge.Get(), texts::kTargetBadgeText), "40");
    runtime->RunFor(3.5);
    // Time 3000 puts seat 3 first although it is last in the payload. Seats 2 and 1 tie at 5000
    // and keep their payload order; sorting ties by seat number would give 3, 1, 2.
    EXPECT_EQ(RevealedSeats(), (std::vector<std::string>{"3", "2", "1"}));
    // Seat 3 (variant 3) before seat 2 (variant 1) in answer order; the markers follow the variants.
    MarkerGroupView* markers = MarkerGroupView::Instance();
    // The winners are seats 2 and 3, whose values equal the target 40. The kind behind a marker's
    // colour is the seat number, while its place follows the variant: seat 2 with variant 1 comes
    // first, then seat 3 with variant 3.
    ASSERT_TRUE(markers->twoMarkerLayout->activeSelf());
    EXPECT_EQ(MarkerColour(markers->twoMarkerLayout.Get(), ui_texts::kMarkerFirstName), KindColour(2));
    EXPECT_EQ(MarkerColour(markers->twoMarkerLayout.Get(), ui_texts::kMarkerTwoSecondName), KindColour(3));
    runtime->RunFor(4.6);
    EXPECT_EQ(Scores(), (std::vector<std::string>{Score(20, 2), Score(10, 1)}));
    // By now 1.6 + 3.5 + 4.6 = 9.7 seconds have passed and the routine has run to its end.
    EXPECT_FALSE(reveal.Running().IsRunning());
}

TEST_F(ControllerRoundSequences, AWinnerWhoseSeatHasNoVariantSortsLast) {
    ASSERT_NE(controller, nullptr);
    // Only seat 3 keeps a variant. If a missing one counted as 0, seat 2 would sort ahead of 3,
    // and it also answered earlier, so just the rule that no variant goes last puts it second.
    catalog->tierByNumber = {{3, 3}};
    const Json payload{{Key(texts::kRevealTargetKey), 7},
                       {Key(texts::kRevealFirstKey), Answer(2, 7, 2000)},
                       {Key(texts::kRevealSecondKey), Answer(3, 7, 3000)},
                       {Key(texts::kRevealDoneKey), true}};
    Run(controller->ScoreRevealSequence(payload));
    runtime->RunFor(4.0);
    MarkerGroupView* markers = MarkerGroupView::Instance();
    ASSERT_TRUE(markers->twoMarkerLayout->activeSelf());
    EXPECT_EQ(MarkerColour(markers->twoMarkerLayout.Get(), ui_texts::kMarkerFirstName), KindColour(3));
    EXPECT_EQ(MarkerColour(markers->twoMarkerLayout.Get(), ui_texts::kMarkerTwoSecondName), KindColour(2));
}

TEST_F(ControllerRoundSequences, AnAnswerWithoutAValueShowsThePlaceholderAndIsNeverAWinner) {
    ASSERT_NE(controller, nullptr);
    // Target 0: an absent value would read as 0 if it were taken for one.
    const Json payload{{Key(texts::kRevealTargetKey), 0},
                       {Key(texts::kRevealFirstKey), Answer(2, std::nullopt, 2000)},
                       {Key(texts::kRevealSecondKey), Answer(3, 5, 3000)},
                       {Key(texts::kRevealDoneKey), true}};
    Run(controller->ScoreRevealSequence(payload));
    runtime->RunFor(2.6);
    // Index 2 belongs to the seat that sent no value. The assertion keeps the next line from
    // reading through an empty entry.
    ASSERT_TRUE(effects->spawnedPieces[2]);
    EXPECT_EQ(Text(effects->spawnedPieces[2].Get(), ui_texts::kPieceLabelChild), texts::kRevealPlaceholder);
    runtime->RunFor(1.5);
    // Seat 3 answered 5 against a target of 0 and seat 2 has no value, so there is no winner and
    // the marker container stays hidden.
    EXPECT_FALSE(MarkerGroupView::Instance()->container->activeSelf());
}

TEST_F(ControllerRoundSequences, AScoreRevealWithAnAbsentSeatWarnsAndShowsNothing) {
    ASSERT_NE(controller, nullptr);
    const Json payload{{Key(texts::kRevealTargetKey), 7},
                       {Key(texts::kRevealFirstKey), Answer(2, 7, 2000)},
                       {Key(texts::kRevealSecondKey), Json{{Key(texts::kScoreValue), 7}}}};
    MatchSequence reveal = Run(controller->ScoreRevealSequence(payload));
    runtime->RunFor(0.6);
    EXPECT_FALSE(reveal.Running().IsRunning());
    EXPECT_TRUE(log.Contains(texts::kRevealNoSeat));
    // The badge is still hidden, so the missing seat was noticed before anything was shown for the
    // reveal.
    EXPECT_FALSE(controller->targetBadge->activeSelf());
}

TEST_F(ControllerRoundSequences, AScoreRevealDisposedMidWayCompletesItsBadgeAndStops) {
    ASSERT_NE(controller, nullptr);
    const Json payload{{Key(texts::kRevealTargetKey), 7},
                       {Key(texts::kRevealFirstKey), Answer(2, 7, 2000)},
                       {Key(texts::kRevealSecondKey), Answer(3, 6, 3000)}};
    MatchSequence reveal = Run(controller->ScoreRevealSequence(payload));
    runtime->RunFor(0.7);
    // Confirms that the clock stopped inside the badge's animation; disposing at another point
    // would not test completing the tween.
    ASSERT_EQ(reveal.State(), 2);
    Transform* badge = controller->targetBadge->transform();
    EXPECT_TRUE(DOTween::IsTweening(badge));
    EXPECT_TRUE(reveal.DisposeRoutine());
    // State reads kRunning after disposal although the routine has ended, so Running().IsRunning()
    // is what tells whether it still goes on.
    EXPECT_EQ(reveal.State(), MatchSequence::kRunning);
    EXPECT_FALSE(reveal.Running().IsRunning());
    EXPECT_FALSE(DOTween::IsTweening(badge));
    // The tween is completed and not just dropped: the badge ends at full scale and is not left at
    // a size in between.
    EXPECT_EQ(badge->localScale(), Vector3::one());
    // Six seconds is longer than the 5.1 in which the three-seat reveal shows all its seats, so a
    // routine that had survived would have logged some.
    runtime->RunFor(6.0);
    EXPECT_TRUE(RevealedSeats().empty());
}

// A full cell result: seats 2 and 1 share cell 4, seat 3 has cell 6, which is also the winning
// cell, and the mark of seat 0 on cell 2 is there to be turned down.
Json CellPayload() {
    return Json{{Key(texts::kCellMarksKey),
                 Json::array({{{"seat", 2}, {"cell", 4}}, {{"seat", 1}, {"cell", 4}}, {{"seat", 3}, {"cell", 6}},
                              {{"seat", 0}, {"cell", 2}}})},
                {Key(texts::kCellHitsKey), Json::array({1})},
                {Key(texts::kCellFirstKey), {{"seat", 1}}},
                {Key(texts::kCellSecondKey), {{"seat", 2}}},
                {Key(texts::kCellModeKey), "cells"},
                {Key(texts::kCellWinnerKey), 6}};
}

TEST_F(ControllerRoundSequences, ACellResultShowsEachCellsSeatMarksAndTheWinningCell) {
    ASSERT_NE(controller, nullptr);
    Transform* cells = controller->boardObject->transform()->Find(texts::kCellContainer);
    // Cells are numbered from 1 and children from 0, so cell 4 is child 3. The lambda looks up one
    // named mark in that cell and reports whether it is shown.
    auto mark = [&](int cell, std::string_view name) {
        return cells->GetChild(cell - 1)->Find(texts::kCellMarkHolder)->Find(name)->gameObject()->activeSelf();
    };
    MatchSequence result = Run(controller->CellBoardResultSequence(CellPayload()));
    // No time has been run yet, so the marks must be set before the sequence's first wait. The
    // shared cell shows "1-2", lower seat first although the payload lists seat 2 first, and the
    // mark for seat 1 alone stays off.
    EXPECT_TRUE(mark(4, "1-2"));
    EXPECT_FALSE(mark(4, "1"));
    EXPECT_TRUE(mark(6, "3"));
    EXPECT_TRUE(cells->GetChild(5)->Find(texts::kCellWinMark)->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains(FormatText(texts::kCellBadMark, {"0", "2"})));
    EXPECT_EQ(result.State(), 1);
    runtime->RunFor(3.1);
    EXPECT_FALSE(controller->boardObject->activeSelf());
}

TEST_F(ControllerRoundSequences, ACellResultWithoutAPartEndsWithItsOwnError) {
    ASSERT_NE(controller, nullptr);
    // The winner key is not among the five. Each round starts from a full payload and an empty
    // log, so the error found can only come from the key just erased.
    for (std::string_view key : {texts::kCellMarksKey, texts::kCellHitsKey, texts::kCellFirstKey,
                                 texts::kCellSecondKey, texts::kCellModeKey}) {
        log.Clear();
        Json payload = CellPayload();
        payload.erase(Key(key));
        MatchSequence result = Run(controller->CellBoardResultSequence(payload));
        EXPECT_FALSE(result.Running().IsRunning()) << key;
        EXPECT_TRUE(log.Contains(FormatText(texts::kCellNoPart, {key}))) << key;
    }
    log.Clear();
    Json payload = CellPayload();
    // A mode that is present but empty is told apart from a missing one and has a message of its
    // own.
    payload[Key(texts::kCellModeKey)] = "";
    Run(controller->CellBoardResultSequence(payload));
    EXPECT_TRUE(log.Contains(texts::kCellNoMode));
    EXPECT_TRUE(controller->boardObject->activeSelf());
}

// A seat object with its two badges, as the result screens put it into the seat map.
GameObject* Seat(int seat) {
    GameObject* object = GameObject::CreateUI("Seat" + std::to_string(seat));
    // Both badges start hidden, so one that is found active later was switched on by the sequence.
    GameObject::CreateUI(std::string(texts::kSeatBadgeFirst), object->transform())->SetActive(false);
    GameObject::CreateUI(std::string(texts::kSeatBadgeSecond), object->transform())->SetActive(false);
    // Writes to the static map and replaces any seat already under this number; the fixture's
    // destructor clears it.
    OnlineGameController::SeatMap[seat] = object;
    return object;
}

TEST_F(ControllerRoundSequences, TheSeatHighlightGrowsEachBadgeInVariantOrderAndDisposesCleanly) {
    ASSERT_NE(controller, nullptr);
    // Seat 2 goes first because its variant is lower, although seat 1 has the lower number.
    GameObject* first = Seat(2);   // variant 1
    GameObject* second = Seat(1);  // variant 2
    Transform* badge1 = first->transform()->Find(texts::kSeatBadgeFirst);
    Transform* badge2 = second->transform()->Find(texts::kSeatBadgeFirst);
    MatchSequence highlight = Run(controller->SeatHighlightSequence());
    runtime->RunFor(0.55);
    // At 0.55 seconds the first badge is up and the second has yet to start. At 1.15 the first is
    // at full scale and the second has begun to grow.
    EXPECT_EQ(highlight.State(), MatchSequence::kInGuardedEnumeration);
    EXPECT_TRUE(badge1->gameObject()->activeSelf());
    EXPECT_FALSE(badge2->gameObject()->activeSelf());
    runtime->RunFor(0.6);
    EXPECT_EQ(badge1->localScale(), Vector3::one());
    EXPECT_TRUE(badge2->gameObject()->activeSelf());

    EXPECT_TRUE(highlight.DisposeRoutine());
    EXPECT_EQ(highlight.State(), MatchSequence::kRunning);
    EXPECT_FALSE(highlight.Running().IsRunning());
    // Disposal takes the badge that was still growing to its final scale and leaves no tween on
    // it.
    EXPECT_EQ(badge2->localScale(), Vector3::one());
    EXPECT_FALSE(DOTween::IsTweening(badge2));
}

// The id is the text of 100 plus the seat, so seat 2 gets "102" and an id can't be confused with a
// seat number.
Json Player(int seat, const std::string& name) {
    return Json{{"seat", seat}, {"name", name}, {"id", std::to_string(100 + seat)}};
}

TEST_F(ControllerRoundSequences, AFinishingOrderOfFourShowsThreeRanksAndCountsTheStatisticsUp) {
    ASSERT_NE(controller, nullptr);
    Json own = Player(kLocalSeat, "Ana");
    // Only the local player is given statistics and item rows; the count-up labels are expected to
    // show these figures.
    own["statistics"] = {{"displayName", "Ana"}, {"score", 120}, {"correct", 7}, {"ratio", 1.5}};
    own["itemRows"] = Json::array();
    const Json payload{{"order", Json::array({1, 3, 2, 4})},
                       {"players", Json::array({own, Player(2, "Bo"), Player(3, ""), Player(4, "Di")})},
                       {"mode", "ranked"}};
    MatchSequence summary = Run(controller->MatchSummarySequence([&] {
        MatchSummaryRecord record;
        // EXPECT is used because an ASSERT macro returns without a value, which does not compile
        // in a lambda that returns the record.
        EXPECT_TRUE(engine::FromJson(payload, record).ok());
        return record;
    }()));
    runtime->RunFor(4.1);
    GameObject* board = controller->resultBoard.Get();
    EXPECT_EQ(Text(board, FormatText(texts::kSummaryRankName, {"1"})), "Ana");
    // The order is 1, 3, 2, 4, so rank 2 is seat 3, whose empty name is replaced by the no-name
    // text, and rank 3 is seat 2, "Bo". The fourth place gets no label.
    EXPECT_EQ(Text(board, FormatText(texts::kSummaryRankName, {"2"})), texts::kSummaryNoName);
    EXPECT_EQ(Text(board, FormatText(texts::kSummaryRankName, {"3"})), "Bo");
    EXPECT_EQ(board->transform()->Find(FormatText(texts::kSummaryRankName, {"4"})), nullptr);
    runtime->RunFor(7.0);
    GameObject* labels = controller->labelContainer.Get();
    const std::string prefix(texts::kNamedLabelPrefix);
    EXPECT_EQ(Text(labels, prefix + "name"), "Ana");
    EXPECT_EQ(Text(labels, prefix + "score"), "120");
    // The ratio 1.5 ends with two decimals and the suffix, while the whole number 120 is shown as
    // it is.
    EXPECT_EQ(Text(labels, prefix + "ratio"), "1.50" + std::string(texts::kCountUpStrip));
    EXPECT_TRUE(controller->summaryBonusMark->activeSelf());
    EXPECT_FALSE(summary.Running().IsRunning());
}

TEST_F(ControllerRoundSequences, ASummaryWithoutTheLocalPlayerOrAnOrderEndsWithAnError) {
    ASSERT_NE(controller, nullptr);
    Run(controller->MatchSummarySequence(MatchSummaryRecord{}));
    runtime->RunFor(4.1);
    EXPECT_TRUE(log.Contains(texts::kSummaryNoOrder));
    MatchSummaryRecord others;
    // An order that isn't empty gets past the first check, so this record ends at the next one:
    // its only player is seat 2 and none is the local seat 1.
    others.order = {2};
    others.players.push_back(ResultPlayerEntry{});
    others.players.back().seat = 2;
    Run(controller->MatchSummarySequence(others));
    runtime->RunFor(4.1);
    EXPECT_TRUE(log.Contains(FormatText(texts::kSummaryNoLocal, {"1"})));
    log.Clear();
    // The order is a string where a list is expected, so the record can't be read. The error is
    // there without running the clock.
    controller->StartCoroutine(controller->CreateMatchSummaryRoutine(Json{{"order", "first"}}));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(ControllerRoundSequences, ACountUpStepEndsOnItsTextAndAddsItsTimeToTheTotal) {
    ASSERT_NE(controller, nullptr);
    GameObject* labels = controller->labelContainer.Get();
    const std::string prefix(texts::kNamedLabelPrefix);
    Sequence sequence = DOTween::Sequence();
    // Passed by reference and added to by the steps. After the three calls it stands at 2.0, with
    // the step for the missing label logged.
    float total = 0;
    controller->AppendCountUpStep(sequence, "ratio", "2.50x", 1.0f, 0.5f, total);
    controller->AppendCountUpStep(sequence, "name", "Ana", 1.0f, 0.5f, total);
    controller->AppendCountUpStep(sequence, "missing", "3", 1.0f, 0.5f, total);
    EXPECT_FLOAT_EQ(total, 2.0f);
    EXPECT_TRUE(log.Contains(FormatText(texts::kCountUpNoLabel, {"missing"})));
    runtime->RunFor(0.5);
    const std::string halfway = Text(labels, prefix + "ratio");
    // The final text "2.50x" has five characters, so a length of four means the suffix is left off
    // until the count ends.
    EXPECT_EQ(halfway.size(), 4u) << halfway;  // "d.dd" while it counts
    runtime->RunFor(0.6);
    EXPECT_EQ(Text(labels, prefix + "ratio"), "2.50x");
    runtime->RunFor(0.5);
    EXPECT_EQ(Text(labels, prefix + "name"), "Ana");
}

}  // namespace

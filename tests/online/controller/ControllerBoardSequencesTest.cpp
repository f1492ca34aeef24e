// The board move sequences in the shipped entry scene, on the manual clock: what each does to the pieces the
// UI-effects service holds, the score changes and cues it shows, the line that ends it when a part is
// missing, and what a sequence disposed mid-way leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/AssetRegistry.h"
#include "core/AudioManager.h"
#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "match/FeedbackPresenter.h"
#include "match/MatchTexts.h"
#include "match/PlayerSlotView.h"
#include "online/OnlineTexts.h"
#include "online/controller/MatchCallbacks.h"
#include "online/controller/MatchSequences.h"
#include "online/controller/OnlineGameController.h"
#include "online/controller/SequenceSceneTest.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::online_texts;

namespace {

// The payload keys are string views; wrapping them in an owned std::string lets them stand as keys
// in the Json initialiser lists, in operator[] and in erase.
std::string Key(std::string_view key) { return std::string(key); }

// Entry(2) gives {"seat": 2, "colour": "moss", "name": "P2"}, the shape the payloads use for
// attacker, victim and standings alike.
Json Entry(int seat, std::string colour = "moss") {
    return Json{{"seat", seat}, {"colour", colour}, {"name", "P" + std::to_string(seat)}};
}

// Fixture that puts pieces straight into the maps of the effects service, so a test chooses which
// hand and placed pieces a sequence will find. The controller, the clock, the log and the score
// helpers come from the base class.
class ControllerBoardSequences : public testing_support::SequenceSceneTest {
protected:
    ControllerBoardSequences() {
        // The play log is static and would carry plays from one test to the next; clearing it here
        // keeps Cues() to the plays of the current test.
        AudioPlayLog::Clear();
        log.Clear();
    }

    // A piece as the board holds them: a picture, a mark and a fade.
    GameObject* Piece(const std::string& name) {
        // The piece hangs under the board parent but is in neither map yet. HandPiece and
        // PlacedPiece register it, and only then can a sequence look it up.
        GameObject* piece = GameObject::CreateUI(name, effects->boardParent.Get());
        piece->AddComponent<Image>();
        piece->AddComponent<CanvasGroup>();
        GameObject::CreateUI(std::string(texts::kPieceMarkChild), piece->transform())->AddComponent<Image>();
        return piece;
    }
    // Hand pieces are keyed by seat alone, so there is one per seat and a second call for the same
    // seat replaces the entry.
    GameObject* HandPiece(int seat) {
        GameObject* piece = Piece("hand " + std::to_string(seat));
        effects->spawnedPieces[seat] = piece;
        return piece;
    }
    // Placed pieces are keyed by cell and seat together. A change of owner is therefore a change
    // of key: cell 7 going from seat 3 to seat 2 moves from {7, 3} to {7, 2}.
    GameObject* PlacedPiece(int cell, int seat) {
        GameObject* piece = Piece("placed " + std::to_string(cell));
        effects->placedItems[{cell, seat}] = piece;
        return piece;
    }
    // The lookup is dereferenced without a check, so the number must be one the board has; 99 and
    // 0, used below as missing cells, must not be passed here.
    GameObject* Cell(int number) { return catalog->FindEntryByNumber(number)->target.Get(); }

    // Full payload with the four parts a move may ask for. Captures and flips don't need the cell
    // part, and their tests pass 0 for it; a test that needs more keys adds them to the result.
    static Json Move(int attacker, int victim, int cell) {
        return Json{{Key(texts::kMoveAttackerKey), Entry(attacker, "ember")},
                    {Key(texts::kMoveVictimKey), Entry(victim)},
                    {Key(texts::kMoveStandingsKey), {{"b", Entry(victim)}, {"a", Entry(attacker, "ember")}}},
                    {Key(texts::kMoveCellKey), cell}};
    }


    // The cues played, in order: each cue has a source of its own on the sound manager.
    static std::vector<int> Cues() {
        // A play entry holds only its source, so the cue number is found by asking the sound
        // manager for the source of each number from 0 to 65. Entries with no source, or with a
        // source outside that range, add nothing, and without a manager the list is empty.
        std::vector<int> cues;
        const AudioManager* audio = AudioManager::Instance();
        for (const AudioPlayEntry& entry : AudioPlayLog::Entries()) {
            // A stop is logged with a source too and would otherwise count as a second play of the
            // cue.
            if (entry.kind == AudioPlayKind::Stop) continue;
            for (int cue = 0; cue <= 65; ++cue)
                if (audio && entry.source && audio->SourceOf(cue) == entry.source.Get()) cues.push_back(cue);
        }
        return cues;
    }
    static bool Has(const std::vector<int>& cues, int cue) {
        return std::find(cues.begin(), cues.end(), cue) != cues.end();
    }

};

TEST_F(ControllerBoardSequences, AClaimRecordsTheOwnerAndScoresTheSeatAfterTheSlide) {
    ASSERT_NE(controller, nullptr);
    MatchSequence claim = Run(controller->ClaimSequence(
        Json{{Key(texts::kMoveCellKey), 4}, {Key(texts::kMoveSeatKey), 2}, {Key(texts::kMoveColourKey), "moss"}}));
    // The owner is recorded as soon as the sequence starts, before the clock moves, while the
    // score has to wait for the slide.
    EXPECT_EQ(effects->idTiers[4], 2);
    EXPECT_EQ(claim.State(), 1);
    EXPECT_TRUE(Scores().empty());
    runtime->RunFor(1.05);
    // kRunning is a value of the state and doesn't show that the routine is live: after the
    // disposal in the last test the state is kRunning while Running().IsRunning() is false.
    EXPECT_EQ(claim.State(), MatchSequence::kRunning);
    EXPECT_EQ(Scores(), (std::vector<std::string>{Score(1000, 2)}));
    EXPECT_TRUE(Cell(4)->transform()->Find("Highlight")->gameObject()->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ControllerBoardSequences, AnExchangeTakesTheHandPieceAwayAndMovesThousandPoints) {
    ASSERT_NE(controller, nullptr);
    // A Ref turns false once its object is destroyed, which is what the check after the run relies
    // on; a raw pointer would dangle there.
    Ref<GameObject> hand = HandPiece(kLocalSeat);
    Run(controller->ExchangeSequence(Move(kLocalSeat, 2, 5)));
    // The map entry goes at the start and the object only later, so other code stops seeing the
    // hand piece while it is still moving.
    EXPECT_TRUE(effects->spawnedPieces.empty());
    runtime->RunFor(1.1);
    EXPECT_FALSE(hand);
    // The whole list is compared, so order counts and an extra score change fails the test: first
    // the attacker gains 1000, then the victim loses 1000.
    EXPECT_EQ(Scores(), (std::vector<std::string>{Score(1000, kLocalSeat), Score(-1000, 2)}));
    EXPECT_TRUE(Has(Cues(), 40));
    // Cue 50 is expected further down from a move capture whose payload sets the double key; a
    // plain exchange must not play it.
    EXPECT_FALSE(Has(Cues(), 50));
}

TEST_F(ControllerBoardSequences, ACaptureFliesTheHandPieceOffAndDestroysEveryHandPiece) {
    ASSERT_NE(controller, nullptr);
    Ref<GameObject> hand = HandPiece(2);
    Ref<GameObject> other = HandPiece(3);
    PlacedPiece(6, kLocalSeat);
    Json payload = Move(2, kLocalSeat, 0);
    // A capture finds its cell in the attacker's entry, not in the payload's own cell part, which
    // is 0 here. The 6 matches the piece placed for the local seat above.
    payload[Key(texts::kMoveAttackerKey)]["cell"] = 6;
    MatchSequence capture = Run(controller->CaptureSequence(payload, std::string(texts::kCaptureModeA)));
    EXPECT_EQ(Scores(), (std::vector<std::string>{Score(100, kLocalSeat)}));
    runtime->RunFor(1.2);
    EXPECT_FALSE(hand);
    // Seat 3 has no part in this move, yet its hand piece goes as well: the capture empties the
    // whole hand map.
    EXPECT_FALSE(other);
    EXPECT_TRUE(effects->spawnedPieces.empty());
    EXPECT_FALSE(capture.Running().IsRunning());
}

TEST_F(ControllerBoardSequences, ACaptureWithoutTheAttackersHandPieceWarnsAndEnds) {
    ASSERT_NE(controller, nullptr);
    // No HandPiece call comes first, so the lookup for attacker seat 2 fails. The sequence ends
    // within its start, without the clock moving and before a score is shown.
    MatchSequence capture = Run(controller->CaptureSequence(Move(2, 3, 0), std::string(texts::kCaptureModeB)));
    EXPECT_FALSE(capture.Running().IsRunning());
    EXPECT_TRUE(log.Contains(FormatText(texts::kMoveNoHand, {"2"})));
    EXPECT_TRUE(Scores().empty());
}

TEST_F(ControllerBoardSequences, AMoveCaptureFliesTheVictimOffThenPlacesTheAttackersPiece) {
    ASSERT_NE(controller, nullptr);
    Ref<GameObject> hand = HandPiece(2);
    Ref<GameObject> victim = PlacedPiece(7, 3);
    Run(controller->MoveCaptureSequence(Move(2, 3, 7)));
    // Both scores are shown at the start, before the victim has flown off; the placing follows
    // after about a second.
    EXPECT_EQ(Scores(), (std::vector<std::string>{Score(400, 2), Score(-200, 3)}));
    runtime->RunFor(1.05);
    EXPECT_FALSE(victim);
    // Absence is tested with contains, because operator[] would itself add an empty entry under
    // the key.
    EXPECT_FALSE(effects->placedItems.contains({7, 3}));
    // The same object changes maps: what was seat 2's hand piece is now the placed piece under {7,
    // 2}, not a copy of it.
    EXPECT_EQ((effects->placedItems[{7, 2}].Get()), hand.Get());
    EXPECT_TRUE(effects->spawnedPieces.empty());
    // The map changes hands before the piece arrives, so the slide needs this further time until
    // the positions are equal.
    runtime->RunFor(0.4);
    EXPECT_EQ(hand->transform()->position(), Cell(7)->transform()->position());
    EXPECT_TRUE(Has(Cues(), 52));
}

TEST_F(ControllerBoardSequences, AMoveCaptureWithoutTheVictimsPieceStillPlacesTheAttackersPiece) {
    ASSERT_NE(controller, nullptr);
    Ref<GameObject> hand = HandPiece(2);
    Json payload = Move(2, kLocalSeat, 8);
    payload[Key(texts::kMoveDoubleKey)] = true;
    MatchSequence move = Run(controller->MoveCaptureSequence(payload));
    EXPECT_FALSE(move.Running().IsRunning());
    // The line names the victim's seat and then the cell, 1 and 8. The missing piece costs the
    // score changes but not the placing, which is already done although the clock has not moved.
    EXPECT_TRUE(log.Contains(FormatText(texts::kMoveNoVictimPiece, {"1", "8"})));
    EXPECT_TRUE(Scores().empty());
    EXPECT_EQ((effects->placedItems[{8, 2}].Get()), hand.Get());
    EXPECT_TRUE(Has(Cues(), 50));
}

TEST_F(ControllerBoardSequences, AFlipReskinsTheVictimsPiecesAsTheAttackers) {
    ASSERT_NE(controller, nullptr);
    HandPiece(3);
    Ref<GameObject> flipped = PlacedPiece(9, kLocalSeat);
    Json payload = Move(3, kLocalSeat, 0);
    // The cells to flip come from this list, so the payload's cell part can stay 0. Cell 9 holds
    // the victim's piece placed above.
    payload[Key(texts::kMoveFlippedKey)] = Json::array({9});
    payload[Key(texts::kMovePointsKey)] = 300;
    Run(controller->FlipCaptureSequence(payload));
    // Ownership moves from {9, kLocalSeat} to {9, 3} at the start, while the new look is only
    // checked after 0.85 seconds.
    EXPECT_EQ((effects->placedItems[{9, 3}].Get()), flipped.Get());
    EXPECT_FALSE(effects->placedItems.contains({9, kLocalSeat}));
    runtime->RunFor(0.85);
    const Color mark = flipped->transform()->Find(texts::kPieceMarkChild)->gameObject()->GetComponent<Image>()->color();
    EXPECT_EQ(mark, ThemeCatalog::GetTertiaryColorByName(OnlineGameController::KindColourName(3)));
    // The attacker's skin (none given: number 0) in seat 3's sequence of the shipped registry.
    Sprite* skin = AssetRegistry::FindSprite(FormatText(texts::kPieceSkinKey, {"3"}), 0);
    // Without this stop a sprite missing from the registry would be null and could equal a null
    // sprite on the piece, so the next check would prove nothing.
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(flipped->GetComponent<Image>()->sprite(), skin);
    // At 1.75 seconds in total the fade must have brought the piece back to full alpha; a flip cut
    // short would leave it partly transparent.
    runtime->RunFor(0.9);
    EXPECT_FLOAT_EQ(flipped->GetComponent<CanvasGroup>()->alpha(), 1.0f);
    EXPECT_EQ(Scores(), (std::vector<std::string>{Score(300, 3), Score(-300, kLocalSeat)}));
    EXPECT_TRUE(Has(Cues(), 44));
}

TEST_F(ControllerBoardSequences, AFlipWithNoFlippedCellsStillPlaysItsCuesAndTakesTheHandPiece) {
    ASSERT_NE(controller, nullptr);
    Ref<GameObject> hand = HandPiece(kLocalSeat);
    Json payload = Move(kLocalSeat, 2, 0);
    payload[Key(texts::kMoveFlippedKey)] = Json::array();
    payload[Key(texts::kMovePointsKey)] = 50;
    Run(controller->FlipCaptureSequence(payload));
    // An empty list is logged but doesn't end the move: the points, 50 each way, and the cues
    // still follow.
    EXPECT_TRUE(log.Contains(texts::kMoveNoFlipped));
    EXPECT_EQ(Scores(), (std::vector<std::string>{Score(50, kLocalSeat), Score(-50, 2)}));
    // The flip's two cues, in order (the claim cue the piece's landing plays may follow them).
    const std::vector<int> cues = Cues();
    const auto flip = std::find(cues.begin(), cues.end(), 42);
    ASSERT_NE(flip, cues.end());
    // The search begins at cue 42, so a 6 played before it does not count: 42, 6 passes and 6, 42
    // fails.
    EXPECT_NE(std::find(flip, cues.end(), 6), cues.end());
    runtime->RunFor(0.4);
    EXPECT_FALSE(hand);
    EXPECT_TRUE(effects->spawnedPieces.empty());
}

// Four missing parts make fourteen runs: four sequences each for attacker, victim and standings,
// and two for the cell.
TEST_F(ControllerBoardSequences, AMissingPayloadPartEndsEachMoveWithItsOwnError) {
    ASSERT_NE(controller, nullptr);
    struct Case {
        const char* name;
        std::string_view drop;
        std::string_view line;
    };
    const std::vector<Case> cases{{"attacker", texts::kMoveAttackerKey, texts::kMoveNoAttacker},
                                  {"victim", texts::kMoveVictimKey, texts::kMoveNoVictim},
                                  {"standings", texts::kMoveStandingsKey, texts::kMoveNoStandings},
                                  {"cell", texts::kMoveCellKey, texts::kMoveNoCell}};
    for (const Case& c : cases) {
        Json payload = Move(2, 3, 5);
        payload.erase(Key(c.drop));
        std::vector<MatchSequence> moves;
        // The sequences are built here but not run until Start, so the loop below can clear the
        // log before each and tie its one error to that move.
        moves.push_back(controller->ExchangeSequence(payload));
        moves.push_back(controller->MoveCaptureSequence(payload));
        // Captures and flips don't read this part, so dropping it would not end them with the
        // missing cell line.
        if (c.drop != texts::kMoveCellKey) {
            moves.push_back(controller->CaptureSequence(payload, std::string(texts::kCaptureModeB)));
            moves.push_back(controller->FlipCaptureSequence(payload));
        }
        for (MatchSequence& move : moves) {
            log.Clear();
            // The attacker's hand piece is put in place for each move, so that a missing hand
            // piece can't be what ends it.
            HandPiece(2);
            move.Start(*controller);
            EXPECT_FALSE(move.Running().IsRunning()) << c.name;
            EXPECT_EQ(log.Errors().size(), 1u) << c.name;
            EXPECT_TRUE(log.Contains(c.line)) << c.name;
            EXPECT_TRUE(Scores().empty()) << c.name;
        }
    }
    log.Clear();
    Run(controller->ScoredClaimSequence(Json{{Key(texts::kMoveStepKey), 2}}));
    EXPECT_TRUE(log.Contains(texts::kMoveNoPlayer));
}

TEST_F(ControllerBoardSequences, AMoveOnACellTheBoardLacksWarnsWithItsNumber) {
    ASSERT_NE(controller, nullptr);
    Run(controller->ClaimSequence(Json{{Key(texts::kMoveCellKey), 99}, {Key(texts::kMoveSeatKey), 2}}));
    // Cell 0 is missing just as 99 is, and the warning comes from a different sequence, so both
    // share one line with the number filled in.
    Run(controller->NumberPopStep(0));
    EXPECT_TRUE(log.Contains(FormatText(texts::kMoveCellMissing, {"99"})));
    EXPECT_TRUE(log.Contains(FormatText(texts::kMoveCellMissing, {"0"})));
    EXPECT_FALSE(effects->idTiers.contains(99));
}

TEST_F(ControllerBoardSequences, ANumberPopShowsTheFloatingViewAtTheCell) {
    ASSERT_NE(controller, nullptr);
    GameObject* pop = controller->popView.Get();
    ASSERT_NE(pop, nullptr);
    Run(controller->NumberPopStep(3));
    runtime->RunFor(0.6);
    // Active and at the cell's exact position after 0.6 seconds: the pop is one shared view of the
    // controller that is moved to the cell.
    EXPECT_TRUE(pop->activeSelf());
    EXPECT_EQ(pop->transform()->position(), Cell(3)->transform()->position());
    EXPECT_TRUE(Has(Cues(), 5));
}

TEST_F(ControllerBoardSequences, AMoveDisposedMidWayCompletesWhatItSetMovingAndLeavesNothingRunning) {
    ASSERT_NE(controller, nullptr);
    Ref<GameObject> hand = HandPiece(2);
    Ref<GameObject> victim = PlacedPiece(7, 3);
    MatchSequence move = Run(controller->MoveCaptureSequence(Move(2, 3, 7)));
    runtime->RunFor(0.3);
    // State 1 means the routine is parked at its first wait. The checks below hold only for a
    // disposal at that point, so the test stops if it is elsewhere.
    ASSERT_EQ(move.State(), 1);
    EXPECT_TRUE(move.DisposeRoutine());
    EXPECT_EQ(move.State(), MatchSequence::kRunning);
    EXPECT_FALSE(move.Running().IsRunning());
    // The victim's entry was removed before the wait, and disposal does not put it back.
    EXPECT_FALSE(effects->placedItems.contains({7, 3}));
    // One frame has to pass before the victim's destruction and the end of the hand piece's tween
    // can be checked.
    Step();
    EXPECT_FALSE(victim);
    EXPECT_FALSE(DOTween::IsTweening(hand->transform()));
    // The placing never came: the hand piece is still the attacker's hand piece.
    EXPECT_EQ(effects->spawnedPieces[2].Get(), hand.Get());
}

}  // namespace

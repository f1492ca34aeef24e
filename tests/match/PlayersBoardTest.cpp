// The players board on the shipped room layout: score changes and their pop-ups, the ranking animation and
// its place sounds on the manual clock, marks, messages (shown as plain text), records and fades.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serial/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/MatchTexts.h"
#include "match/PlayerSlotView.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "ui/room/LayoutSnapshot.h"

using namespace engine;
using namespace mossgrove;
namespace texts = match_texts;

namespace {

// Ordered from the top place down, so the index is the place in the ranking: place 0 is the
// highest at y 300, and each further one lies 150 lower.
const Vector2 kPlaces[3] = {{0, 300}, {0, 150}, {0, 0}};

// Uses the shipped room with its rows 1 to 3, but swaps in its own sounds and places, so positions
// and cues do not depend on the prefab's layout or audio.
class PlayersBoard : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The preferences are shared by the whole process, so any that are open are closed before
        // they are opened again in a folder of this test's own.
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(folder_.path()));
        Resources::Mount(TERNWICK_ASSETS_DIR);
        GameObject* audioHost = GameObject::Create("sound");
        // Inactive until the cue entries are filled, so the audio manager has its full list when
        // it is activated.
        audioHost->SetActive(false);
        auto* audio = audioHost->AddComponent<AudioManager>();
        // Each clip is named after its cue's number, so the play log reads like "Play cue8" and
        // shows exactly which cue was used.
        for (SoundId cue : {PlayerSlotView::kScoreCue, PlayerSlotView::kTopCue, PlayerSlotView::kThirdPlaceCue,
                            PlayerSlotView::kDropCue})
            audio->entries.push_back({cue, Object::Create<AudioClip>("cue" + std::to_string(cue), 0.2f)});
        audioHost->SetActive(true);
        // The local player sits on seat 2, which makes row 2 the one whose moves in the ranking
        // are heard.
        GameObject::Create("session")->AddComponent<SessionDataStore>()->localSeat = 2;

        GameObject* room = Instantiate(Resources::Load<GameObject>("prefabs/RoomLayout"));
        board = room->GetComponent<PlayerSlotView>();
        board->audio = audio;
        std::vector<Ref<RectTransform>> places;
        for (Vector2 at : kPlaces) {
            auto* place = static_cast<RectTransform*>(GameObject::CreateUI("place")->transform());
            place->SetAnchoredPosition(at);
            places.emplace_back(place);
        }
        // Replaces the places with the three fixed ones, on which the expected positions in the
        // tests rest.
        board->layout->Capture(places);
        // Both logs are emptied last, so nothing that the set-up played or logged is counted by a
        // test.
        AudioPlayLog::Clear();
        log.Clear();
    }
    void TearDown() override { PlayerPrefs::Close(); }

    RecordDetailsPanel* Row(int id) const { return board->FindRow(id); }
    static Vector2 PositionOf(RecordDetailsPanel* row) {
        return static_cast<RectTransform*>(row->transform())->anchoredPosition();
    }
    static std::vector<std::string> Played() { return AudioPlayLog::Summary(); }
    // The order of the ids is the ranking: Rank({3, 1, 2}) puts row 3 on place 0, row 1 on place 1
    // and row 2 on place 2.
    void Rank(std::vector<int> ids, bool animate = true) {
        std::vector<RankedRecord> ranked;
        for (int id : ids) ranked.push_back({id, "p" + std::to_string(id)});
        board->AnimateRanking(ranked, animate);
    }

    testing_support::TempFolder folder_;
    PlayerSlotView* board = nullptr;
};

TEST_F(PlayersBoard, AnAnimatedScoreChangePopsUpItsDeltaAndCountsTheScoreUp) {
    board->ShowScoreChange(1, 8, true);
    RecordDetailsPanel* row = Row(1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Play cue8"}));
    EXPECT_EQ(row->scoreDeltaText->text(), "+8");
    EXPECT_TRUE(row->scorePopup->activeSelf());
    const Vector2 rest = static_cast<RectTransform*>(row->scorePopup->transform())->anchoredPosition();
    EXPECT_FLOAT_EQ(rest.y, -70.0f);  // it rises from below its place

    runtime->RunFor(0.75);  // 0.2 s wait, 0.3 s rise, then half of the 0.5 s count to 8
    EXPECT_EQ(row->scoreText->text(), "4");
    EXPECT_FLOAT_EQ(row->scorePopup->GetComponent<CanvasGroup>()->alpha(), 1.0f);
    runtime->RunFor(1.0);
    EXPECT_EQ(row->scoreText->text(), "8");
    EXPECT_FALSE(row->scorePopup->activeSelf());
    EXPECT_EQ(static_cast<RectTransform*>(row->scorePopup->transform())->anchoredPosition(), (Vector2{0, 120}));

    // A change of 0 has no sign; without animation only the score text changes; an unknown row nothing.
    board->ShowScoreChange(1, 0, true);
    EXPECT_EQ(row->scoreDeltaText->text(), "0");
    board->ShowScoreChange(3, -2, false);
    EXPECT_EQ(Row(3)->scoreText->text(), "-2");
    board->ShowScoreChange(9, 5, true);
    // Two plays in all, one for the change of 8 and one for the change of 0; neither the change
    // without animation nor the unknown row may be heard.
    EXPECT_EQ(Played().size(), 2u);

    // A larger score does not take ever longer to count: the time falls from 1 s for small scores
    // to 0.5 s for 8, and stays at 0.3 s for 14 and 100.
    for (auto [score, seconds] : {std::pair{0, 1.0f}, {4, 1.0f}, {8, 0.5f}, {14, 0.3f}, {100, 0.3f}})
        EXPECT_FLOAT_EQ(RecordDetailsPanel::CountSeconds(score), seconds) << score;
}

TEST_F(PlayersBoard, TheRankingMovesEveryRowToItsPlaceAndTheLocalPlayersMovesSound) {
    Rank({3, 1, 2});  // the first ranking after a reset: every row moves, no place sound
    // 0.3 s is in the middle of the move, when the row is enlarged; a second later the rows must
    // rest exactly on their places at normal size.
    runtime->RunFor(0.3);
    EXPECT_GT(Row(3)->transform()->localScale().x, 1.2f);
    runtime->RunFor(1.0);
    EXPECT_EQ(PositionOf(Row(3)), kPlaces[0]);
    EXPECT_EQ(PositionOf(Row(1)), kPlaces[1]);
    EXPECT_EQ(PositionOf(Row(2)), kPlaces[2]);
    EXPECT_FLOAT_EQ(Row(3)->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(Played().empty());

    // The local player (seat 2) from place 2 to place 0 climbs to the top; a row that keeps its place does not
    // pulse.
    Rank({2, 1, 3});
    Steps(2);
    EXPECT_FLOAT_EQ(Row(1)->transform()->localScale().x, 1.0f);
    runtime->RunFor(1.2);
    EXPECT_EQ(PositionOf(Row(2)), kPlaces[0]);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Play cue35"}));

    struct Case {
        int from;
        std::vector<int> ranking;  // the local player's place in it is the new place
        std::vector<std::string> played;
    };
    // The new place is the local player's index in the ranking. Going from 1 to 2 plays cue34,
    // from 0 to 3 cue36, and from 3 to 0 cue35, while climbing from 2 to 1 is silent. Ids 7, 8 and
    // 9 have no row and serve to push seat 2 down to place 3.
    const std::vector<Case> cases = {
        {1, {1, 3, 2}, {"Play cue34"}},
        {0, {7, 8, 9, 2}, {"Play cue36"}},
        {2, {1, 2, 3}, {}},
        {3, {2, 1, 3}, {"Play cue35"}},
    };
    for (const Case& c : cases) {
        // The previous place is overwritten by hand, so a case does not depend on where the one
        // before left the player.
        board->lastPlaces[2] = c.from;
        AudioPlayLog::Clear();
        Rank(c.ranking);
        // Checked before any time passes: the sound is chosen and played within the call, not when
        // the rows arrive.
        EXPECT_EQ(Played(), c.played) << c.from;
        runtime->RunFor(1.2);
    }
}

TEST_F(PlayersBoard, ARankingBeyondThePlacesOnlyPulsesTheExtraRows) {
    // With two places captured, the third row of the ranking has nowhere to go. That is logged
    // with its id, and the row pulses where it stands.
    board->layout->Capture({board->layout->targets[0], board->layout->targets[1]});
    Rank({1, 3, 2});
    EXPECT_TRUE(log.Contains(FormatText(texts::kRankingNoPlace, {"2"})));
    runtime->RunFor(1.5);
    EXPECT_EQ(PositionOf(Row(3)), kPlaces[1]);
    EXPECT_NE(PositionOf(Row(2)), kPlaces[2]);
    EXPECT_FLOAT_EQ(Row(2)->transform()->localScale().x, 1.0f);

    // Without animation rows jump to their places at once.
    board->layout->Capture({board->layout->targets[0], board->layout->targets[1]});
    // The places remembered from the ranking before are dropped, so the map below can hold just
    // the two rows ranked next.
    board->ClearEntries();
    Rank({2, 1}, false);
    // No time is run between the call and this check, so the row must already be on its place.
    EXPECT_EQ(PositionOf(Row(2)), kPlaces[0]);
    EXPECT_EQ(board->lastPlaces, (std::map<int, int>{{2, 0}, {1, 1}}));
    log.Clear();
    // With no places at all there is a message of its own, distinct from the one for a single row
    // without a place.
    board->layout->Clear();
    Rank({1});
    EXPECT_TRUE(log.Contains(texts::kRankingNoPlaces));
}

TEST_F(PlayersBoard, MarksMessagesAndRecordsReachTheirRows) {
    board->SetSlotValue(2, SlotMark::Correct);
    board->SetSlotValue(8, SlotMark::Wrong);  // no such row: nothing, not even a warning
    EXPECT_TRUE(Row(2)->marks->transform()->Find(SlotMarkName(SlotMark::Correct))->gameObject()->activeSelf());
    EXPECT_FALSE(Row(2)->marks->transform()->Find(SlotMarkName(SlotMark::Wrong))->gameObject()->activeSelf());
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    board->SetSlotValue(1, 0);  // by number, as the server's events send it
    EXPECT_TRUE(Row(1)->marks->transform()->Find(SlotMarkName(SlotMark::Answered))->gameObject()->activeSelf());
    // 0 is the answered mark, but 7 is no mark at all and gives one warning. A missing row, as
    // with 8 above, gives none.
    board->SetSlotValue(1, 7);
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    board->HideAllMarks();
    EXPECT_FALSE(Row(2)->marks->transform()->Find(SlotMarkName(SlotMark::Correct))->gameObject()->activeSelf());

    board->ShowMessage(1, "<size=200>gg</size>");
    Step();
    EXPECT_EQ(Row(1)->messageText->text(), "<size=200>gg</size>");
    EXPECT_FALSE(Row(1)->messageText->richText());  // shown as the player wrote it, never as markup
    // An empty message and a message for a missing row are each refused with an error, which makes
    // the two counted below.
    board->ShowMessage(1, "");
    board->ShowMessage(5, "hi");
    EXPECT_EQ(log.Errors().size(), 2u);

    // The fourth value picks the row and the fifth is the score to show: Ana's record goes to row
    // 3 with 12, and Bo's names row 6, which does not exist and is logged.
    board->ApplyRecords(std::vector<PlayerRecord>{{"first", "Ana", "ana.png", 3, 12}, {"x", "Bo", "bo.png", 6, 1}});
    EXPECT_EQ(Row(3)->scoreText->text(), "12");
    EXPECT_EQ(Row(3)->score, 0);  // the running score is not taken over
    EXPECT_EQ(Row(3)->playerName, "Ana");
    EXPECT_EQ(Row(3)->pictureName, "ana.png");
    EXPECT_TRUE(log.Contains(FormatText(texts::kRecordNoRow, {"6"})));
}

TEST_F(PlayersBoard, RowsFadeTheirFadePartAndStayActive) {
    board->SetAllSlotsOff();
    runtime->RunFor(0.5);
    for (int id : {1, 2, 3}) {
        GameObject* part = Row(id)->transform()->Find(texts::kSlotFadeChild)->gameObject();
        EXPECT_TRUE(part->activeSelf());
        EXPECT_FLOAT_EQ(part->GetComponent<CanvasGroup>()->alpha(), 0.0f);
        // The faded part stays active at alpha 0, so it has to stop blocking raycasts, or an
        // invisible row would still catch clicks.
        EXPECT_FALSE(part->GetComponent<CanvasGroup>()->blocksRaycasts());
    }
    board->SetSlotOn(2);
    // Row 7 does not exist; the call is logged and must not keep row 2 from fading back in.
    board->SetSlotOn(7);
    runtime->RunFor(0.5);
    auto* group = Row(2)->transform()->Find(texts::kSlotFadeChild)->gameObject()->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable());
    EXPECT_TRUE(log.Contains(FormatText(texts::kSlotNoRow, {"7"})));
}

}  // namespace

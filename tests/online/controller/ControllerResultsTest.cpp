// The match result screens in the shipped entry scene: which screen a result reaches, what it shows on the
// seat cards and the sounds a participant and a spectator hear, and the results that lack the players their
// screen needs.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/CoreTexts.h"
#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/PlayerResponsePanel.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "support/EntrySceneFixture.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::online_texts;

namespace {

// The fixture stores this number as the player id, so a result entry whose id is the text "42" is
// the local player and makes the listener a participant.
constexpr int kLocal = 42;
// The cues that tell a participant from a spectator.
constexpr int kSeatCues[] = {1, 10, 11, 54};

class ControllerResults : public testing_support::EntrySceneFixture {
protected:
    // The sound log and the message log are cleared last, so what the scene did while loading does
    // not count towards a test.
    ControllerResults() {
        controller = FindObjectOfType<OnlineGameController>();
        PlayerPrefs::SetInt(core_texts::kKeyPlayerId, kLocal);
        AudioPlayLog::Clear();
        log.Clear();
    }

    // The count is derived from the seat so each card shows its own number: seat 2 must read "20"
    // and seat 3 "30".
    static ResultPlayerEntry Player(std::string id, int seat, std::string name) {
        ResultPlayerEntry entry;
        entry.id = std::move(id);
        entry.seat = seat;
        entry.name = std::move(name);
        entry.count = seat * 10;
        return entry;
    }
    // Round 7 and the four answers are fixed, so tests can look for 7 in the session data and for
    // "C" at answer index 2.
    static MatchResultRecord Result(std::string_view mode, std::string caption) {
        MatchResultRecord result;
        result.round = 7;
        result.mode = std::string(mode);
        result.caption = std::move(caption);
        result.answers = {"A", "B", "C", "D"};
        return result;
    }
    // The seat cues played, in order, told apart by the sound manager's source of each cue.
    std::vector<int> SeatCuesPlayed() const {
        // Cues outside kSeatCues are dropped, so an expected list of {1} does not say that nothing
        // else was played.
        std::vector<int> cues;
        for (const AudioPlayEntry& entry : AudioPlayLog::Entries())
            for (int cue : kSeatCues)
                if (entry.kind == AudioPlayKind::Play && entry.source &&
                    entry.source.Get() == controller->audio->SourceOf(cue))
                    cues.push_back(cue);
        return cues;
    }
    // Seat number to the index of its card in seatCards.
    std::map<int, int> SeatCards() const {
        // SeatMap is static and points at card objects; comparing those with seatCards turns them
        // into stable indexes. A seat whose card is not in the list would be left out of the
        // result.
        std::map<int, int> cards;
        for (const auto& [seat, card] : OnlineGameController::SeatMap)
            for (std::size_t i = 0; i < controller->seatCards.size(); ++i)
                if (controller->seatCards[i] == card) cards[seat] = static_cast<int>(i);
        return cards;
    }
    std::string CardText(int card, std::string_view child) const {
        Transform* found = controller->seatCards[static_cast<std::size_t>(card)]->transform()->Find(child);
        return found ? found->GetComponent<TextMeshProUGUI>()->text() : "<none>";
    }

    OnlineGameController* controller = nullptr;
};

// One call of ShowMatchResult and what it must lead to. With pair set, the first two players are
// passed by pointer and the list stays empty; otherwise the list is passed and both pointers are
// null. An empty cards map means a screen without seats.
struct ScreenCase {
    const char* name;
    std::string_view mode;
    std::string_view outcome;
    bool pair;  // the two players passed as first and second
    std::vector<ResultPlayerEntry> players;
    std::vector<int> cues;
    std::map<int, int> cards;  // seat -> card index
};

TEST_F(ControllerResults, EachScreenSeatsItsPlayersAndPlaysTheParticipantOrSpectatorCues) {
    ASSERT_NE(controller, nullptr);
    const auto local = [](int seat) { return Player(std::to_string(kLocal), seat, "Me"); };
    // Ids start at 100 plus the seat, so seat 2 has id 102 and none of them can equal the local
    // player's 42.
    const auto other = [](int seat) { return Player(std::to_string(100 + seat), seat, "P" + std::to_string(seat)); };
    const std::string_view first = texts::kGameModeFirst, second = texts::kGameModeSecond;
    const ScreenCase cases[] = {
        {"mode one, won", first, {}, true, {local(1), other(2)}, {11, 10}, {{1, 0}, {2, 1}}},
        {"mode one, lost", first, {}, true, {other(1), local(2)}, {11, 10}, {{1, 0}, {2, 1}}},
        {"mode one, spectator", first, {}, true, {other(1), other(2)}, {1}, {{1, 0}, {2, 1}}},
        // Players given: the outcome text is not compared.
        {"mode one, players beat the outcome", first, texts::kOutcomeFirst, true, {local(2), other(3)}, {11, 10},
         {{2, 0}, {3, 1}}},
        {"pair, draw", first, texts::kOutcomeSecond, false, {local(1), other(2)}, {11, 10}, {{1, 0}, {2, 1}}},
        {"pair, spectator", first, texts::kOutcomeSecond, false, {other(1), other(2)}, {1}, {{1, 0}, {2, 1}}},
        // The local player takes the first card wherever it stands in the list.
        {"list, won", first, texts::kOutcomeFirst, false, {other(2), other(3), local(1)}, {11, 10},
         {{1, 0}, {2, 2}, {3, 3}}},
        {"list, spectator", first, texts::kOutcomeFirst, false, {other(1), other(2), other(3)}, {11, 10},
         {{1, 2}, {2, 3}}},
        {"mode two, won", second, {}, true, {local(1), other(2)}, {54, 10}, {{1, 0}, {2, 1}}},
        {"mode two, lost", second, texts::kOutcomeSecond, true, {other(1), local(2)}, {54, 10}, {{1, 0}, {2, 1}}},
        {"mode two, spectator", second, {}, true, {other(1), other(2)}, {1}, {{1, 0}, {2, 1}}},
        {"mode two summary", second, texts::kOutcomeFirst, false, {local(1), other(2)}, {}, {}},
    };
    // The cases share one controller and one SeatMap, so each result must also replace the seating
    // left by the case before it.
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        AudioPlayLog::Clear();
        log.Clear();
        // The case name doubles as the caption, which lets the caption check below tell the cases
        // apart.
        const MatchResultRecord result = Result(c.mode, c.name);
        if (c.pair)
            controller->ShowMatchResult(result, {}, c.outcome, &c.players[0], &c.players[1], "kind");
        else
            controller->ShowMatchResult(result, c.players, c.outcome, nullptr, nullptr, {});
        // The screens for two players play cue 1 to a spectator, while the list of three plays 11
        // and 10 with or without the local player.
        EXPECT_EQ(SeatCuesPlayed(), c.cues);
        EXPECT_EQ(SeatCards(), c.cards);
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front().text;
        // Showing a result also passes its round on to the session data, on every screen in the
        // table.
        EXPECT_EQ(SessionDataStore::Instance()->currentNumber, 7);
        EXPECT_TRUE(controller->resultPanel->activeSelf());
        EXPECT_TRUE(controller->resultBoard->activeSelf());
        // The summary screen seats nobody, so its caption and cards are not compared.
        if (c.cards.empty()) continue;
        EXPECT_EQ(controller->resultCaption->text(), c.name);
        for (const ResultPlayerEntry& player : c.players) {
            // Not every player gets a card. In "list, spectator" seats 1 and 2 take cards 2 and 3,
            // card 0 stays free without a local player, and seat 3 is passed over here.
            const auto card = c.cards.find(player.seat);
            if (card == c.cards.end()) continue;
            EXPECT_EQ(CardText(card->second, texts::kSeatCardName), player.name);
            EXPECT_EQ(CardText(card->second, texts::kSeatCardCount), std::to_string(player.count));
        }
    }
}

TEST_F(ControllerResults, SeatCardsTakeTheirKindsColourAndTheModesWinnerMark) {
    ASSERT_NE(controller, nullptr);
    const ResultPlayerEntry a = Player("1", 2, "A"), b = Player("2", 3, "B");
    controller->ShowMatchResult(Result(texts::kGameModeSecond, "x"), {}, {}, &a, &b, {});
    ThemeCatalog* catalog = ThemeCatalog::Instance();
    // The first player's seat is entered with kind 1 and the second's with kind 3, giving 2 to 1
    // and 3 to 3.
    EXPECT_EQ(catalog->tierByNumber, (std::map<int, int>{{2, 1}, {3, 3}}));
    // Index 1 is the second player's card, so its frame must have the colour of kind 3.
    GameObject* card = controller->seatCards[1].Get();
    EXPECT_EQ(card->transform()->Find(texts::kSeatCardFrame)->GetComponent<Image>()->color(),
              ThemeCatalog::GetColorByKind(3));
    Transform* winner = card->transform()->Find(texts::kSeatCardWinner);
    EXPECT_TRUE(winner->gameObject()->activeSelf());
    EXPECT_EQ(Resources::NameOf(winner->GetComponent<Image>()->sprite()), texts::kWinnerSpriteSecond);
    // The answers wired in the second mode: labels from the result, one listener sending its own index.
    Transform* answers = controller->answerContainer->transform();
    EXPECT_EQ(answers->GetChild(2)->Find(texts::kAnswerLabel)->GetComponent<TextMeshProUGUI>()->text(), "C");
    // Reset first, so that the flag seen after the click can only come from this button's
    // listener.
    controller->resultTag->choiceSent = false;
    answers->GetChild(2)->Find(texts::kAnswerButton)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(controller->resultTag->choiceSent);
}

TEST_F(ControllerResults, AResultWithoutThePlayersItsScreenNeedsIsOneErrorAndShowsNoSeat) {
    ASSERT_NE(controller, nullptr);
    const std::vector<ResultPlayerEntry> one = {Player("1", 1, "A")};
    struct Case {
        const char* name;
        std::string_view mode;
        std::string_view outcome;
        // A null pointer stands for an empty list, so the empty and the one-player case fit in the
        // same table.
        const std::vector<ResultPlayerEntry>* players;
    } cases[] = {
        {"a pair of one", texts::kGameModeFirst, texts::kOutcomeSecond, &one},
        {"an empty pair", texts::kGameModeFirst, texts::kOutcomeSecond, nullptr},
        {"mode one, no players, no outcome", texts::kGameModeFirst, "other", &one},
        {"mode two, no players, no outcome", texts::kGameModeSecond, "other", &one},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        controller->ShowMatchResult(Result(c.mode, "x"), c.players ? *c.players : std::vector<ResultPlayerEntry>{},
                                    c.outcome, nullptr, nullptr, {});
        // Exactly one error: the screen stops at the missing player and reports it once. The
        // result panel is still shown, but no seat of an earlier result may remain in the map.
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(OnlineGameController::SeatMap.empty());
        EXPECT_TRUE(controller->resultPanel->activeSelf());
    }
    // One player given without the other counts as no pair.
    log.Clear();
    // Mode one with a first player only. The pair is incomplete, and neither the list nor the
    // outcome offers another screen, so this ends like the cases above.
    controller->ShowMatchResult(Result(texts::kGameModeFirst, "x"), {}, {}, &one[0], nullptr, {});
    EXPECT_EQ(log.Errors().size(), 1u);
    // A mode that is neither: one warning, no screen, the panel still pops in.
    log.Clear();
    controller->ShowMatchResult(Result("other", "x"), one, texts::kOutcomeFirst, nullptr, nullptr, {});
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(OnlineGameController::SeatMap.empty());
    EXPECT_TRUE(controller->resultPanel->activeSelf());
}

TEST_F(ControllerResults, TheResultEffectsReadTheirPlayersAndStopAtOneErrorOnAPartThatDoesNotRead) {
    ASSERT_NE(controller, nullptr);
    const Json result{{"mode", texts::kGameModeFirst}, {"caption", "won"}, {"round", 3}};
    const Json a{{"id", std::to_string(kLocal)}, {"seat", 1}, {"name", "Me"}};
    const Json b{{"id", "7"}, {"seat", 2}, {"name", "You"}};
    const Json c{{"id", "8"}, {"seat", 3}, {"name", "Third"}};

    // The number of players read from the standings decides the seating: three give cards 0, 2 and
    // 3, with the local player first, and two give cards 0 and 1.
    controller->ApplyMatchResult(Json{{"result", result}, {"standings", {{"players", Json::array({a, b, c})}}}});
    EXPECT_EQ(SeatCards(), (std::map<int, int>{{1, 0}, {2, 2}, {3, 3}}));
    EXPECT_TRUE(log.Errors().empty());
    controller->ApplyMatchResult(Json{{"result", result}, {"standings", {{"players", Json::array({a, b})}}}});
    EXPECT_EQ(SeatCards(), (std::map<int, int>{{1, 0}, {2, 1}}));

    // This effect takes its two players from playerA and playerB, so the standings can be an empty
    // object and the seating is still complete.
    Json whole{{"result", result}, {"standings", Json::object()}, {"winner", "7"},
               {"playerA", a},     {"playerB", b},                {"mode", "kind"}};
    controller->ApplyMatchResultMode1(whole);
    EXPECT_EQ(SeatCards(), (std::map<int, int>{{1, 0}, {2, 1}}));
    EXPECT_TRUE(log.Errors().empty());

    // Two ways for a player to be unreadable: a text where the seat number belongs, and an array
    // in place of the object.
    const std::pair<const char*, Json> bad[] = {
        {"a player that does not read", Json{{"seat", "one"}}},
        {"a player that is no object", Json::array()},
    };
    for (const auto& [name, player] : bad) {
        SCOPED_TRACE(name);
        log.Clear();
        // Emptied by hand, because an effect that stops while reading may never reach the code
        // that replaces the seating. Anything found afterwards was put there by this call.
        OnlineGameController::SeatMap.clear();
        // A copy is changed, so the next case starts again from a payload whose other parts all
        // read.
        Json payload = whole;
        payload["playerB"] = player;
        controller->ApplyMatchResultMode1(payload);
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(OnlineGameController::SeatMap.empty());
        log.Clear();
        // The first player in the list is valid, but one unreadable entry stops the whole effect:
        // nobody is seated and there is one error, not one per player.
        controller->ApplyMatchResult(Json{{"result", result}, {"standings", {{"players", Json::array({a, player})}}}});
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(OnlineGameController::SeatMap.empty());
    }
    log.Clear();
    // Here the players value itself is a text and not an array, which must end in one error as
    // well.
    controller->ApplyMatchResultMode2(Json{{"result", result}, {"standings", {{"players", "many"}}}});
    EXPECT_EQ(log.Errors().size(), 1u);
}


TEST_F(ControllerResults, ClosingTheResultClearsTheRoundsViewsAndTheRoundNumber) {
    ASSERT_NE(controller, nullptr);
    UiEffects* effects = UiEffects::Instance();
    ASSERT_NE(effects, nullptr);
    auto* number = controller->resultPanel->transform()->Find(texts::kResultRoundNumber)->GetComponent<TextMeshProUGUI>();
    number->SetText("5");
    // The number, the view's visibility and scale and the piece map all start away from their
    // reset values, so each check after the close shows a real change.
    controller->roundNumberView->SetActive(true);
    controller->roundNumberView->transform()->SetLocalScale({2, 2, 2});
    GameObject* piece = GameObject::CreateUI("piece");
    effects->spawnedPiecesB[3] = piece;
    // A Ref turns false once its object is destroyed, so it can still be tested afterwards; a
    // plain pointer would dangle.
    const Ref<GameObject> boardChild(GameObject::CreateUI("cell", effects->boardParent.Get()));
    controller->resultPanel->SetActive(true);

    // The round's text, number view and piece map are reset within the call. The board's child and
    // the panel itself are checked half a second later, when the closing tween has ended.
    controller->CloseResultPanel(true);
    EXPECT_EQ(number->text(), "");
    EXPECT_FALSE(controller->roundNumberView->activeSelf());
    EXPECT_EQ(controller->roundNumberView->transform()->localScale(), Vector3::one());
    EXPECT_TRUE(effects->spawnedPiecesB.empty());
    runtime->RunFor(0.5);
    EXPECT_FALSE(boardChild);
    EXPECT_FALSE(controller->resultPanel->activeSelf());
    EXPECT_TRUE(log.Errors().empty());

    // Without its round number text the panel still closes, with one error.
    Object::Destroy(number->gameObject());
    // One step lets the destruction finish, and clearing the log after it leaves only what
    // ResetRoundView reports.
    Step();
    log.Clear();
    controller->ResetRoundView(Json::object());
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(ControllerResults, TheTurnLabelTintsTheLobbyAndTheLayoutIsCapturedOnce) {
    ASSERT_NE(controller, nullptr);
    controller->SetActiveTurnLabel("Your turn");
    // Text and flag are set in the call itself, while the lobby's tint is a tween and is checked
    // after 0.4 seconds.
    EXPECT_EQ(OnlineGameController::turnLabelText, "Your turn");
    EXPECT_TRUE(OnlineGameController::turnFlag);
    runtime->RunFor(0.4);
    EXPECT_EQ(controller->lobbyPanel->GetComponent<Image>()->color(), OnlineGameController::kTurnColour);
    controller->ClearTurnHighlight();

    ASSERT_GT(controller->layoutContainer->childCount(), 0);
    // Two calls in a row must leave a single capturing line in the log: the second one finds the
    // layout already captured and does nothing.
    controller->CaptureLayoutOnce();
    controller->CaptureLayoutOnce();
    int captures = 0;
    for (const LogEntry& entry : log.Entries())
        if (entry.text.find(texts::kLayoutCapturing) != std::string::npos) ++captures;
    EXPECT_EQ(captures, 1);
}

TEST_F(ControllerResults, AListedPieceFliesOffAndTheIdMapIsEmptiedAtTheEnd) {
    UiEffects* effects = UiEffects::Instance();
    ASSERT_NE(effects, nullptr);
    // The listed part is a text and not an object with an id, so it cannot be read and counts as
    // an error.
    OnlineGameController::ShowListedEffect(Json{{std::string(texts::kListedPartKey), "seven"}});
    EXPECT_EQ(log.Errors().size(), 1u);
    log.Clear();
    // This part reads well, but no piece is listed under 7. That is only a warning, as nothing is
    // wrong with the payload.
    OnlineGameController::ShowListedEffect(Json{{std::string(texts::kListedPartKey), {{"id", 7}}}});
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);

    const Ref<GameObject> piece(GameObject::CreateUI("piece"));
    // Listed under the same id as the payload, so the third call finds it. After the flight the
    // piece is destroyed and the map is empty, leaving no entry that points to a dead object.
    effects->spawnedPieces[7] = piece;
    OnlineGameController::ShowListedEffect(Json{{std::string(texts::kListedPartKey), {{"id", 7}}}});
    runtime->RunFor(1.2);
    EXPECT_FALSE(piece);
    EXPECT_TRUE(effects->spawnedPieces.empty());
}

}  // namespace

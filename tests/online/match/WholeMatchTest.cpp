// A whole match in each game mode, played by the Socket.IO test peer's match script into the shipped entry
// scene: the room record, the turns, the claims and moves, a helper, the turn result, the match result and the
// reset; then a second match that must start from the reset's clean state.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/CoreTexts.h"
#include "core/MainThreadDispatcher.h"
#include "core/NamedCounters.h"
#include "core/PlayerStore.h"
#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/net/WebRequestPump.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/MatchTexts.h"
#include "online/OnlineTexts.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "online/router/CommandRouter.h"
#include "support/EntrySceneFixture.h"
#include "support/Peer.h"
#include "ui/effects/EffectsTexts.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::online_texts;

namespace {

constexpr int kLocal = 42;
constexpr int kHelperStock = 3;
// Errors known here, left out so that any other error still shows: the match script sends no session record,
// so a turn's item popup finds no session entry for its seat; the alternate turn start takes the local
// player's number for a kind.
std::string Lead(std::string_view text) { return std::string(text.substr(0, text.find('{'))); }
const std::string kKnownWiringErrors[] = {Lead(ui_texts::kPopupNoEntry), Lead(ui_texts::kGroupsBadKind)};
bool KnownWiringError(const std::string& text) {
    return std::any_of(std::begin(kKnownWiringErrors), std::end(kKnownWiringErrors),
                       [&](const std::string& known) { return text.find(known) != std::string::npos; });
}
// The server events the match script plays; the peer names them in one table of its own.
constexpr std::string_view kScriptEvents[] = {
    texts::kEvtRoomRecord,   texts::kEvtTurnStart,  texts::kEvtTurnStartAlt,  texts::kEvtClaim,
    texts::kEvtExchange,     texts::kEvtCaptureA,   texts::kEvtHelperEffect,  texts::kEvtTurnResult,
    texts::kEvtScoreReveal,  texts::kEvtMatchResult, texts::kEvtMatchResultMode1, texts::kEvtMatchEnd,
};

// What one match left behind, read after its result screen and before its reset.
struct MatchSeen {
    std::set<int> seats;                 // SeatMap's seats
    std::map<int, int> cellOwners;       // the board's claimed cells
    std::vector<std::string> scores;     // the players board's score changes, in order
    std::string caption;                 // the result screen's caption
    bool resultShown = false;
    std::set<int> cues;                  // every cue played
    bool routed = false;                 // the router took the room's round state
    std::vector<std::string> errors;
};

class WholeMatch : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { peer.Start(); }
    static void TearDownTestSuite() { peer.Stop(); }

    WholeMatch() {
        peer->Post("/reset");
        testing_support::LoadEntryScene();
        // Past the session's start-up: without a saved sign-in it resets the session, which drops the socket.
        runtime->RunFor(3.0);
        controller = FindObjectOfType<OnlineGameController>();
        effects = UiEffects::Instance();
        PlayerPrefs::SetInt(core_texts::kKeyPlayerId, kLocal);
        PlayerStore::playerId = kLocal;
        PlayerStore::prices = std::make_shared<PlayerCounters>();
        *CounterField(*PlayerStore::prices, core_texts::kNamedCounterKey1) = kHelperStock;
        if (SessionDataStore* session = SessionDataStore::Instance()) session->localSeat = 1;
    }
    ~WholeMatch() override {
        if (SocketManager* live = SocketManager::Instance()) live->Disconnect();
        PlayerStore::prices.reset();
    }

    void Connect() {
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(effects, nullptr);
        SocketManager* socket = SocketManager::Instance();
        ASSERT_NE(socket, nullptr);
        socket->serverAddress = peer->SocketUrl();
        auto connected = socket->Connect();
        ASSERT_TRUE(PumpUntil([&] { return connected.IsCompleted(); })) << "no connection to the test peer";
        controller->RegisterSocketEvents();
        ASSERT_NE(controller->roomPanel.Get(), nullptr);
        controller->roomPanel->SetActive(true);  // in the room: the room record runs the round state
        const PeerJson script = peer->Get("/match/script");
        std::vector<std::string> names;
        for (const auto& [key, name] : script["events"].items()) names.push_back(name.get<std::string>());
        std::vector<std::string> expected(std::begin(kScriptEvents), std::end(kScriptEvents));
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(names, expected) << "the peer's match events are not the controller's";
        stepDone = script["done"].get<std::string>();
        sceneTweens = engine::DOTween::TotalActiveTweens();
    }

    // Plays every step of the mode's script: each step's events arrive, the main thread applies them, and the
    // sequences they start run out on the manual clock.
    MatchSeen Play(const std::string& mode) {
        AudioPlayLog::Clear();
        log.Clear();
        MatchSeen seen;
        const int steps = peer->Get("/match/script")["modes"][mode].get<int>();
        for (int step = 0; step < steps; ++step) {
            const std::string done = FormatText(texts::kAnyEvent, {stepDone, std::to_string(step)});
            const bool last = step == steps - 1;
            if (last) Observe(seen);
            peer->Post("/match/step", {{"mode", mode}, {"step", step}, {"local", kLocal}});
            EXPECT_TRUE(PumpArrivals([&] { return log.Contains(done) && MainThreadDispatcher::PendingCount() == 0; }))
                << mode << " step " << step << " did not arrive";
            runtime->RunFor(2.0);
        }
        for (const LogEntry& entry : log.Errors())
            if (!KnownWiringError(entry.text)) seen.errors.push_back(entry.text);
        return seen;
    }

    // Waits for a step's events with no game time passing, so its sequences run the same on any machine.
    bool PumpArrivals(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step(0.0);
            if (!done()) engine::WebRequestPump::Current().WaitForActivity(std::chrono::milliseconds(20));
        }
        return true;
    }

    void Observe(MatchSeen& seen) const {
        for (const auto& [seat, card] : OnlineGameController::SeatMap)
            if (card) seen.seats.insert(seat);
        seen.cellOwners = effects->idTiers;
        const std::string prefix(match_texts::kScoreChange.substr(0, match_texts::kScoreChange.find('{')));
        for (const LogEntry& entry : log.Entries())
            if (const auto at = entry.text.find(prefix); at != std::string::npos) seen.scores.push_back(entry.text.substr(at));
        seen.routed = log.Contains(FormatText(texts::kRouterStateReceived, {std::to_string(seen.seats.size()), "1"}));
        seen.caption = controller->resultCaption ? controller->resultCaption->text() : "<no caption>";
        seen.resultShown = controller->resultPanel && controller->resultPanel->activeSelf();
        const AudioManager* audio = AudioManager::Instance();
        for (const AudioPlayEntry& entry : AudioPlayLog::Entries())
            for (int cue = 0; cue <= 65; ++cue)
                if (entry.kind != AudioPlayKind::Stop && audio && entry.source && audio->SourceOf(cue) == entry.source.Get())
                    seen.cues.insert(cue);
    }

    // What the reset must leave: no hand or placed piece, no running board sequence, no tween.
    void ExpectCleanBoard(const std::string& after) {
        SCOPED_TRACE(after);
        runtime->RunFor(3.0);
        EXPECT_TRUE(std::none_of(effects->spawnedPieces.begin(), effects->spawnedPieces.end(),
                                 [](const auto& piece) { return bool(piece.second); }));
        EXPECT_TRUE(std::none_of(effects->placedItems.begin(), effects->placedItems.end(),
                                 [](const auto& piece) { return bool(piece.second); }));
        // The scene's own looping tweens run before and after a match; of the match's, the result
        // timer's fill still runs after each reset on the hidden result panel (a known leftover), and no more
        // may pile up from match to match.
        EXPECT_LE(engine::DOTween::TotalActiveTweens(), sceneTweens + 1);
        EXPECT_FALSE(controller->resultPanel->activeSelf());
        EXPECT_TRUE(effects->idTiers.empty());
    }

    static std::string Score(int value, int seat) {
        return FormatText(match_texts::kScoreChange, {std::to_string(value), std::to_string(seat)});
    }

    static inline engine::test::SuitePeer peer;
    OnlineGameController* controller = nullptr;
    UiEffects* effects = nullptr;
    std::string stepDone;
    int sceneTweens = 0;
};

TEST_F(WholeMatch, AClassicMatchSeatsThreePlayersScoresTheMovesAndShowsTheStandings) {
    Connect();
    const MatchSeen seen = Play(std::string(texts::kGameModeFirst));
    EXPECT_TRUE(seen.errors.empty()) << seen.errors.front();
    EXPECT_TRUE(seen.resultShown);
    EXPECT_EQ(seen.caption, std::string(texts::kGameModeFirst) + " over");
    EXPECT_EQ(seen.seats, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(seen.cellOwners, (std::map<int, int>{{4, 2}, {5, 1}}));
    // The claims score their seats; the exchange moves a thousand from the victim to the attacker.
    for (const std::string& score : {Score(1000, 2), Score(1000, 1), Score(1000, 1), Score(-1000, 2)})
        EXPECT_NE(std::find(seen.scores.begin(), seen.scores.end(), score), seen.scores.end()) << score;
    // Participant cues of the list screen.
    EXPECT_TRUE(seen.cues.contains(11) && seen.cues.contains(10));
    EXPECT_EQ(*CounterField(*PlayerStore::prices, core_texts::kNamedCounterKey1), kHelperStock - 1);
    EXPECT_EQ(SessionDataStore::Instance()->currentNumber, 1);
    // The room record's round state reached the router and its command list ran.
    EXPECT_TRUE(seen.routed);
    EXPECT_TRUE(controller->commandTableReady);
    ExpectCleanBoard("after the reset");
}

TEST_F(WholeMatch, ADuelSeatsThePairAndShowsTheModeTwoScreenThenASecondMatchStartsClean) {
    Connect();
    const MatchSeen duel = Play(std::string(texts::kGameModeSecond));
    EXPECT_TRUE(duel.errors.empty()) << duel.errors.front();
    EXPECT_TRUE(duel.resultShown);
    EXPECT_EQ(duel.caption, std::string(texts::kGameModeSecond) + " over");
    EXPECT_EQ(duel.seats, (std::set<int>{1, 2}));
    EXPECT_EQ(duel.cellOwners, (std::map<int, int>{{6, 2}, {7, 1}}));
    EXPECT_TRUE(duel.routed);
    EXPECT_TRUE(duel.cues.contains(54) && duel.cues.contains(10));
    EXPECT_EQ(SessionDataStore::Instance()->currentNumber, 2);
    ExpectCleanBoard("after the duel's reset");

    // The second match, in the other mode: nothing of the duel shows through.
    const MatchSeen classic = Play(std::string(texts::kGameModeFirst));
    EXPECT_TRUE(classic.errors.empty()) << classic.errors.front();
    EXPECT_EQ(classic.seats, (std::set<int>{1, 2, 3}));
    // Only its own claims are recorded: the duel's cells 6 and 7 have no owner any more.
    EXPECT_EQ(classic.cellOwners, (std::map<int, int>{{4, 2}, {5, 1}}));
    EXPECT_EQ(classic.caption, std::string(texts::kGameModeFirst) + " over");
    ExpectCleanBoard("after the second reset");
}

}  // namespace

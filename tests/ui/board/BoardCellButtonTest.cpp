// The board cell and id buttons: what the Socket.IO test peer receives for each turn kind, the turn's
// highlight fades and the cue of a choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/TextFormat.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "online/controller/OnlineGameController.h"
#include "online/OnlineTexts.h"
#include "support/SocketManagerFixture.h"
#include "ui/board/BoardCellButton.h"
#include "ui/room/IdButton.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::ui_texts;
namespace online = mossgrove::online_texts;

namespace {

// Builds six board cells on top of the socket fixture, each with an image and a highlight group.
// The index of a cell is one less than the number it sends and logs, so cells[4] stands for 5.
class BoardCellButtonTest : public testing_support::SocketManagerTest {
protected:
    BoardCellButtonTest() {
        GameObject* sound = GameObject::Create("sound");
        // The sound object stays inactive until its entry is in place, so the manager already has
        // the clip when it wakes up.
        sound->SetActive(false);
        sound->AddComponent<AudioManager>()->entries.push_back({0, Object::Create<AudioClip>("tap", 1.0f)});
        sound->SetActive(true);

        GameObject* board = GameObject::CreateUI("Board");
        for (int i = 0; i < 6; ++i) {
            GameObject* cell = GameObject::CreateUI("Cell" + std::to_string(i), board->transform());
            cell->AddComponent<Image>();
            auto* button = cell->AddComponent<BoardCellButton>();
            button->highlightGroup =
                GameObject::CreateUI("Highlight", cell->transform())->AddComponent<CanvasGroup>();
            cells.push_back(button);
        }
        // One frame lets Start hide the highlights. The sound and message logs are emptied after
        // it, so a test sees just what its own actions cause.
        Step();  // Start
        AudioPlayLog::Clear();
        log.Clear();
    }
    ~BoardCellButtonTest() override {
        // The turn state is static and outlives the fixture; left set, it would leak a local turn
        // into the next test.
        OnlineGameController::IsLocalTurn = false;
        OnlineGameController::TurnKind.clear();
    }

    static void Turn(bool local, std::string_view kind) {
        OnlineGameController::IsLocalTurn = local;
        OnlineGameController::TurnKind = std::string(kind);
    }
    // Sends a probe after whatever was sent before and waits for it: what the peer has then is all of it.
    std::vector<PeerJson> AllReceived(std::string_view eventName) {
        // An empty result means nothing was sent only if earlier messages had time to arrive, and
        // the answered probe guarantees that. Tests call this once and then read other events with
        // plain Received.
        socket->Emit("probe", 1);
        EXPECT_TRUE(WaitReceived("probe", 1));
        return Received(std::string(eventName));
    }
    float HighlightAlpha(int cell) const { return cells[std::size_t(cell)]->highlightGroup->alpha(); }

    std::vector<BoardCellButton*> cells;
};

TEST_F(BoardCellButtonTest, StartTakesTheOwnImageForAlphaHitsAndHidesTheHighlight) {
    BoardCellButton* cell = cells[2];
    // The constructor leaves cellImage unset, so a value here can only come from Start.
    ASSERT_TRUE(cell->cellImage);
    EXPECT_EQ(cell->cellImage.Get(), cell->GetComponent<Image>());
    EXPECT_FLOAT_EQ(cell->cellImage->alphaHitTestMinimumThreshold(), 0.1f);
    EXPECT_FLOAT_EQ(HighlightAlpha(2), 0.0f);
    EXPECT_FALSE(cell->highlightGroup->blocksRaycasts());
}

TEST_F(BoardCellButtonTest, TheFifthCellSendsFiveInTheFormOfTheTurnKind) {
    ConnectSocket();
    Turn(true, online::kTurnKindCell);
    cells[4]->Choose();
    Turn(true, online::kTurnKindNumber);
    cells[4]->Choose();
    cells[0]->Choose();

    // The cell kind wraps the number in an object while the number kind sends it bare. A single
    // entry here also shows that the two number turns sent nothing under the cell event.
    EXPECT_EQ(AllReceived(texts::kEvtCellChosen),
              (std::vector<PeerJson>{PeerJson::parse(R"([{"choice":{"cell":5}}])")}));
    EXPECT_EQ(Received(std::string(texts::kEvtNumberChosen)),
              (std::vector<PeerJson>{PeerJson::parse("[5]"), PeerJson::parse("[1]")}));
    EXPECT_EQ(AudioPlayLog::Summary(), (std::vector<std::string>{"Play tap", "Play tap", "Play tap"}));
    EXPECT_TRUE(log.Contains(FormatText(texts::kCellChosen, {"5"})));
}

TEST_F(BoardCellButtonTest, OutsideTheLocalTurnAChoiceDoesNothing) {
    ConnectSocket();
    Turn(false, online::kTurnKindCell);
    cells[1]->Choose();
    // The peer, the sound log and the message log all stay empty: the turn check comes before
    // every effect of a choice.
    EXPECT_TRUE(AllReceived(texts::kEvtCellChosen).empty());
    EXPECT_TRUE(AudioPlayLog::Entries().empty());
    EXPECT_FALSE(log.Contains(FormatText(texts::kCellChosen, {"2"})));
}

TEST_F(BoardCellButtonTest, AnUnknownTurnKindPlaysAndLogsButSendsNothing) {
    ConnectSocket();
    // The turn kind decides just which message goes out. The sound and the log line depend on the
    // local turn alone, so they still happen.
    Turn(true, "something else");
    cells[3]->Choose();
    EXPECT_TRUE(AllReceived(texts::kEvtCellChosen).empty());
    EXPECT_TRUE(Received(std::string(texts::kEvtNumberChosen)).empty());
    EXPECT_EQ(AudioPlayLog::Summary(), std::vector<std::string>{"Play tap"});
    EXPECT_TRUE(log.Contains(FormatText(texts::kCellChosen, {"4"})));
}

TEST_F(BoardCellButtonTest, TheHighlightShowsOnlyOnTheLocalTurnAndAlwaysHides) {
    Turn(false, online::kTurnKindCell);
    cells[0]->HighlightOn();
    // Runs longer than a whole fade, so a fade started by mistake would be visible by now.
    runtime->RunFor(0.3);
    EXPECT_FLOAT_EQ(HighlightAlpha(0), 0.0f);

    Turn(true, online::kTurnKindCell);
    cells[0]->HighlightOn();
    runtime->RunFor(0.1);
    // Wide bounds show that a fade is under way without tying the test to its easing curve. It has
    // to be complete after 0.25 s in all.
    EXPECT_GT(HighlightAlpha(0), 0.2f);
    EXPECT_LT(HighlightAlpha(0), 0.8f);
    runtime->RunFor(0.15);
    EXPECT_FLOAT_EQ(HighlightAlpha(0), 1.0f);

    // The turn can pass while the pointer is still on the cell, so hiding must not check it;
    // otherwise the highlight would stay lit.
    Turn(false, online::kTurnKindCell);
    cells[0]->HighlightOff();
    runtime->RunFor(0.25);
    EXPECT_FLOAT_EQ(HighlightAlpha(0), 0.0f);
}

TEST_F(BoardCellButtonTest, ALeaveDuringTheFadeInWinsOverIt) {
    Turn(true, online::kTurnKindCell);
    cells[0]->HighlightOn();
    runtime->RunFor(0.1);
    cells[0]->HighlightOff();
    // Long enough for both fades to finish. A fade-in left running would end last and bring the
    // alpha back to 1.
    runtime->RunFor(0.5);
    EXPECT_FLOAT_EQ(HighlightAlpha(0), 0.0f);
}

TEST_F(BoardCellButtonTest, TheIdButtonSendsTheId) {
    ConnectSocket();
    auto* button = GameObject::Create("IdButton")->AddComponent<SocketIdButton>();
    // The id goes out unchanged, negative values included, without the plus one that cells apply
    // to their index. No turn is set up first.
    button->OnClick(42);
    button->OnClick(-3);
    ASSERT_TRUE(WaitReceived(std::string(texts::kEvtIdChosen), 2));
    EXPECT_EQ(Received(std::string(texts::kEvtIdChosen)),
              (std::vector<PeerJson>{PeerJson::parse("[42]"), PeerJson::parse("[-3]")}));
    EXPECT_TRUE(log.Contains(FormatText(texts::kIdChosen, {"42"})));
}

TEST_F(BoardCellButtonTest, WithoutASocketManagerBothButtonsLogOnceAndSendNothing) {
    // Immediate destruction clears the instance before the next line, so both buttons find no
    // manager in the same frame.
    Object::DestroyImmediate(socket->gameObject());
    ASSERT_EQ(SocketManager::Instance(), nullptr);
    Turn(true, online::kTurnKindCell);
    cells[4]->Choose();
    GameObject::Create("IdButton")->AddComponent<SocketIdButton>()->OnClick(9);

    const auto warnings = log.Entries(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    // Compares the end of the line because the logged text may have something in front of the
    // message. Index 4 is again reported as 5.
    EXPECT_TRUE(warnings[0].text.ends_with(FormatText(texts::kCellNoSocket, {"5"}))) << warnings[0].text;
    EXPECT_TRUE(warnings[1].text.ends_with(FormatText(texts::kIdNoSocket, {"9"}))) << warnings[1].text;
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace

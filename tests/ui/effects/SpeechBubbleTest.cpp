/*
 * Exercises the chat bubble of UiEffects: a message starts a coroutine that plays a sound, writes
 * the text into the sender's bubble, scales it in, holds it and scales it out. The fixture builds
 * an audio manager, the effects service and three room players by hand, and Say starts the routine
 * for one seat. Tests then advance simulated time with RunFor and read the bubble's scale, the
 * text, the recorded sounds and the log. Checks made right after Say rely on the routine running
 * up to its first wait inside StartCoroutine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/object/GameObject.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/ChatMessageRecord.h"
#include "online/controller/OnlineGameController.h"
#include "support/EngineTest.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

constexpr double kFrame = 0.01;

// Two room players: seat 1 with a hidden bubble holding a text, seat 2 whose messages are hidden; a third
// entry in seat 3 has no bubble.
class SpeechBubble : public testing_support::EngineTest {
protected:
    SpeechBubble() {
        GameObject* sound = GameObject::Create("sound");
        // The object stays inactive until its entries are filled, so the manager finds both cues
        // when it is activated.
        sound->SetActive(false);
        auto* manager = sound->AddComponent<AudioManager>();
        for (SoundId cue : {57, 58})
            manager->entries.push_back({cue, Object::Create<AudioClip>("cue-" + std::to_string(cue), 1.0f)});
        sound->SetActive(true);

        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        auto* controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        effects->onlineController = controller;
        GameObject* entry = GameObject::CreateUI("player 1");
        bubble = GameObject::CreateUI(std::string(texts::kBubbleChild), entry->transform());
        bubble->SetActive(false);
        text = GameObject::CreateUI(std::string(texts::kBubbleTextChild), bubble->transform())
                   ->AddComponent<TextMeshProUGUI>();
        GameObject* silent = GameObject::CreateUI("player 2");
        GameObject::CreateUI(std::string(texts::kBubbleChild), silent->transform());
        controller->roomPlayers = {
            {entry, 1, false}, {silent, 2, true}, {GameObject::CreateUI("player 3"), 3, false}};
        // Clearing both logs last keeps anything recorded during set-up out of the exact counts
        // the tests compare.
        AudioPlayLog::Clear();
        log.Clear();
    }
    Coroutine Say(int seat, std::string message) {
        return effects->StartCoroutine(effects->CreateTextCycleRoutine({seat, std::move(message), {"Ann"}}));
    }

    UiEffects* effects = nullptr;
    GameObject* bubble = nullptr;
    TextMeshProUGUI* text = nullptr;
};

TEST_F(SpeechBubble, AMessagePopsTheBubbleInForThreeSecondsThenOut) {
    Coroutine run = Say(1, "<b>hello</b> choice-ash");
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(text->text(), "<b>hello</b> Ash");
    // Rich text is off, so the sender's tags show as plain characters, while the choice token has
    // been replaced by its name.
    EXPECT_FALSE(text->richText());
    EXPECT_FLOAT_EQ(text->fontSize(), texts::kBubbleTextSize);
    EXPECT_EQ(AudioPlayLog::Summary(), (std::vector<std::string>{"Play cue-58", "Play cue-57"}));
    // Sampled on both sides of the end: still at full scale after 2.9 seconds, gone at 3.2.
    runtime->RunFor(2.9, kFrame);
    EXPECT_EQ(bubble->transform()->localScale(), Vector3::one());
    EXPECT_TRUE(run.IsRunning());
    runtime->RunFor(0.3, kFrame);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(bubble->transform()->localScale(), Vector3::zero());
    EXPECT_TRUE(bubble->activeSelf());  // stays active at scale zero
}

TEST_F(SpeechBubble, AChoiceAloneIsShownLarge) {
    struct Case {
        const char* message;
        float size;
    };
    // Case and surrounding blanks don't matter when the whole message is a choice, so "  OAK " is
    // large; "oak tree" has an extra word and keeps the normal size.
    for (const Case& c :
         {Case{"choice-elm", texts::kBubbleChoiceSize}, Case{"  OAK ", texts::kBubbleChoiceSize},
          Case{"oak tree", texts::kBubbleTextSize}}) {
        SCOPED_TRACE(c.message);
        Say(1, c.message);
        EXPECT_FLOAT_EQ(text->fontSize(), c.size);
    }
}

// The second message keeps the bubble open for its own full three seconds.
TEST_F(SpeechBubble, ASecondMessageShowsForItsOwnFullTime) {
    Say(1, "first");
    runtime->RunFor(2.0, kFrame);
    Say(1, "second");
    EXPECT_EQ(text->text(), "second");
    // Measured from the first message, the checks fall at 3.5, 4.9 and 5.2 seconds. The second
    // began at 2.0 and so ends near 5.0; the first one's end near 3.0 must not close the bubble.
    runtime->RunFor(1.5, kFrame);  // past the first message's end
    EXPECT_EQ(bubble->transform()->localScale(), Vector3::one());
    runtime->RunFor(1.4, kFrame);
    EXPECT_EQ(bubble->transform()->localScale(), Vector3::one());
    runtime->RunFor(0.3, kFrame);
    EXPECT_EQ(bubble->transform()->localScale(), Vector3::zero());
    EXPECT_TRUE(effects->bubbleShows.empty());
}

TEST_F(SpeechBubble, NothingIsShownWithoutASeatAPlayerOrABubble) {
    // Seat 0 is refused before the sound, with an error. The seats below do get cue 58, but not
    // cue 57, which goes with a bubble that opens.
    Say(0, "x");
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(AudioPlayLog::Summary().empty());

    struct Case {
        int seat;
        std::size_t warnings;
    };
    // Seat 4 has no room player and seat 3 no bubble, which warn; seat 2 has a bubble but hidden
    // messages, an expected state that logs nothing.
    for (const Case& c : {Case{4, 1}, Case{2, 0}, Case{3, 1}}) {
        SCOPED_TRACE(c.seat);
        log.Clear();
        AudioPlayLog::Clear();
        Say(c.seat, "x");
        EXPECT_EQ(AudioPlayLog::Summary(), std::vector<std::string>{"Play cue-58"});
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), c.warnings);
    }
    EXPECT_FALSE(bubble->activeSelf());
}

// Stopping the routine while the bubble is up leaves it shown and nothing dangling.
TEST_F(SpeechBubble, AStoppedRoutineOrALostBubbleEndsQuietly) {
    Coroutine run = Say(1, "x");
    effects->StopCoroutine(run);
    // The wait exceeds the three-second display, so a scale-out that outlived the stopped routine
    // would show here.
    runtime->RunFor(3.5, kFrame);
    EXPECT_EQ(bubble->transform()->localScale(), Vector3::one());

    Say(1, "y");
    // The bubble is destroyed while its message is showing, so the routine has to notice the loss
    // when it resumes.
    Object::Destroy(bubble);
    runtime->RunFor(3.5, kFrame);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace

// The reward sequence's reveal and typewriter, stepped on the manual clock: marker states by step, checked
// step and kind, the optional fade-in, and typing by code point (Arabic and emoji included).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EngineTest.h"
#include "ui/rewards/RewardSequence.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// A 5 ms frame is well below the typing intervals used here, 0.03 s being six frames and 0.01 s
// two, so each typed character can be seen on a frame of its own.
constexpr double kDt = 0.005;

Sprite* MakeSprite() {
    return Sprite::Create(Object::Create<Texture2D>(2, 2), Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f));
}

// Builds a complete sequence with three kinds and a four-entry reward. The tests set step or kind,
// call StartReveal, and advance the manual clock to see what appears and when.
class RewardSequenceTest : public testing_support::EngineTest {
protected:
    RewardSequenceTest() {
        // The player store is static, so a name set by one test would otherwise carry over into
        // the next.
        PlayerStore::ResetMemory();
        auto* root = GameObject::CreateUI("Sequence");
        sequence = root->AddComponent<RewardSequence>();
        // Creates a UI object under the given parent, or under the sequence's root when none is
        // given.
        auto ui = [root](const char* name, Transform* parent = nullptr) {
            return GameObject::CreateUI(name, parent ? parent : root->transform());
        };
        sequence->kindPicture = ui("Picture")->AddComponent<Image>();
        sequence->kindIcon = ui("Icon")->AddComponent<Image>();
        sequence->stepMarker = ui("Marker")->AddComponent<Image>();
        // The odd colour lets the step test see that a reveal changes only the marker's alpha: red
        // has to stay 0.2.
        sequence->stepMarker->SetColor(Color(0.2f, 0.4f, 0.6f, 0.5f));
        GameObject* reveal = ui("Reveal");
        // Starts hidden so that a test can see StartReveal switch it on.
        reveal->SetActive(false);
        sequence->revealRoot = reveal->transform();
        sequence->firstGroup = ui("First", reveal->transform())->AddComponent<CanvasGroup>();
        sequence->secondGroup = ui("Second", reveal->transform())->AddComponent<CanvasGroup>();
        sequence->firstLine = ui("Line1", sequence->firstGroup->transform())->AddComponent<TextMeshProUGUI>();
        // Sits between the second group and its line, because step 3 hides this object without
        // touching the group.
        frame = ui("Frame", sequence->secondGroup->transform());
        sequence->secondLine = ui("Line2", frame->transform())->AddComponent<TextMeshProUGUI>();
        sequence->continueButton = ui("Continue")->AddComponent<Button>();
        // Kinds count from 1 and lists from 0: kind 2 uses icons[1] and pictures[1]. Three entries
        // make 1 to 3 the valid kinds.
        for (int i = 0; i < 3; ++i) {
            icons.push_back(MakeSprite());
            pictures.push_back(MakeSprite());
            sequence->kindIcons.emplace_back(icons.back());
            sequence->kindPictures.emplace_back(pictures.back());
        }
        sequence->currentReward = RewardRecord{2, {{"ab", "c"}, {"first", "second"}, {"x", "y"}, {"p", "q"}}};
    }
    // The button counts as back only when it is both active and interactable, since a reveal hides
    // it while it runs.
    bool ContinueBack() const {
        return sequence->continueButton->interactable() &&
               sequence->continueButton->gameObject()->activeSelf();
    }
    bool MarkerShown() const { return sequence->stepMarker->gameObject()->activeSelf(); }
    // Runs the whole reveal (no fade) and returns when the continue button is back.
    void RunToEnd() {
        ASSERT_TRUE(runtime->RunUntil([&] { return ContinueBack(); }, 5.0, kDt));
    }

    // The distinct texts `label` shows while `routine` runs, from the frame it starts.
    std::vector<std::string> Typed(const std::string& text, float interval) {
        auto* label = GameObject::CreateUI("label")->AddComponent<TextMeshProUGUI>();
        label->SetText("old");
        // The routine runs up to its first wait inside StartCoroutine, so the first text recorded
        // below is already the cleared one and not "old".
        Coroutine typing = sequence->StartCoroutine(RewardSequence::NewFadeRoutine(label, text, interval));
        std::vector<std::string> seen{label->text()};
        // The frame limit, 10 s at this step, ends the loop even if the routine never does.
        for (int i = 0; i < 2000 && typing.IsRunning(); ++i) {
            Step(kDt);
            if (label->text() != seen.back()) seen.push_back(label->text());
        }
        return seen;
    }

    RewardSequence* sequence = nullptr;
    GameObject* frame = nullptr;
    std::vector<Sprite*> icons, pictures;
};

TEST_F(RewardSequenceTest, TheStepChoosesTheEntryAndTheMarkerState) {
    struct Case {
        int step;
        bool marker;
        float alpha;
        bool frameShown;
        std::string first;
    };
    // Step 0 hides the marker, so its alpha of 0.5 is not compared. Step 1 shows it fully
    // transparent, steps 2 to 4 opaque, and step 5 hides it again. Only step 3 hides the frame.
    // The reward has entries 0 to 3, so steps 4 and 5 type nothing.
    for (const Case& c : {Case{0, false, 0.5f, true, "ab"}, Case{1, true, 0.0f, true, "first"},
                          Case{2, true, 1.0f, true, "x"}, Case{3, true, 1.0f, false, "p"},
                          Case{4, true, 1.0f, true, ""}, Case{5, false, 1.0f, true, ""}}) {
        sequence->step = c.step;
        sequence->StartReveal(false);
        EXPECT_EQ(MarkerShown(), c.marker) << c.step;
        if (c.marker) {
            EXPECT_FLOAT_EQ(sequence->stepMarker->color().a, c.alpha) << c.step;
            EXPECT_FLOAT_EQ(sequence->stepMarker->color().r, 0.2f);
        }
        EXPECT_EQ(frame->activeSelf(), c.frameShown) << c.step;
        EXPECT_FALSE(sequence->continueButton->gameObject()->activeSelf());
        RunToEnd();
        EXPECT_EQ(sequence->firstLine->text(), c.first) << c.step;
    }
}

TEST_F(RewardSequenceTest, AStepWithoutAnEntryWarnsTypesNothingAndGivesTheButtonBack) {
    // One past the last entry, far past it, and negative: both ends of the range are checked.
    for (int step : {4, 9, -1}) {
        // Cleared on each pass so that an earlier step's warning cannot satisfy the check below.
        log.Clear();
        sequence->step = step;
        // Leftover text makes the difference visible between a line that was emptied and one that
        // was never touched.
        sequence->firstLine->SetText("stale");
        sequence->StartReveal(false);
        RunToEnd();
        EXPECT_EQ(sequence->firstLine->text(), "") << step;
        EXPECT_EQ(sequence->secondLine->text(), "") << step;
        EXPECT_TRUE(log.Contains("step " + std::to_string(step) + " has no entry"));
        EXPECT_TRUE(log.Errors().empty());
    }
}

TEST_F(RewardSequenceTest, TheKindChoosesThePicturesAndEachListIsCheckedOnItsOwn) {
    sequence->step = 1;
    sequence->StartReveal(false);
    EXPECT_EQ(sequence->kindIcon->sprite(), icons[1]);
    EXPECT_EQ(sequence->kindPicture->sprite(), pictures[1]);

    // Fewer pictures than icons: the icon still changes, the picture stays, one warning.
    sequence->kindPictures.resize(2);
    // Kind 3 means index 2, which the three icons still have and the two remaining pictures do
    // not.
    sequence->currentReward.kind = 3;
    log.Clear();
    // Started while the previous reveal is still running; no wait separates the reveals in this
    // test, and only the last one is run to its end.
    sequence->StartReveal(false);
    EXPECT_EQ(sequence->kindIcon->sprite(), icons[2]);
    EXPECT_EQ(sequence->kindPicture->sprite(), pictures[1]);
    EXPECT_TRUE(log.Contains("no pictures for kind 3"));

    // These map to index -1, 3 and -6, outside both lists, so both images keep what the earlier
    // calls gave them.
    for (int kind : {0, 4, -5}) {
        sequence->currentReward.kind = kind;
        sequence->StartReveal(false);
        EXPECT_EQ(sequence->kindIcon->sprite(), icons[2]) << kind;
        EXPECT_EQ(sequence->kindPicture->sprite(), pictures[1]) << kind;
    }
    RunToEnd();
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RewardSequenceTest, TypingCountsCodePointsAndTakesOneStepMoreThanTheText) {
    EXPECT_EQ(Typed("abcd", 0.03f), (std::vector<std::string>{"", "a", "ab", "abc", "abcd"}));
    // Persian and Arabic letters are two bytes each, the emoji four: never a half character.
    EXPECT_EQ(Typed("سلام", 0.03f), (std::vector<std::string>{"", "س", "سل", "سلا", "سلام"}));
    // Eight bytes but four code points (1 + 4 + 2 + 1 bytes), hence four typed steps after the
    // empty text.
    EXPECT_EQ(Typed("a😀بc", 0.03f), (std::vector<std::string>{"", "a", "a😀", "a😀ب", "a😀بc"}));
    // Even an empty text clears the label at once, so "old" is never recorded.
    EXPECT_EQ(Typed("", 0.03f), (std::vector<std::string>{""}));
}

TEST_F(RewardSequenceTest, TypingTakesNPlusOneIntervals) {
    auto* label = GameObject::CreateUI("label")->AddComponent<TextMeshProUGUI>();
    Coroutine typing = sequence->StartCoroutine(RewardSequence::NewFadeRoutine(label, "abcd", 0.03f));
    // Four characters take five intervals, 5 x 0.03 = 0.15 s. The routine is still running at 0.14
    // s and must be done by 0.19 s, which leaves room for waits that end on a frame boundary.
    runtime->RunFor(0.14, kDt);
    EXPECT_TRUE(typing.IsRunning());
    runtime->RunFor(0.05, kDt);
    EXPECT_FALSE(typing.IsRunning());
}

TEST_F(RewardSequenceTest, ThePlayersNameIsPutInBeforeTyping) {
    PlayerStore::playerName = "Rüya";
    std::vector<std::string> seen = Typed("{player}!", 0.01f);
    EXPECT_EQ(seen.back(), "Rüya!");
    // Five characters plus the empty start make six texts. Counting the two bytes of "ü"
    // separately would give seven, and typing the placeholder itself would give more still.
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(RewardSequenceTest, WithoutFadeInTypingStartsInTheSameFrame) {
    sequence->step = 1;
    sequence->StartReveal(false);
    EXPECT_TRUE(sequence->revealRoot->gameObject()->activeSelf());
    EXPECT_EQ(sequence->firstLine->text(), "");
    // One frame slightly longer than the 0.03 s interval: exactly one character is due.
    Step(0.031);
    EXPECT_EQ(sequence->firstLine->text(), "f");
    // "first" and "second": (5 + 1 + 6 + 1) x 0.03 s, each wait ending on the frame that reaches it.
    runtime->RunFor(0.33, kDt);
    EXPECT_FALSE(ContinueBack());
    runtime->RunFor(0.12, kDt);
    EXPECT_TRUE(ContinueBack());
    EXPECT_EQ(sequence->secondLine->text(), "second");
}

TEST_F(RewardSequenceTest, FadeInWaitsThenFadesBothGroupsBeforeTyping) {
    sequence->step = 2;
    sequence->StartReveal(true);
    EXPECT_FLOAT_EQ(sequence->firstGroup->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(sequence->secondGroup->alpha(), 0.0f);
    // The groups stay invisible through 0.49 s, are partly faded in at 0.69 s and are fully
    // visible by 0.94 s. The first line is still empty during the fade, so typing waits for it to
    // finish.
    runtime->RunFor(0.49, kDt);
    EXPECT_FLOAT_EQ(sequence->firstGroup->alpha(), 0.0f);
    runtime->RunFor(0.2, kDt);
    EXPECT_GT(sequence->firstGroup->alpha(), 0.0f);
    EXPECT_LT(sequence->firstGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(sequence->firstGroup->alpha(), sequence->secondGroup->alpha());
    EXPECT_EQ(sequence->firstLine->text(), "");
    runtime->RunFor(0.25, kDt);
    EXPECT_FLOAT_EQ(sequence->secondGroup->alpha(), 1.0f);
    RunToEnd();
    EXPECT_EQ(sequence->firstLine->text(), "x");
}

TEST_F(RewardSequenceTest, TheFirstSequenceStaysAndALaterOneRemovesItself) {
    EXPECT_EQ(RewardSequence::Instance(), sequence);
    auto* second = GameObject::Create("second");
    second->AddComponent<RewardSequence>();
    // The extra object is looked up only after a frame has passed, giving its removal time to take
    // effect. The instance must still be the one the fixture made.
    Step();
    EXPECT_EQ(RewardSequence::Instance(), sequence);
    EXPECT_TRUE(GameObject::Find("second") == nullptr);
}

TEST_F(RewardSequenceTest, ARequestFailureIsOneErrorLineWithThePrefix) {
    // A static call that needs no sequence; the text passed in becomes the argument of the shared
    // message format.
    RewardSequence::LogWithPrefixLambda("timeout (0)");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].text, FormatText(texts::kSequenceRequestFailed, {"timeout (0)"}));
}

}  // namespace

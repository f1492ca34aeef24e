/*
 * Builds the small scene helpers on a simulated engine, drives them with Step and Steps, and reads
 * back their public state, the captured log and the audio play log. TextFitHelper and
 * CoroutineHost are reached through a static Instance that the latest one created takes over.
 * Screen, PlayerPrefs and AudioPlayLog are static state too, so the tests that use them reset,
 * clear or reopen them first. Components that do their work on wake or start are filled while
 * their object is inactive, and activated once their fields are complete.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/CoreTexts.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "ui/timers/AnimateCountUp.h"
#include "ui/scene/CoroutineHost.h"
#include "ui/panels/FadingPanel.h"
#include "ui/helpers/PointLine.h"
#include "ui/scene/ScreenAwakeKeeper.h"
#include "ui/scene/SoundCueButton.h"
#include "ui/helpers/TextFitHelper.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

using SceneUtilitiesTest = testing_support::EngineTest;

// ---- Wrapped lines ----

// Font size 10 gives 5 units per character; a 25-unit box holds five.
Text* MakeCaption(float width) {
    GameObject* object = GameObject::CreateUI("Caption");
    // The height stays at 200, so between cases only the width decides where a value wraps.
    static_cast<RectTransform*>(object->transform())->SetSizeDelta({width, 200});
    auto* caption = object->AddComponent<Text>();
    caption->SetFontSize(10);
    return caption;
}

TEST_F(SceneUtilitiesTest, WrappedLinesComeBackInReverseOrder) {
    auto* helper = GameObject::Create("TextFit")->AddComponent<TextFitHelper>();
    ASSERT_EQ(TextFitHelper::Instance(), helper);
    struct Case {
        const char* name;
        float width;
        std::string value;
        std::string expected;
    };
    // At 25 units "aaaa bbbb cccc" wraps as "aaaa ", "bbbb " and "cccc". Each line keeps its
    // trailing space, and joining them last to first with nothing between gives "ccccbbbb aaaa ".
    // A forced newline likewise stays with the line it ends, hence "secondfirst\n".
    const Case cases[] = {
        {"three lines", 25, "aaaa bbbb cccc", "ccccbbbb aaaa "},
        {"one line stays", 200, "aaaa bbbb cccc", "aaaa bbbb cccc"},
        // Two-byte letters: the lines are cut between characters, never inside one.
        {"right-to-left letters", 25, "\u0633\u0644\u0627\u0645 \u062f\u0646\u06cc\u0627",
         "\u062f\u0646\u06cc\u0627\u0633\u0644\u0627\u0645 "},
        {"a forced break", 200, "first\nsecond", "secondfirst\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text* caption = MakeCaption(c.width);
        helper->ReverseWrappedLines(caption, c.value);
        EXPECT_EQ(caption->text(), c.expected);
    }

    // Blank text, empty text and a null caption must each return without writing, so the earlier
    // text is still there after all three calls.
    Text* untouched = MakeCaption(25);
    untouched->SetText("kept");
    helper->ReverseWrappedLines(untouched, " \t\n");
    helper->ReverseWrappedLines(untouched, "");
    helper->ReverseWrappedLines(nullptr, "aaaa bbbb");
    EXPECT_EQ(untouched->text(), "kept");

    // The helper that woke last is the instance.
    auto* later = GameObject::Create("TextFit2")->AddComponent<TextFitHelper>();
    EXPECT_EQ(TextFitHelper::Instance(), later);
    // SetInstance can hand the role back to a helper that woke earlier.
    TextFitHelper::SetInstance(helper);
    EXPECT_EQ(TextFitHelper::Instance(), helper);
}

// ---- Screen awake keeper ----

TEST_F(SceneUtilitiesTest, KeepingAwakeStopsSleepAndShowsTheLinkedPanel) {
    Screen::Reset();
    GameObject* notice = GameObject::Create("Notice");
    // Hidden beforehand, so that activeSelf can only turn true through the keeper.
    notice->SetActive(false);
    auto* fading = GameObject::Create("Fader")->AddComponent<FadingPanel>();
    fading->panel = notice;
    auto* keeper = GameObject::Create("Keeper")->AddComponent<ScreenAwakeKeeper>();
    keeper->linkedPanel = fading;

    keeper->KeepAwake();
    EXPECT_EQ(Screen::sleepTimeout, Screen::NeverSleep);
    EXPECT_TRUE(notice->activeSelf());

    keeper->textSetting = "changed";
    keeper->ResetTextSetting();
    EXPECT_EQ(keeper->textSetting, core_texts::kDefaultPictureRef);

    // Without its panel the screen still stays awake, and the missing link is named.
    Screen::Reset();
    keeper->linkedPanel = nullptr;
    keeper->KeepAwake();
    EXPECT_EQ(Screen::sleepTimeout, Screen::NeverSleep);
    EXPECT_TRUE(log.Contains(texts::kAwakeNoPanel));
    // The sleep timeout is static and would otherwise stay at NeverSleep after this test.
    Screen::Reset();
}

// ---- Coroutine host ----

Routine CountFrames(int& frames) {
    // The loop has no end of its own, so when the routine is done, its host has stopped it. The
    // coroutine keeps a reference to the counter, which must therefore outlive it.
    for (;;) {
        ++frames;
        co_await NextFrame{};
    }
}

TEST_F(SceneUtilitiesTest, TheLastHostRunsRoutinesUntilItsObjectGoes) {
    EXPECT_EQ(CoroutineHost::Instance(), nullptr);
    GameObject::Create("Host1")->AddComponent<CoroutineHost>();
    auto* host = GameObject::Create("Host2")->AddComponent<CoroutineHost>();
    ASSERT_EQ(CoroutineHost::Instance(), host);

    int frames = 0;
    Coroutine run = CoroutineHost::Instance()->Run(CountFrames(frames));
    EXPECT_EQ(frames, 1);  // it runs at once up to its first wait
    Steps(3);
    // One count from the immediate run and one from each of three steps make at least four.
    EXPECT_GE(frames, 4);
    EXPECT_TRUE(run.IsRunning());

    Object::Destroy(host->gameObject());
    // Destruction completes within this step, and the routine may still run once during it. That
    // is why the count to compare with is read only afterwards.
    Step();
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(CoroutineHost::Instance(), nullptr);
    const int framesWhenGone = frames;
    Steps(2);
    EXPECT_EQ(frames, framesWhenGone);
}

// ---- Sound cue button ----

TEST_F(SceneUtilitiesTest, TheButtonPlaysItsCueWhenThereIsASoundManager) {
    testing_support::TempFolder folder;
    // Preferences move to a temporary folder, so the test neither reads nor changes any that were
    // open before.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    GameObject* buttonObject = GameObject::CreateUI("Tap");
    auto* cueButton = buttonObject->AddComponent<SoundCueButton>();
    cueButton->cue = 14;
    auto* button = buttonObject->AddComponent<Button>();
    // The click is bound by method name as text, so renaming PlayCue breaks this without a compile
    // error.
    button->onClick.persistentCalls().push_back({cueButton, "PlayCue"});

    AudioPlayLog::Clear();
    button->onClick.Invoke();  // no sound manager: nothing, not even a log line
    EXPECT_TRUE(AudioPlayLog::Entries().empty());
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());

    GameObject* audioHost = GameObject::Create("sound");
    // The host is inactive while its entries are filled, so the manager wakes with the sound list
    // in place. Entry 14 matches the button's cue, and its clip name gives the "Play deal" line.
    audioHost->SetActive(false);
    auto* audio = audioHost->AddComponent<AudioManager>();
    audio->entries = {SoundEntry{14, Object::Create<AudioClip>("deal", 0.5f)}};
    audioHost->SetActive(true);
    button->onClick.Invoke();
    EXPECT_EQ(AudioPlayLog::Summary(), std::vector<std::string>{"Play deal"});
    // Closed while the folder still exists; the TempFolder object is destroyed when this scope
    // ends.
    PlayerPrefs::Close();
}

// ---- Count-up ----

TEST_F(SceneUtilitiesTest, ACountUpWritesWholeNumbersUpToItsTargetThenCallsBack) {
    auto* label = GameObject::CreateUI("Score")->AddComponent<TextMeshProUGUI>();
    std::vector<std::string> seen;
    int done = 0;
    std::string textWhenDone;
    Tweener tween = AnimateCountUp(label, 50, 1.0f, [&] {
        ++done;
        textWhenDone = label->text();
    });
    ASSERT_TRUE(tween.IsActive());
    // 70 steps of 1/60 s run to about 1.17 s, past the one-second tween, so a second callback
    // would also be caught.
    for (int frame = 0; frame < 70; ++frame) {
        Step(1.0 / 60);
        // Only changes are kept, so a number shown for several frames is recorded once.
        if (seen.empty() || seen.back() != label->text()) seen.push_back(label->text());
    }
    // Starting below zero lets the first text be "0".
    int previous = -1;
    for (const std::string& text : seen) {
        ASSERT_FALSE(text.empty());
        // Digits alone rule out signs and decimal points, and make the stoi below valid.
        ASSERT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
        int value = std::stoi(text);
        EXPECT_GE(value, previous);
        previous = value;
    }
    // More than ten different texts show that the label counts instead of jumping to 50.
    EXPECT_GT(seen.size(), 10u);
    EXPECT_EQ(label->text(), "50");
    EXPECT_EQ(done, 1);
    // The final number is written before the callback runs, so the callback can rely on the label.
    EXPECT_EQ(textWhenDone, "50");
}

TEST_F(SceneUtilitiesTest, ACountUpWithoutALabelOrWhoseLabelGoesDoesNothingMore) {
    int done = 0;
    EXPECT_FALSE(AnimateCountUp(nullptr, 10, 1.0f, [&] { ++done; }).IsActive());
    EXPECT_TRUE(log.Contains(texts::kCountUpNoLabel));

    auto* label = GameObject::CreateUI("Score")->AddComponent<TextMeshProUGUI>();
    AnimateCountUp(label, 10, 1.0f, [&] { ++done; });
    Steps(10);
    Object::Destroy(label->gameObject());
    Steps(70);
    // Neither call may run its callback: the first had no label, the second lost it on the way.
    EXPECT_EQ(done, 0);
    // The tween itself must end with its label, not go on running with nothing to write to.
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

// ---- Point line ----

TEST_F(SceneUtilitiesTest, TheLineRunsThroughItsPointsAndCanBeSeen) {
    GameObject* holder = GameObject::Create("Line");
    // Kept inactive until the points are listed, because the line is drawn on start.
    holder->SetActive(false);
    auto* line = holder->AddComponent<LineRenderer>();
    auto* pointLine = holder->AddComponent<PointLine>();
    const std::vector<Vector3> where = {{0, 0, 0}, {10, 5, 0}, {20, -5, 1}};
    for (const Vector3& position : where) {
        GameObject* point = GameObject::Create("Point");
        point->transform()->SetPosition(position);
        pointLine->points.emplace_back(point->transform());
    }
    holder->SetActive(true);
    Step();  // drawn on start
    EXPECT_EQ(line->GetPositions(), where);
    EXPECT_EQ(line->startColor, Color(1, 1, 1, 1));
    EXPECT_EQ(line->endColor, Color(1, 1, 1, 1));

    // Drawing an empty list must clear the three positions drawn earlier, not leave the old line
    // standing.
    pointLine->points.clear();
    pointLine->DrawLine();
    EXPECT_EQ(line->positionCount(), 0);

    // This object has no LineRenderer, so drawing can only log the missing part.
    auto* bare = GameObject::Create("Bare")->AddComponent<PointLine>();
    bare->DrawLine();
    EXPECT_TRUE(log.Contains(texts::kLineNoRenderer));
}

}  // namespace

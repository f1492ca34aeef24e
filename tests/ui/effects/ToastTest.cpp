/*
 * Checks how UiEffects shows and hides its two toast panels, first on panels built in code and
 * then on the ones wired in the entry scene. The timed tests call ShowToast, step simulated frames
 * to just before and just after the expected hide time, and read the panels' activeSelf at both
 * points. Times count from the fixture's construction on the scaled game clock, so a toast shown
 * later has its own start added to the expected hide time.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/serial/AssetProject.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EngineTest.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

constexpr double kFrame = 0.1;

// The service with its two toast panels, both hidden, each with a text.
class Toasts : public testing_support::EngineTest {
protected:
    Toasts() {
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        auto panel = [](const char* name) {
            GameObject* object = GameObject::CreateUI(name);
            GameObject::CreateUI("text", object->transform())->AddComponent<TextMeshProUGUI>();
            object->SetActive(false);
            return object;
        };
        effects->errorPanel = panel("error");
        effects->infoPanel = panel("info");
        // The true argument makes the search include inactive objects. The panels are already
        // switched off here, so without it no text would be found.
        effects->errorText = effects->errorPanel->GetComponentInChildren<TextMeshProUGUI>(true);
        effects->infoText = effects->infoPanel->GetComponentInChildren<TextMeshProUGUI>(true);
        // RunTo measures from here. Its 1e-6 margin keeps the rounding of summed 0.1 s frames from
        // adding one frame too many.
        start_ = Time::timeAsDouble;
    }
    // Runs frames of kFrame until `seconds` after the fixture was made.
    void RunTo(double seconds) {
        while (Time::timeAsDouble - start_ < seconds - 1e-6) Step(kFrame);
    }
    bool ErrorShown() const { return effects->errorPanel->activeSelf(); }
    bool InfoShown() const { return effects->infoPanel->activeSelf(); }

    UiEffects* effects = nullptr;
    double start_ = 0;
};

TEST_F(Toasts, AnErrorToastShowsInTheErrorPanelAndHidesAfterItsTime) {
    effects->infoPanel->SetActive(true);
    effects->infoText->SetText("older");
    effects->ShowToast("Could not reach the server", true, 5);
    EXPECT_TRUE(ErrorShown());
    EXPECT_FALSE(InfoShown());
    EXPECT_EQ(effects->errorText->text(), "Could not reach the server");
    EXPECT_EQ(effects->infoText->text(), "older");  // the unused panel keeps its text
    EXPECT_TRUE(effects->toastHideRoutine);
    RunTo(4.9);
    EXPECT_TRUE(ErrorShown());
    RunTo(5.1);
    EXPECT_FALSE(ErrorShown());
    EXPECT_FALSE(effects->toastHideRoutine);
}

TEST_F(Toasts, ASecondToastReplacesTheTextAndRestartsTheTime) {
    effects->ShowToast("first", true, 5);
    RunTo(2);
    // The first toast would hide at 5 s, the second, shown at 2 s, at 7 s. Being visible at 6.9 s
    // shows that the first hide routine was stopped.
    effects->ShowToast("second", true, 5);
    EXPECT_EQ(effects->errorText->text(), "second");
    RunTo(6.9);
    EXPECT_TRUE(ErrorShown());
    RunTo(7.1);
    EXPECT_FALSE(ErrorShown());
}

TEST_F(Toasts, AnInformationToastHidesTheErrorPanelAtOnce) {
    effects->ShowToast("refused", true, 5);
    RunTo(1);
    effects->ShowToast("saved", false, 5);
    EXPECT_FALSE(ErrorShown());
    EXPECT_TRUE(InfoShown());
    EXPECT_EQ(effects->infoText->text(), "saved");
    RunTo(5.9);
    EXPECT_TRUE(InfoShown());
    RunTo(6.1);
    EXPECT_FALSE(InfoShown());
    // The next toast after a hidden one has nothing to stop and still runs its full time.
    effects->ShowToast("again", false, 1);
    // The clock stands at about 6.1 s, so this 1 s toast hides at about 7.1 s, between the two
    // checks.
    RunTo(7);
    EXPECT_TRUE(InfoShown());
    RunTo(7.2);
    EXPECT_FALSE(InfoShown());
}

TEST_F(Toasts, TheHideStepHidesBothPanels) {
    effects->ShowToast("note", false, 1);
    effects->errorPanel->SetActive(true);  // shown by something else meanwhile
    RunTo(1.1);
    EXPECT_FALSE(ErrorShown());
    EXPECT_FALSE(InfoShown());
}

TEST_F(Toasts, AZeroSecondToastIsShownForOneFrame) {
    // A negative time behaves like zero: visible right after the call, gone one frame later.
    for (float seconds : {0.0f, -1.0f}) {
        effects->ShowToast("blink", true, seconds);
        EXPECT_TRUE(ErrorShown());
        Step(kFrame);
        EXPECT_FALSE(ErrorShown());
    }
}

TEST_F(Toasts, APausedGameKeepsItsToastUntilTimeRunsAgain) {
    effects->ShowToast("paused", true, 2);
    Time::timeScale = 0;
    // RunFor replaces RunTo here, because RunTo waits on the scaled clock, which stands still at a
    // time scale of 0. The 10 s spent paused take nothing off the toast's 2 s.
    runtime->RunFor(10, kFrame);
    EXPECT_TRUE(ErrorShown());
    Time::timeScale = 1;
    runtime->RunFor(2.1, kFrame);
    EXPECT_FALSE(ErrorShown());
}

TEST_F(Toasts, TextIsShownAsWrittenNeverAsMarkupAndLongTextIsCut) {
    effects->errorText->SetRichText(true);
    effects->ShowToast("<color=red>Mallory</color> <size=200>wins", true, 5);
    EXPECT_FALSE(effects->errorText->richText());
    EXPECT_EQ(effects->errorText->text(), "<color=red>Mallory</color> <size=200>wins");

    // One byte of room is left, so the two-byte letter would end one byte past kToastMaxBytes. A
    // plain byte cut would keep half of it and leave invalid UTF-8.
    std::string longText(texts::kToastMaxBytes - 1, 'a');
    longText += "\xC3\xA9tail";  // a two-byte letter across the limit is left out whole
    effects->ShowToast(longText, false, 5);
    EXPECT_EQ(effects->infoText->text(), std::string(texts::kToastMaxBytes - 1, 'a'));
    effects->ShowToast("", false, 5);
    EXPECT_EQ(effects->infoText->text(), "");
    EXPECT_TRUE(InfoShown());
}

TEST_F(Toasts, AMissingPanelOrTextShowsNothingAndKeepsTheCurrentToast) {
    effects->ShowToast("kept", false, 3);
    // Without its text the error toast is refused before the running one is touched, so the info
    // toast still hides at its own 3 s.
    effects->errorText = nullptr;
    effects->ShowToast("lost", true, 5);
    EXPECT_TRUE(log.Contains(FormatText(texts::kToastNoPanel, {texts::kToastErrorKind})));
    EXPECT_FALSE(ErrorShown());
    EXPECT_TRUE(InfoShown());
    RunTo(3.1);
    EXPECT_FALSE(InfoShown());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Toasts, TheFactoryMakesAHideRoutineWithoutStartingIt) {
    effects->errorPanel->SetActive(true);
    Routine routine = effects->CreateToastHideRoutine(0.5f);
    RunTo(1);
    EXPECT_TRUE(ErrorShown());
    // The routine's 0.5 s count from this start at 1 s and not from its creation, so the hide
    // falls at 1.5 s.
    effects->StartCoroutine(std::move(routine));
    RunTo(1.6);
    EXPECT_FALSE(ErrorShown());
}

class ToastsInTheEntryScene : public testing_support::EngineTest {
protected:
    ToastsInTheEntryScene() {
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
        SceneManager::LoadScene(0);
        SceneManager::FlushPendingLoad();
        Steps(3);
    }
};

TEST_F(ToastsInTheEntryScene, BothPanelsAreWiredHiddenAndShowTextAsWritten) {
    UiEffects* effects = UiEffects::Instance();
    ASSERT_NE(effects, nullptr);
    ASSERT_TRUE(effects->errorPanel && effects->infoPanel && effects->errorText && effects->infoText);
    EXPECT_FALSE(effects->errorPanel->activeSelf());
    EXPECT_FALSE(effects->infoPanel->activeSelf());
    EXPECT_FALSE(effects->errorText->richText());
    EXPECT_FALSE(effects->infoText->richText());
    effects->ShowToast("<b>hi</b>", false, 5);
    // activeInHierarchy also needs the panel's parents to be active, which activeSelf would not
    // show.
    EXPECT_TRUE(effects->infoPanel->activeInHierarchy());
    EXPECT_EQ(effects->infoText->displayText(), "<b>hi</b>");
    runtime->RunFor(5.1, 0.1);
    EXPECT_FALSE(effects->infoPanel->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace

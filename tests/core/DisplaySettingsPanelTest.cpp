// The display settings on the headless screen: frame pacing at wake, the stored choices applied at start,
// the two dropdowns, F11, the option row, the phones' own resolution, the width scaler and the dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "core/DisplaySettingsPanel.h"
#include "core/WidthScaler.h"
#include "engine/input/InputFeed.h"
#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "engine/serial/ObjectFile.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"
#include "support/EntrySceneFixture.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::core_texts;

namespace {

// Preferences, platform and target frame rate are static state that outlives a single test. The
// fixture therefore clears the preferences before and after each test and puts the other two back
// at the end, so a phone platform or a stored mode from one test cannot leak into the next.
class DisplaySettings : public testing_support::EngineTest {
protected:
    DisplaySettings() { PlayerPrefs::DeleteAll(); }
    ~DisplaySettings() override {
        Application::SetPlatform(RuntimePlatform::LinuxPlayer);
        Application::targetFrameRate = -1;
        PlayerPrefs::DeleteAll();
    }
    // A panel with its two dropdowns and a row of three option buttons, each with a marker.
    DisplaySettingsPanel* MakePanel() {
        GameObject* root = GameObject::CreateUI("Display");
        // The root stays inactive while it is being built, so the panel wakes only at
        // SetActive(true) below, with its dropdowns, images and markers already assigned. On an
        // active root it would wake with empty fields.
        root->SetActive(false);
        auto* panel = root->AddComponent<DisplaySettingsPanel>();
        // The number of options matters to the tests: a dropdown clamps its value to them, so a
        // stored resolution of 2 shows as 1 in the two-option list.
        auto dropdown = [root](const char* name, int options) {
            auto* field = GameObject::CreateUI(name, root->transform())->AddComponent<TMP_Dropdown>();
            std::vector<std::string> labels;
            for (int i = 0; i < options; ++i) labels.push_back("option " + std::to_string(i));
            field->AddOptions(labels);
            return field;
        };
        panel->resolutionDropdown = dropdown("Resolution", 2);
        panel->screenModeDropdown = dropdown("Mode", 3);
        panel->normalColour = Color(1, 1, 1, 1);
        panel->selectedColour = Color(1, 0.8f, 0, 1);
        for (int i = 0; i < 3; ++i) {
            GameObject* option = GameObject::CreateUI("Option" + std::to_string(i), root->transform());
            panel->optionImages.emplace_back(option->AddComponent<Image>());
            panel->optionMarkers.emplace_back(GameObject::CreateUI("Marker", option->transform()));
        }
        root->SetActive(true);
        return panel;
    }
    // Writes the three choices as raw integers without checking them, which lets tests store
    // values out of range. Call it before the panel's first Step, because that is when the stored
    // choices are read and applied.
    static void Stored(int resolution, int mode, int quality) {
        PlayerPrefs::SetInt(texts::kResolutionKey, resolution);
        PlayerPrefs::SetInt(texts::kScreenModeKey, mode);
        PlayerPrefs::SetInt(texts::kQualityKey, quality);
    }
};

// Pacing is decided while MakePanel activates the root, so the results are checked without a Step.
TEST_F(DisplaySettings, HighFramePacingNeedsBothMemoryAndAFastDisplay) {
    struct Case {
        int memoryMb;
        unsigned hz;
        int frameRate;
    };
    // The pairs sit on both sides of each limit. Memory must be above 6000 MB (6000 gives 60, 6001
    // gives 120) and the display must reach 120 Hz (119 gives 60, 120 gives 120). Failing either
    // one gives 60.
    for (const Case& c : {Case{8192, 144, 120}, Case{8192, 60, 60}, Case{4096, 144, 60}, Case{6000, 120, 60},
                          Case{6001, 120, 120}, Case{8192, 119, 60}}) {
        SystemInfo::SetSystemMemorySize(c.memoryMb);
        Screen::SetResolution(1920, 1080, FullScreenMode::Windowed, {c.hz, 1});
        // Start from a non-zero count, so that the 0 expected below proves the panel wrote it.
        // With vertical sync on, the target frame rate would not be what paces the frames.
        QualitySettings::vSyncCount = 1;
        MakePanel();
        EXPECT_EQ(Application::targetFrameRate, c.frameRate) << c.memoryMb << " MB, " << c.hz << " Hz";
        EXPECT_EQ(QualitySettings::vSyncCount, 0);
    }
}

// Follows each stored triple through the first Step to the screen, the quality level, the panel's
// own field, the store and the dropdowns, which must all agree afterwards.
TEST_F(DisplaySettings, StartAppliesTheStoredChoicesAndShowsThemInTheDropdowns) {
    struct Case {
        int resolution, mode, quality;
        int width, height;
        FullScreenMode shown;
        int keptMode;
    };
    // Resolution 1 means 1280x720, while 0 and 2 both end at 1920x1080. Modes 0, 1 and 2 are
    // windowed, exclusive full screen and full-screen window.
    const Case cases[] = {
        {0, 0, 2, 1920, 1080, FullScreenMode::Windowed, 0},
        {1, 1, 4, 1280, 720, FullScreenMode::ExclusiveFullScreen, 1},
        {2, 2, 0, 1920, 1080, FullScreenMode::FullScreenWindow, 2},
        {1, 7, 1, 1280, 720, FullScreenMode::Windowed, 0},  // a stored mode out of range: windowed, stored as 0
    };
    for (const Case& c : cases) {
        // The trace number packs both indices, so resolution 1 with mode 7 is reported as 107.
        SCOPED_TRACE(c.resolution * 100 + c.mode);
        Stored(c.resolution, c.mode, c.quality);
        DisplaySettingsPanel* panel = MakePanel();
        Step();
        EXPECT_EQ(Screen::width(), c.width);
        EXPECT_EQ(Screen::height(), c.height);
        EXPECT_EQ(Screen::fullScreenMode(), c.shown);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.quality);
        EXPECT_EQ(panel->screenMode, c.keptMode);
        EXPECT_EQ(PlayerPrefs::GetInt(texts::kScreenModeKey), c.keptMode);
        EXPECT_EQ(panel->screenModeDropdown->value(), c.keptMode);
        EXPECT_EQ(panel->resolutionDropdown->value(), std::min(c.resolution, 1));  // clamped to its options
        // Destroy the panel at once, so that the next case is applied by its own panel alone.
        Object::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(DisplaySettings, NothingStoredGivesFullHdWindowedAtMediumQuality) {
    // Begin with a size and mode that differ from the defaults, so the values checked below cannot
    // simply be left over from before the panel started.
    Screen::SetResolution(1600, 900, FullScreenMode::ExclusiveFullScreen);
    MakePanel();
    Step();
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::Windowed);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), DisplaySettingsPanel::kDefaultQuality);
    // The fallback of -1 tells a missing key from a stored default: the check passes only if
    // starting with an empty store also wrote the default quality.
    EXPECT_EQ(PlayerPrefs::GetInt(texts::kQualityKey, -1), DisplaySettingsPanel::kDefaultQuality);
}

// Windowed is the starting mode but not part of the cycle: the first press leads to mode 1, the
// second to 2 and the third back to 1, which is why 1 is what the store holds at the end.
TEST_F(DisplaySettings, F11SwitchesBetweenTheTwoFullScreenModesAndSaves) {
    DisplaySettingsPanel* panel = MakePanel();
    Step();
    for (FullScreenMode expected : {FullScreenMode::ExclusiveFullScreen, FullScreenMode::FullScreenWindow,
                                    FullScreenMode::ExclusiveFullScreen}) {
        InputFeed::KeyDown(Key::F11);
        Step();
        // Release the key and run a frame before the next round, so that the next KeyDown counts
        // as a new press and not as a key still held.
        InputFeed::KeyUp(Key::F11);
        Step();
        EXPECT_EQ(Screen::fullScreenMode(), expected);
        EXPECT_EQ(panel->screenModeDropdown->value(), panel->screenMode);
    }
    EXPECT_EQ(PlayerPrefs::GetInt(texts::kScreenModeKey), 1);
    EXPECT_TRUE(log.Contains(FormatText(texts::kFullScreenToggled, {"1"})));
}

// Setting a dropdown only records a choice; ApplyFromDropdowns reads both values, changes the
// screen and stores them.
TEST_F(DisplaySettings, TheDropdownsApplyWhenAskedAndTheStoreIsSaved) {
    DisplaySettingsPanel* panel = MakePanel();
    Step();
    panel->resolutionDropdown->SetValue(1);
    panel->screenModeDropdown->SetValue(2);
    EXPECT_EQ(Screen::width(), 1920);  // a choice alone changes nothing
    panel->ApplyFromDropdowns();
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::FullScreenWindow);
    EXPECT_EQ(PlayerPrefs::GetInt(texts::kResolutionKey), 1);
    EXPECT_TRUE(log.Contains(texts::kDisplayApplied));

    // Both references are optional for the panel. With neither set, applying and syncing must
    // leave the 1280 from the earlier apply in place.
    panel->resolutionDropdown = nullptr;
    panel->screenModeDropdown = nullptr;
    panel->ApplyFromDropdowns();  // missing dropdowns are skipped
    panel->SyncDropdowns();
    EXPECT_EQ(Screen::width(), 1280);
}

// Phones keep their own resolution in a full-screen window and store neither choice; the Windows editor keeps
// its resolution but takes and stores the mode.
TEST_F(DisplaySettings, PhonesAndTheEditorKeepTheirOwnResolution) {
    // The third field is the mode expected after SetScreenMode(1): phones end in the full-screen
    // window whatever was asked, while the editor really switches to exclusive full screen.
    struct Case {
        RuntimePlatform platform;
        FullScreenMode modeAfterAskingForOne;
        bool storesMode;
    };
    for (const Case& c : {Case{RuntimePlatform::Android, FullScreenMode::FullScreenWindow, false},
                          Case{RuntimePlatform::IPhonePlayer, FullScreenMode::FullScreenWindow, false},
                          Case{RuntimePlatform::WindowsEditor, FullScreenMode::ExclusiveFullScreen, true}}) {
        SCOPED_TRACE(PlatformName(c.platform));
        // Clear the store on each round, since the HasKey checks below must see only what this
        // platform's panel wrote. The editor round leaves a mode key behind.
        PlayerPrefs::DeleteAll();
        Application::SetPlatform(c.platform);
        // A width of 2400 matches neither 1920 nor 1280, so any resolution the panel applied would
        // show. The windowed mode likewise differs from what all three platforms must end with.
        Screen::SetResolution(2400, 1080, FullScreenMode::Windowed);
        DisplaySettingsPanel* panel = MakePanel();
        Step();
        panel->SetResolution(1);
        panel->SetScreenMode(1);
        EXPECT_EQ(Screen::width(), 2400);
        EXPECT_EQ(Screen::fullScreenMode(), c.modeAfterAskingForOne);
        EXPECT_FALSE(PlayerPrefs::HasKey(texts::kResolutionKey));
        EXPECT_EQ(PlayerPrefs::HasKey(texts::kScreenModeKey), c.storesMode);
        Object::DestroyImmediate(panel->gameObject());
    }
}

// The third option and its marker exist only for the Windows player; elsewhere the panel hides
// them when it starts.
TEST_F(DisplaySettings, TheOptionRowHighlightsOneAndHidesTheThirdOffTheWindowsPlayer) {
    DisplaySettingsPanel* panel = MakePanel();
    Step();
    EXPECT_FALSE(panel->optionImages[2]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->optionMarkers[2]->activeSelf());
    // Highlighting must handle the whole row and not just the chosen entry: option 1 gets the
    // selected colour, scale 1.1 and its marker, while 0 and 2 get the normal colour, scale 1 and
    // no marker.
    panel->HighlightOption(1);
    for (int i = 0; i < 3; ++i) {
        const bool chosen = i == 1;
        EXPECT_EQ(panel->optionImages[i]->color(), chosen ? panel->selectedColour : panel->normalColour);
        EXPECT_FLOAT_EQ(panel->optionImages[i]->transform()->localScale().x, chosen ? 1.1f : 1.0f);
        EXPECT_EQ(panel->optionMarkers[i]->activeSelf(), chosen);
    }

    // Switch the platform before building a second panel, because the row is set up for the
    // platform the panel starts on.
    Application::SetPlatform(RuntimePlatform::WindowsPlayer);
    DisplaySettingsPanel* windows = MakePanel();
    Step();
    EXPECT_TRUE(windows->optionImages[2]->gameObject()->activeSelf());
}

// A level such as 99 is neither applied nor clamped. The panel stays at its default, logs the
// refusal and leaves the stored 99 alone.
TEST_F(DisplaySettings, AQualityLevelTheEngineLacksIsRefusedAndTheOldOneKept) {
    Stored(0, 0, 99);
    DisplaySettingsPanel* panel = MakePanel();
    Step();
    EXPECT_EQ(panel->qualityLevel, DisplaySettingsPanel::kDefaultQuality);
    EXPECT_EQ(PlayerPrefs::GetInt(texts::kQualityKey), 99);  // not overwritten: only read
    EXPECT_TRUE(log.Contains(FormatText(texts::kQualityRefused, {"99", "2"})));
}

TEST_F(DisplaySettings, TheWidthScalerShrinksWideWindowsScreensWithinItsRange) {
    struct Case {
        int width;
        float factor;
    };
    // The factor is the reference width divided by the screen width, held between 0.6 and 0.8. So
    // 1920/2560 gives 0.75 unchanged, 1920/3840 = 0.5 is raised to 0.6, and both 1920/1920 = 1 and
    // 1920/1280 = 1.5 are lowered to 0.8.
    for (const Case& c : {Case{2560, 0.75f}, Case{1920, 0.8f}, Case{3840, 0.6f}, Case{1280, 0.8f}})
        EXPECT_FLOAT_EQ(WidthScaler::FactorFor(c.width, 1920, 0.6f, 0.8f), c.factor) << c.width;

    auto* scaler = GameObject::Create("Scaler")->AddComponent<WidthScaler>();
    Transform* target = GameObject::Create("Wide")->transform();
    scaler->targets.emplace_back(target);
    Screen::SetResolution(2560, 1440, FullScreenMode::Windowed);
    Step();
    EXPECT_FLOAT_EQ(target->localScale().x, 1);  // not the Windows player
    // The scaler looks at the platform and the width again as frames run, so the same object
    // starts scaling one Step after the switch and follows the later change to 3840.
    Application::SetPlatform(RuntimePlatform::WindowsPlayer);
    Step();
    EXPECT_EQ(target->localScale(), Vector3(0.75f, 0.75f, 0.75f));
    Screen::SetResolution(3840, 2160, FullScreenMode::Windowed);
    Step();
    EXPECT_FLOAT_EQ(target->localScale().x, 0.6f);
}

TEST_F(DisplaySettings, TheDumpShowsWhatWouldReachTheWindow) {
    Stored(1, 2, 4);
    MakePanel();
    // The stored choices reach the screen only when the panel starts, so run a frame before taking
    // the dump.
    Step();
    Json dump = Parse(HierarchyDumpText());
    const Json& display = dump["display"];
    EXPECT_EQ(display["width"], 1280);
    EXPECT_EQ(display["height"], 720);
    EXPECT_EQ(display["fullScreenMode"], "FullScreenWindow");
    EXPECT_EQ(display["qualityLevel"], 4);
    EXPECT_EQ(display["vSyncCount"], 0);
    // The rate depends on memory size and refresh rate, which this test does not set, so it is
    // compared with the live value and not a fixed number.
    EXPECT_EQ(display["targetFrameRate"], Application::targetFrameRate);
}

}  // namespace

namespace {

// Runs the panel as it is wired in the shipped scene, where the tests above build one by hand.
class DisplaySettingsScene : public testing_support::EngineTest {
protected:
    DisplaySettingsScene() { PlayerPrefs::DeleteAll(); }
    ~DisplaySettingsScene() override {
        Application::targetFrameRate = -1;
        PlayerPrefs::DeleteAll();
    }
};

TEST_F(DisplaySettingsScene, TheShippedPanelAppliesTheStoreAtStartAndItsOptionButtonsSwitchTheMode) {
    // Store the resolution before the scene loads, since the panel reads the store when it starts.
    PlayerPrefs::SetInt(texts::kResolutionKey, 1);
    testing_support::LoadEntryScene();
    Steps(2);
    auto* panel = FindObjectOfType<DisplaySettingsPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->resolutionDropdown && panel->screenModeDropdown);
    ASSERT_EQ(panel->optionImages.size(), 3u);
    ASSERT_EQ(panel->optionMarkers.size(), 3u);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(panel->resolutionDropdown->value(), 1);
    EXPECT_TRUE(Application::targetFrameRate == 60 || Application::targetFrameRate == 120);

    // The sign-in panel's button opens the screen; its option buttons switch the mode and mark the choice.
    GameObject* screen = panel->optionImages[1]->transform()->parent()->gameObject();
    // The settings were already applied above although this screen is still closed, so applying
    // them must not depend on the player opening it.
    EXPECT_FALSE(screen->activeSelf());
    Transform* opener = GameObject::Find("Canvas")->transform()->FindPath("Entry/SignIn/DisplayButton");
    ASSERT_NE(opener, nullptr);
    opener->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(screen->activeSelf());
    // One click has to do two things: switch to mode 1 and move the marker to option 1, away from
    // option 0.
    panel->optionImages[1]->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::ExclusiveFullScreen);
    EXPECT_TRUE(panel->optionMarkers[1]->activeSelf());
    EXPECT_FALSE(panel->optionMarkers[0]->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace

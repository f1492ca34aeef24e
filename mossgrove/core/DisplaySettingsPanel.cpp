/*
 * Turns the numbers kept in PlayerPrefs into engine display settings and writes changed choices
 * back. At start the stored values run through SetResolution, SetScreenMode and SetQuality; each
 * applies its value, remembers it in a member and stores it, and only then are the dropdowns set
 * from those members. F11, the dropdowns and the scene-wired mode buttons go through the same
 * setters, so the members remain the source that the toggle and the dropdowns read. On phones the
 * resolution and mode setters return before touching member or store.
 */
#include "core/DisplaySettingsPanel.h"

#include <string>

#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "engine/input/Keyboard.h"
#include "engine/object/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Screen.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"

namespace mossgrove {

namespace texts = core_texts;
using engine::RuntimePlatform;

namespace {

constexpr float kChosenScale = 1.1f;
// Zero-based index into both option lists, so a list needs at least three entries before this one
// may be read.
constexpr int kWindowsOnlyOption = 2;

bool IsPhone() {
    RuntimePlatform platform = engine::Application::platform();
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

engine::FullScreenMode ModeOf(int mode) {
    switch (mode) {
        case 1: return engine::FullScreenMode::ExclusiveFullScreen;
        case 2: return engine::FullScreenMode::FullScreenWindow;
        default: return engine::FullScreenMode::Windowed;
    }
}

}  // namespace

void DisplaySettingsPanel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("qualityLevel", &DisplaySettingsPanel::qualityLevel)
        .Field("screenMode", &DisplaySettingsPanel::screenMode)
        .Field("resolutionIndex", &DisplaySettingsPanel::resolutionIndex)
        .Field("resolutionDropdown", &DisplaySettingsPanel::resolutionDropdown)
        .Field("screenModeDropdown", &DisplaySettingsPanel::screenModeDropdown)
        .Field("normalColour", &DisplaySettingsPanel::normalColour)
        .Field("selectedColour", &DisplaySettingsPanel::selectedColour)
        .Field("optionImages", &DisplaySettingsPanel::optionImages)
        .Field("optionMarkers", &DisplaySettingsPanel::optionMarkers)
        .Method("LoadAndApply", &DisplaySettingsPanel::LoadAndApply)
        .Method("ToggleFullScreen", &DisplaySettingsPanel::ToggleFullScreen)
        .Method("ApplyFromDropdowns", &DisplaySettingsPanel::ApplyFromDropdowns)
        .Method("HighlightOption0", &DisplaySettingsPanel::HighlightOptionAt<0>)
        .Method("HighlightOption1", &DisplaySettingsPanel::HighlightOptionAt<1>)
        .Method("HighlightOption2", &DisplaySettingsPanel::HighlightOptionAt<2>)
        .Method("SetScreenMode0", &DisplaySettingsPanel::SetScreenModeAt<0>)
        .Method("SetScreenMode1", &DisplaySettingsPanel::SetScreenModeAt<1>)
        .Method("SetScreenMode2", &DisplaySettingsPanel::SetScreenModeAt<2>);
}

bool DisplaySettingsPanel::IsHighRefreshRate() {
    return engine::Screen::currentResolution().refreshRateRatio.value() >= kHighRefreshHz;
}

// Both conditions must hold, and the memory test is strict: 8192 MB with a 144 Hz display gives
// 120, while exactly 6000 MB, or 8192 MB with a 60 Hz display, gives 60.
void DisplaySettingsPanel::Awake() {
    engine::QualitySettings::vSyncCount = 0;
    const bool high = engine::SystemInfo::systemMemorySize() > kHighFrameRateMemoryMb && IsHighRefreshRate();
    engine::Application::targetFrameRate = high ? kHighFrameRate : kFrameRate;
}

void DisplaySettingsPanel::Start() {
    LoadAndApply();
    // Must follow LoadAndApply, because it copies the members which that call has just filled;
    // before it they would still hold their defaults.
    SyncDropdowns();
    if (engine::Application::platform() == RuntimePlatform::WindowsPlayer) return;
    if (optionImages.size() > kWindowsOnlyOption && optionImages[kWindowsOnlyOption])
        optionImages[kWindowsOnlyOption]->gameObject()->SetActive(false);
    if (optionMarkers.size() > kWindowsOnlyOption && optionMarkers[kWindowsOnlyOption])
        optionMarkers[kWindowsOnlyOption]->SetActive(false);
}

void DisplaySettingsPanel::Update() {
    // The current keyboard can be null, in which case the shortcut does nothing.
    if (engine::Keyboard* keyboard = engine::Keyboard::current())
        if (keyboard->f11Key().wasPressedThisFrame()) ToggleFullScreen();
}

void DisplaySettingsPanel::LoadAndApply() {
    // Resolution goes first and is applied in whatever full-screen mode is in force at that
    // moment; the stored mode is then set on top of it.
    SetResolution(engine::PlayerPrefs::GetInt(texts::kResolutionKey, 0));
    SetScreenMode(engine::PlayerPrefs::GetInt(texts::kScreenModeKey, 0));
    SetQuality(engine::PlayerPrefs::GetInt(texts::kQualityKey, kDefaultQuality));
}

void DisplaySettingsPanel::SetQuality(int level) {
    // A level the engine does not have (an old or edited store) would be refused at every start; keep ours.
    const int levels = static_cast<int>(engine::QualitySettings::names().size());
    // With six quality names, levels 0 to 5 pass and 6 is refused. A refusal leaves the engine,
    // qualityLevel and the stored value as they were.
    if (level < 0 || level >= levels) {
        engine::Log::Warning(
            FormatText(texts::kQualityRefused, {std::to_string(level), std::to_string(qualityLevel)}), this);
        return;
    }
    engine::QualitySettings::SetQualityLevel(level);
    qualityLevel = level;
    engine::PlayerPrefs::SetInt(texts::kQualityKey, level);
    engine::Log::Info(FormatText(texts::kQualitySet, {std::to_string(level)}), this);
}

void DisplaySettingsPanel::SetResolution(int index) {
    const RuntimePlatform platform = engine::Application::platform();
    engine::Log::Info(FormatText(texts::kResolutionFor, {engine::PlatformName(platform)}), this);
    // Returns before resolutionIndex is assigned, so the index passed in is dropped and
    // SyncDropdowns goes on showing the earlier one.
    if (IsPhone() || platform == RuntimePlatform::WindowsEditor) {
        const engine::Resolution native = engine::Screen::currentResolution();
        engine::Log::Info(
            FormatText(texts::kResolutionNative, {std::to_string(native.width), std::to_string(native.height)}),
            this);
        engine::Screen::SetResolution(native.width, native.height, engine::FullScreenMode::FullScreenWindow);
        return;
    }
    // The index is kept and stored unchanged, even one that merely falls back to the larger size:
    // 7 gives 1920 x 1080 and is stored as 7.
    resolutionIndex = index;
    const bool small = index == 1;
    engine::Screen::SetResolution(small ? 1280 : 1920, small ? 720 : 1080, engine::Screen::fullScreenMode());
    engine::PlayerPrefs::SetInt(texts::kResolutionKey, index);
}

void DisplaySettingsPanel::SetScreenMode(int mode) {
    if (IsPhone()) {
        engine::Screen::SetFullScreenMode(engine::FullScreenMode::FullScreenWindow);
        return;
    }
    // The corrected value is what gets applied and stored, so a stored 5 becomes 0 in PlayerPrefs
    // after the first load.
    screenMode = mode >= 0 && mode <= 2 ? mode : 0;
    engine::Screen::SetFullScreenMode(ModeOf(screenMode));
    engine::PlayerPrefs::SetInt(texts::kScreenModeKey, screenMode);
}

void DisplaySettingsPanel::ToggleFullScreen() {
    // Starting from windowed, repeated presses give 1, 2, 1, 2; toggling never leads back to
    // windowed.
    SetScreenMode(screenMode == 1 ? 2 : 1);
    // Reads the member rather than the requested mode, since on a phone SetScreenMode leaves the
    // member unchanged.
    if (screenModeDropdown) screenModeDropdown->SetValue(screenMode);
    engine::PlayerPrefs::Save();
    engine::Log::Info(FormatText(texts::kFullScreenToggled, {std::to_string(screenMode)}), this);
}

void DisplaySettingsPanel::SyncDropdowns() {
    if (resolutionDropdown) resolutionDropdown->SetValue(resolutionIndex);
    if (screenModeDropdown) screenModeDropdown->SetValue(screenMode);
}

void DisplaySettingsPanel::ApplyFromDropdowns() {
    if (resolutionDropdown) SetResolution(resolutionDropdown->value());
    if (screenModeDropdown) SetScreenMode(screenModeDropdown->value());
    engine::PlayerPrefs::Save();
    engine::Log::Info(texts::kDisplayApplied, this);
}

// Changes appearance only; no setting is applied or stored. An index outside the lists, such as
// -1, returns every image to the normal look and deactivates every marker.
void DisplaySettingsPanel::HighlightOption(int index) {
    for (std::size_t i = 0; i < optionImages.size(); ++i) {
        engine::Graphic* image = optionImages[i].Get();
        if (!image) continue;
        const bool chosen = static_cast<int>(i) == index;
        image->SetColor(chosen ? selectedColour : normalColour);
        const float scale = chosen ? kChosenScale : 1;
        image->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    }
    // Walked separately from the images, so the two lists may differ in length or have empty
    // entries.
    for (std::size_t i = 0; i < optionMarkers.size(); ++i)
        if (optionMarkers[i]) optionMarkers[i]->SetActive(static_cast<int>(i) == index);
}

TERNWICK_COMPONENT(DisplaySettingsPanel)

}  // namespace mossgrove

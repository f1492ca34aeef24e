#pragma once
// The display settings: frame rate, resolution, screen mode and quality level, applied from the player store
// at start, changed through two dropdowns and a row of option buttons, F11 for full screen.
//
//   resolution index 1 -> 1280 x 720, any other -> 1920 x 1080 (in the current full-screen mode)
//   screen mode 0 windowed, 1 exclusive full screen, 2 full-screen window; any other -> windowed, kept as 0
//   F11: mode 1 -> 2, any other -> 1
//   Awake: vSync off; 120 frames a second on a machine over 6000 MB with a display of 120 Hz or more, else 60
//
// Phones (Android, iPhone) keep the display's own resolution in a full-screen window and store neither the
// resolution nor the mode; the Windows editor keeps its resolution too. Only the Windows player offers the
// third option. A missing dropdown is skipped. ApplyFromDropdowns and ToggleFullScreen save the store; the
// other changes are saved with the store's next save.
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class Graphic;
class TMP_Dropdown;
}  // namespace engine

namespace mossgrove {

class DisplaySettingsPanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    static constexpr int kDefaultQuality = 2;
    static constexpr int kHighFrameRate = 120;
    static constexpr int kFrameRate = 60;
    static constexpr int kHighRefreshHz = 120;
    static constexpr int kHighFrameRateMemoryMb = 6000;

    static bool IsHighRefreshRate();
    // The stored choices, applied (also the quality level); a scene-wired action.
    void LoadAndApply();
    void SetQuality(int level);
    void SetResolution(int index);
    void SetScreenMode(int mode);
    void ToggleFullScreen();
    void SyncDropdowns();
    void ApplyFromDropdowns();
    // The chosen option button: selected colour at 1.1 scale, its marker alone active.
    void HighlightOption(int index);

    int qualityLevel = kDefaultQuality;
    int screenMode = 0;
    int resolutionIndex = 0;
    engine::Ref<engine::TMP_Dropdown> resolutionDropdown;
    engine::Ref<engine::TMP_Dropdown> screenModeDropdown;
    engine::Color normalColour{1, 1, 1, 1};
    engine::Color selectedColour{1, 1, 1, 1};
    std::vector<engine::Ref<engine::Graphic>> optionImages;
    std::vector<engine::Ref<engine::GameObject>> optionMarkers;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The scene's option buttons take no argument: one registered method per option.
    template <int I>
    void HighlightOptionAt() {
        HighlightOption(I);
    }
    template <int I>
    void SetScreenModeAt() {
        SetScreenMode(I);
    }
};

}  // namespace mossgrove

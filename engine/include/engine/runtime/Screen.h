#pragma once
// The display as a headless player sees it: a resolution, a full-screen mode and a quality level that code can
// set and read back. Nothing reaches a window; the player's --dump shows the state under "display".
#include <string_view>
#include <vector>

namespace engine {

enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };
std::string_view ToString(FullScreenMode mode);

struct RefreshRate {
    unsigned numerator = 60;
    unsigned denominator = 1;
    double value() const { return denominator ? double(numerator) / denominator : 0.0; }
};

struct Resolution {
    int width = 1920;
    int height = 1080;
    RefreshRate refreshRateRatio;
};

class Screen {
public:
    static int width();
    static int height();
    static Resolution currentResolution();
    static std::vector<Resolution> resolutions();
    static FullScreenMode fullScreenMode();
    static void SetFullScreenMode(FullScreenMode mode);
    static bool fullScreen() { return fullScreenMode() != FullScreenMode::Windowed; }
    static void SetResolution(int width, int height, FullScreenMode mode);
    static void SetResolution(int width, int height, FullScreenMode mode, RefreshRate rate);
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static int sleepTimeout;
    static float dpi() { return 96.0f; }
    static void Reset();  // headless defaults: 1920x1080 at 60 Hz, full-screen window
};

class QualitySettings {
public:
    static int GetQualityLevel();
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static std::vector<const char*> names();
    static int vSyncCount;
    static void Reset();
};

class SystemInfo {
public:
    static int systemMemorySize();  // megabytes of physical memory
    // Tests: the memory the machine reports; 0 reads the machine again.
    static void SetSystemMemorySize(int megabytes);
    static int processorCount();
    static const char* operatingSystem();
};

}  // namespace engine

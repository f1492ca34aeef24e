/*
 * Remembers display and quality values that a program sets and reads back; the code here opens no
 * window and changes no real display. SetResolution and SetQualityLevel refuse values out of range
 * with a warning and keep the old ones. Screen::Reset brings back the defaults for all of it.
 * SystemInfo asks the operating system through sysconf, except for a memory size that has been
 * overridden.
 */
#include "engine/runtime/Screen.h"

#include <unistd.h>

#include "engine/runtime/Log.h"

namespace engine {

namespace {
struct Display {
    Resolution current;
    FullScreenMode mode = FullScreenMode::FullScreenWindow;
    int quality = 3;
};
Display& TheDisplay() {
    static Display display;
    return display;
}
const std::vector<const char*> kQualityNames{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
// 0 means no override, and the real memory size is reported.
int memoryOverride = 0;
}  // namespace

std::string_view ToString(FullScreenMode mode) {
    switch (mode) {
        case FullScreenMode::ExclusiveFullScreen: return "ExclusiveFullScreen";
        case FullScreenMode::FullScreenWindow: return "FullScreenWindow";
        case FullScreenMode::MaximizedWindow: return "MaximizedWindow";
        case FullScreenMode::Windowed: return "Windowed";
    }
    return "Unknown";
}

int Screen::sleepTimeout = Screen::SystemSetting;
int QualitySettings::vSyncCount = 1;

int Screen::width() {
    return TheDisplay().current.width;
}
int Screen::height() {
    return TheDisplay().current.height;
}
Resolution Screen::currentResolution() {
    return TheDisplay().current;
}

std::vector<Resolution> Screen::resolutions() {
    std::vector<Resolution> list;
    // A fixed list; SetResolution accepts other positive sizes too.
    for (auto [w, h] : {std::pair{1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}}) {
        Resolution r;
        r.width = w;
        r.height = h;
        list.push_back(r);
    }
    return list;
}

FullScreenMode Screen::fullScreenMode() {
    return TheDisplay().mode;
}
void Screen::SetFullScreenMode(FullScreenMode mode) {
    TheDisplay().mode = mode;
}

void Screen::SetResolution(int width, int height, FullScreenMode mode) {
    // Keeps the refresh rate set before.
    SetResolution(width, height, mode, TheDisplay().current.refreshRateRatio);
}

void Screen::SetResolution(int width, int height, FullScreenMode mode, RefreshRate rate) {
    // Checked before anything is stored, so a refused call leaves size, rate and mode as they
    // were.
    if (width <= 0 || height <= 0) {
        Log::Warning("Ignoring a screen resolution that is not positive");
        return;
    }
    auto& display = TheDisplay();
    display.current.width = width;
    display.current.height = height;
    display.current.refreshRateRatio = rate;
    display.mode = mode;
}

void Screen::Reset() {
    TheDisplay() = Display{};
    sleepTimeout = SystemSetting;
    memoryOverride = 0;
    // Needed for vSyncCount, which lives outside Display; the quality level is already back at 3.
    QualitySettings::Reset();
}

int QualitySettings::GetQualityLevel() {
    return TheDisplay().quality;
}
void QualitySettings::SetQualityLevel(int level, bool) {
    // Valid levels are 0 to 5, the indexes of kQualityNames.
    if (level < 0 || level >= static_cast<int>(kQualityNames.size())) {
        Log::Warning("Ignoring an unknown quality level: " + std::to_string(level));
        return;
    }
    TheDisplay().quality = level;
}
std::vector<const char*> QualitySettings::names() {
    return kQualityNames;
}
void QualitySettings::Reset() {
    TheDisplay().quality = 3;
    vSyncCount = 1;
}

void SystemInfo::SetSystemMemorySize(int megabytes) {
    // Zero or a negative size removes the override.
    memoryOverride = megabytes > 0 ? megabytes : 0;
}
int SystemInfo::systemMemorySize() {
    if (memoryOverride > 0) return memoryOverride;
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 when a value is unavailable; the caller then sees 0.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Multiplied in 64 bits before dividing: 2,097,152 pages of 4096 bytes give 8192 megabytes.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}
int SystemInfo::processorCount() {
    return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
}
const char* SystemInfo::operatingSystem() {
    return "Linux";
}

}  // namespace engine

#pragma once
// The running application: version, platform, data folders, quitting, opening URLs.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The platform the game runs on. The values are the numbers the game's services know the platforms by (the
// store page and the version check branch on them); the headless player runs as LinuxPlayer unless a test or
// a platform build sets another with Application::SetPlatform.
enum class RuntimePlatform {
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
};
// The platform's name as the web service reads it: the enumerator's own name ("LinuxPlayer", "Android", ...).
std::string_view PlatformName(RuntimePlatform platform);
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    static std::string version();  // the project version
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);  // for tests of platform-dependent paths
    static bool isDebugBuild();
    static bool isPlaying();  // true while a runtime exists

    // The persistent data folder (created on first use); default $XDG_DATA_HOME/ternwick or
    // ~/.local/share/ternwick.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static std::string streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    // Opens a URL in the system browser. The default handler runs xdg-open without a shell, for http and
    // https URLs only; tests install their own handler.
    using UrlHandler = std::function<void(const std::string& url)>;
    static void OpenURL(const std::string& url);
    static void SetUrlHandler(UrlHandler handler);  // empty restores the default

    // Asks the player loop to stop after this frame; quitting callbacks run once, then PlayerPrefs are saved.
    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    static int ExitCode();
    static void AddQuitting(std::function<void()> callback);
    static void RunQuitting();  // the player calls this once on the way out
    static void ResetQuit();    // a new runtime starts fresh

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Frames per second of the real-time loop; -1 means the platform default (60 here).
    static int targetFrameRate;
    static bool runInBackground;
};

}  // namespace engine

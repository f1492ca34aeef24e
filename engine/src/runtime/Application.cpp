/*
 * Holds the process-wide application settings and the quit state, and opens web addresses. The
 * settings live in one static AppState. Quit only records a request, which Runtime::RunRealtime
 * reads before each frame, and a new Runtime clears it through ResetQuit. Platform, paths, URL
 * handler and reachability carry over from one Runtime to the next.
 */
#include "engine/runtime/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

extern char** environ;

namespace engine {

namespace {
struct AppState {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string dataPath;
    std::string streamingPath;
    Application::UrlHandler urlHandler;
    bool quitRequested = false;
    int exitCode = 0;
    std::vector<std::function<void()>> quitting;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};
AppState& State() {
    static AppState state;
    return state;
}

std::string DefaultDataPath() {
    // An empty variable counts as unset: with XDG_DATA_HOME empty and HOME=/srv/a, the folder lies
    // under /srv/a/.local/share. With neither, the temporary directory is used.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/ternwick";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/ternwick";
    return (std::filesystem::temp_directory_path() / "ternwick").string();
}

void OpenWithSystemBrowser(const std::string& url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        Log::Warning("Only http and https addresses are opened in the browser");
        return;
    }
    // The address is one argument of xdg-open: no shell ever reads it.
    std::string program = "xdg-open";
    // The list must end in a null pointer, and posix_spawnp wants char* entries though it does not
    // alter the strings.
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
        Log::Warning("Could not start xdg-open to open a browser");
        return;
    }
    // Reap it in the background so no zombie stays.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}
}  // namespace

// Zero or less makes RunRealtime pace itself at 60 frames a second.
int Application::targetFrameRate = -1;
bool Application::runInBackground = true;

std::string Application::version() {
    return TERNWICK_VERSION;
}
std::string_view PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::WindowsEditor:
            return "WindowsEditor";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
    }
    return "Unknown";
}

RuntimePlatform Application::platform() {
    return State().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}
bool Application::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}
bool Application::isPlaying() {
    return Runtime::Exists();
}

std::string Application::persistentDataPath() {
    auto& state = State();
    if (state.dataPath.empty()) state.dataPath = DefaultDataPath();
    std::error_code error;
    // Runs on every call; an existing folder is no error. On failure the path is still returned,
    // after logging, so callers cannot take the folder's existence for granted.
    std::filesystem::create_directories(state.dataPath, error);
    if (error) Log::Error("Cannot create the data folder " + state.dataPath + ": " + error.message());
    return state.dataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    State().dataPath = std::move(path);
}
std::string Application::streamingAssetsPath() {
    return State().streamingPath;
}
void Application::SetStreamingAssetsPath(std::string path) {
    State().streamingPath = std::move(path);
}

void Application::OpenURL(const std::string& url) {
    auto& state = State();
    // A handler replaces the browser entirely, including its scheme check.
    if (state.urlHandler)
        state.urlHandler(url);
    else
        OpenWithSystemBrowser(url);
}
void Application::SetUrlHandler(UrlHandler handler) {
    State().urlHandler = std::move(handler);
}

void Application::Quit(int exitCode) {
    State().quitRequested = true;
    State().exitCode = exitCode;
}
bool Application::IsQuitRequested() {
    return State().quitRequested;
}
int Application::ExitCode() {
    return State().exitCode;
}
void Application::AddQuitting(std::function<void()> callback) {
    State().quitting.push_back(std::move(callback));
}
void Application::RunQuitting() {
    // Moved out first, so a callback that adds another does not change the list being walked; the
    // added one stays for a later RunQuitting.
    auto callbacks = std::move(State().quitting);
    State().quitting.clear();
    for (auto& callback : callbacks) callback();
}
void Application::ResetQuit() {
    State().quitRequested = false;
    State().exitCode = 0;
    // Since the Runtime constructor calls this, quitting callbacks have to be added after the
    // Runtime is created.
    State().quitting.clear();
}

NetworkReachability Application::internetReachability() {
    return State().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

}  // namespace engine

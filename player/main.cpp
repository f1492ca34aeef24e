// The headless player: loads the shipped assets, runs the frame loop in real time and stops cleanly.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "engine/object/SceneManager.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/ObjectFile.h"
#include "player/Options.h"
#include "player/Replay.h"

namespace {
volatile std::sig_atomic_t stopSignal = 0;
void OnSignal(int) {
    stopSignal = 1;
}
}  // namespace

int main(int argc, char** argv) {
    using namespace engine;
    player::Options options;
    std::string error;
    if (!player::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "ternwick: %s\n%s", error.c_str(), player::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(player::Usage(), stdout);
        return 0;
    }
    // The input replay: a bad script stops the player before it starts.
    std::optional<player::Replay> replay;
    if (!options.replay.empty()) {
        player::ReplayScript script;
        if (!player::LoadReplayScript(options.replay, script, error)) {
            std::fprintf(stderr, "ternwick: %s\n", error.c_str());
            return 2;
        }
        std::optional<std::filesystem::path> dumpFolder;
        if (!options.dump.empty()) dumpFolder = std::filesystem::path(options.dump).parent_path();
        replay.emplace(std::move(script), std::move(dumpFolder), std::cout);
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    // The scene's components read it as they wake; their own address checks still apply.
    if (!options.service.empty()) LaunchSettings::SetServiceAddress(options.service);
    int exitCode = 0;
    {
        Runtime runtime(std::make_unique<RealClock>());
        player::StartServices();
        Log::Info("Ternwick " + Application::version() + " starting");
        if (!AssetProject::Open(options.assets)) return 1;
        SceneManager::LoadScene(0);
        if (!SceneManager::FlushPendingLoad()) {
            // An empty world would run as if all were well; the reason is in the lines above.
            Log::Error("The entry scene '" + SceneManager::GetSceneNameByBuildIndex(0) +
                       "' could not be loaded; the player stops");
            player::StopServices();
            return 1;
        }

        const std::int64_t firstFrame = Time::frameCount;
        runtime.RunRealtime([&] {
            if (stopSignal) return true;
            if (replay && replay->Advance() != player::Replay::State::Running) return true;
            if (options.frames >= 0 && Time::frameCount - firstFrame >= options.frames) return true;
            return options.seconds >= 0 && Time::unscaledTimeAsDouble >= options.seconds;
        });
        exitCode = Application::ExitCode();
        if (replay && exitCode == 0) exitCode = replay->ReportStopped();
        Application::RunQuitting();
        player::StopServices();
        if (!options.dump.empty()) {
            std::ofstream out(options.dump);
            out << HierarchyDumpText() << '\n';
            if (!out) Log::Error("Cannot write the hierarchy dump to " + options.dump);
        }
        Log::Info("Ternwick stopped after " + std::to_string(Time::frameCount) + " frames");
    }
    return exitCode;
}

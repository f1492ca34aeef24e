// The shipped game at rest: the assets opened and the entry scene loaded as the player does it, then frames
// stepped with no input. Reports CPU and heap allocations per idle frame, beside the same frame with every
// layout tree laid out again (what each frame cost while the layout pass ran regardless of changes).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Report.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/serial/AssetProject.h"
#include "engine/src/ui/UiService.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Player {
    std::filesystem::path dataDir;
    std::unique_ptr<Runtime> runtime;

    Player() {
        char pattern[] = "/tmp/ternwick-idle-XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        dataDir = pattern;
        Application::SetPersistentDataPath(dataDir.string());
        runtime = std::make_unique<Runtime>(std::make_unique<ManualClock>());
        PlayerPrefs::Open(Application::persistentDataPath());
        if (!AssetProject::Open(TERNWICK_ASSETS_DIR)) std::abort();
        SceneManager::LoadScene(0);
        SceneManager::FlushPendingLoad();
        for (int i = 0; i < 600; ++i) runtime->Step(kFrame);  // past start-up work and first-use growth
    }
    ~Player() {
        PlayerPrefs::Close();
        runtime.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
};

void Measure(benchmark::State& state, bool relayoutAll) {
    Player player;
    const long long before = bench_support::allocations.load();
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (relayoutAll) UiService::Get().MarkAllLayoutsDirty();
        player.runtime->Step(kFrame);
        ++frames;
    }
    const long long made = bench_support::allocations.load() - before;
    state.counters["allocs_per_frame"] = frames ? double(made) / double(frames) : 0.0;
}

void BM_IdleFrame(benchmark::State& state) {
    Measure(state, false);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameRelayoutAll(benchmark::State& state) {
    Measure(state, true);
}
BENCHMARK(BM_IdleFrameRelayoutAll)->Unit(benchmark::kMicrosecond);

std::string Ratios(const bench_support::Results& results) {
    return "ratios: " + bench_support::CpuRatio(results, "idle frame/relayout-all frame", "BM_IdleFrame",
                                                "BM_IdleFrameRelayoutAll");
}

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithLastLine(argc, argv, Ratios);
}

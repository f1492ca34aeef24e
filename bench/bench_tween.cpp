// The tween kit with 64,000 float tweens: the cost of creating them, of one frame updating them all, the heap
// allocations of a steady-state frame, and as the floor a bare loop doing the same ease math on 64,000
// floats.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/DOTween.h"

using namespace engine;

namespace {

constexpr int kTweens = 64000;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kLongDuration = 10000.0f;  // no tween completes while the benchmark runs

struct Kit {
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>(std::make_unique<ManualClock>());
    std::vector<float> values = std::vector<float>(kTweens, 0.0f);

    void StartAll() {
        for (float& value : values) {
            float* v = &value;
            DOTween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, kLongDuration);
        }
    }
};

void BM_CreateFloatTweens(benchmark::State& state) {
    Kit kit;
    kit.StartAll();  // grow the pool once, as a game does in its first busy frame
    DOTween::KillAll();
    long long allocations = 0;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        const long long before = bench_support::allocations.load();
        kit.StartAll();
        allocations += bench_support::allocations.load() - before;
        ++rounds;
        state.PauseTiming();
        DOTween::KillAll();
        state.ResumeTiming();
    }
    state.counters["allocs_per_tween"] = rounds ? double(allocations) / double(rounds) / kTweens : 0.0;
}
BENCHMARK(BM_CreateFloatTweens)->Unit(benchmark::kMillisecond);

void BM_UpdateFloatTweens(benchmark::State& state) {
    Kit kit;
    kit.StartAll();
    for (int i = 0; i < 120; ++i) kit.runtime->Step(kFrame);  // past the first frame's captures
    const long long before = bench_support::allocations.load();
    std::int64_t frames = 0;
    for (auto _ : state) {
        kit.runtime->Step(kFrame);
        ++frames;
    }
    const long long made = bench_support::allocations.load() - before;
    state.counters["allocs_per_frame"] = frames ? double(made) / double(frames) : 0.0;
    state.counters["tweens"] = DOTween::TotalPlayingTweens();
    benchmark::DoNotOptimize(kit.values.data());
}
BENCHMARK(BM_UpdateFloatTweens)->Unit(benchmark::kMicrosecond);

// What each tween does per frame, with nothing around it: advance time, ease (the ease read per element, as a
// kit must), interpolate, store.
void BM_BareEaseLoop(benchmark::State& state) {
    std::vector<float> start(kTweens, 0.0f), change(kTweens, 1.0f), elapsed(kTweens, 2.0f),
        duration(kTweens, kLongDuration), out(kTweens, 0.0f);
    std::vector<Ease> ease(kTweens, Ease::OutQuad);
    const float dt = static_cast<float>(kFrame);
    for (auto _ : state) {
        for (int i = 0; i < kTweens; ++i) {
            elapsed[i] += dt;
            const float t = std::min(elapsed[i] / duration[i], 1.0f);
            out[i] = start[i] + change[i] * EaseValue(ease[i], t);
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareEaseLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

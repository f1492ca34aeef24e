// The tween kit: one frame updating N tweens (float and Vector3 values, one ease and mixed eases, DOMove on
// transforms), each beside a bare loop doing the same ease math on the same values as its floor; making 64k
// tweens; killing them all. Heap allocations are counted per steady frame and per made tween.
//
// Creation rounds start from a pool with no live tween (the previous round's were killed and released by a
// frame), so no round pays for the one before it; the cold variant makes them in a new runtime, growing the
// pool as a game's first busy frame does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Report.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"

using namespace engine;

namespace {

constexpr int kTweens = 64000;
constexpr int kManyTweens = 256000;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kLongDuration = 10000.0f;  // no tween completes while the benchmark runs

// Every ease but the elastic ones (their period depends on the duration), in a fixed shuffled order.
std::vector<Ease> Eases(int count, bool mixed) {
    std::vector<Ease> eases(static_cast<std::size_t>(count), Ease::OutQuad);
    if (!mixed) return eases;
    std::vector<Ease> pool;
    for (int n = EaseNumber(Ease::Linear); n <= EaseNumber(Ease::InOutBounce); ++n) {
        const Ease ease = EaseFromNumber(n);
        if (ease < Ease::InElastic || ease > Ease::InOutElastic) pool.push_back(ease);
    }
    std::mt19937 random(25);
    for (Ease& ease : eases) ease = pool[random() % pool.size()];
    return eases;
}

struct Kit {
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>(std::make_unique<ManualClock>());
    void Steady() {
        for (int i = 0; i < 120; ++i) runtime->Step(kFrame);  // past the first frame's captures
    }
};

template <typename V>
void StartTo(std::vector<V>& values, const std::vector<Ease>& eases, V end) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        V* v = &values[i];
        DOTween::To([v] { return *v; }, [v](V x) { *v = x; }, end, kLongDuration).SetEase(eases[i]);
    }
}

// Steps frames and reports allocations per frame and the tweens that played.
void MeasureFrames(benchmark::State& state, Kit& kit) {
    kit.Steady();
    const long long before = bench_support::allocations.load();
    std::int64_t frames = 0;
    for (auto _ : state) {
        kit.runtime->Step(kFrame);
        ++frames;
    }
    const long long made = bench_support::allocations.load() - before;
    state.counters["allocs_per_frame"] = frames ? double(made) / double(frames) : 0.0;
    state.counters["tweens"] = DOTween::TotalPlayingTweens();
}

template <typename V>
void Update(benchmark::State& state, bool mixed) {
    const int count = static_cast<int>(state.range(0));
    Kit kit;
    std::vector<V> values(static_cast<std::size_t>(count), V{});
    V end{};
    if constexpr (std::is_same_v<V, float>)
        end = 1.0f;
    else
        end = V{1.0f, 2.0f, 3.0f};
    StartTo(values, Eases(count, mixed), end);
    MeasureFrames(state, kit);
    benchmark::DoNotOptimize(values.data());
}

// What each tween does per frame, with nothing around it: advance time, ease (the ease read per element, as a
// kit must), interpolate, store.
template <typename V>
void Bare(benchmark::State& state, bool mixed) {
    const auto count = static_cast<std::size_t>(state.range(0));
    V one{};
    if constexpr (std::is_same_v<V, float>)
        one = 1.0f;
    else
        one = V{1.0f, 2.0f, 3.0f};
    std::vector<V> start(count, V{}), change(count, one), out(count, V{});
    std::vector<float> elapsed(count, 2.0f), duration(count, kLongDuration);
    const std::vector<Ease> ease = Eases(static_cast<int>(count), mixed);
    const float dt = static_cast<float>(kFrame);
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            elapsed[i] += dt;
            const float t = std::min(elapsed[i] / duration[i], 1.0f);
            out[i] = start[i] + change[i] * EaseValue(ease[i], t);
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

std::vector<Transform*> MakeTransforms(int count) {
    std::vector<Transform*> transforms;
    transforms.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) transforms.push_back(GameObject::Create("moved")->transform());
    return transforms;
}

void BM_UpdateMove(benchmark::State& state) {
    Kit kit;
    for (Transform* transform : MakeTransforms(static_cast<int>(state.range(0))))
        DOMove(transform, Vector3{1.0f, 2.0f, 3.0f}, kLongDuration);
    MeasureFrames(state, kit);
}

// The same positions written into the same transforms, with the same per-element state as the bare loops.
void BM_BareMove(benchmark::State& state) {
    Kit kit;
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<Transform*> transforms = MakeTransforms(static_cast<int>(count));
    std::vector<Vector3> start(count, Vector3{}), change(count, Vector3{1.0f, 2.0f, 3.0f});
    std::vector<float> elapsed(count, 2.0f), duration(count, kLongDuration);
    const std::vector<Ease> ease = Eases(static_cast<int>(count), false);
    const float dt = static_cast<float>(kFrame);
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            elapsed[i] += dt;
            const float t = std::min(elapsed[i] / duration[i], 1.0f);
            transforms[i]->SetPosition(start[i] + change[i] * EaseValue(ease[i], t));
        }
        benchmark::ClobberMemory();
    }
}

void BM_UpdateFloat(benchmark::State& state, bool mixed) {
    Update<float>(state, mixed);
}
void BM_BareFloat(benchmark::State& state, bool mixed) {
    Bare<float>(state, mixed);
}
void BM_UpdateVector3(benchmark::State& state, bool mixed) {
    Update<Vector3>(state, mixed);
}
void BM_BareVector3(benchmark::State& state, bool mixed) {
    Bare<Vector3>(state, mixed);
}
BENCHMARK_CAPTURE(BM_UpdateFloat, one_ease, false)->Arg(kTweens)->Arg(kManyTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareFloat, one_ease, false)->Arg(kTweens)->Arg(kManyTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UpdateFloat, mixed_eases, true)->Arg(kTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareFloat, mixed_eases, true)->Arg(kTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UpdateVector3, one_ease, false)->Arg(kTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareVector3, one_ease, false)->Arg(kTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UpdateVector3, mixed_eases, true)->Arg(kTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareVector3, mixed_eases, true)->Arg(kTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateMove)->Arg(kTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareMove)->Arg(kTweens)->Unit(benchmark::kMicrosecond);

void StartFloats(std::vector<float>& values) {
    for (float& value : values) {
        float* v = &value;
        DOTween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, kLongDuration);
    }
}

// Between rounds: the round's tweens killed and a frame run, which releases them into the pool.
void ClearRound(Kit& kit) {
    DOTween::KillAll();
    kit.runtime->Step(kFrame);
}

void BM_CreateFloatTweens(benchmark::State& state) {
    Kit kit;
    std::vector<float> values(kTweens, 0.0f);
    StartFloats(values);  // grow the pool once, as a game does in its first busy frame
    ClearRound(kit);
    long long allocations = 0;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        const long long before = bench_support::allocations.load();
        StartFloats(values);
        allocations += bench_support::allocations.load() - before;
        ++rounds;
        state.PauseTiming();
        ClearRound(kit);
        state.ResumeTiming();
    }
    state.counters["allocs_per_tween"] = rounds ? double(allocations) / double(rounds) / kTweens : 0.0;
}
BENCHMARK(BM_CreateFloatTweens)->Unit(benchmark::kMillisecond);

// From a new runtime each round: the pool grows as it goes.
void BM_CreateFloatTweensCold(benchmark::State& state) {
    std::vector<float> values(kTweens, 0.0f);
    for (auto _ : state) {
        state.PauseTiming();
        auto kit = std::make_unique<Kit>();
        state.ResumeTiming();
        StartFloats(values);
        state.PauseTiming();
        kit.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateFloatTweensCold)->Unit(benchmark::kMillisecond);

// DOTween.KillAll over N live tweens, a frame between rounds; linear: the cost per tween does not grow with N.
void BM_KillAll(benchmark::State& state) {
    Kit kit;
    std::vector<float> values(static_cast<std::size_t>(state.range(0)), 0.0f);
    for (auto _ : state) {
        state.PauseTiming();
        StartFloats(values);
        kit.runtime->Step(kFrame);
        state.ResumeTiming();
        DOTween::KillAll();
        state.PauseTiming();
        kit.runtime->Step(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KillAll)->Arg(kTweens)->Arg(kManyTweens)->Unit(benchmark::kMillisecond);

std::string Ratios(const bench_support::Results& r) {
    using bench_support::CpuRatio;
    const std::string n = "/64000", many = "/256000";
    const double perTween = double(kManyTweens) / kTweens;
    std::string line = "ratios to the bare loops:";
    for (const char* kind : {"Float/one_ease", "Float/mixed_eases", "Vector3/one_ease", "Vector3/mixed_eases"})
        line += " " + CpuRatio(r, kind, std::string("BM_Update") + kind + n, std::string("BM_Bare") + kind + n) + ",";
    return line + " " + CpuRatio(r, "DOMove", "BM_UpdateMove" + n, "BM_BareMove" + n) + "; per tween 256k/64k: " +
           CpuRatio(r, "update", "BM_UpdateFloat/one_ease" + many, "BM_UpdateFloat/one_ease" + n, perTween) + ", " +
           CpuRatio(r, "kill-all", "BM_KillAll" + many, "BM_KillAll" + n, perTween);
}

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithLastLine(argc, argv, Ratios);
}

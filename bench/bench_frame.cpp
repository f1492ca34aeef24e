// Cost of one frame with 10,000 updating behaviours and 10,000 routines waiting on seconds, and the heap
// allocations one steady-state frame makes. The routines all wait a quarter second from the same start, so
// every 15th frame resumes them all at once: besides the mean, the bench reports the 99th percentile frame
// and that frame against the others.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Report.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

using namespace engine;

namespace {

struct Mover : MonoBehaviour {
    float x = 0;
    void Update() override { x += Time::deltaTime; }
};

Routine Waiter(int* counter) {
    for (;;) {
        co_await WaitForSeconds{0.25f};
        ++*counter;
    }
}

struct World {
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>(std::make_unique<ManualClock>());
    int resumed = 0;
    World(int behaviours, int routines) {
        GameObject* root = GameObject::Create("root");
        for (int i = 0; i < behaviours; ++i)
            GameObject::Create("b", root->transform())->AddComponent<Mover>();
        auto* host = root->AddComponent<Mover>();
        for (int i = 0; i < routines; ++i) host->StartCoroutine(Waiter(&resumed));
        for (int i = 0; i < 120; ++i) runtime->Step(1.0 / 60.0);  // warm up past every first-frame growth
    }
};

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0.0 : sum / double(values.size());
}

void BM_Frame(benchmark::State& state) {
    World world(10000, 10000);
    // The last frames' times, kept apart for frames that resumed the routines; no allocation while timing.
    constexpr std::size_t kKept = 1 << 16;
    std::vector<double> all, resuming, normal;
    all.reserve(kKept);
    resuming.reserve(kKept);
    normal.reserve(kKept);
    long long before = bench_support::allocations.load();
    std::int64_t frames = 0;
    for (auto _ : state) {
        const int resumedBefore = world.resumed;
        const auto start = std::chrono::steady_clock::now();
        world.runtime->Step(1.0 / 60.0);
        const double micros =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        ++frames;
        if (all.size() < kKept) {
            all.push_back(micros);
            (world.resumed != resumedBefore ? resuming : normal).push_back(micros);
        }
    }
    long long made = bench_support::allocations.load() - before;
    state.counters["allocs_per_frame"] = frames ? double(made) / double(frames) : 0.0;
    state.counters["routine_resumes"] = world.resumed;
    std::sort(all.begin(), all.end());
    state.counters["mean_us"] = Mean(all);
    state.counters["p99_us"] = all.empty() ? 0.0 : all[all.size() * 99 / 100];
    state.counters["resume_frame_us"] = Mean(resuming);
    state.counters["normal_frame_us"] = Mean(normal);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

std::string Ratios(const bench_support::Results& results) {
    auto found = results.find("BM_Frame");
    if (found == results.end()) return "ratios: n/a";
    const bench_support::Result& frame = found->second;
    return "ratios: " + bench_support::RatioText("p99/mean", frame.CounterRatio("p99_us", "mean_us")) + ", " +
           bench_support::RatioText("resume frame/normal frame",
                                    frame.CounterRatio("resume_frame_us", "normal_frame_us"));
}

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithLastLine(argc, argv, Ratios);
}

// Cost of one frame with 10,000 updating behaviours and 10,000 routines waiting on seconds, and the heap
// allocations one steady-state frame makes.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AllocationCounter.h"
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

void BM_Frame(benchmark::State& state) {
    World world(10000, 10000);
    long long before = bench_support::allocations.load();
    std::int64_t frames = 0;
    for (auto _ : state) {
        world.runtime->Step(1.0 / 60.0);
        ++frames;
    }
    long long made = bench_support::allocations.load() - before;
    state.counters["allocs_per_frame"] = frames ? double(made) / double(frames) : 0.0;
    state.counters["routine_resumes"] = world.resumed;
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

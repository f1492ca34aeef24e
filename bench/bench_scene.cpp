// Loading and clearing large scenes: the cost per object of a flat scene and of one parent with every object
// as its child, from 40,000 to 320,000 objects. Removing a root or a child must not search its list, so the
// cost per object stays flat as the scene grows; the last line gives the per-object cost at 320k over 40k.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/serial/ObjectFile.h"

using namespace engine;

namespace {

// Per-object seconds of one load and clear, by (shape, count); filled as the benchmarks run.
std::map<std::pair<int, int>, double> perObject;

Json SceneFile(int objects, bool nested) {
    Json many = Json::array();
    for (int i = 0; i < objects; ++i) many.push_back(Json{{"name", "o"}});
    if (!nested) return Json{{"objects", many}};
    return Json{{"objects", Json::array({Json{{"name", "parent"}, {"children", many}}})}};
}

void BM_LoadAndClear(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const bool nested = state.range(1) != 0;
    Runtime runtime(std::make_unique<ManualClock>());
    const Json file = SceneFile(objects, nested);
    SceneManager::SetBuildList({"Large", "Empty"});
    SceneManager::SetSceneBuilder([&](const std::string& name, Scene& scene) {
        return name == "Empty" || ObjectFile::BuildScene(file, name, scene);
    });
    for (auto _ : state) {
        SceneManager::LoadScene("Large");
        SceneManager::FlushPendingLoad();
        SceneManager::LoadScene("Empty");
        SceneManager::FlushPendingLoad();
    }
    SceneManager::SetSceneBuilder({});
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_LoadAndClear)
    ->ArgsProduct({{40000, 80000, 160000, 320000}, {0, 1}})
    ->ArgNames({"objects", "nested"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// Keeps each run's real time per object so that the last line can compare sizes.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto& args = run.run_name.args;
            int objects = 0;
            int nested = 0;
            std::sscanf(args.c_str(), "objects:%d/nested:%d", &objects, &nested);
            if (objects > 0 && run.iterations > 0)
                perObject[{nested, objects}] = run.GetAdjustedRealTime() / static_cast<double>(objects);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto ratio = [](int nested) {
        auto small = perObject.find({nested, 40000});
        auto large = perObject.find({nested, 320000});
        if (small == perObject.end() || large == perObject.end() || small->second <= 0) return 0.0;
        return large->second / small->second;
    };
    std::printf("per-object load+clear cost, 320k over 40k objects: flat %.2fx, one parent %.2fx (linear: ~1x)\n",
                ratio(0), ratio(1));
    return 0;
}

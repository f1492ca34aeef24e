// Scene and prefab text as an asset file brings it: read within the readers' limits, then built as a scene
// and as a prefab in a fresh world, which is then run for a frame and torn down.
#include <memory>

#include "FuzzSupport.h"
#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/serial/ObjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ParseResult parsed = engine::TryParse(fuzz::Text(data, size));
    if (!parsed.ok()) return 0;
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    engine::Scene* scene = engine::SceneManager::CreateScene("Fuzz");
    engine::ObjectFile::BuildScene(parsed.value, "Fuzz", *scene);
    std::unique_ptr<engine::GameObject> prefab(engine::ObjectFile::BuildPrefab(parsed.value, "prefabs/Fuzz"));
    if (prefab) engine::Instantiate(prefab.get());
    runtime.Step(1.0 / 60.0);
    (void)engine::HierarchyDumpText();
    return 0;
}

/*
 * Static front for the scenes of the current World: it checks names, indexes and pointers, then
 * passes the work on. Both LoadScene forms look the scene up in the build list, so SetBuildList
 * has to come first, and they only record a request. FlushPendingLoad carries it out, tearing down
 * the old scenes in Single mode and running the installed builder.
 */
#include "engine/object/SceneManager.h"

#include <algorithm>

#include "engine/object/Scene.h"
#include "engine/runtime/Log.h"
#include "object/World.h"

namespace engine {

void SceneManager::SetBuildList(std::vector<std::string> names) {
    World::Current().buildList = std::move(names);
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(World::Current().buildList.size());
}

std::string SceneManager::GetSceneNameByBuildIndex(int index) {
    auto& list = World::Current().buildList;
    // An index out of range gives an empty name, which LoadScene(int) takes as not found.
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(index)];
}

void SceneManager::SetSceneBuilder(SceneBuilder builder) {
    World::Current().sceneBuilder = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto& list = World::Current().buildList;
    // The first match wins when a name is listed twice; in {Menu, Cave}, Cave gives build index 1.
    auto found = std::find(list.begin(), list.end(), name);
    if (found == list.end()) {
        Log::Error("Scene '" + name + "' is not in the build list");
        return;
    }
    World::Current().RequestLoad(name, static_cast<int>(found - list.begin()), mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    std::string name = GetSceneNameByBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error("No scene with build index " + std::to_string(buildIndex));
        return;
    }
    World::Current().RequestLoad(name, buildIndex, mode);
}

bool SceneManager::FlushPendingLoad() {
    return World::Current().FlushPendingLoad();
}

Scene* SceneManager::GetActiveScene() {
    return World::Current().ActiveScene();
}

bool SceneManager::SetActiveScene(Scene* scene) {
    // An unloaded scene is refused: its root objects were destroyed when it was unloaded.
    if (!scene || !scene->isLoaded()) return false;
    World::Current().SetActive(scene);
    return true;
}

// The DontDestroyOnLoad scene is not in the loaded list, so it is not counted.
int SceneManager::sceneCount() {
    return static_cast<int>(World::Current().LoadedScenes().size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& loaded = World::Current().LoadedScenes();
    if (index < 0 || index >= static_cast<int>(loaded.size())) return nullptr;
    return loaded[static_cast<std::size_t>(index)];
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (Scene* scene : World::Current().LoadedScenes())
        if (scene->name() == name) return scene;
    return nullptr;
}

Scene* SceneManager::CreateScene(const std::string& name) {
    // Build index -1 stands for a scene outside the build list. The new scene becomes active only
    // if there is no active one.
    return World::Current().NewScene(name, -1);
}

void SceneManager::AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> callback) {
    World::Current().sceneLoaded.push_back(std::move(callback));
}

}  // namespace engine

#pragma once
// The live object world of one runtime: scenes, the update list, pending starts and deferred destroys.
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"

namespace engine {

// Removes `item` from `list`, searching from the back: trees are taken apart last child first, so there
// the search ends at once and clearing stays linear in the number of objects.
template <typename T>
void RemoveFromBack(std::vector<T>& list, T item) {
    auto found = std::find(list.rbegin(), list.rend(), item);
    if (found != list.rend()) list.erase(std::next(found).base());
}

class World {
public:
    World();
    ~World();
    // Destroys every object with its messages (the runtime does this before it lets go of the world).
    void Clear();

    static World& Current();

    // Scenes.
    Scene* ActiveScene();
    Scene* DontDestroyScene();
    Scene* NewScene(const std::string& name, int buildIndex);
    const std::vector<Scene*>& LoadedScenes() const { return loaded_; }
    void SetActive(Scene* scene) { active_ = scene; }
    void RequestLoad(std::string name, int buildIndex, LoadSceneMode mode);
    bool FlushPendingLoad();  // false when the scene could not be built
    std::vector<std::string> buildList;
    SceneManager::SceneBuilder sceneBuilder;
    std::vector<std::function<void(Scene&, LoadSceneMode)>> sceneLoaded;

    // Hierarchy bookkeeping.
    void AddRoot(Scene* scene, GameObject* object, int index = -1);
    void RemoveRoot(GameObject* object);
    void MoveToDontDestroy(GameObject* object);

    // Messages.
    void Activate(GameObject* object);
    void Deactivate(GameObject* object);
    void Wake(Behaviour* behaviour);  // Awake, OnEnable and a pending Start, as the object's state allows
    void EnableChanged(Behaviour* behaviour);
    void Register(Behaviour* behaviour);
    void Unregister(Behaviour* behaviour);

    // Phases.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroys();

    // Destruction.
    void RequestDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    void Adopt(std::unique_ptr<Object> object) { loose_.push_back(std::move(object)); }

private:
    void MarkDestroying(GameObject* object);
    void SendDisable(GameObject* object);
    void SendDestroy(GameObject* object);
    void StopRoutines(GameObject* object);
    void DestroyGameObject(GameObject* object);
    void DestroyComponent(Component* component);

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Scene*> loaded_;
    Scene* active_ = nullptr;
    Scene* dontDestroy_ = nullptr;

    struct PendingLoad {
        std::string name;
        int buildIndex;
        LoadSceneMode mode;
    };
    std::optional<PendingLoad> pendingLoad_;

    std::vector<Behaviour*> behaviours_;  // update order; holes are null until compacted
    std::size_t holes_ = 0;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<Object>> destroyQueue_;
    struct DelayedDestroy {
        Ref<Object> object;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    bool tearingDown_ = false;
    std::vector<std::unique_ptr<Object>> loose_;  // textures, sprites and the like made at run time
};

}  // namespace engine

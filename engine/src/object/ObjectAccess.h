#pragma once
// Engine-internal construction of object trees: loaders and Instantiate build a tree asleep (as an asset, so
// nothing wakes), fill in its fields, then wake it in one go.
#include <string>

#include "engine/object/GameObject.h"

namespace engine {

class Scene;

struct ObjectAccess {
    // A new object that does not wake: a root of no scene, or a child of `parent`.
    static GameObject* NewAsleep(std::string name, bool rect, Transform* parent);
    // Wakes a tree built asleep: places it as a root of `scene` (unless it has a parent) and runs
    // Awake/OnEnable.
    static void WakeTree(GameObject* root, Scene* scene, int rootIndex = -1);
    // Hangs a tree built asleep under `parent` as its last child, without messages.
    static void AttachAsleep(GameObject* object, Transform* parent);
    static void SetActiveSelfQuietly(GameObject* object, bool active) { object->activeSelf_ = active; }
    static void MarkAssetTree(GameObject* object, bool asset);
    // A deep copy of `original` built asleep under `parent` (or as a root of no scene), fields copied and
    // references inside the copy remapped.
    static GameObject* CloneAsleep(const GameObject* original, Transform* parent);
};

}  // namespace engine

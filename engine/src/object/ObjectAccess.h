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
    static void SetActiveSelfQuietly(GameObject* object, bool active) { object->activeSelf_ = active; }
    static void MarkAssetTree(GameObject* object, bool asset);
};

}  // namespace engine

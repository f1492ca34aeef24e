/*
 * Copies a tree of game objects in two passes: first the objects and components, then the field
 * values, with a map from each original to its copy. The copy stays asleep through both passes.
 * The Instantiate overloads then attach it, set its transform and wake it, in that order, so
 * waking components find their fields, parent and position in place.
 */
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "object/ObjectAccess.h"
#include "object/World.h"

namespace engine {

namespace {

// One component whose fields the second pass still has to copy.
struct Copy {
    const Component* from;
    Component* to;
};

// First pass: builds the objects and components without field values, and records each pair in
// `map` and `copies`. Parents come before their children.
GameObject* CloneShape(const GameObject* original, Transform* parent, CloneMap& map,
                       std::vector<Copy>& copies) {
    GameObject* clone =
        ObjectAccess::NewAsleep(original->GetName(), original->rectTransform() != nullptr, parent);
    ObjectAccess::SetActiveSelfQuietly(clone, original->activeSelf());
    map.Add(original, clone);
    map.Add(original->transform(), clone->transform());
    copies.push_back({original->transform(), clone->transform()});
    for (auto& component : original->components()) {
        // The transform was made together with the clone and is already recorded above, so adding
        // it again would give a second one.
        if (component.get() == original->transform()) continue;
        const TypeInfo* type = component->Type();
        Component* copy = type ? clone->AddComponent(*type) : nullptr;
        if (!copy) {
            Log::Error("Instantiate skips a component of an unregistered type on " + original->GetName());
            continue;
        }
        map.Add(component.get(), copy);
        copies.push_back({component.get(), copy});
    }
    for (Transform* child : original->transform()->children())
        CloneShape(child->gameObject(), clone->transform(), map, copies);
    return clone;
}

}  // namespace

GameObject* ObjectAccess::CloneAsleep(const GameObject* original, Transform* parent) {
    CloneMap map;
    std::vector<Copy> copies;
    GameObject* clone = CloneShape(original, parent, map, copies);
    // Fields are copied once every clone exists, so references inside the tree find their counterparts.
    for (auto& copy : copies)
        if (const TypeInfo* type = copy.from->Type())
            for (auto& field : type->fields) field.copy(*copy.from, *copy.to, map);
    return clone;
}

namespace {
// Clones, hangs the copy under `parent`, lets `place` set its transform, then wakes it (unless it joins an
// asset).
template <typename Place>
GameObject* CloneInto(const GameObject* original, Transform* parent, Place&& place) {
    if (!original) {
        Log::Error("Instantiate was given no object to copy");
        return nullptr;
    }
    // Cloned without a parent first, since `parent` may lie inside `original`: the walk over its
    // children would then meet the copy itself.
    GameObject* clone = ObjectAccess::CloneAsleep(original, nullptr);
    clone->SetName(original->GetName() + "(Clone)");
    // Without a parent the copy goes to the active scene.
    Scene* scene = parent ? parent->gameObject()->scene() : SceneManager::GetActiveScene();
    if (parent) ObjectAccess::AttachAsleep(clone, parent);
    place(clone->transform());
    if (parent && parent->gameObject()->isAsset()) return clone;
    ObjectAccess::WakeTree(clone, scene);
    return clone;
}
}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return CloneInto(original, parent, [&](Transform* copy) {
        // Leaves the transform values copied from the original, which then count relative to the
        // parent. World placement is taken over only from an original that is not an asset.
        if (!parent || !worldPositionStays || original->isAsset()) return;
        copy->SetPosition(original->transform()->position());
        copy->SetRotation(original->transform()->rotation());
    });
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    return CloneInto(original, parent, [&](Transform* copy) {
        copy->SetPosition(position);
        copy->SetRotation(rotation);
    });
}

}  // namespace engine

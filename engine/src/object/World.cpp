/*
 * Runs the life of objects: it wakes behaviours, starts and updates them, and destroys them with
 * their messages. Flags on each behaviour (awoken_, live_, started_, destroyMessageDue_) record
 * what it has been sent, and they are set before the handler is called so that a nested call does
 * not send it twice. Destroys and scene loads are queued and carried out by the flush methods.
 * Handlers may change almost any list here, so loops that call them go by index or test the list
 * again, and refs stand in for pointers that may die.
 */
#include "object/World.h"

#include <algorithm>
#include <cassert>

#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "routine/Scheduler.h"

namespace engine {

World::World() = default;

World::~World() {
    Clear();
}

void World::Clear() {
    tearingDown_ = true;
    // Objects are destroyed with their messages, newest scene first, the survivors last.
    std::vector<Scene*> order(loaded_.rbegin(), loaded_.rend());
    // This scene is kept out of loaded_, so it has to be added by hand.
    if (dontDestroy_) order.push_back(dontDestroy_);
    for (Scene* scene : order) {
        while (!scene->roots_.empty()) DestroyNow(scene->roots_.back());
    }
    // Run-time assets go after the objects, whose last messages may still use them.
    loose_.clear();
}

World& World::Current() {
    return Runtime::Current().GetWorld();
}

Scene* World::NewScene(const std::string& name, int buildIndex) {
    auto scene = std::make_unique<Scene>();
    scene->name_ = name;
    scene->buildIndex_ = buildIndex;
    Scene* raw = scene.get();
    // scenes_ owns the scene while loaded_ only lists it, so unloading leaves Scene pointers
    // valid.
    scenes_.push_back(std::move(scene));
    loaded_.push_back(raw);
    if (!active_) active_ = raw;
    return raw;
}

Scene* World::ActiveScene() {
    if (!active_) active_ = NewScene("Untitled", -1);
    return active_;
}

Scene* World::DontDestroyScene() {
    if (!dontDestroy_) {
        // Built without NewScene so that it stays out of loaded_; that is why a Single load leaves
        // its objects alone.
        auto scene = std::make_unique<Scene>();
        scene->name_ = "DontDestroyOnLoad";
        dontDestroy_ = scene.get();
        scenes_.push_back(std::move(scene));
    }
    return dontDestroy_;
}

void World::AddRoot(Scene* scene, GameObject* object, int index) {
    object->scene_ = scene;
    auto& roots = scene->roots_;
    // A negative index, or one at or past the end, appends.
    if (index < 0 || index >= static_cast<int>(roots.size()))
        roots.push_back(object);
    else
        roots.insert(roots.begin() + index, object);
}

void World::RemoveRoot(GameObject* object) {
    if (!object->scene_) return;
    RemoveFromBack(object->scene_->roots_, object);
    object->scene_ = nullptr;
}

void World::MoveToDontDestroy(GameObject* object) {
    GameObject* root = object->transform()->root()->gameObject();
    if (root != object)
        Log::Warning("DontDestroyOnLoad keeps the whole hierarchy from its root object", object);
    if (root->asset_) return;
    root->dontDestroyOnLoad_ = true;
    // The second test matters when no such scene exists yet: a root without a scene would
    // otherwise compare equal to null and never be moved.
    if (root->scene_ == dontDestroy_ && dontDestroy_) return;
    RemoveRoot(root);
    AddRoot(DontDestroyScene(), root);
}

// ----- messages -----

void World::Register(Behaviour* behaviour) {
    behaviour->updateSlot_ = static_cast<std::int64_t>(behaviours_.size());
    behaviours_.push_back(behaviour);
}

void World::Unregister(Behaviour* behaviour) {
    if (behaviour->updateSlot_ < 0) return;
    // The slot is emptied, not erased, because an update pass may be walking the list. The stored
    // index makes this constant time; FlushDestroys closes the holes.
    behaviours_[static_cast<std::size_t>(behaviour->updateSlot_)] = nullptr;
    behaviour->updateSlot_ = -1;
    ++holes_;
}

void World::Wake(Behaviour* behaviour) {
    GameObject* object = behaviour->gameObject();
    if (!object->activeInHierarchy() || behaviour->IsDestroying()) return;
    if (!behaviour->awoken_) {
        behaviour->awoken_ = true;
        // OnDestroy is owed only from here on, so a behaviour that never woke does not receive it.
        behaviour->destroyMessageDue_ = true;
        behaviour->Awake();
        // Awake may have deactivated or destroyed the object, in which case OnEnable must not
        // follow.
        if (!object->activeInHierarchy() || behaviour->IsDestroying()) return;
    }
    if (behaviour->enabled_ && !behaviour->live_) {
        behaviour->live_ = true;
        behaviour->OnEnable();
        // Disabling and enabling again before Start queues it twice; RunStarts skips the second
        // entry because started_ is set by then.
        if (!behaviour->started_) pendingStarts_.emplace_back(behaviour);
    }
}

void World::EnableChanged(Behaviour* behaviour) {
    // Under an inactive object only the flag changes; Activate reads it through Wake later.
    if (!behaviour->gameObject()->activeInHierarchy()) return;
    if (behaviour->enabled_) {
        Wake(behaviour);
    } else if (behaviour->live_) {
        behaviour->live_ = false;
        behaviour->OnDisable();
    }
}

void World::Activate(GameObject* object) {
    Ref<GameObject> alive(object);
    // Components added while waking wake themselves (the object is active by then); index against growth.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(object->components_[i].get())) Wake(behaviour);
        // A handler may destroy the object or switch it off again, and going on would touch freed
        // memory or wake children of an inactive object.
        if (!alive || !object->activeInHierarchy()) return;
    }
    auto& children = object->transform_->children_;
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject* child = children[i]->gameObject();
        // A child that is itself switched off keeps its whole subtree asleep.
        if (child->activeSelf_) Activate(child);
        if (!alive || !object->activeInHierarchy()) return;
    }
}

void World::SendDisable(GameObject* object) {
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object->components_[i].get());
        // Only behaviours that had OnEnable get OnDisable. Active state is not tested, since
        // Deactivate runs when the object already counts as inactive.
        if (behaviour && behaviour->live_) {
            behaviour->live_ = false;
            behaviour->OnDisable();
        }
    }
    auto& children = object->transform_->children_;
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject* child = children[i]->gameObject();
        if (child->activeSelf_) SendDisable(child);
    }
}

void World::StopRoutines(GameObject* object) {
    // Coroutines end when the object is deactivated or destroyed; disabling just the behaviour, as
    // in EnableChanged, leaves them running. Inactive children are visited too.
    for (auto& component : object->components_)
        if (auto* host = dynamic_cast<MonoBehaviour*>(component.get())) host->StopAllCoroutines();
    for (Transform* child : object->transform_->children_) StopRoutines(child->gameObject());
}

void World::Deactivate(GameObject* object) {
    SendDisable(object);
    StopRoutines(object);
}

// ----- phases -----

void World::RunStarts() {
    // Starts queued while starting run in this same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* behaviour = pendingStarts_[i].Get();
        // A behaviour disabled before its turn is dropped here without losing its Start: started_
        // is still false, so Wake queues it again on the next enable.
        if (!behaviour || behaviour->started_ || !behaviour->live_ || behaviour->IsDestroying()) continue;
        behaviour->started_ = true;
        behaviour->Start();
    }
    // Keep those that were disabled before their Start: they start when enabled again.
    pendingStarts_.clear();
}

void World::RunUpdates() {
    // Behaviours registered during the pass lie past this count and wait for a later one.
    // FlushDestroys shortens the list and must not run inside a pass.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        // The started_ test keeps Update from arriving before Start for a behaviour woken during
        // the frame.
        if (behaviour && behaviour->live_ && behaviour->started_ && !behaviour->IsDestroying())
            behaviour->Update();
    }
}

void World::RunLateUpdates() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        if (behaviour && behaviour->live_ && behaviour->started_ && !behaviour->IsDestroying())
            behaviour->LateUpdate();
    }
}

// ----- destruction -----

void World::MarkDestroying(GameObject* object) {
    // Marks the whole subtree at once, so waking, starts and updates pass it over although the
    // memory lives until the flush.
    object->destroying_ = true;
    for (auto& component : object->components_) component->destroying_ = true;
    for (Transform* child : object->transform_->children_) MarkDestroying(child->gameObject());
}

void World::RequestDestroy(Object* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        // The object is not marked yet and keeps running until it is due: a delay of 2 asked for
        // at time 10 falls due at 12.
        delayedDestroys_.push_back({Ref<Object>(object), Time::timeAsDouble + delay});
        return;
    }
    // A second request finds the mark and is not queued again.
    if (object->destroying_) return;
    if (auto* component = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(component)) {
            Log::Error("A transform cannot be destroyed; destroy its game object instead", component);
            return;
        }
        component->destroying_ = true;
    } else if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        MarkDestroying(gameObject);
    } else {
        object->destroying_ = true;
    }
    destroyQueue_.emplace_back(object);
}

void World::FlushDestroys() {
    if (!delayedDestroys_.empty()) {
        for (std::size_t i = 0; i < delayedDestroys_.size();) {
            // The small margin absorbs rounding in summed frame times: due 12 is met at 11.999995.
            if (Time::timeAsDouble + 1e-5 >= delayedDestroys_[i].due) {
                // If the object died in the meantime the ref gives null, which RequestDestroy
                // ignores.
                RequestDestroy(delayedDestroys_[i].object.Get(), 0);
                // The next entry moves into position i, so the index stays put.
                delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
    // Destroying may queue more (OnDestroy destroying others): those go in this same pass.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* object = destroyQueue_[i].Get();
        // Null when an earlier entry took this one with it, such as a component whose game object
        // was queued first.
        if (object) DestroyNow(object);
    }
    destroyQueue_.clear();
    if (holes_ > 0) {
        std::erase(behaviours_, nullptr);
        // Unregister finds a behaviour by its stored slot, so the slots are renumbered: in {A,
        // null, B}, B goes from 2 to 1.
        for (std::size_t i = 0; i < behaviours_.size(); ++i)
            behaviours_[i]->updateSlot_ = static_cast<std::int64_t>(i);
        holes_ = 0;
    }
}

void World::SendDestroy(GameObject* object) {
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object->components_[i].get());
        if (behaviour && behaviour->destroyMessageDue_) {
            behaviour->destroyMessageDue_ = false;
            behaviour->OnDestroy();
        }
    }
    for (std::size_t i = 0; i < object->transform_->children_.size(); ++i)
        SendDestroy(object->transform_->children_[i]->gameObject());
}

void World::DestroyGameObject(GameObject* object) {
    Ref<GameObject> alive(object);
    // The order is fixed: mark, OnDisable, stop coroutines, OnDestroy, unlink, delete. All
    // messages go out while the whole subtree still exists, so handlers can reach parents and
    // siblings.
    MarkDestroying(object);
    SendDisable(object);
    StopRoutines(object);
    SendDestroy(object);
    if (!alive) return;  // an OnDestroy destroyed it at once
    if (Transform* parent = object->transform_->parent_) {
        // Unlinked before the delete so that neither the parent nor the scene keeps a dangling
        // pointer.
        RemoveFromBack(parent->children_, object->transform_);
        object->transform_->parent_ = nullptr;
    } else {
        RemoveRoot(object);
    }
    delete object;
}

void World::DestroyComponent(Component* component) {
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("A transform cannot be destroyed; destroy its game object instead", component);
        return;
    }
    component->destroying_ = true;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        if (behaviour->live_) {
            behaviour->live_ = false;
            behaviour->OnDisable();
        }
        if (auto* host = dynamic_cast<MonoBehaviour*>(behaviour)) host->StopAllCoroutines();
        if (behaviour->destroyMessageDue_) {
            behaviour->destroyMessageDue_ = false;
            behaviour->OnDestroy();
        }
    }
    GameObject* owner = component->gameObject();
    auto& list = owner->components_;
    // Searched only after the messages, because the handlers may have added or removed components.
    auto found = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
    if (found != list.end()) list.erase(found);  // frees it
}

void World::DestroyNow(Object* object) {
    if (!object) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) return DestroyGameObject(gameObject);
    if (auto* component = dynamic_cast<Component*>(object)) return DestroyComponent(component);
    // What is neither a game object nor a component must be in loose_, where Adopt puts run-time
    // objects. Anything else counts as an asset and is left alone.
    auto found =
        std::find_if(loose_.begin(), loose_.end(), [&](auto& owned) { return owned.get() == object; });
    if (found == loose_.end()) {
        Log::Warning("Only objects made at run time can be destroyed; assets stay loaded", object);
        return;
    }
    loose_.erase(found);
}

// ----- scene loads -----

void World::RequestLoad(std::string name, int buildIndex, LoadSceneMode mode) {
    if (pendingLoad_)
        Log::Warning("A scene load replaces the one requested earlier in this frame: " + pendingLoad_->name);
    // Only stored: the caller may belong to a scene this load will destroy.
    pendingLoad_ = PendingLoad{std::move(name), buildIndex, mode};
}

bool World::FlushPendingLoad() {
    if (!pendingLoad_) return true;
    PendingLoad load = std::move(*pendingLoad_);
    // Emptied before the work starts, so a load requested by an OnDestroy, the builder or a
    // callback is kept for the next flush.
    pendingLoad_.reset();
    if (load.mode == LoadSceneMode::Single) {
        // Walks a copy, since handlers that run during the teardown may create scenes and grow
        // loaded_.
        std::vector<Scene*> old = loaded_;
        for (auto it = old.rbegin(); it != old.rend(); ++it) {
            Scene* scene = *it;
            while (!scene->roots_.empty()) DestroyNow(scene->roots_.back());
            scene->loaded_ = false;
        }
        loaded_.clear();
        active_ = nullptr;
    }
    // The scene's objects are built inactive-first by the builder, then woken in root order.
    Scene* scene = NewScene(load.name, load.buildIndex);
    if (load.mode == LoadSceneMode::Single) active_ = scene;
    bool built = false;
    if (!sceneBuilder)
        Log::Error("No scene builder is installed; the scene is empty: " + load.name);
    else if (!(built = sceneBuilder(load.name, *scene)))
        Log::Error("The scene could not be built: " + load.name);
    // Callbacks run after a failed build as well; only the return value reports the failure.
    for (auto& callback : sceneLoaded) callback(*scene, load.mode);
    return built;
}

}  // namespace engine

#pragma once
// A game object: a named node of the scene hierarchy with a transform and a list of components.
// Game objects are owned by their scene (roots) or their parent; code holds Ref<GameObject>.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace engine {

class Scene;
class RectTransform;
struct TypeInfo;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active root object in the active scene, or a child of `parent`.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a RectTransform, for UI.
    static GameObject* CreateUI(std::string name = "GameObject", Transform* parent = nullptr);

    Transform* transform() const { return transform_; }
    // The transform as a RectTransform, or null for a plain transform.
    RectTransform* rectTransform() const;
    Scene* scene() const;

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // True for prefab templates held by the asset catalogue: they never wake and never update.
    bool isAsset() const { return asset_; }

    template <typename T>
    T* AddComponent();
    // By registered type name; null (and an error in the log) when the name is unknown.
    Component* AddComponent(const std::string& typeName);
    Component* AddComponent(const TypeInfo& type);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // These include the object itself.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first active object with this name in the loaded scenes, or null.
    static GameObject* Find(std::string_view name);

private:
    friend class World;
    friend class Transform;
    friend struct ObjectAccess;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component, const TypeInfo* type);
    template <typename T, typename Visit>
    bool VisitInChildren(bool includeInactive, Visit&& visit) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool asset_ = false;
    bool dontDestroyOnLoad_ = false;
};

// Registers T's type on first use; defined in serial/TypeRegistry.h.
template <typename T>
const TypeInfo& TypeOf();

template <typename T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    static_assert(!std::is_base_of_v<Transform, T>, "a game object has exactly one transform, made with it");
    return static_cast<T*>(Attach(std::make_unique<T>(), &TypeOf<T>()));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (auto& component : components_)
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& component : components_)
        if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
    return out;
}

template <typename T, typename Visit>
bool GameObject::VisitInChildren(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy()) return false;
    for (auto& component : components_)
        if (auto* found = dynamic_cast<T*>(component.get()))
            if (visit(found)) return true;
    for (Transform* child : transform_->children())
        if (child->gameObject()->VisitInChildren<T>(includeInactive, visit)) return true;
    return false;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* result = nullptr;
    VisitInChildren<T>(includeInactive, [&](T* found) {
        result = found;
        return true;
    });
    return result;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitInChildren<T>(includeInactive, [&](T* found) {
        out.push_back(found);
        return false;
    });
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject* object = t->gameObject();
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

// Every live game object of the loaded scenes (the don't-destroy-on-load scene last), depth first in
// hierarchy order, active or not; prefab templates not included.
std::vector<GameObject*> AllSceneObjects();

// Components of type T on active objects (enabled or not), in the order of AllSceneObjects.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* object : AllSceneObjects()) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        for (auto& component : object->components())
            if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
    }
    return out;
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* object : AllSceneObjects()) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}
// Every live component of type T, active or not.
template <typename T>
std::vector<T*> FindObjectsOfTypeAll() {
    return FindObjectsOfType<T>(true);
}

// Deep-clones `original` (a scene object or a prefab template) with its components and serialised fields.
// References that point inside the cloned tree are remapped to the clone; others are kept. The clone's name
// is the original's with " (Clone)"; it is active when the original is active itself.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// Clones the component's object and returns the clone's matching component.
template <typename T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false) {
    GameObject* clone = Instantiate(original->gameObject(), parent, worldPositionStays);
    auto originals = original->gameObject()->template GetComponents<T>();
    auto copies = clone->template GetComponents<T>();
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i)
        if (originals[i] == original) return copies[i];
    return nullptr;
}

}  // namespace engine

#include "engine/serial/TypeRegistry.h"  // TypeOf<T>, used by AddComponent<T>

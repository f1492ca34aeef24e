/*
 * Builds, wakes, searches and tears down trees of game objects, and passes changes in their
 * lifetime or activity to the current World. A new object starts asleep: its asset flag makes
 * activeInHierarchy false until the flag is cleared, and only then may the world activate it.
 * Parents own their children through the transform links, and each object owns its components, the
 * transform being the first. Code that links objects directly must keep both sides of the link and
 * the asset flags of the whole tree in step.
 */
#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "object/ObjectAccess.h"
#include "object/World.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then components; the world has already sent their messages.
    while (transform_ && !transform_->children_.empty()) {
        Transform* child = transform_->children_.back();
        // The link is cut on both sides before the delete, so the loop moves on and the child no
        // longer points at a parent that is being destroyed.
        transform_->children_.pop_back();
        child->parent_ = nullptr;
        delete child->gameObject();
    }
    // The transform goes last: other components' destructors may still read it.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

// The caller holds a bare pointer: with a parent, that parent's destructor deletes the object;
// without one, the caller must give it an owner, as WakeTree does through AddRoot.
GameObject* ObjectAccess::NewAsleep(std::string name, bool rect, Transform* parent) {
    auto* object = new GameObject(std::move(name));
    object->asset_ = true;
    std::unique_ptr<Component> transform;
    if (rect)
        transform = std::make_unique<RectTransform>();
    else
        transform = std::make_unique<Transform>();
    // Taken before the move below empties the unique_ptr. Attaching the transform first puts it at
    // index 0, which the destructor relies on to destroy it last.
    object->transform_ = static_cast<Transform*>(transform.get());
    object->Attach(std::move(transform), rect ? &TypeOf<RectTransform>() : &TypeOf<Transform>());
    if (parent) {
        object->transform_->parent_ = parent;
        parent->children_.push_back(object->transform_);
    }
    return object;
}

// The object must have no parent yet, because an old parent's child list would keep its entry and
// both would delete the object.
void ObjectAccess::AttachAsleep(GameObject* object, Transform* parent) {
    object->transform_->parent_ = parent;
    parent->children_.push_back(object->transform_);
}

void ObjectAccess::MarkAssetTree(GameObject* object, bool asset) {
    object->asset_ = asset;
    for (Transform* child : object->transform_->children_) MarkAssetTree(child->gameObject(), asset);
}

void ObjectAccess::WakeTree(GameObject* root, Scene* scene, int rootIndex) {
    World& world = World::Current();
    // Clearing the flags comes first, since activeInHierarchy is false for an asset and the tree
    // would otherwise never be activated.
    MarkAssetTree(root, false);
    if (!root->transform_->parent_) world.AddRoot(scene, root, rootIndex);
    // A root that is switched off stays unactivated here; a later SetActive(true) activates it.
    if (root->activeInHierarchy()) world.Activate(root);
}

namespace {
GameObject* CreateAwake(std::string name, bool rect, Transform* parent) {
    GameObject* object = ObjectAccess::NewAsleep(std::move(name), rect, nullptr);
    if (parent) {
        object->transform()->SetParent(parent, false);
        // The new object takes the parent's flag, so one created under an asset stays asleep and
        // the check below skips activation.
        ObjectAccess::MarkAssetTree(object, parent->gameObject()->isAsset());
        if (object->activeInHierarchy()) World::Current().Activate(object);
    } else {
        ObjectAccess::WakeTree(object, World::Current().ActiveScene());
    }
    return object;
}
}  // namespace

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateAwake(std::move(name), false, parent);
}
GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    return CreateAwake(std::move(name), true, parent);
}

RectTransform* GameObject::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform_);
}

// Only the topmost object's scene_ is read, so moving a root to another scene needs no update of
// its descendants.
Scene* GameObject::scene() const {
    const Transform* t = transform_;
    while (t->parent_) t = t->parent_;
    return t->gameObject()->scene_;
}

bool GameObject::activeInHierarchy() const {
    // Only this object's own flag is tested, not its ancestors', which is why MarkAssetTree sets
    // it on the whole tree.
    if (asset_) return false;
    for (const Transform* t = transform_; t; t = t->parent_)
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // The world hears only of a change in the effective state. Switching on a child under an
    // inactive parent gives false before and after, so nothing is sent.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (!was && now)
        World::Current().Activate(this);
    else if (was && !now)
        World::Current().Deactivate(this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo*) {
    Component* raw = component.get();
    // The owner is set before the world sees the behaviour, so code run by Register or Wake can
    // already reach its game object.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (auto* behaviour = dynamic_cast<Behaviour*>(raw)) {
        World& world = World::Current();
        world.Register(behaviour);
        world.Wake(behaviour);
    }
    return raw;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) {
        Log::Error("Cannot add a component of abstract type " + type.name, this);
        return nullptr;
    }
    // The rest of the class counts on a single transform: transform_ points at it and the
    // destructor keeps index 0 for it.
    if (type.isTransform) {
        Log::Error("A game object has exactly one transform: " + type.name, this);
        return nullptr;
    }
    return Attach(type.create(), &type);
}

Component* GameObject::AddComponent(const std::string& typeName) {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) {
        Log::Error("Unknown component type: " + typeName, this);
        return nullptr;
    }
    return AddComponent(*type);
}

namespace {
// Depth first, with a parent ahead of its children and siblings in child order.
void Collect(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->transform()->children()) Collect(child->gameObject(), out);
}
}  // namespace

// Inactive objects are included. The list is a snapshot of bare pointers, so destroying an object
// leaves its entry dangling.
std::vector<GameObject*> AllSceneObjects() {
    std::vector<GameObject*> out;
    World& world = World::Current();
    for (Scene* scene : world.LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) Collect(root, out);
    Scene* survivors = world.DontDestroyScene();
    for (GameObject* root : survivors->GetRootGameObjects()) Collect(root, out);
    return out;
}

// The first active match in AllSceneObjects order wins when names repeat. Each call builds the
// whole list, so its cost grows with the number of objects.
GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* object : AllSceneObjects())
        if (object->activeInHierarchy() && object->GetName() == name) return object;
    return nullptr;
}

// ----- Object statics that need the world -----

void Object::Destroy(Object* object, float delay) {
    if (!object) return;
    World::Current().RequestDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    World::Current().DestroyNow(object);
}

void Object::Adopt(std::unique_ptr<Object> object) {
    World::Current().Adopt(std::move(object));
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    // Accepts a game object or one of its components; any other object, or a component without an
    // owner, is ignored.
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (!gameObject)
        if (auto* component = dynamic_cast<Component*>(object)) gameObject = component->gameObject();
    if (!gameObject) return;
    World::Current().MoveToDontDestroy(gameObject);
}

// ----- Component -----

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

// An attached component has no name of its own: it reads its game object's, and SetName renames
// that object.
const std::string& Component::GetName() const {
    return gameObject_ ? gameObject_->GetName() : Object::GetName();
}

void Component::SetName(std::string name) {
    if (gameObject_)
        gameObject_->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

const TypeInfo* Component::Type() const {
    // typeid on the dereferenced object gives the most derived class, so a call through a base
    // pointer still looks up the real type.
    return TypeRegistry::Find(std::type_index(typeid(*this)));
}

// ----- Behaviour -----

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Without an owner only the flag changes. It is stored before the call, so the world sees the
    // new value.
    if (gameObject()) World::Current().EnableChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && live_;
}

}  // namespace engine

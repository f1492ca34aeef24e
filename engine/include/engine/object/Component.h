#pragma once
// A part of a game object. Components are created by GameObject::AddComponent and owned by their object.
#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/object/Object.h"

namespace engine {

class GameObject;
class Transform;
struct TypeInfo;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    const std::string& GetName() const override;
    void SetName(std::string name) override;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // The registered type of this component (for scene files, cloning and invoking methods by name); null
    // when the type never registered.
    const TypeInfo* Type() const;

    // State a renderer would draw that is not a serialised field (computed rects, shaped text), for the dump.
    virtual void DumpState(Json& out) const;
    // Masks, in the dump's copy of the serialised fields, values that must not be written in clear.
    virtual void RedactDump(Json& fields) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine

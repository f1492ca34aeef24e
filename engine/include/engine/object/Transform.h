#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy.
// Every game object has exactly one Transform (or RectTransform), created with it.
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace engine {

enum class Space { World, Self };

class TypeBuilder;

class Transform : public Component {
public:
    static void Reflect(TypeBuilder& type);

    // Local values are relative to the parent.
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation.normalized(); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void Translate(Vector3 offset, Space relativeTo = Space::Self);

    // Hierarchy.
    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Moves this object under `parent` (null: to the scene root). With worldPositionStays the world position,
    // rotation and scale are kept; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    void DetachChildren();

    // A direct child by exact name (a '/' in `name` is part of the name, not a path); the first match.
    Transform* Find(std::string_view name) const;
    // A descendant by a relative path of child names separated by '/', e.g. "Panel/Title".
    Transform* FindPath(std::string_view path) const;
    // The first descendant (depth first, pre-order, this object excluded) with exactly this name.
    Transform* FindDescendant(std::string_view name) const;

private:
    friend class GameObject;
    friend class World;
    friend struct ObjectAccess;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine

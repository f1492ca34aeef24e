/*
 * Places objects in a tree and converts between local and world space by walking the parent chain
 * on each call; no world value is stored. World setters convert into the parent's space and go
 * through the local setters. SetParent relinks the tree, keeps the scene root lists in step and
 * tells the World when the move changes whether the object is active. The RectTransform half
 * derives its local position and size from anchors on the parent's rect, so both follow the parent
 * without an update step.
 */
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Log.h"
#include "object/World.h"

namespace engine {

namespace {
Vector3 DivideScale(Vector3 v, Vector3 scale) {
    // A zero scale has no inverse; giving 0 on that axis keeps infinities and NaN out of the
    // positions and scales computed from it.
    auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}
}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then offset, and after that the same in each parent up to the root.
    // InverseTransformPoint undoes these in the opposite order.
    Vector3 inParent = localPosition() + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The recursion goes first, so the root's transform is undone before this one's.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return DivideScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition()), localScale_);
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent * local, so the parent's inverse has to be multiplied on the left.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::lossyScale() const {
    // A product per axis that leaves rotation out, so it only approximates the scale under a
    // rotated, unevenly scaled parent.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    // Multiplying the turn on the right applies it about the object's own axes; on the left, about
    // the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * rotation());
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself. SetParent relies on
    // that to refuse an object as its own parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot make an object a child of itself or of its own descendant", gameObject());
        return;
    }
    GameObject* object = gameObject();
    World& world = World::Current();
    // World values, active state and scene all depend on the current links, so they are read
    // before anything is unlinked; RemoveRoot also clears the object's scene.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = object->activeInHierarchy();
    Scene* oldScene = object->scene();

    if (parent_) {
        RemoveFromBack(parent_->children_, this);
    } else {
        world.RemoveRoot(object);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else if (!object->isAsset()) {
        // A detached object stays in the scene it was in, or joins the active scene if it had
        // none. Assets belong to no scene and skip this.
        world.AddRoot(oldScene ? oldScene : world.ActiveScene(), object);
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // With a world scale of 2 under a parent of scale 4, the local scale becomes 0.5.
        localScale_ = parent ? DivideScale(worldScale, parent->lossyScale()) : worldScale;
    }
    // Messages go out last, when links and placement are final, because the handlers may read or
    // change them. A move between two active parents sends none.
    bool nowActive = object->activeInHierarchy();
    if (!wasActive && nowActive)
        world.Activate(object);
    else if (wasActive && !nowActive)
        world.Deactivate(object);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Child index out of range: " + std::to_string(index), gameObject());
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

namespace {
// Returns the parent's child list, or null with *roots set to the scene's root list; both are null
// for a root without a scene. The lists are the live ones, so SetSiblingIndex edits the order in
// place.
std::vector<Transform*>* SiblingListOf(const Transform* t, std::vector<GameObject*>** roots) {
    *roots = nullptr;
    if (t->parent()) return const_cast<std::vector<Transform*>*>(&t->parent()->children());
    if (Scene* scene = t->gameObject()->scene())
        *roots = const_cast<std::vector<GameObject*>*>(&scene->GetRootGameObjects());
    return nullptr;
}
template <typename T>
void MoveTo(std::vector<T>& list, T item, int index) {
    auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return;
    list.erase(found);
    // The index counts positions after the removal: moving A to 2 in {A, B, C} leaves {B, C} and
    // gives {B, C, A}.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
}  // namespace

int Transform::GetSiblingIndex() const {
    std::vector<GameObject*>* roots;
    if (auto* siblings = SiblingListOf(this, &roots))
        return static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin());
    if (roots)
        return static_cast<int>(std::find(roots->begin(), roots->end(), gameObject()) - roots->begin());
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    std::vector<GameObject*>* roots;
    if (auto* siblings = SiblingListOf(this, &roots))
        MoveTo(*siblings, static_cast<Transform*>(this), index);
    else if (roots)
        MoveTo(*roots, gameObject(), index);
}

void Transform::SetAsLastSibling() {
    // Larger than any real list; MoveTo clamps it to the end.
    SetSiblingIndex(1 << 30);
}

void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children_)
        if (child->GetName() == name) return child;
    return nullptr;
}

Transform* Transform::FindPath(std::string_view path) const {
    const Transform* current = this;
    while (current && !path.empty()) {
        std::size_t slash = path.find('/');
        // For "a/b" the steps are "a" and then "b". Empty steps, as in "a//b" or a leading slash,
        // are skipped, and an empty path gives this transform.
        std::string_view step = path.substr(0, slash);
        if (!step.empty()) current = current->Find(step);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::FindDescendant(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->GetName() == name) return child;
        // Depth first: the whole subtree of one child is searched before the next sibling is
        // looked at.
        if (Transform* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

// ----- RectTransform -----

Rect RectTransform::ParentRect() const {
    // Under a parent that is not a RectTransform the anchors have only a default Rect to refer to.
    if (auto* parentRect = dynamic_cast<RectTransform*>(parent())) return parentRect->rect();
    return {};
}

Vector2 RectTransform::AnchorReference() const {
    Rect parentRect = ParentRect();
    // The point between the two anchors at the pivot's fraction. With anchors 0 and 1, pivot 0.5
    // and a parent spanning -50 to 50, it is 0.5, which lands at x = 0.
    Vector2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                   anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return parentRect.min() + Vector2::Scale(parentRect.size(), anchor);
}

Vector3 RectTransform::localPosition() const {
    Vector2 reference = AnchorReference();
    return {reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, z_};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // Subtracts the same reference that localPosition adds, so a position that is set reads back
    // unchanged while the parent and anchors stay as they are.
    anchoredPosition_ = Vector2{position.x, position.y} - AnchorReference();
    z_ = position.z;
}

Rect RectTransform::rect() const {
    Vector2 parentSize = ParentRect().size();
    // Anchors 0 to 1 in a parent 100 wide with a sizeDelta of -20 give a width of 80; with pivot
    // 0.5 the rect then runs from -40 to 40 around the pivot.
    Vector2 size = sizeDelta_ + Vector2::Scale(anchorMax_ - anchorMin_, parentSize);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = ParentRect().size();
    // Solves the size formula in rect() for sizeDelta: a width of 80 with those anchors in a
    // parent 100 wide stores 80 - 100 = -20.
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - (anchorMax_.x - anchorMin_.x) * parentSize.x;
    else
        sizeDelta_.y = size - (anchorMax_.y - anchorMin_.y) * parentSize.y;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
            TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::worldRect() const {
    auto corners = GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    // Rotation or negative scale can make any corner the extreme one, so all four are compared. A
    // 2 by 2 square turned by 45 degrees gets a box about 2.83 wide.
    for (auto& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

}  // namespace engine

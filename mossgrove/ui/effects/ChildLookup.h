#pragma once
// Small lookups the UI-effects sources share: direct children by exact name (never paths, since names can
// come from server ids) and sprites from the resource catalogue.
#include <string_view>

#include "engine/media/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serial/Resources.h"

namespace mossgrove::child_lookup {

// The direct child named exactly `name`, or null (also for a null parent).
inline engine::GameObject* Child(const engine::GameObject* parent, std::string_view name) {
    engine::Transform* child = parent ? parent->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

template <typename T>
T* ChildComponent(const engine::GameObject* parent, std::string_view name) {
    engine::GameObject* child = Child(parent, name);
    return child ? child->GetComponent<T>() : nullptr;
}

inline void Activate(engine::GameObject* object) {
    if (object) object->SetActive(true);
}

// The catalogue's sprite of that name, or null: a picture that does not exist shows no sprite.
inline engine::Sprite* SpriteAt(std::string_view path) {
    return engine::Resources::Load<engine::Sprite>(path);
}

}  // namespace mossgrove::child_lookup

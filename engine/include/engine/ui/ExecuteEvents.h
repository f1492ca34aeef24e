#pragma once
// Delivering an event to the handler components of an object. A component takes part when it implements the
// handler interface and, for behaviours, is enabled on an active object. Handlers may destroy or deactivate
// objects while the event is delivered; the ones gone by their turn are skipped.
//
//   ExecuteEvents::Execute<IPointerClickHandler>(button, [&](IPointerClickHandler& h) {
//   h.OnPointerClick(data); });
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine::ExecuteEvents {

inline bool ShouldSendTo(const Component* component) {
    auto* behaviour = dynamic_cast<const Behaviour*>(component);
    return behaviour ? behaviour->isActiveAndEnabled() : component->gameObject()->activeInHierarchy();
}

template <typename Handler>
bool CanHandle(const GameObject* object) {
    if (!object) return false;
    for (auto& component : object->components())
        if (dynamic_cast<Handler*>(component.get()) && ShouldSendTo(component.get())) return true;
    return false;
}

// The object itself or the nearest parent that has a Handler, or null.
template <typename Handler>
GameObject* GetEventHandler(GameObject* object) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Calls `call(handler)` for each Handler on `object`; true when there was one.
template <typename Handler, typename Call>
bool Execute(GameObject* object, Call&& call) {
    if (!object) return false;
    std::vector<Ref<Component>> targets;
    for (auto& component : object->components())
        if (dynamic_cast<Handler*>(component.get()) && ShouldSendTo(component.get()))
            targets.emplace_back(component.get());
    for (auto& target : targets)
        if (target && ShouldSendTo(target.Get())) call(*dynamic_cast<Handler*>(target.Get()));
    return !targets.empty();
}

// Delivers to the nearest handler object (see GetEventHandler) and returns it, or null.
template <typename Handler, typename Call>
GameObject* ExecuteHierarchy(GameObject* object, Call&& call) {
    GameObject* handler = GetEventHandler<Handler>(object);
    if (handler) Execute<Handler>(handler, call);
    return handler;
}

}  // namespace engine::ExecuteEvents

/*
 * Combines the settings of nested groups for an object by walking from it to the root. AlphaAbove
 * and AllowsInteraction share one walk, ForGroupsAbove, and differ only in what their visitor
 * gathers and when it stops.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

void CanvasGroup::Reflect(TypeBuilder& type) {
    Behaviour::Reflect(type);
    type.Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}
TERNWICK_COMPONENT(CanvasGroup)

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

bool CanvasGroup::IsRaycastLocationValid(Vector2) const {
    return blocksRaycasts_;
}

namespace {
// Visits the enabled groups from `object` upwards until one ignores its parents; `visit` returns false to
// stop.
template <typename Visit>
void ForGroupsAbove(const GameObject* object, Visit&& visit) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // The flag is acted on only after the loop, so the other groups on the same object
            // still count.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::AlphaAbove(const GameObject* object) {
    float alpha = 1;
    ForGroupsAbove(object, [&](const CanvasGroup& group) {
        // Alphas multiply: a group at 0.5 inside another at 0.5 gives 0.25, and no group at all
        // gives 1.
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForGroupsAbove(object, [&](const CanvasGroup& group) {
        allowed = group.interactable();
        // The first group that is not interactable settles the answer and ends the walk.
        return allowed;
    });
    return allowed;
}

}  // namespace engine

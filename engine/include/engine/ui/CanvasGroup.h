#pragma once
// Alpha, interactivity and raycast blocking for a whole branch of the UI. Groups multiply their alphas down
// the hierarchy; a group with ignoreParentGroups stops the groups above it from counting. A disabled group
// has no effect.
#include "engine/object/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
public:
    static void Reflect(TypeBuilder& type);

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1
    // False: the controls below are not interactable (they still catch raycasts).
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // False: the graphics below are skipped by raycasts, so clicks pass through to what lies behind.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

    // The product of the alphas of the enabled groups on `object` and above it.
    static float AlphaAbove(const GameObject* object);
    // False when an enabled group on `object` or above it is not interactable.
    static bool AllowsInteraction(const GameObject* object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine

#pragma once
// Clips the graphics below to the shape of its object's rect: for raycasts, a point outside the rect hits
// nothing below it. showMaskGraphic says whether the object's own graphic is drawn.
#include "engine/object/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    static void Reflect(TypeBuilder& type);
    bool showMaskGraphic = true;
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
};

}  // namespace engine

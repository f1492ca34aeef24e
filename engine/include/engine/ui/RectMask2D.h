#pragma once
// Clips the graphics below to its rect (shrunk by padding: left, bottom, right, top); for raycasts, a point
// outside hits nothing below it.
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    static void Reflect(TypeBuilder& type);
    Vector4 padding;
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
};

}  // namespace engine

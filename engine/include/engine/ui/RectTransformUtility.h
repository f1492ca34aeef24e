#pragma once
// Screen points against rect transforms. Without a camera projection, a screen point is read as a world point
// (x, y) with or without a camera; the camera parameter is accepted for the code that passes one.
#include "engine/math/Vector.h"

namespace engine {

class RectTransform;
class Object;

class RectTransformUtility {
public:
    // Whether the point lies inside the rect (rotation and scale included).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Object* camera = nullptr);
    // The point in the rect's local space (where its rect() lives). False when the rect cannot take it (null,
    // or turned edge-on so the point has no place on its plane).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Object* camera, Vector2& localPoint);
    static Vector2 WorldToScreenPoint(const Object* camera, Vector3 worldPoint) {
        (void)camera;
        return {worldPoint.x, worldPoint.y};
    }
};

}  // namespace engine

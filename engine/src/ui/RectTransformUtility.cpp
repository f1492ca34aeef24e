#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/object/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Object*, Vector2& localPoint) {
    if (!rect) return false;
    // The rect's plane must face the screen: its local x and y axes must not collapse in world x, y.
    Vector3 origin = rect->TransformPoint({0, 0, 0});
    Vector3 ax = rect->TransformPoint({1, 0, 0}) - origin;
    Vector3 ay = rect->TransformPoint({0, 1, 0}) - origin;
    float det = ax.x * ay.y - ax.y * ay.x;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return false;
    // Solve origin + u * ax + v * ay = point in x, y (the ray along z meets the plane there).
    float px = screenPoint.x - origin.x, py = screenPoint.y - origin.y;
    localPoint = {(px * ay.y - py * ay.x) / det, (ax.x * py - ax.y * px) / det};
    return std::isfinite(localPoint.x) && std::isfinite(localPoint.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Object* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect->rect().Contains(local);
}

}  // namespace engine

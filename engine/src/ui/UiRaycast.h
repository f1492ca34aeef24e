#pragma once
// The graphic raycast behind EventSystem::RaycastAll.
#include <vector>

#include "engine/ui/EventInterfaces.h"

namespace engine::detail {

// Every hittable graphic under the screen point, front first.
std::vector<RaycastResult> RaycastGraphics(Vector2 screenPoint);

}  // namespace engine::detail

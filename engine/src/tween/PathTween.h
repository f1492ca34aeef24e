#pragma once
// Path tweens (DOPath): the tweener ops and the options a path keeps.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenerOps.h"

namespace engine::tween_detail {

const TweenerOps& PathOps();
// Fills a new path tweener's block (its storage then owns the path).
void InitPath(TweenerData& data, std::vector<Vector3> waypoints, PathType type, PathMode mode,
              int resolution);
void SetPathLookAhead(TweenerData& data, float lookAhead);

}  // namespace engine::tween_detail

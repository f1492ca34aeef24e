#pragma once
// Tween shortcuts for transforms. Each tween's target is the transform it animates, so DOKill(transform)
// (or DOTween::Kill) finds it, and it is dropped if the transform's object is destroyed. A null transform
// logs an error and gives an empty handle. Snapping rounds the animated values to whole numbers.
//
//   DOMove(transform, {450, 100, 0}, 1.0f).SetRelative().SetEase(Ease::OutQuad);
//   DOAnchorPosY(rect, 0.0f, 0.5f).SetEase(Ease::OutCubic).OnComplete([this] { ... });
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Object;
class Transform;
class RectTransform;

enum class RotateMode : std::uint8_t {
    Fast,          // each Euler axis turns the short way (never more than 180 degrees)
    FastBeyond360  // each axis turns by exactly end - start, so (0, 0, 1080) spins three times
};
enum class PathType : std::uint8_t { Linear, CatmullRom };
enum class PathMode : std::uint8_t {
    Ignore,     // no orientation, even with SetLookAt
    Full3D,     // local forward (+Z) along the path, world up kept up
    TopDown2D,  // turns about the Z axis only: local right (+X) along the path in the XY plane
};

// World position, local position, one axis of either.
Tweener DOMove(Transform* target, Vector3 end, float duration, bool snapping = false);
Tweener DOMoveX(Transform* target, float end, float duration, bool snapping = false);
Tweener DOMoveY(Transform* target, float end, float duration, bool snapping = false);
Tweener DOLocalMove(Transform* target, Vector3 end, float duration, bool snapping = false);
Tweener DOLocalMoveX(Transform* target, float end, float duration, bool snapping = false);
Tweener DOLocalMoveY(Transform* target, float end, float duration, bool snapping = false);

// Local scale: to a vector, uniformly, or one axis.
Tweener DOScale(Transform* target, Vector3 end, float duration);
Tweener DOScale(Transform* target, float end, float duration);
Tweener DOScaleX(Transform* target, float end, float duration);
Tweener DOScaleY(Transform* target, float end, float duration);

// World (DORotate) or local (DOLocalRotate) rotation to Euler angles in degrees.
Tweener DORotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tweener DOLocalRotate(Transform* target, Vector3 endEuler, float duration,
                      RotateMode mode = RotateMode::Fast);

// To a world position in `numJumps` hops, each rising `jumpPower` above the straight line (the ease bends
// the whole motion, hops included).
Tweener DOJump(Transform* target, Vector3 end, float jumpPower, int numJumps, float duration,
               bool snapping = false);

// Through world points, starting from where the target is when the tween starts; at constant speed along the
// path (Catmull-Rom curves are measured with `resolution` samples per segment). SetLookAt orients the target.
Tweener DOPath(Transform* target, std::vector<Vector3> waypoints, float duration,
               PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);

// RectTransform: anchored position (or one axis), size delta, jumps of the anchored position.
Tweener DOAnchorPos(RectTransform* target, Vector2 end, float duration, bool snapping = false);
Tweener DOAnchorPosX(RectTransform* target, float end, float duration, bool snapping = false);
Tweener DOAnchorPosY(RectTransform* target, float end, float duration, bool snapping = false);
Tweener DOSizeDelta(RectTransform* target, Vector2 end, float duration, bool snapping = false);
Tweener DOJumpAnchorPos(RectTransform* target, Vector2 end, float jumpPower, int numJumps, float duration,
                        bool snapping = false);

// Kills the tweens of any target (a transform, a graphic, a canvas group, ...): DOTween::Kill(target).
int DOKill(Object* target, bool complete = false);

}  // namespace engine

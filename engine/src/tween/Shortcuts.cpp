/*
 * Provides the DO... functions that tween a Transform or RectTransform. Each one picks a value
 * type and an access type at compile time, and the Make helpers check the target and build the
 * tweener from them. Access types supply Get and Set, and may add Difference or Shape to change
 * how the value travels. Per-tween options live in the tweener's storage and are written right
 * after creation.
 */
#include "engine/tween/Shortcuts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TweenerOps.h"
#include "tween/PathTween.h"

namespace engine {

namespace tween_detail {
namespace {

Transform* AsTransform(Object* o) {
    // Unchecked cast: the object must really be a Transform, which the typed shortcut parameters
    // ensure.
    return static_cast<Transform*>(o);
}

// A property read and written through its owner's getter and setter.
template <typename Owner, typename V, V (Owner::*Getter)() const, void (Owner::*Setter)(V)>
struct Property {
    // The casts are unchecked as well, so Owner must match the target type given to the shortcut.
    static V Get(TweenerData&, Object* o) { return (static_cast<Owner*>(o)->*Getter)(); }
    static void Set(TweenerData&, Object* o, V v) { (static_cast<Owner*>(o)->*Setter)(v); }
};
using Position = Property<Transform, Vector3, &Transform::position, &Transform::SetPosition>;
using LocalPosition = Property<Transform, Vector3, &Transform::localPosition, &Transform::SetLocalPosition>;
using LocalScale = Property<Transform, Vector3, &Transform::localScale, &Transform::SetLocalScale>;
using AnchoredPosition =
    Property<RectTransform, Vector2, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition>;
using SizeDelta = Property<RectTransform, Vector2, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta>;

// One axis (0 x, 1 y, 2 z) of a vector access.
template <typename Whole, int Axis>
struct AxisOf {
    // Returns a reference, so the same function serves reading and writing; the caller must keep
    // the vector alive.
    static float& Pick(Vector3& v) { return Axis == 0 ? v.x : Axis == 1 ? v.y : v.z; }
    static float& Pick(Vector2& v) { return Axis == 0 ? v.x : v.y; }
    static float Get(TweenerData& d, Object* o) {
        auto whole = Whole::Get(d, o);
        return Pick(whole);
    }
    static void Set(TweenerData& d, Object* o, float value) {
        // Reads the vector afresh on each write, so the other axes keep their current values. With
        // (1, 2, 3), setting axis 1 to 5 writes (1, 5, 3), and separate x and y tweens can run on
        // one target together.
        auto whole = Whole::Get(d, o);
        Pick(whole) = value;
        Whole::Set(d, o, whole);
    }
};

// Euler angles; the rotate mode sits in the storage.
template <bool World>
struct Rotation {
    static Vector3 Get(TweenerData&, Object* o) {
        return World ? AsTransform(o)->eulerAngles() : AsTransform(o)->localEulerAngles();
    }
    static void Set(TweenerData&, Object* o, Vector3 v) {
        if (World)
            AsTransform(o)->SetEulerAngles(v);
        else
            AsTransform(o)->SetLocalEulerAngles(v);
    }
    static Vector3 Difference(TweenerData& d, Vector3 start, Vector3 end) {
        // Plain subtraction keeps whole turns: 0 to 720 degrees gives 720, two full spins. Every
        // other mode takes DeltaAngle axis by axis.
        if (d.Storage<RotateMode>() == RotateMode::FastBeyond360) return end - start;
        return {Mathf::DeltaAngle(start.x, end.x), Mathf::DeltaAngle(start.y, end.y),
                Mathf::DeltaAngle(start.z, end.z)};
    }
};

struct JumpOptions {
    float power;
    int jumps;
};
// Adds the hops to a straight move: each hop is a parabola of height `power` over 1 / jumps of the progress.
template <typename Straight>
struct Jump : Straight {
    template <typename V>
    static V Shape(TweenerData& d, V value, float eased) {
        const JumpOptions& options = d.Storage<JumpOptions>();
        const float hops = eased * static_cast<float>(options.jumps);
        // Position inside the current hop, from 0 up to 1. With 2 jumps and power 3, eased 0.25
        // gives 0.5 and adds 3 * 4 * 0.25 = 3, the peak; eased 0.5 gives 0 again, the landing.
        const float within = hops - std::floor(hops);
        // Outside 0 to 1, where an overshooting ease can go, the move stays straight with no extra
        // hop.
        if (eased > 0.0f && eased < 1.0f) value.y += options.power * 4.0f * within * (1.0f - within);
        return value;
    }
};

template <typename V, typename Access, typename T>
Tweener Make(const char* name, T* target, const V& end, float duration, bool snapping = false) {
    // The name serves only the error text, so it should match the public function that passes it.
    if (!target) return NullTarget(name);
    return MakeTweener<V, Access>(static_cast<Object*>(target), end, duration, snapping).tween;
}

template <typename V, typename Access, typename T>
Tweener MakeJump(const char* name, T* target, V end, float power, int jumps, float duration, bool snapping) {
    if (!target) return NullTarget(name);
    NewTweener made = MakeTweener<V, Jump<Access>>(static_cast<Object*>(target), end, duration, snapping);
    // At least one jump, since 0 would keep `within` at 0 and flatten the move. Shape reads these
    // options, so they must be stored before the tweener is first applied.
    made.data->Storage<JumpOptions>() = JumpOptions{power, std::max(jumps, 1)};
    return made.tween;
}

template <bool World>
Tweener MakeRotation(const char* name, Transform* target, Vector3 end, float duration, RotateMode mode) {
    if (!target) return NullTarget(name);
    NewTweener made = MakeTweener<Vector3, Rotation<World>>(target, end, duration);
    // Difference reads this mode, so it has to be in place before the tweener works out its change
    // of angle.
    made.data->Storage<RotateMode>() = mode;
    return made.tween;
}

}  // namespace
}  // namespace tween_detail

using namespace tween_detail;

Tweener DOMove(Transform* target, Vector3 end, float duration, bool snapping) {
    return Make<Vector3, Position>("DOMove", target, end, duration, snapping);
}
Tweener DOMoveX(Transform* target, float end, float duration, bool snapping) {
    // The end value is a single float here, and AxisOf merges it into the full position.
    return Make<float, AxisOf<Position, 0>>("DOMoveX", target, end, duration, snapping);
}
Tweener DOMoveY(Transform* target, float end, float duration, bool snapping) {
    return Make<float, AxisOf<Position, 1>>("DOMoveY", target, end, duration, snapping);
}
Tweener DOLocalMove(Transform* target, Vector3 end, float duration, bool snapping) {
    return Make<Vector3, LocalPosition>("DOLocalMove", target, end, duration, snapping);
}
Tweener DOLocalMoveX(Transform* target, float end, float duration, bool snapping) {
    return Make<float, AxisOf<LocalPosition, 0>>("DOLocalMoveX", target, end, duration, snapping);
}
Tweener DOLocalMoveY(Transform* target, float end, float duration, bool snapping) {
    return Make<float, AxisOf<LocalPosition, 1>>("DOLocalMoveY", target, end, duration, snapping);
}

Tweener DOScale(Transform* target, Vector3 end, float duration) {
    return Make<Vector3, LocalScale>("DOScale", target, end, duration);
}
Tweener DOScale(Transform* target, float end, float duration) {
    // One number scales all three axes alike.
    return Make<Vector3, LocalScale>("DOScale", target, Vector3{end, end, end}, duration);
}
Tweener DOScaleX(Transform* target, float end, float duration) {
    return Make<float, AxisOf<LocalScale, 0>>("DOScaleX", target, end, duration);
}
Tweener DOScaleY(Transform* target, float end, float duration) {
    return Make<float, AxisOf<LocalScale, 1>>("DOScaleY", target, end, duration);
}

Tweener DORotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode) {
    // The template argument selects world angles; DOLocalRotate passes false for local ones.
    return MakeRotation<true>("DORotate", target, endEuler, duration, mode);
}
Tweener DOLocalRotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode) {
    return MakeRotation<false>("DOLocalRotate", target, endEuler, duration, mode);
}

Tweener DOJump(Transform* target, Vector3 end, float jumpPower, int numJumps, float duration, bool snapping) {
    // The hops are added to world y, on top of whatever height change the straight move makes.
    return MakeJump<Vector3, Position>("DOJump", target, end, jumpPower, numJumps, duration, snapping);
}

Tweener DOPath(Transform* target, std::vector<Vector3> waypoints, float duration, PathType type,
               PathMode mode, int resolution) {
    if (!target) return NullTarget("DOPath");
    // A path has its own ops instead of a Get and Set pair, so this skips MakeTweener. InitPath
    // must follow at once, because PathOps dereferences the Path pointer it stores.
    NewTweener made = CreateTweener(target, &PathOps(), duration);
    InitPath(*made.data, std::move(waypoints), type, mode, resolution);
    return made.tween;
}

Tweener DOAnchorPos(RectTransform* target, Vector2 end, float duration, bool snapping) {
    return Make<Vector2, AnchoredPosition>("DOAnchorPos", target, end, duration, snapping);
}
Tweener DOAnchorPosX(RectTransform* target, float end, float duration, bool snapping) {
    return Make<float, AxisOf<AnchoredPosition, 0>>("DOAnchorPosX", target, end, duration, snapping);
}
Tweener DOAnchorPosY(RectTransform* target, float end, float duration, bool snapping) {
    return Make<float, AxisOf<AnchoredPosition, 1>>("DOAnchorPosY", target, end, duration, snapping);
}
Tweener DOSizeDelta(RectTransform* target, Vector2 end, float duration, bool snapping) {
    return Make<Vector2, SizeDelta>("DOSizeDelta", target, end, duration, snapping);
}
Tweener DOJumpAnchorPos(RectTransform* target, Vector2 end, float jumpPower, int numJumps, float duration,
                        bool snapping) {
    // Same hop shape as DOJump, applied to the y of the anchored position.
    return MakeJump<Vector2, AnchoredPosition>("DOJumpAnchorPos", target, end, jumpPower, numJumps, duration,
                                               snapping);
}

int DOKill(Object* target, bool complete) {
    // Returns the count from DOTween::Kill, which is 0 when no service exists.
    return DOTween::Kill(target, complete);
}

}  // namespace engine

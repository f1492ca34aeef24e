#pragma once
// The kit's plumbing for typed tweeners, used by DOTween::To and the shortcut templates; game code does not
// need it. A tweener keeps its start value, its change and its getter/setter in a fixed 64-byte block, and a
// table of plain functions (one per value type and access) reads and writes the target: creating or updating
// a tween allocates nothing unless a getter/setter pair is too big for the block.
#include <cmath>
#include <concepts>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tweener.h"

namespace engine::tween_detail {

// Raw storage for a value of a tweenable type.
struct TweenValue {
    alignas(16) unsigned char bytes[16];
    // The value lives in the bytes as an object of its type, so reading it is a plain load of its fields (a
    // byte copy of a 12-byte vector went through the stack, a store and a reload per tween per frame).
    template <typename V>
    V Get() const {
        static_assert(sizeof(V) <= sizeof(bytes) && std::is_trivially_copyable_v<V>);
        return *std::launder(reinterpret_cast<const V*>(bytes));
    }
    template <typename V>
    void Set(const V& value) {
        static_assert(sizeof(V) <= sizeof(bytes) && std::is_trivially_copyable_v<V>);
        ::new (static_cast<void*>(bytes)) V(value);
    }
};

struct TweenerData {
    TweenValue start;
    TweenValue change;                     // the end value as given, until the tween captures its start
    alignas(8) unsigned char storage[32];  // getter and setter (or a pointer to them), or shortcut options

    template <typename T>
    T& Storage() {
        static_assert(sizeof(T) <= sizeof(storage) && alignof(T) <= 8);
        return *std::launder(reinterpret_cast<T*>(storage));
    }
};
static_assert(sizeof(TweenerData) == 64);

struct TweenerOps {
    void (*capture)(TweenerData&, Object* target, bool relative);
    void (*captureFrom)(TweenerData&, Object* target, bool relative);  // null: From() is not supported
    void (*apply)(TweenerData&, Object* target, float eased, int increments, bool snapping);
    void (*applyPlain)(TweenerData&, Object* target, float eased);  // apply without increments or snapping
    void (*destroy)(TweenerData&);                                  // null: nothing to free
};

// Arithmetic of the tweenable value types.
template <typename V>
struct ValueTraits;
template <>
struct ValueTraits<float> {
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float At(float start, float change, float f) { return start + change * f; }
    static float Snap(float v) { return std::nearbyint(v); }
};
template <>
struct ValueTraits<int> {
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    static int At(int start, int change, float f) {
        return static_cast<int>(std::nearbyint(static_cast<float>(start) + static_cast<float>(change) * f));
    }
    static int Snap(int v) { return v; }
};
template <>
struct ValueTraits<Vector2> {
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
    static Vector2 At(Vector2 start, Vector2 change, float f) { return start + change * f; }
    static Vector2 Snap(Vector2 v) { return {std::nearbyint(v.x), std::nearbyint(v.y)}; }
};
template <>
struct ValueTraits<Vector3> {
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
    static Vector3 At(Vector3 start, Vector3 change, float f) { return start + change * f; }
    static Vector3 Snap(Vector3 v) { return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)}; }
};
template <>
struct ValueTraits<Color> {
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color At(Color s, Color c, float f) {
        return {s.r + c.r * f, s.g + c.g * f, s.b + c.b * f, s.a + c.a * f};
    }
    static Color Snap(Color v) { return v; }
};

template <typename V>
concept Tweenable = requires(V a, V b) {
    ValueTraits<V>::At(a, b, 0.5f);
};

// An access reads and writes the animated value: `static V Get(TweenerData&, Object*)` and
// `static void Set(TweenerData&, Object*, V)`. Optional: `Difference(d, start, end)` (the change for an end
// value; default end - start), `Shape(d, value, eased)` (bends the interpolated value, e.g. jumps) and
// `Destroy(d)`.
template <typename V, typename Access>
struct TypedOps {
    using Traits = ValueTraits<V>;

    static V Difference(TweenerData& d, V start, V end) {
        if constexpr (requires { Access::Difference(d, start, end); })
            return Access::Difference(d, start, end);
        else
            return Traits::Sub(end, start);
    }
    static void Capture(TweenerData& d, Object* target, bool relative) {
        V start = Access::Get(d, target);
        V given = d.change.Get<V>();
        d.start.Set(start);
        d.change.Set(relative ? given : Difference(d, start, given));
    }
    static void CaptureFrom(TweenerData& d, Object* target, bool relative) {
        V current = Access::Get(d, target);
        V given = d.change.Get<V>();
        V start = relative ? Traits::Add(current, given) : given;
        d.start.Set(start);
        d.change.Set(Difference(d, start, current));
        Access::Set(d, target, start);
    }
    static void Apply(TweenerData& d, Object* target, float eased, int increments, bool snapping) {
        V value = Traits::At(d.start.Get<V>(), d.change.Get<V>(), eased + static_cast<float>(increments));
        if constexpr (requires { Access::Shape(d, value, eased); }) value = Access::Shape(d, value, eased);
        if (snapping) value = Traits::Snap(value);
        Access::Set(d, target, value);
    }
    static void ApplyPlain(TweenerData& d, Object* target, float eased) {
        V value = Traits::At(d.start.Get<V>(), d.change.Get<V>(), eased);
        if constexpr (requires { Access::Shape(d, value, eased); }) value = Access::Shape(d, value, eased);
        Access::Set(d, target, value);
    }
    static void Destroy(TweenerData& d) {
        if constexpr (requires { Access::Destroy(d); }) Access::Destroy(d);
    }
    static constexpr bool kHasDestroy = requires(TweenerData & d) { Access::Destroy(d); };
    static constexpr TweenerOps kOps{&Capture, &CaptureFrom, &Apply, &ApplyPlain,
                                     kHasDestroy ? &Destroy : nullptr};
};

// A getter and a setter supplied by the caller, kept in the tweener's block when they fit (lambdas capturing
// up to four pointers do), otherwise in one allocation of their own.
template <typename V, typename Getter, typename Setter>
struct CallableAccess {
    struct Pair {
        Getter get;
        Setter set;
    };
    static constexpr bool kInline = sizeof(Pair) <= sizeof(TweenerData::storage) && alignof(Pair) <= 8 &&
                                    std::is_trivially_copyable_v<Pair>;

    static void Store(TweenerData& d, Getter getter, Setter setter) {
        if constexpr (kInline)
            ::new (static_cast<void*>(d.storage)) Pair{std::move(getter), std::move(setter)};
        else
            ::new (static_cast<void*>(d.storage)) Pair*(new Pair{std::move(getter), std::move(setter)});
    }
    static Pair& Callables(TweenerData& d) {
        if constexpr (kInline)
            return d.Storage<Pair>();
        else
            return *d.Storage<Pair*>();
    }
    static V Get(TweenerData& d, Object*) { return static_cast<V>(Callables(d).get()); }
    static void Set(TweenerData& d, Object*, V value) { Callables(d).set(value); }
    static void Destroy(TweenerData& d) requires(!kInline) { delete d.Storage<Pair*>(); }
};

struct NewTweener {
    Tweener tween;
    TweenerData* data;  // the new tweener's block: set the end value (in `change`) and any options
};
// Makes a playing tweener of `duration` seconds in the current runtime's tween kit.
NewTweener CreateTweener(Object* target, const TweenerOps* ops, float duration, bool snapping = false);
// Logs that a shortcut got no target and returns an empty handle.
Tweener NullTarget(const char* shortcut);

template <typename V, typename Access>
NewTweener MakeTweener(Object* target, const V& end, float duration, bool snapping = false) {
    NewTweener made = CreateTweener(target, &TypedOps<V, Access>::kOps, duration, snapping);
    made.data->change.Set(end);
    return made;
}

template <typename Getter>
using GetterValue = std::remove_cvref_t<std::invoke_result_t<Getter&>>;

}  // namespace engine::tween_detail

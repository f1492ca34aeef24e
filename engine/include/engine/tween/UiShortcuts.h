#pragma once
// Tween shortcuts for UI components, by what a component can do rather than by its class:
//   DOFade       anything with `float alpha() const` and `void SetAlpha(float)` (a canvas group), or else the
//                alpha of anything with a colour (a graphic: image, text)
//   DOColor      anything with `Color color() const` and `void SetColor(Color)` (a graphic)
//   DOFillAmount anything with `float fillAmount() const` and `void SetFillAmount(float)` (an image)
// The tween's target is that component, so DOKill(image) kills the image's tweens and not its transform's.
// A null target logs an error and gives an empty handle.
//
//   DOFade(canvasGroup, 0.0f, 0.3f).OnComplete([go] { go->SetActive(false); });
//   DOColor(image, Color::grey(), 0.3f).SetEase(Ease::OutQuad);
#include <concepts>

#include "engine/math/Color.h"
#include "engine/object/Object.h"
#include "engine/tween/TweenerOps.h"

namespace engine {

template <typename T>
concept HasAlpha = std::derived_from<T, Object> && requires(const T& read, T& write, float alpha) {
    { read.alpha() } -> std::convertible_to<float>;
    write.SetAlpha(alpha);
};
template <typename T>
concept HasColor = std::derived_from<T, Object> && requires(const T& read, T& write, Color color) {
    { read.color() } -> std::convertible_to<Color>;
    write.SetColor(color);
};
template <typename T>
concept HasFillAmount = std::derived_from<T, Object> && requires(const T& read, T& write, float amount) {
    { read.fillAmount() } -> std::convertible_to<float>;
    write.SetFillAmount(amount);
};

namespace tween_detail {
template <typename T>
struct AlphaAccess {
    static float Get(TweenerData&, Object* o) { return static_cast<T*>(o)->alpha(); }
    static void Set(TweenerData&, Object* o, float v) { static_cast<T*>(o)->SetAlpha(v); }
};
template <typename T>
struct ColorAlphaAccess {
    static float Get(TweenerData&, Object* o) { return static_cast<T*>(o)->color().a; }
    static void Set(TweenerData&, Object* o, float v) {
        T* target = static_cast<T*>(o);
        target->SetColor(target->color().WithAlpha(v));
    }
};
template <typename T>
struct ColorAccess {
    static Color Get(TweenerData&, Object* o) { return static_cast<T*>(o)->color(); }
    static void Set(TweenerData&, Object* o, Color v) { static_cast<T*>(o)->SetColor(v); }
};
template <typename T>
struct FillAmountAccess {
    static float Get(TweenerData&, Object* o) { return static_cast<T*>(o)->fillAmount(); }
    static void Set(TweenerData&, Object* o, float v) { static_cast<T*>(o)->SetFillAmount(v); }
};
template <typename V, typename Access, typename T>
Tweener MakeShortcut(const char* name, T* target, const V& end, float duration) {
    if (!target) return NullTarget(name);
    return MakeTweener<V, Access>(static_cast<Object*>(target), end, duration).tween;
}
}  // namespace tween_detail

template <typename T>
requires HasAlpha<T> Tweener DOFade(T* target, float end, float duration) {
    return tween_detail::MakeShortcut<float, tween_detail::AlphaAccess<T>>("DOFade", target, end, duration);
}
template <typename T>
requires(HasColor<T> && !HasAlpha<T>) Tweener DOFade(T* target, float end, float duration) {
    return tween_detail::MakeShortcut<float, tween_detail::ColorAlphaAccess<T>>("DOFade", target, end,
                                                                                duration);
}
template <typename T>
requires HasColor<T> Tweener DOColor(T* target, Color end, float duration) {
    return tween_detail::MakeShortcut<Color, tween_detail::ColorAccess<T>>("DOColor", target, end, duration);
}
template <typename T>
requires HasFillAmount<T> Tweener DOFillAmount(T* target, float end, float duration) {
    return tween_detail::MakeShortcut<float, tween_detail::FillAmountAccess<T>>("DOFillAmount", target, end,
                                                                                duration);
}

}  // namespace engine

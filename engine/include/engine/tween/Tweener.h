#pragma once
// A tween of one value: from the value it reads when it starts to an end value. Made by DOTween::To (any
// getter and setter) or by a shortcut (DOMove, DOScale, DOFade, ...; see Shortcuts.h and UiShortcuts.h).
#include "engine/tween/Tween.h"

namespace engine {

class Tweener : public TweenSettings<Tweener> {
public:
    using TweenSettings<Tweener>::TweenSettings;
    Tweener() = default;

    // The end value is an offset from the start value (for DORotate: degrees to add).
    Tweener SetRelative(bool relative = true);
    // Plays from the given value to the current one instead: the target jumps to the given value at once
    // (with relative, to the current value plus the given one). Call before the tween starts.
    Tweener From(bool relative = false);
    // Path tweens (DOPath): orient the target along the path, looking `lookAhead` of the path ahead (0 to 1).
    Tweener SetLookAt(float lookAhead);
};

}  // namespace engine

#pragma once
// A number that counts up on a label: 0 to `target` over `duration` seconds with the default ease, written
// as whole numbers in decimal digits (invariant digits, no separators). `onDone` runs once the label shows
// `target`. The tween is the label's (DOTween::Kill(label) stops it; it dies with the label).
//
//   AnimateCountUp(scoreLabel, 50, 1.0f, [] { ...show the next part... });
//
// Without a label it logs an error and returns an empty tween.
#include <functional>

#include "engine/tween/Tweener.h"

namespace engine {
class TextMeshProUGUI;
}

namespace mossgrove {

engine::Tweener AnimateCountUp(engine::TextMeshProUGUI* label, int target, float duration,
                               std::function<void()> onDone = {});

}  // namespace mossgrove

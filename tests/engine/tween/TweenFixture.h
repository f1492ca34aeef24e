#pragma once
// Shared pieces of the tween tests: a fixture that steps exact quarter seconds, and small components that
// have what the UI shortcuts need (alpha, colour, fill) and count the writes they get.
#include <gtest/gtest.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Graphic.h"
#include "support/EngineTest.h"

namespace tween_tests {

// Counts writes in a counter outside the object, so a test can look after the object is gone.
struct FadeGroup : engine::MonoBehaviour {
    float alpha() const { return alpha_; }
    void SetAlpha(float value) {
        alpha_ = value;
        if (writes) ++*writes;
    }
    float alpha_ = 1.0f;
    int* writes = nullptr;
};

struct FillImage : engine::Graphic {
    float fillAmount() const { return fill_; }
    void SetFillAmount(float value) { fill_ = value; }
    float fill_ = 0.0f;
};

class TweenTest : public testing_support::EngineTest {
protected:
    static constexpr double kFrame = 0.25;  // exact in binary: tween times land on exact values
    void Frame(int count = 1) { Steps(count, kFrame); }

    // A linear tween of `value` to `end` over `seconds`.
    engine::Tweener Linear(float& value, float end, float seconds) {
        return engine::DOTween::To([&value] { return value; }, [&value](float v) { value = v; }, end, seconds)
            .SetEase(engine::Ease::Linear);
    }
};

}  // namespace tween_tests

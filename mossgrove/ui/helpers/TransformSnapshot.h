#pragma once
// The placement of a RectTransform at one moment: anchored position, local scale and local rotation.
//
//   TransformSnapshot home = TransformSnapshot::CaptureFrom(panel);
//   ...                                   // tweens move and scale the panel
//   home.ApplyTo(panel);                  // back where it was
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
}

namespace mossgrove {

struct TransformSnapshot {
    engine::Vector2 anchoredPosition;
    engine::Vector3 localScale;
    engine::Quaternion localRotation{0, 0, 0, 0};  // all zero until captured

    // The rect's values now; a null rect gives an all-zero snapshot and a warning.
    static TransformSnapshot CaptureFrom(const engine::RectTransform* rect);
    // Anchored position, then local scale, then local rotation. A null rect logs a warning.
    void ApplyTo(engine::RectTransform* rect) const;
};

}  // namespace mossgrove

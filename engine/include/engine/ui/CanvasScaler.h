#pragma once
// Sets the scale factor of the root canvas on its object from the screen size, so a layout made for a
// reference resolution keeps its proportions.
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    static void Reflect(TypeBuilder& type);

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;  // for ConstantPixelSize
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 matches width, 1 height, in between on a log scale
    float referencePixelsPerUnit = 100;

    // The canvas scale for a screen of this size.
    float ScaleFor(Vector2 screenSize) const;
};

}  // namespace engine

/*
 * Computes the factor by which a root canvas is scaled for a given screen size.
 * Canvas::UpdateRootRect asks for it while the scaler is enabled.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/serial/TypeRegistry.h"

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor;
        case ScaleMode::ConstantPhysicalSize:
            return 1;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // Guards the divisions and the logarithms below, which need positive sizes.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float byWidth = screen.x / referenceResolution.x;
    float byHeight = screen.y / referenceResolution.y;
    // For an 800x600 reference on a 1600x600 screen the ratios are 2 and 1: Expand gives 1, Shrink
    // gives 2, and matching at 0.5 gives about 1.41, the square root of 2.
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Interpolating on a log scale makes a screen twice as wide and half as high come out even at 0.5.
    float weighted =
        std::lerp(std::log2(byWidth), std::log2(byHeight), std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
    return std::exp2(weighted);
}

void CanvasScaler::Reflect(TypeBuilder& type) {
    Behaviour::Reflect(type);
    type.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}
TERNWICK_COMPONENT(CanvasScaler)

}  // namespace engine

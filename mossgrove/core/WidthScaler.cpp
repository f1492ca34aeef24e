/*
 * Polls the screen width each frame and rescales the targets only when it differs from the last
 * width applied.
 */
#include "core/WidthScaler.h"

#include <algorithm>

#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void WidthScaler::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("targets", &WidthScaler::targets)
        .Field("referenceWidth", &WidthScaler::referenceWidth)
        .Field("smallestFactor", &WidthScaler::smallestFactor)
        .Field("largestFactor", &WidthScaler::largestFactor);
}

float WidthScaler::FactorFor(int screenWidth, int reference, float smallest, float largest) {
    // A zero width would divide by zero and a negative one would flip the sign, so both give the
    // upper bound.
    if (screenWidth <= 0) return largest;
    const float factor = static_cast<float>(reference) / static_cast<float>(screenWidth);
    return std::min(std::max(factor, smallest), largest);
}

void WidthScaler::Update() {
    if (engine::Application::platform() != engine::RuntimePlatform::WindowsPlayer) return;
    const int width = engine::Screen::width();
    // appliedWidth_ starts at 0, so the first nonzero width is applied. Targets or limits changed
    // later wait for the next width change.
    if (width == appliedWidth_) return;
    appliedWidth_ = width;
    const float factor = FactorFor(width, referenceWidth, smallestFactor, largestFactor);
    for (const auto& target : targets)
        if (target) target->SetLocalScale(engine::Vector3(factor, factor, factor));
}

TERNWICK_COMPONENT(WidthScaler)

}  // namespace mossgrove

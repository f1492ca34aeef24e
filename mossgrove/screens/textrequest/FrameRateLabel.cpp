/*
 * Update adds up unscaled frame times and counts frames until the window has run out, then writes
 * the rounded rate and starts a new window.
 */
#include "screens/textrequest/FrameRateLabel.h"

#include <cmath>
#include <string>

#include "core/TextFormat.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/textrequest/TextRequestTexts.h"

namespace mossgrove {

void FrameRateLabel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("label", &FrameRateLabel::label).Field("updateInterval", &FrameRateLabel::updateInterval);
}

void FrameRateLabel::Start() {
    timeLeft = updateInterval;
}

void FrameRateLabel::Update() {
    const float dt = engine::Time::unscaledDeltaTime;
    timeLeft -= dt;
    accumulatedTime += dt;
    ++frameCount;
    // With an updateInterval of 0 each frame closes its own window.
    if (timeLeft > 0) return;
    // A window of zero-length frames has no rate to show.
    if (label && accumulatedTime > 0) {
        // 30 frames in 0.5 s average 0.0167 s, which gives 60.
        const float rate = 1.0f / (accumulatedTime / static_cast<float>(frameCount));
        label->SetText(FormatText(screens_texts::kFrameRateFormat, {std::to_string(std::lround(rate))}));
    }
    // Time past the window's end is dropped, not carried over.
    timeLeft = updateInterval;
    accumulatedTime = 0;
    frameCount = 0;
}

TERNWICK_COMPONENT(FrameRateLabel)

}  // namespace mossgrove

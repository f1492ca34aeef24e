/*
 * Steps an Image through a sprite list on the engine's repeating schedule. Awake fetches and hides
 * the image, Start begins the cycle, and the schedule then calls NextSprite by its reflected name.
 */
#include "ui/sprites/SpriteCycler.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"

namespace mossgrove {

using engine::Log;

void SpriteCycler::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("frames", &SpriteCycler::frames)
        .Field("interval", &SpriteCycler::interval)
        .Method("StartCycle", &SpriteCycler::StartCycle)
        .Method(std::string(ui_texts::kCyclerNextSprite), &SpriteCycler::NextSprite);
}

void SpriteCycler::Awake() {
    image = GetComponent<engine::Image>();
    if (image) image->SetEnabled(false);
}

void SpriteCycler::Start() {
    StartCycle();
}

void SpriteCycler::StartCycle() {
    // Both checks come before CancelInvoke, so a refused call leaves a schedule that is already
    // running in place.
    if (frames.empty()) {
        Log::Error(ui_texts::kCyclerNoFrames, this);
        return;
    }
    if (!image) {
        Log::Error(ui_texts::kCyclerNoImage, this);
        return;
    }
    const std::string next(ui_texts::kCyclerNextSprite);
    CancelInvoke(next);
    image->SetEnabled(true);
    frameIndex_ = 0;
    image->SetSprite(frames[0].Get());
    // Frame 0 is already showing, so the first step also waits one interval.
    InvokeRepeating(next, interval, interval);
}

void SpriteCycler::NextSprite() {
    // The frames or the image may have been taken away while the schedule runs.
    if (frames.empty() || !image) return;
    // With 3 frames the index runs 0, 1, 2, 0. The remainder also brings it back into range if the
    // list has shrunk: index 4 with 2 frames left gives 5 % 2 = 1.
    frameIndex_ = (frameIndex_ + 1) % static_cast<int>(frames.size());
    image->SetSprite(frames[static_cast<std::size_t>(frameIndex_)].Get());
}

TERNWICK_COMPONENT(SpriteCycler)

}  // namespace mossgrove

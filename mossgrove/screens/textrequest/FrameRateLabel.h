#pragma once
// Shows the frame rate measured over windows of real time (half a second by default): frames in the window
// divided by the window's summed unscaled frame times. The window restarts also while no label is set.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TextMeshProUGUI;
}  // namespace engine

namespace mossgrove {

class FrameRateLabel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    engine::Ref<engine::TextMeshProUGUI> label;
    float updateInterval = 0.5f;
    float accumulatedTime = 0;
    std::int32_t frameCount = 0;
    float timeLeft = 0;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace mossgrove

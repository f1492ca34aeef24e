#pragma once
// Moves a scrollbar by a fixed step; scene buttons call StepUp and StepDown.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Scrollbar.h"

namespace mossgrove {

class ScrollbarStepper : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    engine::Ref<engine::Scrollbar> scrollbar;
    float step = 0.1f;

    // value + step (or - step), kept within 0..1. Without a scrollbar they log a warning.
    void StepUp();
    void StepDown();

private:
    void StepBy(float delta);
};

}  // namespace mossgrove

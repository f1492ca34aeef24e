#pragma once
// Makes scroll views answer a drag from its first pixel: on start it takes the scroll view on its own object
// and sets the event system's drag threshold to 1 pixel (10 by default). StopMovement ends the view's
// inertia at once.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace mossgrove {

class ScrollDragSetup : public engine::MonoBehaviour {
public:
    static constexpr int kDragThreshold = 1;
    static void Reflect(engine::TypeBuilder& type);

    engine::Ref<engine::ScrollRect> scrollView;  // taken from this object on start

    // The scroll view's velocity becomes zero; without one it logs a warning.
    void StopMovement();

protected:
    void Start() override;
};

}  // namespace mossgrove

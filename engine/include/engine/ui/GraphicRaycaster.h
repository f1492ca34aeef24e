#pragma once
// Marks a canvas as answering pointer raycasts. Every canvas is raycast; disabling the raycaster on a canvas
// stops the graphics whose nearest canvas is that one from catching the pointer.
#include "engine/object/Behaviour.h"

namespace engine {

class GraphicRaycaster : public Behaviour {
public:
    enum class BlockingObjects { None, TwoD, ThreeD, All };
    static void Reflect(TypeBuilder& type);

    bool ignoreReversedGraphics = true;
    BlockingObjects blockingObjects = BlockingObjects::None;
};

}  // namespace engine

#pragma once
// Diagnostic: in each frame in which the left mouse button goes down, logs every UI object under the mouse,
// front first, with its graphic's raycast-target flag.
#include "engine/object/Behaviour.h"

namespace mossgrove {

class PointerHitLogger : public engine::MonoBehaviour {
protected:
    void Update() override;
};

}  // namespace mossgrove

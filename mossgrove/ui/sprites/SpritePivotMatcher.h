#pragma once
// On start, gives its RectTransform the pivot of its Image's sprite (normalised over the sprite's
// rectangle), so a custom-pivoted sprite turns and scales about its own pivot. Without an Image or a sprite
// it does nothing.
#include "engine/object/Behaviour.h"

namespace mossgrove {

class SpritePivotMatcher : public engine::MonoBehaviour {
protected:
    void Start() override;
};

}  // namespace mossgrove

#pragma once
// Loads the active scene again, half a second (scaled time) after it is asked to, from a host object of its
// own that the load then destroys. Used after sign-out so every screen starts over.
#include "engine/object/Behaviour.h"

namespace mossgrove {

class SceneReloader : public engine::MonoBehaviour {
public:
    static constexpr float kDelaySeconds = 0.5f;

    // Creates the host object and starts the delayed reload on it.
    static void StartReload();

private:
    engine::Routine ReloadRoutine();
};

}  // namespace mossgrove

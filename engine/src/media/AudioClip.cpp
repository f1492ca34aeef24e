/*
 * Builds a named clip; a negative, infinite or NaN length becomes 0.
 */
#include "engine/media/AudioClip.h"

#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : Object(std::move(name)),
      length_(std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0) {}

}  // namespace engine

#pragma once
// A sound's identity and length. There is no sound device: clips carry no samples, only what playback
// timing needs. Made in code with Object::Create<AudioClip>(name, seconds), or loaded by Resources from a
// ".clip" file under assets/resources/ holding {"length": seconds} (sounds/click.clip is "sounds/click").
#include <string>

#include "engine/object/Object.h"

namespace engine {

class AudioClip : public Object {
public:
    // A negative or non-finite length is taken as 0.
    AudioClip(std::string name, float lengthSeconds);

    float length() const { return length_; }

private:
    float length_;
};

}  // namespace engine

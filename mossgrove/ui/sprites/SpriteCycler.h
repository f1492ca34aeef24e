#pragma once
// Loops the Image beside it through a list of sprites, one step every `interval` seconds of scaled time,
// for as long as the component lives. The image is hidden from wake until the cycle starts; the cycle starts
// on Start, and StartCycle (also callable from scene events) starts it again from frame 0.
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

namespace mossgrove {

class SpriteCycler : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Shows frame 0 at once and then the next frame every interval. A cycle already running is replaced,
    // never doubled. Without frames or an Image it logs an error and nothing cycles.
    void StartCycle();
    // One step forward, wrapping to frame 0 after the last.
    void NextSprite();

    int frameIndex() const { return frameIndex_; }

    std::vector<engine::Ref<engine::Sprite>> frames;
    float interval = 0.5f;
    engine::Ref<engine::Image> image;  // the Image on this object, fetched on wake

protected:
    void Awake() override;
    void Start() override;

private:
    int frameIndex_ = 0;
};

}  // namespace mossgrove

#pragma once
// Plays a sequence of sprites once on the Image beside it: frame 0 at once, each frame for frameTime seconds
// of scaled time, then the image is hidden and the callback runs. The image is hidden from wake until a play.
//
//   co_await SpriteSequencePlayer::PlayAndWait(effect, [] { ... }, true);   // plays, waits, destroys it
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace mossgrove {

class SpriteSequencePlayer : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Starts at frame 0; a play in progress is dropped together with its callback. Without frames it logs
    // an error and nothing plays. n frames call back n * frameTime seconds after this call; with
    // destroyWhenDone the object is destroyed after the callback.
    void Play(std::function<void()> onFinished = {}, bool destroyWhenDone = false);

    // Plays on `player` and waits for that play to end. The wait also ends, without onFinished, when the
    // play cannot start (no player, no frames, an inactive object) or stops early (a later Play replaced
    // it, its object was deactivated or destroyed, it has no Image), so a waiter is never stranded.
    static engine::Routine PlayAndWait(engine::Ref<SpriteSequencePlayer> player,
                                       std::function<void()> onFinished, bool destroyWhenDone);

    // Destroys this object when the current play was started with destroyWhenDone. Also runs when the
    // object is deactivated mid-play: its play can no longer finish, so a one-shot effect must not linger.
    void DestroyIfFlagged();

    bool IsPlaying() const { return running_.IsRunning(); }
    int frameIndex() const { return frameIndex_; }

    std::vector<engine::Ref<engine::Sprite>> frames;
    float frameTime = 0.5f;
    engine::Ref<engine::Image> image;  // the Image on this object, fetched on wake

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine PlayRoutine();

    int frameIndex_ = 0;
    engine::Coroutine running_;
    std::function<void()> onFinished_;
    bool destroyWhenDone_ = false;
};

}  // namespace mossgrove

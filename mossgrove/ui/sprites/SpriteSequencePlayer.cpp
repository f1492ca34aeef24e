#include "ui/sprites/SpriteSequencePlayer.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"

namespace mossgrove {

using engine::Log;

void SpriteSequencePlayer::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("frames", &SpriteSequencePlayer::frames)
        .Field("frameTime", &SpriteSequencePlayer::frameTime)
        .Method("DestroyIfFlagged", &SpriteSequencePlayer::DestroyIfFlagged);
}

void SpriteSequencePlayer::Awake() {
    image = GetComponent<engine::Image>();
    if (image) image->SetEnabled(false);
}

void SpriteSequencePlayer::OnDisable() {
    if (!gameObject()->activeInHierarchy()) DestroyIfFlagged();
}

void SpriteSequencePlayer::Play(std::function<void()> onFinished, bool destroyWhenDone) {
    if (frames.empty()) {
        Log::Error(ui_texts::kSequenceNoFrames, this);
        return;
    }
    StopCoroutine(running_);
    frameIndex_ = 0;
    if (image) {
        image->SetEnabled(true);
        image->SetSprite(frames[0].Get());
    }
    onFinished_ = std::move(onFinished);
    destroyWhenDone_ = destroyWhenDone;
    running_ = StartCoroutine(PlayRoutine());
    if (!running_.IsRunning()) {  // an inactive object: StartCoroutine logged it
        onFinished_ = {};
        destroyWhenDone_ = false;
    }
}

engine::Routine SpriteSequencePlayer::PlayRoutine() {
    while (frameIndex_ < static_cast<int>(frames.size())) {
        if (!image) {
            Log::Error(ui_texts::kSequenceNoImage, this);
            co_return;
        }
        image->SetSprite(frames[static_cast<std::size_t>(frameIndex_)].Get());
        co_await engine::WaitForSeconds{frameTime};
        ++frameIndex_;
    }
    if (image) image->SetEnabled(false);
    // The play is over before the callback runs, so a callback that plays again starts a fresh play
    // instead of stopping the routine it is called from.
    std::function<void()> onFinished = std::exchange(onFinished_, {});
    running_ = {};
    if (onFinished) onFinished();
    if (!running_.IsRunning()) DestroyIfFlagged();  // unless the callback started the next play
}

engine::Routine SpriteSequencePlayer::PlayAndWait(engine::Ref<SpriteSequencePlayer> player,
                                                  std::function<void()> onFinished, bool destroyWhenDone) {
    if (!player) {
        Log::Error(ui_texts::kSequencePlayerMissing);
        co_return;
    }
    const engine::Coroutine before = player->running_;
    player->Play(std::move(onFinished), destroyWhenDone);
    if (player->running_ == before) co_return;  // no frames: nothing started
    // The play's own routine ends however the play ends, so waiting on it cannot hang.
    const engine::Coroutine play = player->running_;
    co_await play;
}

void SpriteSequencePlayer::DestroyIfFlagged() {
    if (!destroyWhenDone_ || gameObject()->IsDestroying()) return;
    engine::Object::Destroy(gameObject());
}

TERNWICK_COMPONENT(SpriteSequencePlayer)

}  // namespace mossgrove

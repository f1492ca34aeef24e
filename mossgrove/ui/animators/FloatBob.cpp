/*
 * Moves the object up and down with one endless yoyo tween, started by Start and killed on
 * destroy. With a rest Y of 5 and a height of 20 it moves between 5 and 25.
 */
#include "ui/animators/FloatBob.h"

#include "engine/object/Transform.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/Shortcuts.h"

namespace mossgrove {

void FloatBob::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("height", &FloatBob::height)
        .Field("duration", &FloatBob::duration)
        .Field("ease", &FloatBob::ease)
        .Method("StartBob", &FloatBob::StartBob);
}

void FloatBob::Start() {
    StartBob();
}

void FloatBob::OnDestroy() {
    bob_.Kill();
}

void FloatBob::StartBob() {
    engine::Transform* self = transform();
    engine::Vector3 position = self->localPosition();
    if (!hasRest_) {
        restY_ = position.y;
        hasRest_ = true;
    }
    // The old tween goes first so it cannot move the object again after the reset. Only Y is
    // reset; X and Z stay as they are.
    bob_.Kill();
    position.y = restY_;
    self->SetLocalPosition(position);
    bob_ = engine::DOLocalMoveY(self, restY_ + height, duration)
               .SetEase(ease)
               .SetLoops(-1, engine::LoopType::Yoyo);
}

TERNWICK_COMPONENT(FloatBob)

}  // namespace mossgrove

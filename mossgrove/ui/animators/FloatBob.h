#pragma once
// Bobs this object up by `height` local units and back down, endlessly (yoyo, with the chosen ease). Starts
// by itself when the object first runs; the tween lives with the transform, not with the object's activity.
#include "engine/object/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace mossgrove {

class FloatBob : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // (Re)starts the bob from the local Y the transform had at the first start, so a later start bobs over
    // the same range instead of climbing from wherever the last bob had got to.
    void StartBob();
    bool IsBobbing() const { return bob_.IsActive(); }

    float height = 20;      // rise in local units
    float duration = 1.0f;  // seconds from bottom to top
    engine::Ease ease = engine::Ease::InOutSine;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween bob_;
    float restY_ = 0;
    bool hasRest_ = false;
};

}  // namespace mossgrove

#pragma once
// A wave over a row: each item bounces `height` up and back down (OutSine up, InSine down, `bounceDuration`
// in all), the next one `stagger` seconds later; after the last bounce the row rests `loopDelay` seconds and
// the wave starts again, endlessly. Builds itself when the object first runs.
//
// With the defaults, in a row of five the last item starts 0.6 s after the first, ends at 1.2 s, and the
// wave restarts at 1.7 s.
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/tween/Sequence.h"

namespace mossgrove {

class WaveBouncer : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // (Re)builds the wave and returns it. A rebuild first kills the running wave and puts its items back
    // where they stood before it, so the row never drifts. Missing items are skipped.
    engine::Sequence BuildWave();
    bool IsWaving() const { return wave_.IsActive(); }

    std::vector<engine::Ref<engine::RectTransform>> items;  // the row, in order
    float height = 30;
    float bounceDuration = 0.6f;  // up and down together
    float stagger = 0.15f;        // start offset between neighbours
    float loopDelay = 0.5f;       // rest after the last bounce

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Sequence wave_;
    std::vector<std::pair<engine::Ref<engine::RectTransform>, engine::Vector2>> homes_;
};

}  // namespace mossgrove

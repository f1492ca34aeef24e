#pragma once
// Runs its object along a curved path through four of eight waypoints: 4, 5, 6, 7, or 3, 2, 1, 0 when
// reversed, at constant speed (Catmull-Rom, turned along the path in the XY plane). The mode says what
// happens at the end: back and forth for ever, run once and stay on the last point, or run once.
//
//   mover->mode = PathMover::kRunOnceAndSnap;
//   mover->reverse = true;
//   mover->Play();
#include <array>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweener.h"

namespace mossgrove {

class PathMover : public engine::MonoBehaviour {
public:
    static constexpr int kLoopBackAndForth = 0;
    static constexpr int kRunOnceAndSnap = 1;  // any other mode runs once and stays where the path ends

    static void Reflect(engine::TypeBuilder& type);

    // Starts a run from the first point of the path, killing every tween of this transform first. Fewer than
    // eight (live) waypoints log an error and nothing moves. Every play lasts `duration`.
    void Play();

    engine::Tweener pathTween() const { return pathTween_; }
    // The positions of the current run (world space).
    const std::array<engine::Vector3, 4>& path() const { return path_; }

    std::vector<engine::Ref<engine::Transform>> waypoints;
    float duration = 2.0f;
    int mode = kLoopBackAndForth;
    bool reverse = false;

protected:
    // Plays once when the object first runs, unless a play was already started (a caller that set it up
    // and played it in the same frame would otherwise see it restart).
    void Start() override;

private:
    engine::Tweener pathTween_;
    std::array<engine::Vector3, 4> path_{};
    bool played_ = false;
};

}  // namespace mossgrove

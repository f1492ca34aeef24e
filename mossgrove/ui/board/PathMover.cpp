#include "ui/board/PathMover.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/Shortcuts.h"
#include "ui/UiTexts.h"

namespace mossgrove {

using engine::Ref;
using engine::Transform;

namespace {
constexpr std::size_t kWaypointCount = 8;
constexpr std::array<std::size_t, 4> kForward = {4, 5, 6, 7};
constexpr std::array<std::size_t, 4> kReversed = {3, 2, 1, 0};
constexpr int kPathResolution = 10;
constexpr float kLookAhead = 0.01f;
}  // namespace

void PathMover::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("waypoints", &PathMover::waypoints)
        .Field("duration", &PathMover::duration)
        .Field("mode", &PathMover::mode)
        .Field("reverse", &PathMover::reverse)
        .Method("Play", &PathMover::Play);
}

void PathMover::Start() {
    if (!played_) Play();
}

void PathMover::Play() {
    played_ = true;
    const bool complete = waypoints.size() >= kWaypointCount &&
                          std::all_of(waypoints.begin(), waypoints.begin() + kWaypointCount,
                                      [](const Ref<Transform>& point) { return static_cast<bool>(point); });
    if (!complete) {
        engine::Log::Error(ui_texts::kPathMoverTooFew, this);
        return;
    }
    Transform* self = transform();
    engine::DOKill(self);
    const auto& order = reverse ? kReversed : kForward;
    for (std::size_t i = 0; i < order.size(); ++i) path_[i] = waypoints[order[i]]->position();
    self->SetPosition(path_[0]);

    // The path tween starts from where the transform stands (path[0]), so it gets the other three points; a
    // repeated first point would make a zero-length Catmull-Rom segment that wiggles backwards. The
    // configured duration holds for every play: a run-once mode must not turn later plays into jumps.
    pathTween_ = engine::DOPath(self, std::vector<engine::Vector3>(path_.begin() + 1, path_.end()), duration,
                                engine::PathType::CatmullRom, engine::PathMode::TopDown2D, kPathResolution)
                     .SetEase(engine::Ease::Linear)
                     .SetLookAt(kLookAhead);
    if (mode == kLoopBackAndForth) {
        pathTween_.SetLoops(-1, engine::LoopType::Yoyo);
    } else if (mode == kRunOnceAndSnap) {
        const engine::Vector3 end = path_[3];
        Ref<Transform> target = self;
        pathTween_.OnComplete([target, end] {
            if (target) target->SetPosition(end);
        });
    }
}

TERNWICK_COMPONENT(PathMover)

}  // namespace mossgrove

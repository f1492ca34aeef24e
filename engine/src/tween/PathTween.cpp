/*
 * Moves a Transform along a path through waypoints and can turn it to face its direction of
 * travel. InitPath puts a heap-allocated Path behind the tweener's storage, Capture builds and
 * measures it from the target's current position, and Apply then turns eased progress into a point
 * and a rotation. Capture has to run before the first Apply, because PointAt reads the points and
 * samples that Build makes.
 */
#include "tween/PathTween.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"

namespace engine::tween_detail {

namespace {

// A path through the start point and the waypoints, measured so the tween moves at constant speed.
struct Path {
    std::vector<Vector3> waypoints;
    PathType type = PathType::Linear;
    PathMode mode = PathMode::Full3D;
    int resolution = 10;
    float lookAhead = -1.0f;  // < 0: no orientation

    std::vector<Vector3> points;         // start, then the waypoints
    std::vector<float> sampleDistance;   // distance along the path at each sample
    std::vector<float> sampleParameter;  // segment index + fraction at each sample
    float length = 0;

    int Segments() const { return static_cast<int>(points.size()) - 1; }

    Vector3 Evaluate(float parameter) const {
        // A parameter is segment index plus fraction. The very end, such as 2.0 on two segments,
        // is clamped to segment 1 with t = 1. At least one segment must exist.
        const int last = Segments() - 1;
        const int segment = std::clamp(static_cast<int>(std::floor(parameter)), 0, last);
        const float t = parameter - static_cast<float>(segment);
        const Vector3 p1 = points[static_cast<std::size_t>(segment)];
        const Vector3 p2 = points[static_cast<std::size_t>(segment + 1)];
        if (type == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, t);
        // Catmull-Rom needs a neighbour on each side; at the ends of the path the end point stands
        // in for the missing one. The curve passes through p1 at t = 0 and p2 at t = 1.
        const Vector3 p0 = points[static_cast<std::size_t>(std::max(segment - 1, 0))];
        const Vector3 p3 = points[static_cast<std::size_t>(std::min(segment + 2, last + 1))];
        const float t2 = t * t;
        const float t3 = t2 * t;
        return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
               0.5f;
    }

    void Build(Vector3 start, bool relative) {
        points.clear();
        points.push_back(start);
        for (const Vector3& point : waypoints) points.push_back(relative ? start + point : point);
        // Both sample lists start with a zero entry, so PointAt has a lower neighbour for any
        // distance. They must stay equally long.
        sampleDistance.assign(1, 0.0f);
        sampleParameter.assign(1, 0.0f);
        length = 0;
        // A straight segment is measured exactly by one chord; a curve is approximated by
        // `resolution` chords per segment.
        const int perSegment = type == PathType::Linear ? 1 : std::max(resolution, 1);
        Vector3 previous = start;
        for (int segment = 0; segment < Segments(); ++segment) {
            for (int k = 1; k <= perSegment; ++k) {
                const float parameter = static_cast<float>(segment) + static_cast<float>(k) / perSegment;
                const Vector3 point = Evaluate(parameter);
                length += Vector3::Distance(previous, point);
                previous = point;
                sampleDistance.push_back(length);
                sampleParameter.push_back(parameter);
            }
        }
    }

    Vector3 PointAt(float fraction) const {
        // With no waypoints, or all points in one place, there is nothing to interpolate and the
        // last point is the answer.
        if (Segments() < 1 || length <= 0.0f) return points.back();
        // Clamping holds the target at the ends of the path when an ease overshoots 0 or 1.
        const float distance = std::clamp(fraction, 0.0f, 1.0f) * length;
        auto above = std::upper_bound(sampleDistance.begin(), sampleDistance.end(), distance);
        // Start 0 with waypoints at x = 3 and then one unit up gives distances 0, 3, 4. Fraction
        // 0.5 is distance 2, so j = 1, u = 2/3 and x = 2. At fraction 1 the search runs off the
        // end, and the clamp brings j back to the last sample.
        const std::size_t j = std::clamp<std::size_t>(
            static_cast<std::size_t>(above - sampleDistance.begin()), 1, sampleDistance.size() - 1);
        const float d0 = sampleDistance[j - 1];
        const float d1 = sampleDistance[j];
        // Coinciding samples would divide by zero.
        const float u = d1 > d0 ? (distance - d0) / (d1 - d0) : 0.0f;
        return Evaluate(sampleParameter[j - 1] + (sampleParameter[j] - sampleParameter[j - 1]) * u);
    }

    void Orient(Transform& transform, float fraction) const {
        if (mode == PathMode::Ignore || lookAhead < 0.0f) return;
        // A look-ahead of 0 still needs a small step to yield a direction.
        const float ahead = std::max(lookAhead, 1e-3f);
        const Vector3 here = PointAt(fraction);
        Vector3 direction = PointAt(std::min(fraction + ahead, 1.0f)) - here;
        // At the end of the path the point ahead is the current one, so the direction is taken
        // from behind. If that is zero too, the rotation is left alone.
        if (direction.sqrMagnitude() < 1e-12f) direction = here - PointAt(std::max(fraction - ahead, 0.0f));
        if (direction.sqrMagnitude() < 1e-12f) return;
        if (mode == PathMode::TopDown2D) {
            transform.SetRotation(
                Quaternion::Euler(0, 0, std::atan2(direction.y, direction.x) * Mathf::Rad2Deg));
            return;
        }
        const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
        const float yaw = std::atan2(direction.x, direction.z) * Mathf::Rad2Deg;
        // Negated so that an upward direction gives a negative angle about x.
        const float pitch = -std::atan2(direction.y, flat) * Mathf::Rad2Deg;
        transform.SetRotation(Quaternion::Euler(pitch, yaw, 0));
    }
};

Path& PathOf(TweenerData& data) {
    // The storage holds a pointer, valid only from InitPath until Destroy.
    return *data.Storage<Path*>();
}

void Capture(TweenerData& data, Object* target, bool relative) {
    PathOf(data).Build(static_cast<Transform*>(target)->position(), relative);
}

void Apply(TweenerData& data, Object* target, float eased, int, bool) {
    const Path& path = PathOf(data);
    auto* transform = static_cast<Transform*>(target);
    transform->SetPosition(path.PointAt(eased));
    path.Orient(*transform, eased);
}

void ApplyPlain(TweenerData& data, Object* target, float eased) {
    Apply(data, target, eased, 0, false);
}

void Destroy(TweenerData& data) {
    delete data.Storage<Path*>();
}

constexpr TweenerOps kPathOps{&Capture, nullptr, &Apply, &ApplyPlain, &Destroy};

}  // namespace

const TweenerOps& PathOps() {
    return kPathOps;
}

// For a new tweener only: the storage is overwritten without freeing a Path already there.
// Orientation stays off until SetPathLookAhead is called.
void InitPath(TweenerData& data, std::vector<Vector3> waypoints, PathType type, PathMode mode,
              int resolution) {
    auto* path = new Path();
    path->waypoints = std::move(waypoints);
    path->type = type;
    path->mode = mode;
    path->resolution = resolution;
    ::new (static_cast<void*>(data.storage)) Path*(path);
}

void SetPathLookAhead(TweenerData& data, float lookAhead) {
    // The clamp lifts the value to at least 0, so any call turns orientation on unless the mode is
    // Ignore.
    PathOf(data).lookAhead = std::clamp(lookAhead, 0.0f, 1.0f);
}

}  // namespace engine::tween_detail

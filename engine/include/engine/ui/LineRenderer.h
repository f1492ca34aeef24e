#pragma once
// A line through points, kept as a renderer would draw it: positions (world space unless useWorldSpace is
// off), colours from start to end, widths from start to end. Writing a position outside 0..positionCount-1
// logs an error and changes nothing.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"

namespace engine {

class LineRenderer : public Behaviour {
public:
    static void Reflect(TypeBuilder& type);

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin, or drops the last points.
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;  // the origin (and an error) outside the range
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    Color startColor = Color::white();
    Color endColor = Color::white();
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    bool useWorldSpace = true;
    bool loop = false;
    int sortingOrder = 0;

    void DumpState(Json& out) const override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine

#pragma once
// Draws its object's LineRenderer through a set of points (world positions, in order) when it starts, and
// again on DrawLine. The line is drawn white and opaque.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace mossgrove {

class PointLine : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // One position per point (a destroyed point keeps the origin); no points give an empty line. Without a
    // LineRenderer on the object it logs an error and draws nothing.
    void DrawLine();

    std::vector<engine::Ref<engine::Transform>> points;

protected:
    void Start() override { DrawLine(); }
};

}  // namespace mossgrove

#include "ui/helpers/PointLine.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/LineRenderer.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void PointLine::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("points", &PointLine::points).Method("DrawLine", &PointLine::DrawLine);
}

void PointLine::DrawLine() {
    auto* line = GetComponent<engine::LineRenderer>();
    if (!line) {
        engine::Log::Error(ui_texts::kLineNoRenderer, this);
        return;
    }
    line->SetPositionCount(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        line->SetPosition(static_cast<int>(i), points[i] ? points[i]->position() : engine::Vector3{});
    // White at full alpha: a line with alpha 0 at both ends would not be seen at all.
    line->startColor = engine::Color(1, 1, 1, 1);
    line->endColor = engine::Color(1, 1, 1, 1);
}

TERNWICK_COMPONENT(PointLine)

}  // namespace mossgrove

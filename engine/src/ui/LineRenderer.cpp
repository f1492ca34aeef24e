/*
 * Holds the points of a line together with its serialized colours, widths and flags. The count has
 * to be set before points are written, because SetPosition does not grow the list.
 */
#include "engine/ui/LineRenderer.h"

#include <string>

#include "engine/json/JsonFwd.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"

namespace engine {

void LineRenderer::Reflect(TypeBuilder& type) {
    Behaviour::Reflect(type);
    type.Field("positions", &LineRenderer::positions_)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("sortingOrder", &LineRenderer::sortingOrder);
}
TERNWICK_COMPONENT(LineRenderer)

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the list. Growing keeps the existing points and adds default ones
    // at the end, while shrinking drops the last ones.
    positions_.resize(count < 0 ? 0 : static_cast<std::size_t>(count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    // With a count of 3, index 3 is logged and the line stays unchanged.
    if (index < 0 || index >= positionCount()) {
        Log::Error(ui_texts::kLinePositionOutOfRange + std::to_string(index), this);
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error(ui_texts::kLinePositionOutOfRange + std::to_string(index), this);
        // The caller gets a default point after the logged error, which looks the same as a stored
        // point of that value.
        return {};
    }
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::DumpState(Json& out) const {
    out["positionCount"] = positionCount();
}

}  // namespace engine

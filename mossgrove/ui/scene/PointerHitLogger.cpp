/*
 * Logs what lies under the pointer in the frame when mouse button 0 goes down. Update raycasts
 * through the current event system, logs the number of hits, then writes one line per hit with the
 * object's name and its raycast target flag.
 */
#include "ui/scene/PointerHitLogger.h"

#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void PointerHitLogger::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    auto* events = engine::EventSystem::current();
    if (!events) {
        engine::Log::Warning(ui_texts::kHitLoggerNoEventSystem, this);
        return;
    }
    engine::Vector3 mouse = engine::Input::mousePosition();
    engine::PointerEventData data;
    // The raycast takes a 2D position, so the z of the mouse position is dropped.
    data.position = engine::Vector2(mouse.x, mouse.y);
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    if (hits.empty()) {
        engine::Log::Info(ui_texts::kHitLoggerNothing);
        return;
    }
    engine::Log::Info(FormatText(ui_texts::kHitLoggerCount, {std::to_string(hits.size())}));
    for (const auto& hit : hits) {
        engine::GameObject* object = hit.gameObject.Get();
        // A hit without an object is still logged, with an empty name; it gets the same no-graphic
        // text as an object without a Graphic.
        auto* graphic = object ? object->GetComponent<engine::Graphic>() : nullptr;
        std::string_view flag = !graphic                   ? ui_texts::kHitLoggerNoGraphic
                                : graphic->raycastTarget() ? "true"
                                                           : "false";
        engine::Log::Info(FormatText(ui_texts::kHitLoggerEntry, {object ? object->GetName() : "", flag}));
    }
}

TERNWICK_COMPONENT(PointerHitLogger)

}  // namespace mossgrove

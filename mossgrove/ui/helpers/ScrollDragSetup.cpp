/*
 * Prepares dragging on start and lets a caller halt a scroll view that is still gliding.
 */
#include "ui/helpers/ScrollDragSetup.h"

#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void ScrollDragSetup::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Method("StopMovement", &ScrollDragSetup::StopMovement);
}

void ScrollDragSetup::Start() {
    scrollView = GetComponent<engine::ScrollRect>();
    if (!scrollView) engine::Log::Warning(ui_texts::kDragSetupNoScrollView, this);
    // The threshold belongs to the current event system, so it applies to other draggable objects
    // it serves too, and it is set even when this object has no scroll view.
    if (auto* events = engine::EventSystem::current())
        events->SetPixelDragThreshold(kDragThreshold);
    else
        engine::Log::Warning(ui_texts::kDragSetupNoEventSystem, this);
}

void ScrollDragSetup::StopMovement() {
    if (!scrollView) {
        engine::Log::Warning(ui_texts::kDragSetupNoScrollView, this);
        return;
    }
    scrollView->SetVelocity(engine::Vector2(0, 0));
}

TERNWICK_COMPONENT(ScrollDragSetup)

}  // namespace mossgrove

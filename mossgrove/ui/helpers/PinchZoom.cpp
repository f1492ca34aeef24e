/*
 * Turns wheel and two-finger input into scale changes on one target. OnScroll and Update each work
 * out a signed delta and pass it to Zoom, where the limits and the missing-target check live. The
 * target's own scale is the only zoom state, so changes made to it elsewhere are picked up by the
 * next step.
 */
#include "ui/helpers/PinchZoom.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Screen.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void PinchZoom::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("zoomTarget", &PinchZoom::zoomTarget)
        .Field("wheelSpeed", &PinchZoom::wheelSpeed)
        .Field("pinchSpeed", &PinchZoom::pinchSpeed)
        .Field("minScale", &PinchZoom::minScale)
        .Field("maxScale", &PinchZoom::maxScale);
}

void PinchZoom::Zoom(float delta) {
    if (!zoomTarget) {
        engine::Log::Warning(ui_texts::kZoomNoTarget, this);
        return;
    }
    // Only x is read. With the default limits, x = 2.4 and delta = 0.5 give 2.9, which becomes 2.5
    // on both x and y.
    float s = zoomTarget->localScale().x + delta;
    if (s < minScale)
        s = minScale;
    else if (s > maxScale)
        s = maxScale;
    zoomTarget->SetLocalScale(engine::Vector3(s, s, 1));
}

void PinchZoom::OnScroll(engine::PointerEventData& data) {
    float y = data.scrollDelta.y;
    if (std::fabs(y) < 0.01f) return;
    Zoom(y * wheelSpeed);
}

void PinchZoom::Update() {
    if (engine::Input::touchCount() != 2) return;
    int height = engine::Screen::height();
    // The height divides the pinch change below, so zero must not get through.
    if (height <= 0) return;
    engine::Touch first = engine::Input::GetTouch(0);
    engine::Touch second = engine::Input::GetTouch(1);
    // Position minus this frame's movement is where each finger was before, so no distance has to
    // be remembered between frames.
    float before =
        ((first.position - first.deltaPosition) - (second.position - second.deltaPosition)).magnitude();
    float now = (first.position - second.position).magnitude();
    Zoom((now - before) / static_cast<float>(height) * pinchSpeed * 10);
}

TERNWICK_COMPONENT(PinchZoom)

}  // namespace mossgrove

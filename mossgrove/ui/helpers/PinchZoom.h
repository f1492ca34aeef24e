#pragma once
// Zooms a target transform between a lowest and a highest uniform scale: a two-finger pinch (legacy touch
// input, read each frame) or the mouse wheel over this object (the event system's scroll event).
//
//   A pinch whose fingers move 100 pixels apart on a 1000-pixel-high screen adds
//   100 / 1000 * pinchSpeed * 10 = 0.5 to the scale (pinchSpeed 0.5); a wheel step of -1 takes off
//   wheelSpeed.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/EventInterfaces.h"

namespace mossgrove {

class PinchZoom : public engine::MonoBehaviour, public engine::IScrollHandler {
public:
    static void Reflect(engine::TypeBuilder& type);

    engine::Ref<engine::Transform> zoomTarget;
    float wheelSpeed = 0.1f;  // scale change per unit of wheel scroll
    float pinchSpeed = 0.5f;  // factor of the pinch change
    float minScale = 0.5f;
    float maxScale = 2.5f;

    // The target's scale becomes (s, s, 1) with s = its x scale + delta, kept within minScale..maxScale.
    // Without a target it logs a warning.
    void Zoom(float delta);
    // Wheel movements below 0.01 are ignored.
    void OnScroll(engine::PointerEventData& data) override;

protected:
    void Update() override;
};

}  // namespace mossgrove

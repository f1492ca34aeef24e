/*
 * Fits a root canvas to the screen and keeps enabled canvases in the UiService list. OnEnable
 * registers the canvas and sizes it at once. ForceUpdateCanvases has the service update the root
 * canvases before it rebuilds layouts, so layout works from the new sizes.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Screen.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/UiService.h"

namespace engine {

void Canvas::Reflect(TypeBuilder& type) {
    Behaviour::Reflect(type);
    type.Field("renderMode", &Canvas::renderMode_)
        .Field("worldCamera", &Canvas::worldCamera_)
        .Field("overrideSorting", &Canvas::overrideSorting_)
        .Field("sortingOrder", &Canvas::sortingOrder_)
        .Field("sortingLayerName", &Canvas::sortingLayerName_)
        .Field("planeDistance", &Canvas::planeDistance_)
        .Field("scaleFactor", &Canvas::scaleFactor_)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_);
}
TERNWICK_COMPONENT(Canvas)

void Canvas::SetScaleFactor(float factor) {
    // UpdateRootRect divides by the factor, so a zero, negative or non-finite one is dropped and
    // the last value stays.
    if (factor > 0 && std::isfinite(factor)) scaleFactor_ = factor;
}

bool Canvas::isRootCanvas() const {
    Transform* parent = transform()->parent();
    return !parent || !parent->gameObject()->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Each canvas found higher up replaces the one before, so the topmost wins; with none above,
    // the canvas is its own root.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>()) root = canvas;
    return root;
}

void Canvas::UpdateRootRect() {
    if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rect = gameObject()->rectTransform();
    if (!rect) return;
    Vector2 screen{float(Screen::width()), float(Screen::height())};
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        SetScaleFactor(scaler->ScaleFor(screen));
        referencePixelsPerUnit_ = scaler->referencePixelsPerUnit;
    }
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    // Size times scale covers the screen: 1920x1080 at factor 2 gives a 960x540 rect, which the
    // local scale below doubles again.
    rect->SetSizeDelta(screen / scaleFactor_);
    rect->SetLocalRotation(Quaternion());
    rect->SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
    rect->SetPosition(Vector3{screen.x / 2, screen.y / 2, 0});
}

void Canvas::ForceUpdateCanvases() {
    UiService* ui = UiService::Find();
    if (!ui) return;
    ui->UpdateRootCanvases();
    ui->RebuildLayouts();
}

void Canvas::OnEnable() {
    UiService::Add(UiService::Get().canvases, this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    // Find may return null, and then there is no list to leave.
    if (UiService* ui = UiService::Find()) UiService::Remove(ui->canvases, this);
}

}  // namespace engine

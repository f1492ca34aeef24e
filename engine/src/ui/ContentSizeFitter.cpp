/*
 * Resizes its own rect to the minimum or preferred size that LayoutUtility reports, one axis per
 * call of Fit. OnEnable only registers the component with the UiService.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/LayoutUtility.h"
#include "ui/UiService.h"

namespace engine {

void ContentSizeFitter::Reflect(TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}
TERNWICK_COMPONENT(ContentSizeFitter)

void ContentSizeFitter::OnEnable() {
    UiService::Get().AddLayoutComponent(this, false);
}

void ContentSizeFitter::Fit(int axis) {
    // Axis 0 is horizontal, and any other value is taken as vertical.
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rect = gameObject()->rectTransform();
    // An unconstrained axis keeps its size, so one axis can be fitted while the other is set by
    // hand.
    if (fit == FitMode::Unconstrained || !rect) return;
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                         : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine

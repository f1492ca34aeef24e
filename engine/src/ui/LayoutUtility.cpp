/*
 * Works out the minimum, preferred and flexible size of a rect on one axis, 0 for width and
 * otherwise height, from the ILayoutElement components on its object. The three queries share
 * LayoutProperty and differ in the getter they hand it; a null rect gives 0.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

namespace {
// The value of the highest-priority elements on the object that have one (largest among equals).
template <typename Read>
float LayoutProperty(const RectTransform* rect, Read&& read, float fallback) {
    if (!rect) return 0;
    float value = fallback;
    int best = std::numeric_limits<int>::min();
    for (auto& component : rect->gameObject()->components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (!element || !ExecuteEvents::ShouldSendTo(component.get())) continue;
        float candidate = read(*element);
        int priority = element->layoutPriority();
        // A negative value means the element has no opinion, and it is dropped before its priority
        // counts. Priority 1 with 50, priority 1 with 80 and priority 2 with -1 therefore give 80.
        if (candidate < 0 || priority < best) continue;
        if (priority > best) {
            value = candidate;
            best = priority;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return LayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float preferred = LayoutProperty(
        rect,
        [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0);
    // The preferred size is never below the minimum: a minimum of 100 and a preferred 60 give 100.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return LayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); },
        0);
}

}  // namespace engine

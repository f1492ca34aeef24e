/*
 * Lays children out in a single row or column, with one implementation serving both through the
 * isVertical flag. CalcAlongAxis folds the children's minimum, preferred and flexible sizes into
 * totals for an axis. SetChildrenAlongAxis reads those totals back and deals out the room the
 * group really got, so an axis must be calculated before it is set. Both take child sizes from
 * GetChildSizes, which keeps the two passes in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/object/RectTransform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/AxisControl.h"

namespace engine {

using detail::Along;

namespace {
// Clamp that tolerates high < low (high wins), as layout sizes may cross.
float ClampSize(float value, float low, float high) {
    // The low bound is tested first: with low 10 and high 3, a value of 5 gives 10 while 12 gives
    // 3.
    return value < low ? low : value > high ? high : value;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::Reflect(TypeBuilder& type) {
    LayoutGroup::Reflect(type);
    type.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        // An uncontrolled child keeps its size delta, so its minimum and preferred sizes coincide.
        // Force expand below can still widen its slot, in which it is aligned and not stretched.
        min = preferred = Along(child->sizeDelta(), axis);
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises the weight to at least 1, so a child with 0 joins in sharing the surplus while a
    // weight of 3 stays 3.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding = float(axis == 0 ? padding_.horizontal() : padding_.vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // Across the group's direction the largest child sets the size; along it the children add up.
    bool across = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (across) {
            // The totals start at the padding, so each child is compared with padding included and
            // an empty group reports just its padding.
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    if (!across && !rectChildren().empty()) {
        // Drops the gap counted after the last child: 50 and 30 with spacing 10 sum to 100 and end
        // at 90. A group with no children added no gap, hence the check.
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Preferred is raised to at least the minimum, so the range that SetChildrenAlongAxis divides
    // by does not turn negative.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    float size = Along(rect->rect().size(), axis);
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    float padding = float(axis == 0 ? padding_.horizontal() : padding_.vertical());
    // This is a copy, so reversing it leaves the order in rectChildren() alone.
    std::vector<RectTransform*> children = rectChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    // True for a column's width and a row's height, where children do not queue up behind each
    // other.
    bool across = isVertical != (axis == 1);
    if (across) {
        float inner = size - padding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // With inner 180, minimum 50 and preferred 100, a rigid child gets 100 and a flexible
            // one 180. A minimum above inner still holds, so the child then overflows.
            float required = ClampSize(inner, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required);
            // A child whose size is not controlled is only shifted inside its slot: slot 100, own
            // size 60 and alignment 0.5 move it by 20.
            if (controlSize)
                SetChildAlongAxis(child, axis, start, required);
            else
                SetChildAlongAxis(child, axis,
                                  start + (required - Along(child->sizeDelta(), axis)) * alignment);
        }
        return;
    }
    float pos = float(axis == 0 ? padding_.left : padding_.top);
    float flexibleShare = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // If nothing is flexible, the surplus shifts the whole block by the alignment. Otherwise
        // the children absorb it by weight: surplus 60 over a total weight of 3 gives 20 per unit.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
        else if (GetTotalFlexibleSize(axis) > 0)
            flexibleShare = surplus / GetTotalFlexibleSize(axis);
    }
    // Between the minimum and the preferred totals, every child gets the same part of its own range.
    float towardsPreferred = 0;
    // Equal totals would divide by zero. Minimum 100, preferred 200 and size 150 give 0.5; a size
    // below the minimum is held at 0, so children keep their minimum and overflow.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        towardsPreferred =
            std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                       0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        // A child ranging from 40 to 80 gets 60 at 0.5. flexibleShare is nonzero only when the
        // group exceeds its preferred total, so flexible growth starts after that point.
        float childSize = min + (preferred - min) * towardsPreferred + flexible * flexibleShare;
        if (controlSize)
            SetChildAlongAxis(child, axis, pos, childSize);
        else
            SetChildAlongAxis(child, axis, pos + (childSize - Along(child->sizeDelta(), axis)) * alignment);
        // Advances by the slot and not by the child's own size, so an uncontrolled child does not
        // shift its followers.
        pos += childSize + spacing;
    }
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // In a column, width is the cross direction, so the widest child decides it.
    CalcAlongAxis(0, true);
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // In a row the widths add up along this axis.
    CalcAlongAxis(0, false);
}

TERNWICK_COMPONENT(VerticalLayoutGroup)
TERNWICK_COMPONENT(HorizontalLayoutGroup)

}  // namespace engine

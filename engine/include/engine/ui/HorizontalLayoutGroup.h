/*
 * Turns the shared row-or-column layout into a row by passing isVertical as false for both axes.
 */
#pragma once
// Children in a row from the left (see HorizontalOrVerticalLayoutGroup.h).
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Reflect(TypeBuilder& type) { HorizontalOrVerticalLayoutGroup::Reflect(type); }
    // Goes first in a layout pass: the list behind rectChildren() is collected in this step.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace engine

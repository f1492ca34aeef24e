/*
 * Routes each layout pass to the shared base helpers, with axis 0 for horizontal and 1 for
 * vertical.
 */
#pragma once
// Children in a column from the top (see HorizontalOrVerticalLayoutGroup.h).
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Reflect(TypeBuilder& type) { HorizontalOrVerticalLayoutGroup::Reflect(type); }
    void CalculateLayoutInputHorizontal() override;
    // The true argument marks a column, so it stays the same on both axes.
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine

#pragma once
// Children in a row or a column, `spacing` apart. With childControlWidth / childControlHeight the group sets
// the children's sizes from their layout sizes (min, then preferred, then flexible shares of what is left);
// otherwise it keeps their sizes and only places them. childForceExpand makes every child flexible (share
// the extra space). reverseArrangement lays the children out last first.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Reflect(TypeBuilder& type);

    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace engine

/*
 * Arranges children in a grid of equal cells. The two input passes turn the child count and the
 * constraint into the sizes reported for each axis, and both layout passes go through
 * SetCellsAlongAxis. Its horizontal pass fixes anchors and sizes, while the vertical pass
 * positions cells on both axes. With a flexible constraint the vertical input pass reads the
 * group's current width, so that width has to be settled first.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/object/RectTransform.h"
#include "ui/AxisControl.h"

namespace engine {

using detail::Along;

namespace {
// Rounds up: 7 items at 3 per line give (7 + 2) / 3 = 3 lines. A per of zero or less returns
// count, which also avoids dividing by zero.
int CeilDiv(int count, int per) {
    return per <= 0 ? count : (count + per - 1) / per;
}
int ClampCount(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}
// How many cells of `cell` with `gap` between fit in `room`; at least one.
int CellsThatFit(float room, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    // The last cell needs no gap after it, so one gap is added to the room: room 320, cell 100 and
    // gap 10 give floor(330.001 / 110) = 3. The 0.001 keeps float rounding from losing a cell on
    // an exact fit.
    return std::max(1, int(std::floor((room + gap + 0.001f) / (cell + gap))));
}
}  // namespace

void GridLayoutGroup::Reflect(TypeBuilder& type) {
    LayoutGroup::Reflect(type);
    type.Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Property("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::SetConstraintCount);
}
TERNWICK_COMPONENT(GridLayoutGroup)

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = int(rectChildren().size());
    // With a flexible constraint the preferred shape is nearly square: 10 children give ceil(3.16)
    // = 4 columns, while the minimum stays at one.
    int minColumns = 1, preferredColumns = int(std::ceil(std::sqrt(float(count))));
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    }
    float padding = float(padding_.horizontal());
    // Every column brings a spacing and the final one is taken back: 3 columns of 100 with spacing
    // 10 and no padding give 330 - 10 = 320.
    SetLayoutInputForAxis(padding + (cellSize.x + spacing.x) * float(minColumns) - spacing.x,
                          padding + (cellSize.x + spacing.x) * float(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = int(rectChildren().size());
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        RectTransform* rect = rectTransform();
        float width = rect ? rect->rect().width : 0;
        minRows = CeilDiv(count, CellsThatFit(width - float(padding_.horizontal()), cellSize.x, spacing.x));
    }
    float space = float(padding_.vertical()) + (cellSize.y + spacing.y) * float(minRows) - spacing.y;
    // Minimum and preferred are equal, so the grid asks for exactly the rows it worked out.
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    RectTransform* rect = rectTransform();
    if (!rect) return;
    if (axis == 0) {
        // Sizes only; cells are placed in the vertical pass, once the group's height is known.
        for (RectTransform* child : children) {
            // Both anchors share one point, so the size delta is the cell size itself, whatever
            // the parent's size.
            child->SetAnchorMin({0, 1});
            child->SetAnchorMax({0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    int count = int(children.size());
    if (count == 0) return;
    Rect area = rect->rect();
    int columns = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        // The free dimension stays at 1 until the children overflow one line; 7 children in 3
        // fixed columns need 3 rows.
        if (count > columns) rows = CeilDiv(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount_;
        if (count > rows) columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(area.width - float(padding_.horizontal()), cellSize.x, spacing.x);
        rows = CellsThatFit(area.height - float(padding_.vertical()), cellSize.y, spacing.y);
    }
    // The enum value packs two flags: 3 splits into cornerX 1 and cornerY 1, which mirrors both
    // axes below.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perLine, usedColumns, usedRows;
    if (startAxis == Axis::Horizontal) {
        // perLine keeps the full line length for the index arithmetic, while the used counts
        // shrink to what the children occupy, so alignment works on the filled block. Two children
        // with room for 5 columns give usedColumns 2 and usedRows 1.
        perLine = columns;
        usedColumns = ClampCount(columns, 1, count);
        usedRows = ClampCount(rows, 1, CeilDiv(count, perLine));
    } else {
        perLine = rows;
        usedRows = ClampCount(rows, 1, count);
        usedColumns = ClampCount(columns, 1, CeilDiv(count, perLine));
    }
    Vector2 required{float(usedColumns) * cellSize.x + float(usedColumns - 1) * spacing.x,
                     float(usedRows) * cellSize.y + float(usedRows - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With perLine 3, child 5 lands at x 2, y 1 when filling horizontally and at x 1, y 2 when
        // filling vertically.
        int x = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirrors within the used cells, not the whole area: with 3 used columns, x 0 becomes 2.
        if (cornerX == 1) x = usedColumns - 1 - x;
        if (cornerY == 1) y = usedRows - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * float(x), cellSize.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * float(y), cellSize.y);
    }
}

}  // namespace engine

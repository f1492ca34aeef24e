#pragma once
// What the layout pass asks of components. A layout pass over a tree runs in four steps: horizontal sizes
// are calculated children first (ILayoutElement::CalculateLayoutInputHorizontal), then applied parents first
// (ILayoutController::SetLayoutHorizontal, self controllers such as fitters before groups); then the same for
// the vertical axis, so heights can depend on the widths just set.
// A component that has a natural size (an image, a text) implements ILayoutElement; a negative value means
// "no opinion". Among the elements on one object the highest layoutPriority wins, and the largest value
// within that priority.
namespace engine {

struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

struct ILayoutController {
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Places its children (layout groups).
struct ILayoutGroup : ILayoutController {};
// Sizes its own rect (content size fitters).
struct ILayoutSelfController : ILayoutController {};

// A child whose ignoreLayout() is true is left alone by its parent's group.
struct ILayoutIgnorer {
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine

#pragma once
// What the event system delivers to components: pointer data and one interface per event. A component takes
// an event by deriving from its interface; the event system finds the handler on the object under the pointer
// (or the nearest parent that has one).
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Ref.h"

namespace engine {

class GameObject;
class Graphic;
class Canvas;

// One hit of a UI raycast: the graphic under the point and where it sits in the drawing order.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;  // the canvas whose sorting placed the hit (the root or an override-sorting canvas)
    int sortingOrder = 0;
    int depth = 0;  // drawing order inside that canvas: higher is drawn later, on top
    int index = 0;  // place in the list of hits, 0 is the front
    Vector2 screenPosition;
    bool isValid() const;
};

struct PointerEventData {
    enum class InputButton { Left, Right, Middle };
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    Vector2 scrollDelta;
    int clickCount = 0;
    bool dragging = false;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    bool used = false;
    void Use() { used = true; }

    // Kept by the event system between events of one pointer.
    Ref<GameObject> rawPointerPress;  // the object hit at the press, before looking for a handler
    Ref<GameObject> lastPress;
    bool eligibleForClick = false;
    float clickTime = 0;  // unscaled time of the last press
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;  // objects that got enter and not yet exit, deepest first

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
};

struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
};

// Interfaces are empty bases with one virtual each; they never own anything.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Sent at the press to the object that would be dragged, before the drag threshold is crossed.
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
// Sent to the object under the pointer when a drag ends over it.
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& data) = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& data) = 0;
};
struct ISubmitHandler {
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& data) = 0;
};

// A component that can veto a raycast hit on its object and everything below it (canvas groups, masks, the
// alpha test of an image). `screenPoint` is in screen pixels.
struct ICanvasRaycastFilter {
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace engine

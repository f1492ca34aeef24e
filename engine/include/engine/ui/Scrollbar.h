#pragma once
// A bar with a handle: value 0..1 is the handle's place, size 0..1 its length. Dragging the handle moves the
// value; a press on the bar beside the handle moves it by one handle size towards the pointer. With
// numberOfSteps above 1 the value reads back in that many even steps.
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/ui/ControlDirection.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UnityEvent.h"

namespace engine {

class Scrollbar : public Selectable,
                  public IPointerDownHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    using Direction = ControlDirection;
    static void Reflect(TypeBuilder& type);

    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return size_; }
    void SetSize(float size);
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void ShowValue();
    void DragTo(const PointerEventData& data);
    bool MayDrag(const PointerEventData& data) const;

    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Vector2 grabOffset_;
};

}  // namespace engine

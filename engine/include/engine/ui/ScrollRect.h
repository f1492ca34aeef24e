#pragma once
// A scroll view: moves its content rect inside a viewport rect by dragging, by scroll deltas, by scrollbars
// and by code. Normalised positions run from 0 (content's left / bottom edge at the viewport's) to 1 (right /
// top edge at the viewport's); content no larger than the viewport reads 0. Set values are clamped to 0..1
// unless the movement is unrestricted (the other movement types would pull the content back anyway).
// Motion (inertia, elastic return, clamping) runs in LateUpdate on unscaled time; onValueChanged fires there,
// once per frame in which the content or the viewport moved, and not for the first layout of the view.
#include "engine/math/Rect.h"
#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UnityEvent.h"

namespace engine {

class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    static void Reflect(TypeBuilder& type);

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    RectTransform* viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport);
    // The viewport, or this object's own rect when there is none.
    RectTransform* viewRect() const;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 1;

    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.Get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.Get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOn(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOn(value, 1); }

    Event<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void DumpState(Json& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend class UiService;
    struct Bounds {
        Rect view;
        Rect content;
    };
    Bounds MeasureBounds() const;
    void UpdateBounds() { bounds_ = MeasureBounds(); }
    float NormalizedOn(const Bounds& bounds, int axis) const;
    void SetNormalizedPositionOn(float value, int axis);
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void UpdateScrollbars(Vector2 offset);
    void UpdatePrevData();
    void AfterLayout();
    void Wire(Ref<Scrollbar>& slot, Scrollbar* scrollbar, int axis, std::uint64_t& listener);
    void Unwire(Ref<Scrollbar>& slot, std::uint64_t& listener);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    std::uint64_t horizontalListener_ = 0;
    std::uint64_t verticalListener_ = 0;

    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Bounds bounds_;
    Bounds prevBounds_;
    Vector2 prevPosition_;
};

}  // namespace engine

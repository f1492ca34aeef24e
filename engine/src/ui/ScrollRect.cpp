/*
 * Moves a content rectangle behind a view in answer to drags, wheel input, scrollbars and direct
 * calls. Positions are judged from bounds_, which holds both rectangles in the view's local space
 * and has to match the content's current position before an offset is computed from it. Input
 * handlers move the content at once. LateUpdate then adds spring-back or glide, compares the
 * result with the baseline in prevPosition_ and prevBounds_, and on a difference refreshes the
 * scrollbars and raises onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/json/JsonFwd.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"
#include "ui/AxisControl.h"
#include "ui/UiService.h"

namespace engine {

using detail::Along;

namespace {

// Critically damped spring towards `target` (the usual game-programming smoothing step).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Needs dt above zero, which LateUpdate checks. From 0 towards 10 at speed 0, with smoothTime
    // 0.1 and dt 0.02: omega is 20, x 0.4, decay about 0.67, temp -4, so the output is about 0.62
    // and the speed about 53.6.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // The step went past the target: stop on it with zero speed, so the spring does not swing back
    // and forth.
    if ((target - current > 0) == (output > target)) {
        output = target;
        speed = (output - target) / dt;
    }
    return output;
}

// How far content dragged past its edge actually follows: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // The result keeps the sign of the input and approaches viewSize without reaching it. With a
    // view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

void EnsureLayout() {
    // Brings layout up to date before positions are read. During a rebuild this is skipped, so a
    // scroll request made from inside layout does not start another pass.
    UiService* ui = UiService::Find();
    if (ui && !ui->rebuildingLayout()) Canvas::ForceUpdateCanvases();
}

}  // namespace

void ScrollRect::Reflect(TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("content", &ScrollRect::content_)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("viewport", &ScrollRect::viewport_)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar_)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar_)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
}
TERNWICK_COMPONENT(ScrollRect)

RectTransform* ScrollRect::viewRect() const {
    // With no viewport assigned, the object's own rectangle is the view.
    return viewport_ ? viewport_.Get() : gameObject()->rectTransform();
}

void ScrollRect::SetContent(RectTransform* content) {
    // The baseline is reset along with the content, so that swapping it is not taken by LateUpdate
    // for a scroll.
    content_ = content;
    UpdateBounds();
    UpdatePrevData();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
    UpdateBounds();
    UpdatePrevData();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // Has to run before the slot is overwritten, since Unwire removes the listener from the bar
    // the slot still holds. While disabled, the new bar is only stored, and OnEnable connects it.
    Unwire(horizontalScrollbar_, horizontalListener_);
    horizontalScrollbar_ = scrollbar;
    if (isActiveAndEnabled()) Wire(horizontalScrollbar_, scrollbar, 0, horizontalListener_);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    Unwire(verticalScrollbar_, verticalListener_);
    verticalScrollbar_ = scrollbar;
    if (isActiveAndEnabled()) Wire(verticalScrollbar_, scrollbar, 1, verticalListener_);
}

// Overwrites the listener id without removing an earlier listener, so Unwire must come first. An
// id of 0 stands for no listener.
void ScrollRect::Wire(Ref<Scrollbar>& slot, Scrollbar* scrollbar, int axis, std::uint64_t& listener) {
    slot = scrollbar;
    if (!scrollbar) return;
    // The scrollbar may outlive this component, so the callback holds a Ref and tests it instead
    // of capturing a bare this.
    Ref<ScrollRect> self(this);
    listener = scrollbar->onValueChanged.AddListener([self, axis](float value) {
        if (self) self->SetNormalizedPositionOn(value, axis);
    });
}

// Leaves the slot itself alone, so the bar is still known when OnEnable wires it again.
void ScrollRect::Unwire(Ref<Scrollbar>& slot, std::uint64_t& listener) {
    if (slot && listener) slot->onValueChanged.RemoveListener(listener);
    listener = 0;
}

void ScrollRect::OnEnable() {
    Wire(horizontalScrollbar_, horizontalScrollbar_.Get(), 0, horizontalListener_);
    Wire(verticalScrollbar_, verticalScrollbar_.Get(), 1, verticalListener_);
    UpdateBounds();
    UpdatePrevData();
    UiService::Get().pendingScrollRects.emplace_back(this);
}

void ScrollRect::OnDisable() {
    Unwire(horizontalScrollbar_, horizontalListener_);
    Unwire(verticalScrollbar_, verticalListener_);
    // Drag, wheel and speed state are dropped, so enabling again does not resume an old glide.
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

// Takes the result of layout as the new baseline. LateUpdate then sees no difference from it and
// raises no onValueChanged for the layout change alone.
void ScrollRect::AfterLayout() {
    UpdateBounds();
    UpdateScrollbars({});
    UpdatePrevData();
}

ScrollRect::Bounds ScrollRect::MeasureBounds() const {
    Bounds out;
    RectTransform* view = viewRect();
    // Without a view both rectangles keep their defaults; without content only the view is filled
    // in.
    if (!view) return out;
    out.view = view->rect();
    RectTransform* content = content_.Get();
    if (!content) return out;
    auto corners = content->GetWorldCorners();
    // Taking the extremes of all four corners gives an upright box in view space, even for rotated
    // or scaled content.
    Vector2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (auto& corner : corners) {
        Vector3 local = view->InverseTransformPoint(corner);
        low = {std::min(low.x, local.x), std::min(low.y, local.y)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vector2 size = high - low, center = (low + high) * 0.5f, pivot = content->pivot();
    // With a view of 0 to 100, content from 40 to 100 and pivot 1, the excess is 40: the center
    // moves from 70 to 50 and the size becomes 100. The box is now 0 to 100, so the edge at the
    // pivot stayed in place.
    Vector2 excess = out.view.size() - size;
    for (int axis = 0; axis < 2; ++axis)
        if (Along(excess, axis) > 0) {
            Along(center, axis) -= Along(excess, axis) * (Along(pivot, axis) - 0.5f);
            Along(size, axis) = Along(out.view.size(), axis);
        }
    out.content = Rect(center.x - size.x / 2, center.y - size.y / 2, size.x, size.y);
    return out;
}

float ScrollRect::NormalizedOn(const Bounds& bounds, int axis) const {
    float viewMin = Along(bounds.view.min(), axis), contentMin = Along(bounds.content.min(), axis);
    float viewSize = Along(bounds.view.size(), axis), contentSize = Along(bounds.content.size(), axis);
    // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return viewMin > contentMin ? 1 : 0;
    // 0 shows the content's lower or left end, 1 the upper or right end. With the view starting at
    // 0 and 100 long, and content starting at -150 and 300 long, this is 150 / 200 = 0.75.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedOn(MeasureBounds(), 0);
}

float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedOn(MeasureBounds(), 1);
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPositionOn(position.x, 0);
    SetNormalizedPositionOn(position.y, 1);
}

void ScrollRect::SetNormalizedPositionOn(float value, int axis) {
    RectTransform* content = content_.Get();
    // A NaN would otherwise pass through the clamp into the content's position.
    if (!content || std::isnan(value)) return;
    if (movementType != MovementType::Unrestricted) value = Mathf::Clamp01(value);
    EnsureLayout();
    UpdateBounds();
    // MeasureBounds widens small content to the view's size, so this is 0 rather than negative
    // when everything fits.
    float hidden = Along(bounds_.content.size(), axis) - Along(bounds_.view.size(), axis);
    // For a view starting at 0, value 0.75 and 200 hidden, the content must start at -150. If it
    // now starts at -100, the local position changes by -50.
    float contentMin = Along(bounds_.view.min(), axis) - value * hidden;
    Vector3 local = content->localPosition();
    float target = (axis == 0 ? local.x : local.y) + contentMin - Along(bounds_.content.min(), axis);
    float& current = axis == 0 ? local.x : local.y;
    // Tiny differences are ignored, so setting the position the content already has does not end a
    // glide. A real move does stop the speed on this axis. Listeners hear of it from LateUpdate,
    // not from here.
    if (std::fabs(current - target) > 0.01f) {
        current = target;
        content->SetLocalPosition(local);
        Along(velocity_, axis) = 0;
        UpdateBounds();
    }
}

// Returns the correction that closes a gap at the view's edge once the content has moved by delta.
// For a view of 0 to 100 and content of 0 to 300, a delta of 20 leaves a gap of 20 on the left, so
// x is -20. The delta counts from where bounds_ was measured.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect& view = bounds_.view;
    Vector2 low = bounds_.content.min() + delta, high = bounds_.content.max() + delta;
    if (horizontal) {
        float toMax = view.xMax() - high.x, toMin = view.xMin() - low.x;
        if (toMin < -0.001f)
            offset.x = toMin;
        else if (toMax > 0.001f)
            offset.x = toMax;
    }
    if (vertical) {
        float toMax = view.yMax() - high.y, toMin = view.yMin() - low.y;
        if (toMax > 0.001f)
            offset.y = toMax;
        else if (toMin < -0.001f)
            offset.y = toMin;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Vector2 current = content->anchoredPosition();
    // A locked axis keeps its current coordinate, whatever the caller worked out for it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    auto show = [&](Scrollbar* bar, int axis) {
        if (!bar) return;
        float contentSize = Along(bounds_.content.size(), axis);
        float viewSize = Along(bounds_.view.size(), axis);
        // The handle shrinks while content is pulled past its edge: a view of 100 over content of
        // 400 gives 0.25, and 20 of overshoot makes it 80 / 400 = 0.2.
        bar->SetSize(
            contentSize > 0 ? Mathf::Clamp01((viewSize - std::fabs(Along(offset, axis))) / contentSize) : 1);
        // Notifying would call back into SetNormalizedPositionOn with a clamped value, which would
        // cancel elastic overshoot and zero the speed.
        bar->SetValueWithoutNotify(NormalizedOn(bounds_, axis));
    };
    show(horizontalScrollbar_.Get(), 0);
    show(verticalScrollbar_.Get(), 1);
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->anchoredPosition() : Vector2{};
    prevBounds_ = bounds_;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime;
    Vector2 offset = CalculateOffset({});
    // The spring and the drag speed both divide by dt, so a frame of zero length moves nothing but
    // can still report changes.
    if (dt > 0) {
        bool moving = offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0;
        if (!dragging_ && moving) {
            Vector2 position = content->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float& speed = Along(velocity_, axis);
                if (movementType == MovementType::Elastic && Along(offset, axis) != 0) {
                    // scrolling_ is cleared at the end of each LateUpdate, so the slower spring
                    // applies just to a frame that follows wheel input.
                    float smooth = scrolling_ ? elasticity * 3 : elasticity;
                    float& at = Along(position, axis);
                    // The offset leads to the edge, so position plus offset is the resting place.
                    at = SmoothDamp(at, at + Along(offset, axis), speed, smooth, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                } else if (inertia) {
                    // decelerationRate is the share of speed left after one second, whatever the
                    // frame rate. At 0.135 and dt 0.02, a speed of 1000 falls to about 961. Below
                    // 1 it is cut to 0, so that the glide ends.
                    speed *= std::pow(decelerationRate, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                    Along(position, axis) += speed * dt;
                } else {
                    speed = 0;
                }
            }
            // The content has not moved yet, so the planned step is passed as the delta from
            // bounds_.
            if (movementType == MovementType::Clamped)
                position = position + CalculateOffset(position - content->anchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            // Tracks drag speed for the glide after release. It must run before UpdatePrevData
            // replaces prevPosition_. At dt 0.02 the speed moves a fifth of the way to the
            // measured one, which evens out jerky input.
            Vector2 measured = (content->anchoredPosition() - prevPosition_) / dt;
            velocity_ = Vector2::LerpUnclamped(velocity_, measured, std::min(1.0f, dt * 10));
        }
    }
    Vector2 position = content->anchoredPosition();
    if (!(bounds_.view == prevBounds_.view) || !(bounds_.content == prevBounds_.content) ||
        position.x != prevPosition_.x || position.y != prevPosition_.y) {
        UpdateScrollbars(offset);
        // Called before the baseline is stored, so a scroll made by a listener becomes part of it
        // and does not raise the event again next frame.
        onValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
    scrolling_ = false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    // Stops a running glide before any drag begins.
    if (data.button == PointerEventData::InputButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    pointerStartLocal_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), data.position, nullptr,
                                                             pointerStartLocal_);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    // velocity_ is kept, so LateUpdate can carry on with the drag's speed.
    if (data.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || data.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
        !content_)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), data.position, nullptr, local))
        return;
    UpdateBounds();
    // Worked out from the drag's start rather than the last event, so rubber resistance does not
    // pile up from one event to the next.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has already put the content back at its edge; this lets it out again by the
        // reduced amount. Pulled 100 too far in a view of 100, it rests about 35.5 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, bounds_.view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, bounds_.view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content_) return;
    EnsureLayout();
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    delta.y = -delta.y;  // wheel up shows what is above: the content moves down
    if (vertical && !horizontal) {
        // With one free axis, the stronger wheel direction drives it. In a horizontal-only view, a
        // scrollDelta of (0, 1) becomes a delta of (-1, 0).
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (data.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may be pushed past its edge here; LateUpdate pulls it back.
    if (movementType == MovementType::Clamped)
        position = position + CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::DumpState(Json& out) const {
    Vector2 position = normalizedPosition();
    out["normalizedPosition"] = {position.x, position.y};
    out["velocity"] = {velocity_.x, velocity_.y};
}

}  // namespace engine

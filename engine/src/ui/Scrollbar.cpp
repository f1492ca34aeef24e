/*
 * Keeps a value and a handle size, both from 0 to 1, and shows them by anchoring the handle inside
 * its parent. Presses beside the handle move it by a page, and drags turn the pointer's place into
 * a value. Set stores the raw value, but redraws and notifies on the strength of the stepped one
 * that value() returns.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/AxisControl.h"

namespace engine {

using detail::Along;

void Scrollbar::Reflect(TypeBuilder& type) {
    Selectable::Reflect(type);
    type.Field("handleRect", &Scrollbar::handleRect_)
        .Field("direction", &Scrollbar::direction_)
        .Field("value", &Scrollbar::value_)
        .Field("size", &Scrollbar::size_)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps_)
        .Field("onValueChanged", &Scrollbar::onValueChanged);
}
TERNWICK_COMPONENT(Scrollbar)

float Scrollbar::value() const {
    float shown = value_;
    // Steps include both ends: with 5 steps, 0.6 becomes nearbyint(2.4) / 4 = 0.5. Counts of 0 and
    // 1 leave the value smooth, which also avoids dividing by zero.
    if (numberOfSteps_ > 1)
        shown = std::nearbyint(shown * float(numberOfSteps_ - 1)) / float(numberOfSteps_ - 1);
    return shown;
}

void Scrollbar::Set(float value, bool notify) {
    float before = this->value();
    value_ = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
    // Compares stepped values, so with 5 steps a drag from 0.5 to 0.6 changes value_ but stays
    // silent.
    if (this->value() == before) return;
    ShowValue();
    if (notify) onValueChanged.Invoke(this->value());
}

void Scrollbar::SetSize(float size) {
    size_ = std::isnan(size) ? 0.0f : Mathf::Clamp01(size);
    ShowValue();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = steps < 0 ? 0 : steps;
    Set(value_, true);
    ShowValue();
}

void Scrollbar::SetDirection(Direction direction) {
    direction_ = direction;
    ShowValue();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    ShowValue();
}

void Scrollbar::OnEnable() {
    // Reflected fields can be filled without passing through the setters, so the ranges are
    // enforced again here.
    value_ = std::isnan(value_) ? 0.0f : Mathf::Clamp01(value_);
    size_ = std::isnan(size_) ? 0.0f : Mathf::Clamp01(size_);
    ShowValue();
}

void Scrollbar::ShowValue() {
    // The handle travels only the part it does not cover. Size 0.2 and value 0.25 give anchors 0.2
    // to 0.4, or 0.6 to 0.8 when reversed.
    float movement = Mathf::Clamp01(value()) * (1 - size_);
    float from = detail::IsReversed(direction_) ? 1 - movement - size_ : movement;
    detail::AnchorAlong(handleRect_.Get(), detail::AxisOf(direction_), from, from + size_);
}

bool Scrollbar::MayDrag(const PointerEventData& data) const {
    return isActiveAndEnabled() && IsInteractable() && data.button == PointerEventData::InputButton::Left;
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    RectTransform* handle = handleRect_.Get();
    // A press on the handle itself is left to the drag methods.
    if (!MayDrag(data) || !handle ||
        RectTransformUtility::RectangleContainsScreenPoint(handle, data.position))
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, data.position, nullptr, local))
        return;
    int axis = detail::AxisOf(direction_);
    // One page towards the pointer.
    float towards = Along(local, axis) < Along(handle->rect().center(), axis) ? -size_ : size_;
    // Pages from the unstepped value. At 0.5 with size 0.2, a press beyond the handle asks for
    // 0.7.
    SetValue(value_ + (detail::IsReversed(direction_) ? -towards : towards));
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    RectTransform* handle = handleRect_.Get();
    // Stays zero when the drag starts off the handle, which then centers on the pointer.
    grabOffset_ = {};
    if (!MayDrag(data) || !handle) return;
    Vector2 local;
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, data.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, data.position, nullptr, local))
        grabOffset_ = local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (MayDrag(data)) DragTo(data);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Scrollbar::DragTo(const PointerEventData& data) {
    RectTransform* handle = handleRect_.Get();
    auto* area = dynamic_cast<RectTransform*>(handle ? handle->parent() : nullptr);
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, data.position, nullptr, local))
        return;
    int axis = detail::AxisOf(direction_);
    // Where the handle's lower corner would go, as a part of the room the handle can move in.
    Vector2 center = local - grabOffset_ - area->rect().min();
    // Size minus sizeDelta is the part spanned by the anchors, so fixed padding does not shift the
    // result. In an area of 200 with size 0.2, the room is 160; a pointer at 100 puts the corner
    // of a 40 wide handle at 80, giving 0.5.
    Vector2 corner = center - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    float room = Along(area->rect().size(), axis) * (1 - size_);
    // A handle of size 1 fills the area and has nowhere to go.
    if (room <= 0) return;
    float along = Mathf::Clamp01(Along(corner, axis) / room);
    SetValue(detail::IsReversed(direction_) ? 1 - along : along);
}

}  // namespace engine

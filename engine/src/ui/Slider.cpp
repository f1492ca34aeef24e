/*
 * Holds a number between two limits and shows it through a fill, a handle or both. Pointer input
 * becomes a share of the track in DragTo, then a value that Set clamps, stores, shows and reports.
 * Drawing goes the other way, from value to normalizedValue to anchors.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/json/JsonFwd.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/AxisControl.h"

namespace engine {

using detail::Along;

void Slider::Reflect(TypeBuilder& type) {
    Selectable::Reflect(type);
    type.Field("fillRect", &Slider::fillRect_)
        .Field("handleRect", &Slider::handleRect_)
        .Field("direction", &Slider::direction_)
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged);
}
TERNWICK_COMPONENT(Slider)

float Slider::Clamp(float value) const {
    // NaN would fail each comparison, so it is turned into minValue_.
    if (std::isnan(value)) value = minValue_;
    // The limits may be given in either order; with 10 and 0 the slider simply runs downwards.
    float low = std::min(minValue_, maxValue_), high = std::max(minValue_, maxValue_);
    float clamped = Mathf::Clamp(value, low, high);
    return wholeNumbers_ ? std::nearbyint(clamped) : clamped;
}

float Slider::value() const {
    return wholeNumbers_ ? std::nearbyint(value_) : value_;
}

void Slider::Set(float value, bool notify) {
    float next = Clamp(value);
    if (value_ == next) return;
    value_ = next;
    // Value and picture are both up to date before listeners run, so they can read the slider
    // back.
    ShowValue();
    if (notify) onValueChanged.Invoke(next);
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    // Set returns early if the value still fits, but its place on the track has changed: 5 sits at
    // 0.5 in 0 to 10 and at 0.25 in 0 to 20.
    ShowValue();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    ShowValue();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
    ShowValue();
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to measure against, so the slider shows its start.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    ShowValue();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    ShowValue();
}

void Slider::OnEnable() {
    // Brings a value loaded through reflection into range without telling listeners. ShowValue
    // follows because Set skips it when nothing changed.
    Set(value_, false);
    ShowValue();
}

void Slider::ShowValue() {
    int axis = detail::AxisOf(direction_);
    bool reversed = detail::IsReversed(direction_);
    float shown = normalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        auto* image = fill->GetComponent<Image>();
        // A filled image is stretched over the whole track and cut by its fill amount. Other
        // graphics are resized through their anchors: 0.3 spans 0 to 0.3, or 0.7 to 1 when
        // reversed.
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(shown);
            detail::AnchorAlong(fill, axis, 0, 1);
        } else {
            detail::AnchorAlong(fill, axis, reversed ? 1 - shown : 0, reversed ? 1 : shown);
        }
    }
    float place = reversed ? 1 - shown : shown;
    // Both anchors sit on one point, so the handle moves without stretching.
    detail::AnchorAlong(handleRect_.Get(), axis, place, place);
}

bool Slider::MayDrag(const PointerEventData& data) const {
    return isActiveAndEnabled() && IsInteractable() && data.button == PointerEventData::InputButton::Left;
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!MayDrag(data)) return;
    // Cleared first, so a press on the track does not reuse the offset of an earlier grab and the
    // handle jumps right to the pointer.
    grabOffset_ = {};
    RectTransform* handle = handleRect_.Get();
    Vector2 local;
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, data.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, data.position, nullptr, local)) {
        grabOffset_ = local - handle->rect().center();  // grabbing the handle keeps it under the finger
        return;
    }
    DragTo(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (MayDrag(data)) DragTo(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::DragTo(const PointerEventData& data) {
    RectTransform* handle = handleRect_.Get();
    RectTransform* fill = fillRect_.Get();
    // The handle's parent is the track if there is a handle; otherwise the fill's parent serves.
    auto* area = dynamic_cast<RectTransform*>(handle ? handle->parent() : fill ? fill->parent() : nullptr);
    int axis = detail::AxisOf(direction_);
    if (!area || Along(area->rect().size(), axis) <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, data.position, nullptr, local))
        return;
    local = local - area->rect().min() - grabOffset_;
    // On a track 200 long, a pointer at 105 that grabbed the handle 5 past its center gives 100 /
    // 200 = 0.5, which is 5 in a range of 0 to 10.
    float along = Mathf::Clamp01(Along(local, axis) / Along(area->rect().size(), axis));
    SetNormalizedValue(detail::IsReversed(direction_) ? 1 - along : along);
}

void Slider::DumpState(Json& out) const {
    out["normalizedValue"] = normalizedValue();
}

}  // namespace engine

/*
 * Supplies what layout groups share: it collects the children to arrange, keeps the size totals
 * per axis, and places a child at a distance from the parent's top-left corner.
 * CalculateLayoutInputHorizontal fills children_, which then stays as it is until the next such
 * call, so it has to run before the list is used. Axis 0 is horizontal and axis 1 vertical
 * throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/ExecuteEvents.h"
#include "ui/AxisControl.h"
#include "ui/UiService.h"
#include "ui/UiTexts.h"

namespace engine {

using detail::Along;

namespace {
// One ignorer that asks for it is enough to leave the object out, but an ignorer that ShouldSendTo
// rejects has no say.
bool IgnoresLayout(const GameObject* object) {
    for (auto& component : object->components())
        if (auto* ignorer = dynamic_cast<ILayoutIgnorer*>(component.get()))
            if (ignorer->ignoreLayout() && ExecuteEvents::ShouldSendTo(component.get())) return true;
    return false;
}
}  // namespace

Json FieldCodec<RectOffset>::Save(const RectOffset& value, SerialWriter&) {
    return Json{{"left", value.left}, {"right", value.right}, {"top", value.top}, {"bottom", value.bottom}};
}

void FieldCodec<RectOffset>::Load(RectOffset& value, const Json& in, SerialReader& reader) {
    if (!in.is_object()) return reader.Mismatch(ui_texts::kRectOffsetBad);
    // Sides are read into a copy, so a bad one leaves the whole value untouched: a good "left"
    // followed by a text in "top" changes nothing. A side that is absent keeps its current number.
    RectOffset read = value;
    for (auto [key, slot] : {std::pair{"left", &read.left}, std::pair{"right", &read.right},
                             std::pair{"top", &read.top}, std::pair{"bottom", &read.bottom}}) {
        auto found = in.find(key);
        if (found == in.end()) continue;
        // The type is checked before the number is fetched, and the range is checked in 64 bits
        // before the value is narrowed to int.
        if (!found->is_number_integer() || found->get<std::int64_t>() < -100000 ||
            found->get<std::int64_t>() > 100000)
            return reader.Mismatch(ui_texts::kRectOffsetBad);
        *slot = found->get<int>();
    }
    value = read;
}

void LayoutGroup::Reflect(TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("padding", &LayoutGroup::padding_).Field("childAlignment", &LayoutGroup::childAlignment_);
}

void LayoutGroup::OnEnable() {
    UiService::Get().AddLayoutComponent(this, true);
}

RectTransform* LayoutGroup::rectTransform() const {
    return gameObject()->rectTransform();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    RectTransform* rect = rectTransform();
    if (!rect) return;
    for (Transform* child : rect->children()) {
        auto* childRect = dynamic_cast<RectTransform*>(child);
        if (!childRect || !childRect->gameObject()->activeInHierarchy() ||
            IgnoresLayout(childRect->gameObject()))
            continue;
        children_.push_back(childRect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    Along(totalMin_, axis) = totalMin;
    Along(totalPreferred_, axis) = totalPreferred;
    Along(totalFlexible_, axis) = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The alignment counts cells row by row in a grid of three columns. Value 5 gives 5 % 3 = 2,
    // so 1.0 across, and 5 / 3 = 1, so 0.5 down.
    int anchor = static_cast<int>(childAlignment_);
    return axis == 0 ? float(anchor % 3) * 0.5f : float(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + float(axis == 0 ? padding_.horizontal() : padding_.vertical());
    RectTransform* rect = rectTransform();
    float available = rect ? Along(rect->rect().size(), axis) : 0;
    // With 200 available, 100 required, left padding 10 and right padding 30, the spare 60 at
    // alignment 0.5 starts the content at 10 + 30 = 40. Content that is too large makes the spare
    // negative and moves the start back.
    return float(axis == 0 ? padding_.left : padding_.top) +
           (available - required) * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, Along(child->sizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    // Both anchors go to the parent's top-left corner. Once they coincide, sizeDelta is the
    // child's size itself and not a difference from the parent's.
    child->SetAnchorMin({0, 1});
    child->SetAnchorMax({0, 1});
    Vector2 sizeDelta = child->sizeDelta();
    Along(sizeDelta, axis) = size;
    child->SetSizeDelta(sizeDelta);
    Vector2 anchored = child->anchoredPosition();
    float pivot = Along(child->pivot(), axis);
    // pos runs down from the top while anchored y grows upward, hence the signs. For pos 10, size
    // 40 and pivot 0.5, x becomes 30 and y becomes -30.
    Along(anchored, axis) = axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot);
    child->SetAnchoredPosition(anchored);
}

}  // namespace engine

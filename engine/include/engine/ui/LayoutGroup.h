#pragma once
// Base of the layout groups: places the active children of its rect (those not ignoring layout), inside a
// padding, aligned by childAlignment. Children are anchored to the group's top left corner when placed.
// As a layout element the group reports the sizes its children need.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public MonoBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    static void Reflect(TypeBuilder& type);

    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

    // Collects the children to lay out; groups extend it with their horizontal sizes.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_.x; }
    float preferredWidth() const override { return totalPreferred_.x; }
    float flexibleWidth() const override { return totalFlexible_.x; }
    float minHeight() const override { return totalMin_.y; }
    float preferredHeight() const override { return totalPreferred_.y; }
    float flexibleHeight() const override { return totalFlexible_.y; }

protected:
    void OnEnable() override;
    RectTransform* rectTransform() const;
    // Valid during one layout pass (collected by CalculateLayoutInputHorizontal).
    const std::vector<RectTransform*>& rectChildren() const { return children_; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return axis == 0 ? totalMin_.x : totalMin_.y; }
    float GetTotalPreferredSize(int axis) const { return axis == 0 ? totalPreferred_.x : totalPreferred_.y; }
    float GetTotalFlexibleSize(int axis) const { return axis == 0 ? totalFlexible_.x : totalFlexible_.y; }
    // 0, 0.5 or 1: where the alignment puts content along the axis (from the left, from the top).
    float GetAlignmentOnAxis(int axis) const;
    // Where content of this size (padding excluded) starts along the axis, from the left or the top.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Puts a child at `pos` from the group's left (axis 0) or top (axis 1) edge; with a size, sizes it too.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    std::vector<RectTransform*> children_;
    Vector2 totalMin_, totalPreferred_, totalFlexible_;
};

template <>
struct FieldCodec<RectOffset> {
    static Json Save(const RectOffset& value, SerialWriter&);
    static void Load(RectOffset& value, const Json& in, SerialReader& reader);
    static void Copy(const RectOffset& from, RectOffset& to, const CloneMap&) { to = from; }
};

}  // namespace engine

#pragma once
// A transform for UI: a rectangle placed relative to its parent's rectangle by anchors and a pivot.
//   size          = sizeDelta + (anchorMax - anchorMin) * parent size
//   localPosition = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
//   rect          = (-pivot * size, size) in local space
// A RectTransform whose parent has none (a canvas root) measures from a zero-size parent rect at its origin.
#include <array>

#include "engine/math/Rect.h"
#include "engine/object/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    static void Reflect(TypeBuilder& type);

    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    // The rectangle in local space.
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The world-space bounding rectangle of the corners (x, y only), for hit tests.
    Rect worldRect() const;

    void DumpState(Json& out) const override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;

    float z_ = 0;
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
};

}  // namespace engine

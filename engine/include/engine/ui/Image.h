#pragma once
// A graphic that shows a sprite: simple, sliced, tiled or filled (a part of it, by fill amount). With an
// alpha hit-test threshold above 0, a raycast hits only where the sprite's pixel alpha reaches the threshold.
// Sprites carry no borders here, so sliced and tiled images map their sprite like simple ones, except that a
// tiled image repeats the sprite at its native size in hit tests.
#include "engine/media/Sprite.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Image : public Graphic, public ILayoutElement, public ICanvasRaycastFilter {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method (the values of fillOrigin).
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };
    static void Reflect(TypeBuilder& type);

    Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }
    // Shown instead of the sprite while set (not saved).
    Sprite* overrideSprite() const { return overrideSprite_.Get(); }
    void SetOverrideSprite(Sprite* sprite) { overrideSprite_ = sprite; }
    Sprite* activeSprite() const { return overrideSprite_ ? overrideSprite_.Get() : sprite_.Get(); }

    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value) { fillCenter_ = value; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { alphaHitTestMinimumThreshold_ = threshold; }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value) { pixelsPerUnitMultiplier_ = value > 0.01f ? value : 0.01f; }

    // Sprite pixels per canvas unit (the sprite's pixels per unit over the canvas's reference).
    float pixelsPerUnit() const;
    // The rectangle the sprite is drawn in, in local space: the rect, narrowed to the sprite's aspect when
    // preserveAspect is set on a simple or filled image.
    Rect drawnRect() const;
    void SetNativeSize() override;

    // Layout: a simple or filled image prefers its sprite's size.
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float minHeight() const override { return 0; }
    float preferredHeight() const override;

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
    void DumpState(Json& out) const override;

private:
    Ref<Sprite> sprite_;
    Ref<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    float alphaHitTestMinimumThreshold_ = 0;
    float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace engine

#pragma once
// Base of every UI element that draws: a colour and whether it catches pointer raycasts.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class RectTransform;
class Material;
class Canvas;

class Graphic : public MonoBehaviour {
public:
    static void Reflect(TypeBuilder& type);

    Color color() const { return color_; }
    virtual void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // An opaque material reference; null is the default material.
    Object* material() const { return material_.Get(); }
    void SetMaterial(Object* material) { material_ = material; }

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object; a graphic outside any canvas is neither drawn nor hit.
    Canvas* canvas() const;
    // Would a click at this point (world space) land on this graphic? Geometry only; the event system adds
    // canvas groups, masks, activity and order.
    virtual bool Raycast(Vector2 worldPoint) const;
    // The alpha a renderer would draw with: the colour's alpha times the canvas groups above.
    float EffectiveAlpha() const;
    // Sizes the rect to the graphic's content (an image's sprite); nothing for a plain graphic.
    virtual void SetNativeSize() {}

    void DumpState(Json& out) const override;

protected:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Ref<Object> material_;
};

}  // namespace engine

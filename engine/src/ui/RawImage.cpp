/*
 * Serializes a texture with its uvRect, and can size the rect to the part of the texture that
 * uvRect covers.
 */
#include "engine/ui/RawImage.h"

#include "engine/json/JsonFwd.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

void RawImage::Reflect(TypeBuilder& type) {
    Graphic::Reflect(type);
    type.Field("texture", &RawImage::texture_).Field("uvRect", &RawImage::uvRect_);
}
TERNWICK_COMPONENT(RawImage)

void RawImage::SetNativeSize() {
    Texture2D* shown = texture();
    RectTransform* rect = rectTransform();
    if (!shown || !rect) return;
    // The anchors must coincide for sizeDelta to be the size itself. A texture 256 wide with a
    // uvRect width of 0.5 gives a width of 128.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta({shown->width() * uvRect_.width, shown->height() * uvRect_.height});
}

void RawImage::DumpState(Json& out) const {
    Graphic::DumpState(out);
    Texture2D* shown = texture();
    out["texture"] = shown ? Json(shown->GetName()) : Json(nullptr);
}

}  // namespace engine

#pragma once
// A graphic that shows a whole texture (or the part of it given by uvRect, in 0..1 texture coordinates).
#include "engine/math/Rect.h"
#include "engine/media/Texture2D.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    static void Reflect(TypeBuilder& type);

    Texture2D* texture() const { return texture_.Get(); }
    void SetTexture(Texture2D* texture) { texture_ = texture; }
    Rect uvRect() const { return uvRect_; }
    void SetUVRect(Rect rect) { uvRect_ = rect; }
    void SetNativeSize() override;
    void DumpState(Json& out) const override;

private:
    Ref<Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine

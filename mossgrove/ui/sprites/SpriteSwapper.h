#pragma once
// Switches the Image beside it between two sprites on request (scene events such as pointer enter and exit).
// The second sprite is shown only while the image's CanvasGroup is fully opaque, so a fading item keeps its
// first look.
#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

namespace mossgrove {

class SpriteSwapper : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    void ShowFirst();
    // Needs a CanvasGroup on the image's object with alpha exactly 1; without the group it logs a warning.
    void ShowSecond();

    engine::Ref<engine::Sprite> firstSprite;
    engine::Ref<engine::Sprite> secondSprite;
    engine::Ref<engine::Image> image;  // the Image on this object, fetched on wake

protected:
    void Awake() override;
};

}  // namespace mossgrove

/*
 * Puts one of two sprites on an Image fetched in Awake. ShowSecond depends on the opacity of the
 * image's CanvasGroup while ShowFirst does not, so going back to the first sprite works at any
 * alpha.
 */
#include "ui/sprites/SpriteSwapper.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UiTexts.h"

namespace mossgrove {

using engine::Log;

void SpriteSwapper::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("firstSprite", &SpriteSwapper::firstSprite)
        .Field("secondSprite", &SpriteSwapper::secondSprite)
        .Method("ShowFirst", &SpriteSwapper::ShowFirst)
        .Method("ShowSecond", &SpriteSwapper::ShowSecond);
}

void SpriteSwapper::Awake() {
    image = GetComponent<engine::Image>();
    if (!image) Log::Error(ui_texts::kSwapperNoImage, this);
}

void SpriteSwapper::ShowSecond() {
    if (!image || !secondSprite) return;
    auto* group = image->GetComponent<engine::CanvasGroup>();
    if (!group) {
        Log::Warning(ui_texts::kSwapperNoCanvasGroup, this);
        return;
    }
    // An exact comparison: at alpha 0.99 the present sprite stays, and nothing here tries again
    // once the fade ends.
    if (group->alpha() == 1.0f) image->SetSprite(secondSprite.Get());
}

void SpriteSwapper::ShowFirst() {
    if (image && firstSprite) image->SetSprite(firstSprite.Get());
}

TERNWICK_COMPONENT(SpriteSwapper)

}  // namespace mossgrove

#pragma once
// Files ten sprites set in the scene in the theme catalog's name registry on wake, under the ten fixed
// registry names (core/CoreTexts.h), and sets the registry's default sprite. Result screens then show them
// by a name the server sends: ThemeCatalog::GetByNormalizedName(name).
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class UiReferenceRegistry : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Registry sprites 1 to 10, sprite n at n - 1; missing or unset ones are skipped.
    std::vector<engine::Ref<engine::Sprite>> registrySprites;
    engine::Ref<engine::Sprite> defaultSprite;

protected:
    void Awake() override;
};

}  // namespace mossgrove

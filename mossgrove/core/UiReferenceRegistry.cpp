/*
 * Feeds the scene's sprites into ThemeCatalog's static registry as the component wakes; the
 * entries outlive this object and stay until replaced or cleared.
 */
#include "core/UiReferenceRegistry.h"

#include "core/CoreTexts.h"
#include "core/ThemeCatalog.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void UiReferenceRegistry::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("registrySprites", &UiReferenceRegistry::registrySprites)
        .Field("defaultSprite", &UiReferenceRegistry::defaultSprite);
}

void UiReferenceRegistry::Awake() {
    // Stops at the shorter list, so four sprites fill only the first four names.
    for (std::size_t i = 0; i < std::size(core_texts::kRegistryNames) && i < registrySprites.size(); ++i)
        ThemeCatalog::RegisterByNormalizedName(core_texts::kRegistryNames[i], registrySprites[i].Get());
    ThemeCatalog::DefaultRegistrySprite = defaultSprite;
}

TERNWICK_COMPONENT(UiReferenceRegistry)

}  // namespace mossgrove

/*
 * Colours the part images under the JSON binder's root and switches an object's two flag parts on
 * or off. ShowPartsList pairs the numbers it is given with the images CollectPartImages finds,
 * purely by position, so the order of the children in the scene decides which number colours which
 * image.
 */
#include <array>
#include <vector>

#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "online/OnlineTexts.h"
#include "online/router/CommandRouter.h"
#include "ui/effects/UiJsonBinder.h"

namespace mossgrove {

namespace texts = online_texts;

void CommandRouter::ShowPartsList(const std::vector<int>& numbers) {
    engine::Transform* root = jsonBinder ? jsonBinder->root.Get() : nullptr;
    if (!root) return engine::Log::Warning(texts::kRouterNoPartsRoot, this);
    const std::vector<engine::Image*> images = CollectPartImages(root);
    const std::array<engine::Color, 3> palette{ThemeCatalog::GetColorByKind(1), ThemeCatalog::GetColorByKind(2),
                                               ThemeCatalog::GetColorByKind(3)};
    // Stops at the shorter list. With numbers 2, 0, 3 and two images, the first gets the colour of
    // kind 2, the second turns white and the 3 goes unused.
    for (std::size_t i = 0; i < numbers.size() && i < images.size(); ++i) {
        const int kind = numbers[i];
        images[i]->SetColor(kind >= 1 && kind <= 3 ? palette[static_cast<std::size_t>(kind - 1)]
                                                   : engine::Color::white());
    }
}

std::vector<engine::Image*> CommandRouter::CollectPartImages(engine::Transform* root) {
    std::vector<engine::Image*> images;
    if (!root) return images;
    // Looks exactly two levels down. A part without an image takes no place in the list, so later
    // images move up by one number.
    for (engine::Transform* group : root->children())
        for (engine::Transform* part : group->children())
            if (auto* image = part->gameObject()->GetComponent<engine::Image>()) images.push_back(image);
    return images;
}

void CommandRouter::ShowParts(engine::GameObject* object, bool visible) {
    if (!object) return;
    // Each flag is looked up separately, so a missing one is warned about and the other is still
    // switched.
    for (std::string_view name : {texts::kPartsFlag1, texts::kPartsFlag2}) {
        if (engine::Transform* flag = object->transform()->Find(name))
            flag->gameObject()->SetActive(visible);
        else
            engine::Log::Warning(FormatText(texts::kPartsMissing, {object->GetName(), name}));
    }
}

}  // namespace mossgrove

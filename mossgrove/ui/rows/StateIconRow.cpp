/*
 * Shows a list of state values as a row of icons. SetStates stores and sorts the list, then walks
 * the icon slots and asks SpriteFor for the sprite of the value at the same index. Awake claims
 * the shared instance that Instance returns.
 */
#include "ui/rows/StateIconRow.h"

#include <algorithm>
#include <string>

#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void StateIconRow::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("icons", &StateIconRow::icons)
        .Field("defaultSprite", &StateIconRow::defaultSprite)
        .Field("stateSprites", &StateIconRow::stateSprites);
}

StateIconRow* StateIconRow::Instance() {
    return Singleton<StateIconRow>::Get();
}

void StateIconRow::Awake() {
    Singleton<StateIconRow>::Claim(this, WakeRule::SceneKeepFirst);
}

engine::Sprite* StateIconRow::SpriteFor(int value) const {
    int index = -1;
    switch (value) {
        case 0:
            index = 2;
            break;
        case 1:
        case 2:
            index = 0;
            break;
        case 3:
            index = 1;
            break;
        default:
            break;
    }
    // The negative test must come before the cast, which would turn -1 into a huge index. A short
    // sprite list or an empty entry also ends at the default sprite.
    if (index < 0 || static_cast<std::size_t>(index) >= stateSprites.size() ||
        !stateSprites[static_cast<std::size_t>(index)])
        return defaultSprite.Get();
    return stateSprites[static_cast<std::size_t>(index)].Get();
}

void StateIconRow::SetStates(const std::vector<int>& states) {
    values = states;
    std::sort(values.begin(), values.end());
    engine::Log::Info(FormatText(ui_texts::kStateIconsSet, {std::to_string(values.size())}), this);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // An empty slot still uses up its index, so its value is not shown.
        if (!icons[i]) continue;
        // States 3, 0, 1 are sorted to 0, 1, 3 and show state sprites 2, 0 and 1.
        icons[i]->SetSprite(i < values.size() ? SpriteFor(values[i]) : defaultSprite.Get());
    }
}

TERNWICK_COMPONENT(StateIconRow)

}  // namespace mossgrove

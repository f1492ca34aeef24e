/*
 * Chooses the shop's selected item from the owned items in PlayerStore.
 */
#include "screens/ItemShopPanel.h"

#include <algorithm>

#include "core/PlayerStore.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void ItemShopPanel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
}

void ItemShopPanel::SelectEquippedItem() {
    const auto& items = PlayerStore::items;
    auto equipped = std::find_if(items.begin(), items.end(), [](const OwnedItemRecord& item) { return item.flag == 1; });
    // The first item with flag 1 wins; an empty list or one without that flag gives 26.
    selectedItemId_ = equipped == items.end() ? kDefaultItemId : equipped->id;
}

TERNWICK_COMPONENT(ItemShopPanel)

}  // namespace mossgrove

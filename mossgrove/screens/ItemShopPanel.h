#pragma once
// The item shop. Least form until the shop screen lists its items: selecting the equipped item picks the id of
// the owned item marked equipped (kDefaultItemId when none is) and counts the refresh.
#include "engine/object/Behaviour.h"

namespace mossgrove {

class ItemShopPanel : public engine::MonoBehaviour {
public:
    static constexpr int kDefaultItemId = 26;

    static void Reflect(engine::TypeBuilder& type);

    void SelectEquippedItem();
    int selectedItemId() const { return selectedItemId_; }

private:
    int selectedItemId_ = 0;
};

}  // namespace mossgrove

/*
 * Fills both kinds of grid cell through one shared routine: each Fill packs its four references
 * into a temporary ItemCellParts, whose Show writes the texts and icon. The owned cell then swaps
 * its click listener for one holding the new record. Click fires that same button event from code.
 */
#include "ui/collection/CollectionItemViews.h"

#include <string>

#include "core/TextFormat.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/collection/CollectionGrid.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

void ItemCellParts::Show(const CollectionItemRecord& record) const {
    // Only the icon needs the grid instance; level and bonus come from static functions and are
    // written without one.
    CollectionGrid* grid = CollectionGrid::Instance();
    if (nameText) {
        nameText->SetRichText(false);  // server text
        nameText->SetText(record.name);
    }
    if (levelText)
        levelText->SetText(
            FormatText(texts::kGridLevelFormat, {std::to_string(CollectionGrid::GetLevelInTier(record.id))}));
    if (bonusText)
        bonusText->SetText(FormatText(texts::kGridBonusFormat,
                                      {CollectionGrid::FormatBonus(CollectionGrid::GetBonus(record.id))}));
    // Without a grid the sprite is set to null, so a refilled cell does not keep the last item's
    // icon.
    if (iconImage) iconImage->SetSprite(grid ? grid->GetIcon(record.id) : nullptr);
}

// ---- CollectionItemView ----

void CollectionItemView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("nameText", &CollectionItemView::nameText)
        .Field("levelText", &CollectionItemView::levelText)
        .Field("bonusText", &CollectionItemView::bonusText)
        .Field("iconImage", &CollectionItemView::iconImage)
        .Field("ownedGraphic", &CollectionItemView::ownedGraphic)
        .Field("notOwnedColor", &CollectionItemView::notOwnedColor)
        .Field("ownedColor", &CollectionItemView::ownedColor);
}

void CollectionItemView::Fill(const CollectionItemRecord& record) {
    ItemCellParts{nameText.Get(), levelText.Get(), bonusText.Get(), iconImage.Get()}.Show(record);
}

void CollectionItemView::SetOwned(bool owned) {
    if (iconImage && owned) iconImage->SetMaterial(nullptr);
    if (ownedGraphic) ownedGraphic->SetColor(owned ? ownedColor : notOwnedColor);
}

TERNWICK_COMPONENT(CollectionItemView)

// ---- OwnedItemView ----

void OwnedItemView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("nameText", &OwnedItemView::nameText)
        .Field("levelText", &OwnedItemView::levelText)
        .Field("bonusText", &OwnedItemView::bonusText)
        .Field("iconImage", &OwnedItemView::iconImage)
        .Field("selectionHighlight", &OwnedItemView::selectionHighlight)
        .Field("selectButton", &OwnedItemView::selectButton);
}

void OwnedItemView::Fill(const CollectionItemRecord& record) {
    ItemCellParts{nameText.Get(), levelText.Get(), bonusText.Get(), iconImage.Get()}.Show(record);
    // Removal goes through the button that got the listener, as selectButton may have been
    // reassigned since. It must come before AddListener overwrites the id.
    if (boundButton_) boundButton_->onClick.RemoveListener(selectListener_);
    // Cleared before the early return, so a cell without a button holds no stale binding.
    boundButton_ = nullptr;
    if (!selectButton) return;
    // The lambda copies the record, because the caller's reference may be gone by the time of a
    // click.
    selectListener_ =
        selectButton->onClick.AddListener([record] { CollectionGrid::FillItemViewsCallback(record); });
    boundButton_ = selectButton;
}

void OwnedItemView::Click() {
    if (selectButton) selectButton->onClick.Invoke();
}

TERNWICK_COMPONENT(OwnedItemView)

}  // namespace mossgrove

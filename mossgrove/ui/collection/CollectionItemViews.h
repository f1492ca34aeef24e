#pragma once
// The two cells of the collection grid. A catalogue cell shows an item's name, level in its tier, table
// bonus and icon, with an owned look; an owned cell shows the same, a selection highlight, and a button that
// selects the item in the grid. Levels, bonuses and icons come from the grid's tables (CollectionGrid).
//
//   cell->Fill(record);          // texts and icon; names are shown with rich text off
//   cell->SetOwned(true);        // the icon drops its prefab material; the owned colour
//
// Formats are in ui/UiTexts.h. Main thread only.
#include "api/ApiReplyRecords.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

// Name, level, bonus and icon of one record; each part is skipped when its reference is unset.
struct ItemCellParts {
    engine::TextMeshProUGUI* nameText = nullptr;
    engine::TextMeshProUGUI* levelText = nullptr;
    engine::TextMeshProUGUI* bonusText = nullptr;
    engine::Image* iconImage = nullptr;

    void Show(const CollectionItemRecord& record) const;
};

class CollectionItemView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    void Fill(const CollectionItemRecord& record);
    // Owned: the icon draws with the default material from then on (not owned leaves the material alone);
    // the owned graphic takes ownedColor or notOwnedColor.
    void SetOwned(bool owned);

    engine::Ref<engine::TextMeshProUGUI> nameText;
    engine::Ref<engine::TextMeshProUGUI> levelText;
    engine::Ref<engine::TextMeshProUGUI> bonusText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Graphic> ownedGraphic;
    engine::Color notOwnedColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color ownedColor{1.0f, 1.0f, 1.0f, 1.0f};
};

class OwnedItemView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Also binds the select button to CollectionGrid::FillItemViews with this record, replacing the binding
    // of an earlier Fill, so a refilled cell selects once per click.
    void Fill(const CollectionItemRecord& record);
    // A click of the select button, as if the player had clicked it.
    void Click();

    engine::Ref<engine::TextMeshProUGUI> nameText;
    engine::Ref<engine::TextMeshProUGUI> levelText;
    engine::Ref<engine::TextMeshProUGUI> bonusText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::GameObject> selectionHighlight;
    engine::Ref<engine::Button> selectButton;

private:
    engine::Ref<engine::Button> boundButton_;
    engine::UnityEvent::ListenerId selectListener_ = 0;
};

}  // namespace mossgrove

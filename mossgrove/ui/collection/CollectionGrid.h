#pragma once
// The collection screen: a fixed catalogue of fifty items (ids 69 to 118, seven tiers of seven levels and one
// last item), the player's owned items, and six equipment slots. It builds the catalogue view (owned items
// first) and the owned-items view, opens for one slot type, previews the selected owned item and equips it
// through the web service, and keeps the slot views of the upgrade-slot view and the stats panel, and the
// stats panel's equipment bonus, in step with the slots.
//
//   grid->SetOwnedItems(user.ownedItems);        // duplicate ids: the last record of an id is kept
//   grid->RebuildFromList(grid->ownedItems);
//   grid->ApplySlotRecord(&user.slots);
//   grid->OpenForSlot(2);                         // scene-wired, as Close
//
// Equipping changes the slots at once and sends the request; a refused or failed request puts the slots
// back as they were before it (when a later change has not moved them since) and logs the error once.
// The first grid of a scene is the instance; later copies remove their object on wake. Texts are in
// ui/UiTexts.h. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/ApiReplyRecords.h"
#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

class LoadingOverlay;
class OwnedItemView;

class CollectionGrid : public engine::MonoBehaviour {
public:
    using TextCallback = std::function<void(const std::string& text)>;

    static constexpr int kFirstId = 69;
    static constexpr int kLastId = 118;
    static constexpr int kItemCount = kLastId - kFirstId + 1;
    static constexpr int kTierSize = 7;
    static constexpr float kPanelSeconds = 0.7f;

    static void Reflect(engine::TypeBuilder& type);
    static CollectionGrid* Instance();
    static CollectionGrid* GetInstance() { return Instance(); }

    // ---- The fixed catalogue ----

    // (id - 69) mod 7 + 1 inside the catalogue (118 is level 1), 0 outside.
    static int GetLevelInTier(int id);
    // The table bonus; 0 outside the catalogue.
    static float GetBonus(int id);
    static float GetBonusOf(const CollectionItemRecord& record) { return GetBonus(record.id); }
    // The tier's name (one for each tier, one for id 118); empty outside the catalogue.
    static std::string_view GetItemName(int id);
    // The fifty records in id order: id, name and table bonus; the other text empty.
    static std::vector<CollectionItemRecord> BuildCatalogue();
    static std::optional<CollectionItemRecord> FindInCatalogue(int id);
    // The shortest invariant text that reads back as the same float: "3", "2.5".
    static std::string FormatBonus(float bonus);
    // itemIcons[id - 69] when inside the array, else defaultIcon.
    engine::Sprite* GetIcon(int id) const;

    // ---- The player's items and slots ----

    // Stores the list as ownedItems. An id listed more than once keeps its last record, in that record's
    // place (one warning).
    void SetOwnedItems(std::vector<CollectionItemRecord> items);
    // The record of `id` in ownedItems; null for a negative id or none.
    const CollectionItemRecord* FindOwned(int id) const;
    // The owned record in slot type 1 to 6 of slotRecord; null for an empty slot or another type.
    const CollectionItemRecord* FindOwnedForSlot(int slotType) const;

    // ---- Opening, loading, closing (OpenForSlot and Close are scene-wired) ----

    // Calls the ads manager's interstitial hook when there is one, then pops the panel in, shows the
    // loading overlay under this grid and previews the item in that slot.
    void OpenForSlot(int slotType);
    void Close();
    // Shows the busy indicator and loads the collection (a newer load replaces a running one, whose
    // callbacks are then not called). A successful reply replaces the owned items, rebuilds the owned view,
    // applies the reply and its slot record, then calls onSuccess with its message; a refused reply or a
    // failed request changes no view, logs one error and calls onFail.
    void OpenAndLoad(TextCallback onSuccess, TextCallback onFail, int requestNumber);

    // ---- Building ----

    // The catalogue view: owned first, then bonus (highest first), then id.
    void Rebuild();
    // The owned-items view, by table bonus (highest first; ties keep the list's order).
    void RebuildFromList(const std::vector<CollectionItemRecord>& list);

    // ---- Selection and equipping ----

    // The click of an owned cell: highlights it and binds the equip button to it (the preview stays).
    void FillItemViews(const CollectionItemRecord& record);
    // An owned cell's click listener: FillItemViews on the grid's instance (nothing without one).
    static void FillItemViewsCallback(const CollectionItemRecord& record);
    // The preview of a record (null: no item).
    void ShowSelectedItem(const CollectionItemRecord* record);
    void ApplyLoadResponse(const CollectionResponse& response);
    void ShowSlotIcon(const EquipSlotsRecord& record);
    // The equip button's click for a record selected with the equipped state `wasEquipped`.
    void EquipSelected(const CollectionItemRecord& record, bool wasEquipped);
    // Sends the equip request; a refused reply or a failed request logs one error and calls onFail (with
    // the reply's message, or a fixed text).
    void SendEquipRequest(int slotType, int itemId, TextCallback onSuccess, TextCallback onFail);
    // Moves the item into slot type 1 to 6 (out of any other slot) and refreshes the slot views and the
    // bonus. Another type: one warning, nothing changed, false.
    bool SetSlot(int slotType, int itemId);
    // Takes the record as slotRecord (null: nothing) and refreshes the slot views and the bonus.
    void ApplySlotRecord(const EquipSlotsRecord* record);
    // Shows slot 1 to 6 as empty on the upgrade-slot view and hides its icon on the stats panel.
    void ClearSlotView(int slotNumber);
    void SetSlotView(int slotNumber, int itemId);

    int pendingEquips() const { return static_cast<int>(pendingEquips_.size()); }

    // ---- Scene references and state ----

    engine::Ref<engine::GameObject> busyIndicator;
    engine::Ref<engine::Transform> ownedContent;
    engine::Ref<engine::GameObject> ownedItemPrefab;
    engine::Ref<engine::GameObject> panel;
    std::vector<engine::Ref<engine::Sprite>> itemIcons;  // icon of id n at n - 69
    engine::Ref<LoadingOverlay> loadingOverlay;
    int slotType = 0;
    int selectedId = 0;
    engine::Ref<engine::TextMeshProUGUI> bonusText;
    std::map<int, engine::Ref<OwnedItemView>> ownedViews;
    engine::Ref<engine::Button> equipButton;
    engine::Ref<engine::Image> equipButtonImage;
    engine::Ref<engine::Sprite> equipSprite;
    engine::Ref<engine::Sprite> equippedSprite;
    engine::Ref<engine::TextMeshProUGUI> nameText;
    engine::Ref<engine::Image> previewImage;
    engine::Ref<engine::Sprite> defaultIcon;
    EquipSlotsRecord slotRecord;
    std::vector<CollectionItemRecord> ownedItems;
    engine::Ref<engine::GameObject> catalogueItemPrefab;
    engine::Ref<engine::Transform> catalogueContent;

protected:
    void Awake() override;

private:
    // One local slot change waiting for the server's answer.
    struct EquipChange {
        int slotType = 0;
        int itemId = 0;
        int replacedId = 0;  // what the slot held before
        int fromSlot = 0;    // the slot the item left (0: none)
        EquipSlotsRecord after;
    };

    // Scene-wired openings, one per slot type.
    void OpenForSlot1() { OpenForSlot(1); }
    void OpenForSlot2() { OpenForSlot(2); }
    void OpenForSlot3() { OpenForSlot(3); }
    void OpenForSlot4() { OpenForSlot(4); }
    void OpenForSlot5() { OpenForSlot(5); }
    void OpenForSlot6() { OpenForSlot(6); }
    void RefreshEquipButton(int shownId);
    void ShowPreviewIcon(int itemId);
    void UndoEquip(const std::shared_ptr<EquipChange>& change);
    void SetEquipmentBonus();

    engine::Coroutine load_;
    std::vector<std::shared_ptr<EquipChange>> pendingEquips_;
};

}  // namespace mossgrove
